#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavReader.h"
#include "engine/runtime/Errors.h"

namespace Engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Put16(Bytes& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutTag(Bytes& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}
// push_back rather than insert: g++ 12 warns falsely about vector<uint8_t>::insert here.
void Append(Bytes& to, const Bytes& from) {
  for (std::uint8_t byte : from) to.push_back(byte);
}

Bytes Chunk(const char* tag, const Bytes& body) {
  Bytes b;
  PutTag(b, tag);
  Put32(b, static_cast<std::uint32_t>(body.size()));
  Append(b, body);
  if (body.size() % 2 == 1) b.push_back(0);
  return b;
}

Bytes Fmt(std::uint16_t code, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
          std::uint16_t blockAlign = 0) {
  Bytes f;
  Put16(f, code);
  Put16(f, channels);
  Put32(f, rate);
  const std::uint16_t align =
      blockAlign != 0 ? blockAlign : static_cast<std::uint16_t>(channels * bits / 8);
  Put32(f, rate * align);
  Put16(f, align);
  Put16(f, bits);
  return f;
}

Bytes Riff(const std::vector<Bytes>& chunks) {
  Bytes body;
  PutTag(body, "WAVE");
  for (const Bytes& chunk : chunks) Append(body, chunk);
  Bytes out;
  PutTag(out, "RIFF");
  Put32(out, static_cast<std::uint32_t>(body.size()));
  Append(out, body);
  return out;
}

TEST(WavReaderTest, SupportedEncodingsDecodeToScaledSamples) {
  struct Case {
    const char* name;
    Bytes fmt;
    Bytes data;
    std::vector<float> expected;
  };
  Bytes pcm16;
  Put16(pcm16, 0x4000);                                // 0.5
  Put16(pcm16, 0x8000);                                // -1
  Bytes pcm24 = {0x00, 0x00, 0x40, 0x00, 0x00, 0xC0};  // 0.5, -0.5
  Bytes pcm32;
  Put32(pcm32, 0x40000000u);  // 0.5
  Bytes f32;
  float quarter = 0.25f;
  std::uint32_t bits;
  std::memcpy(&bits, &quarter, 4);
  Put32(f32, bits);
  Bytes extensible = Fmt(0xFFFE, 1, 8000, 16);
  Put16(extensible, 22);
  Put16(extensible, 16);
  Put32(extensible, 0);
  Put16(extensible, 1);  // sub-format: PCM
  extensible.resize(40, 0);
  const std::vector<Case> cases = {
      {"8-bit unsigned", Fmt(1, 1, 8000, 8), {128, 192, 0}, {0.0f, 0.5f, -1.0f}},
      {"16-bit", Fmt(1, 1, 8000, 16), pcm16, {0.5f, -1.0f}},
      {"24-bit", Fmt(1, 1, 8000, 24), pcm24, {0.5f, -0.5f}},
      {"32-bit", Fmt(1, 1, 8000, 32), pcm32, {0.5f}},
      {"float", Fmt(3, 1, 8000, 32), f32, {0.25f}},
      {"extensible PCM", extensible, pcm16, {0.5f, -1.0f}},
  };
  for (const Case& c : cases) {
    const WavData wav = WavReader::Read(Riff({Chunk("fmt ", c.fmt), Chunk("data", c.data)}));
    EXPECT_EQ(wav.samples, c.expected) << c.name;
  }
}

TEST(WavReaderTest, ChunksBeforeTheDataAreSkippedWithTheirPadding) {
  Bytes stereo;
  for (int i = 0; i < 8; ++i) Put16(stereo, 0);  // 4 frames of 2 channels
  stereo.push_back(0x12);                        // half a frame: dropped
  const WavData wav =
      WavReader::Read(Riff({Chunk("LIST", {'a', 'b', 'c'}), Chunk("fmt ", Fmt(1, 2, 22050, 16)),
                            Chunk("data", stereo)}));
  EXPECT_EQ(wav.channels, 2);
  EXPECT_EQ(wav.sampleRate, 22050);
  EXPECT_EQ(wav.Frames(), 4);

  const auto clip = AudioClip::FromWav(
      Riff({Chunk("fmt ", Fmt(1, 1, 4, 16)), Chunk("data", Bytes(12, 0))}), "six frames");
  EXPECT_EQ(clip->Samples(), 6);
  EXPECT_FLOAT_EQ(clip->Length(), 1.5f);
  EXPECT_EQ(clip->Name(), "six frames");
}

TEST(WavReaderTest, MalformedFilesAreFormatErrorsThatSayWhatWasWrong) {
  const Bytes data = Chunk("data", Bytes(4, 0));
  Bytes lying = Riff({Chunk("fmt ", Fmt(1, 1, 8000, 16))});
  PutTag(lying, "data");
  Put32(lying, 0xFFFFFFF0u);  // claims far more than there is
  lying.resize(lying.size() + 8, 0);
  struct Case {
    const char* name;
    Bytes bytes;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"empty", {}, "too short"},
      {"not RIFF", Bytes(16, 'x'), "not a RIFF WAVE file"},
      {"no fmt", Riff({data}), "comes before the fmt chunk"},
      {"no data", Riff({Chunk("fmt ", Fmt(1, 1, 8000, 16))}), "no data chunk"},
      {"lying size", lying, "claims 4294967280 bytes"},
      {"block align", Riff({Chunk("fmt ", Fmt(1, 2, 8000, 16, 3)), data}), "block align 3"},
      {"ADPCM", Riff({Chunk("fmt ", Fmt(2, 1, 8000, 4, 1)), data}), "format code 2"},
      {"12-bit", Riff({Chunk("fmt ", Fmt(1, 1, 8000, 12, 2)), data}), "12-bit samples"},
      {"no channels", Riff({Chunk("fmt ", Fmt(1, 0, 8000, 16, 2)), data}), "0 channels"},
      {"rate 0", Riff({Chunk("fmt ", Fmt(1, 1, 0, 16)), data}), "sample rate 0"},
      {"short fmt", Riff({Chunk("fmt ", Bytes(10, 0)), data}), "fmt chunk of 10 bytes"},
  };
  for (const Case& c : cases) {
    try {
      (void)WavReader::Read(c.bytes);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const FormatError& error) {
      const std::string what = error.what();
      EXPECT_EQ(what.rfind("WAV decode: ", 0), 0u) << c.name;
      EXPECT_NE(what.find(c.message), std::string::npos) << c.name << ": " << what;
    }
  }
}

}  // namespace
}  // namespace Engine
