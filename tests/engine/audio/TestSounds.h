/*
 * Builds WAV files as byte strings from small pieces, so tests can make a valid file or leave out
 * or spoil one piece. Format and Data wrap their bodies with Chunk, Riff puts the outer header
 * around any run of chunks, and File joins format and data in that order. SilentClip skips the
 * file form and makes an AudioClip straight from zeroed samples.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

// Pieces of RIFF/WAVE files, little-endian.
namespace wav {

// Shifting out one byte at a time gives the same order on any host: 8000, or 0x1F40, becomes 40 1F
// 00 00.
inline std::string U32(std::uint32_t value) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
  return bytes;
}

inline std::string U16(std::uint16_t value) {
  return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

// A chunk with its size, padded to an even length.
inline std::string Chunk(const std::string& id, const std::string& body) {
  // The size field leaves out the padding byte: "abc" is stored with size 3, followed by three
  // bytes and a zero.
  return id + U32(static_cast<std::uint32_t>(body.size())) + body +
         (body.size() % 2 ? std::string(1, '\0') : "");
}

inline std::string Format(int channels, int frequency, int bits, std::uint16_t tag = 1) {
  // Bytes per frame, over all channels: 2 channels of 16 bits make 4, and at 8000 Hz that gives a
  // byte rate of 32000.
  const int blockAlign = channels * bits / 8;
  return Chunk("fmt ", U16(tag) + U16(channels) + U32(frequency) + U32(frequency * blockAlign) +
                           U16(blockAlign) + U16(bits));
}

// `frames` silent sample frames.
inline std::string Data(int channels, int bits, int frames) {
  const size_t size = static_cast<size_t>(frames) * channels * bits / 8;
  // 8-bit WAV samples are unsigned, so silence is the midpoint 0x80; wider integer samples are
  // signed and rest at zero.
  return Chunk("data", std::string(size, bits == 8 ? '\x80' : '\0'));
}

inline std::string Riff(const std::string& chunks) {
  // The 4 counts "WAVE", since the RIFF size covers everything after the size field itself.
  return "RIFF" + U32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

inline std::string File(int channels, int frequency, int bits, int frames) {
  return Riff(Format(channels, frequency, bits) + Data(channels, bits, frames));
}

}  // namespace wav

// A silent mono clip of `seconds`.
inline std::shared_ptr<engine::AudioClip> SilentClip(float seconds, int frequency = 8000) {
  // A fraction of a frame is cut off.
  const auto frames = static_cast<size_t>(seconds * frequency);
  return std::make_shared<engine::AudioClip>(
      engine::PcmData{1, frequency, std::vector<std::int16_t>(frames)});
}
