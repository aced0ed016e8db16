#pragma once
// Engine::AudioClip: a sound asset: its samples (interleaved, as floats in -1..1), channel
// count and sample rate, and so its length in seconds. Made in code or decoded from WAV.
// Owned by: whoever loaded it (the content system, a test) through std::shared_ptr; sources
// hold it by Ref. Thread: main thread only.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine {

class AudioClip final : public Object {
 public:
  // A silent clip of lengthSamples frames. Channels 1..8, frequency 1..768000 and a
  // non-negative length, else ArgumentOutOfRangeError.
  static std::shared_ptr<AudioClip> Create(std::string name, std::int32_t lengthSamples,
                                           std::int32_t channels, std::int32_t frequency);
  // Decodes a WAV file (PCM 8/16/24/32-bit, IEEE float 32/64-bit, plain or extensible
  // format). Anything malformed is a FormatError naming what was wrong.
  static std::shared_ptr<AudioClip> FromWav(std::span<const std::uint8_t> bytes, std::string name);

  // Seconds: Samples() / Frequency().
  float Length() const;
  // Frames (one sample per channel each).
  std::int32_t Samples() const { return samples_; }
  std::int32_t Channels() const { return channels_; }
  std::int32_t Frequency() const { return frequency_; }
  // Interleaved samples, Samples() * Channels() of them.
  const std::vector<float>& Data() const { return data_; }
  // Writes samples from the frame offset on; ArgumentOutOfRangeError when they do not fit.
  void SetData(std::span<const float> samples, std::int32_t offsetSamples);
  std::string TypeName() const override { return "AudioClip"; }

  AudioClip() = default;  // use Create or FromWav; public only for make_shared

 private:
  std::int32_t samples_ = 0;
  std::int32_t channels_ = 1;
  std::int32_t frequency_ = 44100;
  std::vector<float> data_;
};

}  // namespace Engine
