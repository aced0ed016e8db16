#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/audio/WavReader.h"
#include "engine/runtime/Errors.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::int32_t lengthSamples,
                                             std::int32_t channels, std::int32_t frequency) {
  if (lengthSamples < 0) {
    throw ArgumentOutOfRangeError("AudioClip::Create: length " + std::to_string(lengthSamples) +
                                  " is negative");
  }
  if (channels < 1 || channels > WavReader::kMaxChannels) {
    throw ArgumentOutOfRangeError("AudioClip::Create: " + std::to_string(channels) +
                                  " channels (1 to 8 supported)");
  }
  if (frequency < 1 || frequency > WavReader::kMaxSampleRate) {
    throw ArgumentOutOfRangeError("AudioClip::Create: frequency " + std::to_string(frequency) +
                                  " Hz is out of range");
  }
  auto clip = std::make_shared<AudioClip>();
  clip->SetName(std::move(name));
  clip->samples_ = lengthSamples;
  clip->channels_ = channels;
  clip->frequency_ = frequency;
  clip->data_.assign(static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channels),
                     0.0f);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::span<const std::uint8_t> bytes,
                                              std::string name) {
  WavData wav = WavReader::Read(bytes);
  auto clip = std::make_shared<AudioClip>();
  clip->SetName(std::move(name));
  clip->samples_ = wav.Frames();
  clip->channels_ = wav.channels;
  clip->frequency_ = wav.sampleRate;
  clip->data_ = std::move(wav.samples);
  return clip;
}

float AudioClip::Length() const {
  return static_cast<float>(static_cast<double>(samples_) / static_cast<double>(frequency_));
}

void AudioClip::SetData(std::span<const float> samples, std::int32_t offsetSamples) {
  if (offsetSamples < 0) {
    throw ArgumentOutOfRangeError("AudioClip::SetData: offset " + std::to_string(offsetSamples) +
                                  " is negative");
  }
  const std::size_t start =
      static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(channels_);
  if (start > data_.size() || samples.size() > data_.size() - start) {
    throw ArgumentOutOfRangeError("AudioClip::SetData: " + std::to_string(samples.size()) +
                                  " samples from frame " + std::to_string(offsetSamples) +
                                  " do not fit a clip of " + std::to_string(samples_) + " frames");
  }
  std::copy(samples.begin(), samples.end(), data_.begin() + static_cast<std::ptrdiff_t>(start));
}

}  // namespace Engine
