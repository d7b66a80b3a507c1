#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

namespace engine {

// Writes 16-bit PCM samples to a WAV file as they come; the header's sizes are brought up to
// date when it closes (or is destroyed).
class WavRecorder {
 public:
  // A file that cannot be made is logged once; the recorder then takes samples and drops them.
  WavRecorder(const std::filesystem::path& file, int frequency, int channels);
  ~WavRecorder();
  WavRecorder(const WavRecorder&) = delete;
  WavRecorder& operator=(const WavRecorder&) = delete;

  void Append(std::span<const std::int16_t> samples);
  void AppendSilence(std::size_t frames);
  void Close();
  std::size_t frames() const { return samples_ / static_cast<std::size_t>(channels_); }

 private:
  void WriteHeader();

  std::ofstream out_;
  std::filesystem::path file_;
  int frequency_;
  int channels_;
  std::size_t samples_ = 0;
};

}  // namespace engine
