#pragma once
// Reads WAV files: the RIFF chunk walk, the format chunk and the sample data, with every
// size checked against the bytes that are there, so a hostile file can neither overrun nor
// make it allocate more than the input holds.
// Owned by: stateless. Thread: any.

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

struct WavData {
  std::int32_t channels = 0;
  std::int32_t sampleRate = 0;
  std::int32_t bitsPerSample = 0;
  bool isFloat = false;
  // Interleaved, scaled to -1..1.
  std::vector<float> samples;
  std::int32_t Frames() const {
    return channels > 0
               ? static_cast<std::int32_t>(samples.size() / static_cast<std::size_t>(channels))
               : 0;
  }
};

class WavReader {
 public:
  WavReader() = delete;

  static constexpr std::int32_t kMaxChannels = 8;
  static constexpr std::int32_t kMaxSampleRate = 768000;

  // FormatError "WAV decode: ..." for anything that is not a well-formed WAV of a supported
  // encoding. A data chunk that ends in a partial frame drops that frame.
  static WavData Read(std::span<const std::uint8_t> bytes);
};

}  // namespace Engine
