#include "engine/audio/WavReader.h"

#include <cstring>
#include <optional>
#include <string>

#include "engine/runtime/Errors.h"

namespace Engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

[[noreturn]] void Fail(const std::string& what) { throw FormatError("WAV decode: " + what); }

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

bool Tag(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
  return std::memcmp(b.data() + at, tag, 4) == 0;
}

struct Format {
  std::uint16_t code = 0;
  std::int32_t channels = 0;
  std::int32_t sampleRate = 0;
  std::int32_t blockAlign = 0;
  std::int32_t bits = 0;
};

Format ReadFormat(std::span<const std::uint8_t> chunk) {
  if (chunk.size() < 16)
    Fail("fmt chunk of " + std::to_string(chunk.size()) + " bytes is too short");
  Format format;
  format.code = U16(chunk, 0);
  format.channels = U16(chunk, 2);
  const std::uint32_t rate = U32(chunk, 4);
  format.blockAlign = U16(chunk, 12);
  format.bits = U16(chunk, 14);
  if (format.code == kFormatExtensible) {
    // cbSize (2), valid bits (2), channel mask (4), then the sub-format GUID whose first two
    // bytes are the plain format code.
    if (chunk.size() < 40)
      Fail("extensible fmt chunk of " + std::to_string(chunk.size()) + " bytes is too short");
    format.code = U16(chunk, 24);
  }
  if (format.code != kFormatPcm && format.code != kFormatFloat) {
    Fail("format code " + std::to_string(format.code) + " is not PCM or IEEE float");
  }
  if (format.channels < 1 || format.channels > WavReader::kMaxChannels) {
    Fail(std::to_string(format.channels) + " channels (1 to " +
         std::to_string(WavReader::kMaxChannels) + " supported)");
  }
  if (rate < 1 || rate > static_cast<std::uint32_t>(WavReader::kMaxSampleRate)) {
    Fail("sample rate " + std::to_string(rate) + " Hz is out of range");
  }
  format.sampleRate = static_cast<std::int32_t>(rate);
  const bool pcmBits =
      format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32;
  const bool floatBits = format.bits == 32 || format.bits == 64;
  if ((format.code == kFormatPcm && !pcmBits) || (format.code == kFormatFloat && !floatBits)) {
    Fail(std::to_string(format.bits) + "-bit samples are not supported for format " +
         std::to_string(format.code));
  }
  if (format.blockAlign != format.channels * (format.bits / 8)) {
    Fail("block align " + std::to_string(format.blockAlign) + " does not match " +
         std::to_string(format.channels) + " channels of " + std::to_string(format.bits) + " bits");
  }
  return format;
}

float Sample(std::span<const std::uint8_t> d, std::size_t at, const Format& format) {
  if (format.code == kFormatFloat) {
    if (format.bits == 32) {
      const std::uint32_t raw = U32(d, at);
      float value;
      std::memcpy(&value, &raw, sizeof value);
      return value;
    }
    const std::uint64_t raw =
        static_cast<std::uint64_t>(U32(d, at)) | (static_cast<std::uint64_t>(U32(d, at + 4)) << 32);
    double value;
    std::memcpy(&value, &raw, sizeof value);
    return static_cast<float>(value);
  }
  switch (format.bits) {
    case 8:  // unsigned, centred on 128
      return (static_cast<float>(d[at]) - 128.0f) / 128.0f;
    case 16:
      return static_cast<float>(static_cast<std::int16_t>(U16(d, at))) / 32768.0f;
    case 24: {
      std::int32_t value = static_cast<std::int32_t>(d[at] | (d[at + 1] << 8) | (d[at + 2] << 16));
      if (value & 0x800000) value -= 0x1000000;
      return static_cast<float>(value) / 8388608.0f;
    }
    default:
      return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(U32(d, at))) /
                                2147483648.0);
  }
}

}  // namespace

WavData WavReader::Read(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 12)
    Fail(std::to_string(bytes.size()) + " bytes is too short for a RIFF header");
  if (!Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) Fail("not a RIFF WAVE file");
  // The RIFF size may be stated short or long by careless writers; the chunks say what is there.
  std::optional<Format> format;
  std::span<const std::uint8_t> data;
  bool haveData = false;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::uint32_t size = U32(bytes, at + 4);
    const std::size_t body = at + 8;
    if (size > bytes.size() - body) {
      Fail("chunk '" + std::string(reinterpret_cast<const char*>(bytes.data() + at), 4) +
           "' at offset " + std::to_string(at) + " claims " + std::to_string(size) +
           " bytes but only " + std::to_string(bytes.size() - body) + " remain");
    }
    const auto chunk = bytes.subspan(body, size);
    if (Tag(bytes, at, "fmt ")) {
      if (format) Fail("a second fmt chunk at offset " + std::to_string(at));
      format = ReadFormat(chunk);
    } else if (Tag(bytes, at, "data")) {
      if (!format)
        Fail("data chunk at offset " + std::to_string(at) + " comes before the fmt chunk");
      data = chunk;
      haveData = true;
      break;
    }
    // Chunks are padded to an even length.
    at = body + size + (size & 1u);
  }
  if (!format) Fail("no fmt chunk");
  if (!haveData) Fail("no data chunk");

  WavData result;
  result.channels = format->channels;
  result.sampleRate = format->sampleRate;
  result.bitsPerSample = format->bits;
  result.isFloat = format->code == kFormatFloat;
  const std::size_t frameBytes = static_cast<std::size_t>(format->blockAlign);
  const std::size_t frames = data.size() / frameBytes;
  if (frames > static_cast<std::size_t>(INT32_MAX)) Fail("more than 2^31 frames");
  const std::size_t width = static_cast<std::size_t>(format->bits / 8);
  result.samples.resize(frames * static_cast<std::size_t>(format->channels));
  for (std::size_t i = 0; i < result.samples.size(); ++i) {
    result.samples[i] = Sample(data, i * width, *format);
  }
  return result;
}

}  // namespace Engine
