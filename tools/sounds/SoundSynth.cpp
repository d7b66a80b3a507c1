// Synthesises the game's music loops and sound effects as 16-bit mono WAV files.
// Usage: oro_sound_synth OUTPUT_FOLDER  (writes OUTPUT_FOLDER/Musics/*.wav, Sounds/*.wav)

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

// Samples per second. Being an int, it makes kRate / 6 and kRate / 25 whole sample counts, 3675
// and 882.
constexpr int kRate = 22050;
constexpr double kTau = 2 * std::numbers::pi;

using Samples = std::vector<float>;

// MIDI note 69 is 440 Hz and every 12 steps double the frequency, so 81 gives 880 Hz and 57 gives
// 220 Hz.
double NoteFrequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Attack-decay-release envelope over a note of `length` seconds at time t.
double Envelope(double t, double length, double attack, double release) {
  // Outside the note the ramps would go negative, so the result is cut to zero. Inside, the two
  // ramps multiply, so a note shorter than attack plus release never reaches full level.
  if (t < 0 || t > length) return 0;
  const double in = std::min(1.0, t / attack);
  const double out = std::min(1.0, (length - t) / release);
  return in * out;
}

// Adds a soft tone: a sine with a little third harmonic, shaped by its envelope.
void AddTone(Samples& out, double start, double length, double frequency, double gain,
             double attack = 0.01, double release = 0.08) {
  const auto first = static_cast<size_t>(start * kRate);
  const auto count = static_cast<size_t>(length * kRate);
  // Tones are added to what the buffer already holds, which is how voices mix. A tone that runs
  // past the end is cut off there, and start must not be negative because it becomes an unsigned
  // index.
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double wave = std::sin(kTau * frequency * t) + 0.15 * std::sin(kTau * 3 * frequency * t);
    out[first + i] += static_cast<float>(gain * Envelope(t, length, attack, release) * wave);
  }
}

void AddKick(Samples& out, double start) {
  const auto first = static_cast<size_t>(start * kRate);
  double phase = 0;
  for (size_t i = 0; i < kRate / 6 && first + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The pitch drops from 145 Hz towards 55 Hz, so the phase is summed sample by sample.
    // Multiplying the current frequency by t instead would bend the pitch wrongly.
    phase += kTau * (55 + 90 * std::exp(-t * 30)) / kRate;
    out[first + i] += static_cast<float>(0.5 * std::exp(-t * 18) * std::sin(phase));
  }
}

void AddHat(Samples& out, double start, std::mt19937& noise) {
  std::uniform_real_distribution<float> white(-1, 1);
  const auto first = static_cast<size_t>(start * kRate);
  float previous = 0;
  for (size_t i = 0; i < kRate / 25 && first + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const float sample = white(noise);
    // Subtracting the previous random sample weakens the low frequencies and leaves a bright hiss.
    // The generator comes in by reference, so successive hats continue one sequence instead of
    // repeating the same burst.
    out[first + i] += static_cast<float>(0.08 * std::exp(-t * 90)) * (sample - previous);
    previous = sample;
  }
}

struct Song {
  std::string file;
  double tempo;
  std::vector<std::vector<int>> chords;  // one chord per bar, MIDI notes
  std::vector<int> melody;               // eighth notes over the loop, 0 for a rest
};

Samples RenderSong(const Song& song) {
  const double beat = 60.0 / song.tempo;
  const double bar = 4 * beat;
  // The chord count alone sets the length: at tempo 112 a bar lasts about 2.14 s, so four chords
  // give about 8.57 s.
  Samples out(static_cast<size_t>(bar * song.chords.size() * kRate), 0.0f);
  // The fixed seed restarts the same random sequence for each song, so rendering does not depend
  // on the order of the songs.
  std::mt19937 noise(7);
  for (size_t b = 0; b < song.chords.size(); ++b) {
    const double barStart = b * bar;
    const auto& chord = song.chords[b];
    // The bass is the chord's first note an octave lower. A chord must not be empty, as this index
    // and the remainder below both rely on it.
    AddTone(out, barStart, bar * 0.95, NoteFrequency(chord[0] - 12), 0.22, 0.02, 0.3);
    for (int step = 0; step < 8; ++step) {
      // Cycles through the chord and lifts the second half of the bar by an octave: {60, 64, 67}
      // plays 60, 64, 67, 60, 76, 79, 72, 76.
      const int note = chord[static_cast<size_t>(step) % chord.size()] + (step >= 4 ? 12 : 0);
      AddTone(out, barStart + step * beat / 2, beat / 2 * 0.9, NoteFrequency(note), 0.07);
    }
    for (int q = 0; q < 4; ++q) {
      // Kicks fall on the first and third beats, hats halfway through every beat.
      if (q % 2 == 0) AddKick(out, barStart + q * beat);
      AddHat(out, barStart + q * beat + beat / 2, noise);
    }
  }
  // The melody is placed by its own index, not by bar, so eight entries cover one bar. Entries
  // beyond the last chord would start past the buffer and add nothing.
  for (size_t i = 0; i < song.melody.size(); ++i) {
    if (song.melody[i] > 0) {
      AddTone(out, i * beat / 2, beat / 2 * 0.95, NoteFrequency(song.melody[i]), 0.12, 0.02, 0.1);
    }
  }
  return out;
}

// A rising or falling sweep with an envelope, the base of most effects.
Samples Sweep(double length, double from, double to, double gain, double decay) {
  Samples out(static_cast<size_t>(length * kRate));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double progress = t / length;
    // Summing the phase keeps the wave continuous while the frequency moves in a straight line:
    // from 900 to 1300 Hz it passes 1100 Hz halfway.
    phase += kTau * (from + (to - from) * progress) / kRate;
    // The decay alone would start and stop abruptly, so the envelope adds a 5 ms fade-in and a 30
    // ms fade-out against clicks.
    out[i] = static_cast<float>(gain * std::exp(-t * decay) * Envelope(t, length, 0.005, 0.03) *
                                std::sin(phase));
  }
  return out;
}

Samples Arpeggio(const std::vector<int>& notes, double step, double gain) {
  // Each note rings 0.25 s beyond its step and overlaps the next ones. With three notes at step
  // 0.05 the last ends at 0.40 s in a 0.45 s buffer, so no tail is cut.
  Samples out(static_cast<size_t>((notes.size() * step + 0.3) * kRate), 0.0f);
  for (size_t i = 0; i < notes.size(); ++i) {
    AddTone(out, i * step, step + 0.25, NoteFrequency(notes[i]), gain, 0.005, 0.2);
  }
  return out;
}

Samples Noise(double length, double gain, double decay) {
  std::mt19937 noise(11);
  std::uniform_real_distribution<float> white(-1, 1);
  Samples out(static_cast<size_t>(length * kRate));
  float low = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // A simple low-pass filter: each step moves a fifth of the way to a new random value, which
    // dulls the hiss into a rumble and keeps low between -1 and 1.
    low += 0.2f * (white(noise) - low);
    out[i] = static_cast<float>(gain * std::exp(-t * decay)) * low;
  }
  return out;
}

// Scales the samples down so that the loudest stays clear of clipping.
Samples Limited(Samples samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  // Quieter sounds keep their level, and silence never reaches the division. A peak of 1.7 halves
  // every sample, which keeps the balance between the voices.
  if (peak > 0.85f) {
    for (float& sample : samples) sample *= 0.85f / peak;
  }
  return samples;
}

void WriteWav(const std::filesystem::path& file, const Samples& unlimited) {
  const Samples samples = Limited(unlimited);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  // Both helpers write the integer's bytes as they lie in memory, so the little-endian fields of a
  // WAV file need a little-endian host.
  auto put32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto put16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size counts everything after its own field: 36 more header bytes plus the samples.
  put32(36 + bytes);
  out.write("WAVEfmt ", 8);
  // The format block is 16 bytes: PCM, one channel, sample rate, bytes per second, bytes per frame
  // and bits per sample. These depend on each other, so a change of channels or sample width must
  // update them together, along with the data size.
  put32(16);
  put16(1);
  put16(1);
  put32(kRate);
  put32(kRate * 2);
  put16(2);
  put16(16);
  out.write("data", 4);
  put32(bytes);
  for (float sample : samples) {
    // After limiting, the loudest possible sample is 0.85, which becomes 27200 and fits 16 bits.
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32000));
    put16(static_cast<std::uint16_t>(value));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path root = argv[1];
  // Each song has four chords and 32 melody entries, so tune and harmony end together and the loop
  // closes on rests.
  const std::vector<Song> songs = {
      {"Musics/0_sunny_road", 112,
       {{60, 64, 67}, {57, 60, 64}, {65, 69, 72}, {67, 71, 74}},
       {76, 0, 79, 76, 74, 0, 72, 0, 72, 0, 76, 72, 69, 0, 67, 0,
        69, 0, 72, 69, 77, 0, 76, 0, 74, 0, 71, 74, 79, 0, 0, 0}},
      {"Musics/1_bouncy_hills", 124,
       {{62, 66, 69}, {59, 62, 66}, {67, 71, 74}, {69, 73, 76}},
       {78, 76, 74, 0, 74, 0, 78, 0, 74, 71, 69, 0, 71, 0, 74, 0,
        79, 78, 76, 0, 74, 0, 71, 0, 76, 0, 78, 0, 81, 0, 0, 0}},
      {"Musics/2_gem_rush", 136,
       {{64, 67, 71}, {60, 64, 67}, {62, 66, 69}, {59, 62, 66}},
       {83, 0, 79, 0, 76, 79, 83, 0, 84, 0, 79, 0, 76, 0, 72, 0,
        81, 0, 78, 0, 74, 78, 81, 0, 78, 0, 74, 0, 71, 0, 0, 0}},
  };
  for (const Song& song : songs) WriteWav(root / (song.file + ".wav"), RenderSong(song));

  WriteWav(root / "Sounds/button.wav", Sweep(0.06, 900, 1300, 0.5, 30));
  WriteWav(root / "Sounds/gem.wav", Arpeggio({84, 88, 91}, 0.05, 0.35));
  WriteWav(root / "Sounds/key.wav", Arpeggio({79, 84, 88, 91, 96}, 0.06, 0.3));
  WriteWav(root / "Sounds/hit.wav", Sweep(0.25, 220, 70, 0.7, 12));
  WriteWav(root / "Sounds/combo.wav", Arpeggio({72, 76, 79, 84}, 0.07, 0.35));
  WriteWav(root / "Sounds/grab.wav", Sweep(0.18, 400, 900, 0.5, 10));
  WriteWav(root / "Sounds/win.wav", Arpeggio({72, 76, 79, 84, 88, 91, 96}, 0.09, 0.3));
  WriteWav(root / "Sounds/lose.wav", Arpeggio({67, 63, 60, 55}, 0.16, 0.3));
  WriteWav(root / "Sounds/chest.wav", Arpeggio({67, 74, 79, 86}, 0.08, 0.3));
  WriteWav(root / "Sounds/whoosh.wav", Noise(0.35, 0.9, 6));
  WriteWav(root / "Sounds/explosion.wav", Noise(0.6, 1.0, 5));
  // Combo steps rise a fourth at a time; a full combo runs up two octaves, its end sweeps down.
  for (int step = 1; step <= 4; ++step) {
    // The steps start at notes 72, 77, 82 and 87, each playing a major chord upwards.
    const int note = 72 + 5 * (step - 1);
    WriteWav(root / ("Sounds/combo_" + std::to_string(step) + ".wav"),
             Arpeggio({note, note + 4, note + 7}, 0.045, 0.32));
  }
  WriteWav(root / "Sounds/combo_start.wav", Arpeggio({72, 76, 79, 84, 88, 91, 96, 100}, 0.04, 0.3));
  WriteWav(root / "Sounds/combo_end.wav", Sweep(0.4, 900, 250, 0.5, 4));
  return 0;
}
