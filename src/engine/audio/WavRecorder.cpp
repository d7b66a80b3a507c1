/*
 * Streams samples to a WAV file whose header is written twice: first with a data size of zero to
 * reserve its place, then on Close with the real sizes. Append writes at the end and counts
 * samples over all channels, and that count gives the sizes.
 */
#include "engine/audio/WavRecorder.h"

#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr std::uint32_t kHeaderBytes = 44;

// Lowest byte first, as WAV requires: 44100 (0xAC44) in two bytes is 44 AC.
void Put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

WavRecorder::WavRecorder(const std::filesystem::path& file, int frequency, int channels)
    : out_(file, std::ios::binary | std::ios::trunc),
      file_(file),
      frequency_(frequency),
      channels_(channels) {
  if (!out_) {
    Log::Error("Audio: cannot write the recording " + file.string());
    return;
  }
  WriteHeader();
}

WavRecorder::~WavRecorder() {
  Close();
}

void WavRecorder::WriteHeader() {
  const auto dataBytes = static_cast<std::uint32_t>(samples_ * sizeof(std::int16_t));
  out_.seekp(0);
  out_.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 100 stereo frames are 400 data bytes, so it is
  // 436.
  Put(out_, kHeaderBytes - 8 + dataBytes, 4);
  out_.write("WAVEfmt ", 8);
  Put(out_, 16, 4);
  Put(out_, 1, 2);  // PCM
  Put(out_, static_cast<std::uint32_t>(channels_), 2);
  Put(out_, static_cast<std::uint32_t>(frequency_), 4);
  Put(out_, static_cast<std::uint32_t>(frequency_ * channels_ * 2), 4);
  Put(out_, static_cast<std::uint32_t>(channels_ * 2), 2);
  Put(out_, 16, 2);
  out_.write("data", 4);
  Put(out_, dataBytes, 4);
  // Back to the end, so that appended samples follow the header and do not overwrite it.
  out_.seekp(0, std::ios::end);
}

void WavRecorder::Append(std::span<const std::int16_t> samples) {
  if (!out_.is_open() || !out_) return;
  for (std::int16_t sample : samples) Put(out_, static_cast<std::uint16_t>(sample), 2);
  samples_ += samples.size();
}

void WavRecorder::AppendSilence(std::size_t frames) {
  const std::vector<std::int16_t> silence(frames * static_cast<std::size_t>(channels_), 0);
  Append(silence);
}

void WavRecorder::Close() {
  if (!out_.is_open()) return;
  if (out_) WriteHeader();
  out_.close();
  if (!out_) Log::Error("Audio: the recording " + file_.string() + " is incomplete");
}

}  // namespace engine
