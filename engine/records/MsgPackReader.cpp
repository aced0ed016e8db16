#include "engine/records/MsgPackReader.h"

#include <bit>
#include <cstring>
#include <limits>

#include "engine/records/FloatNarrowing.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Utf8.h"

namespace Engine {
namespace {

// What a lead byte starts, for error messages.
std::string DescribeLeadByte(std::uint8_t byte) {
  const char* name = nullptr;
  if (byte <= 0x7F) {
    name = "positive fixint";
  } else if (byte <= 0x8F) {
    name = "fixmap";
  } else if (byte <= 0x9F) {
    name = "fixarray";
  } else if (byte <= 0xBF) {
    name = "fixstr";
  } else if (byte >= 0xE0) {
    name = "negative fixint";
  } else {
    static constexpr const char* kNames[] = {
        "nil",     "never-used byte", "false",   "true",     "bin8",    "bin16", "bin32",
        "ext8",    "ext16",           "ext32",   "float32",  "float64", "uint8", "uint16",
        "uint32",  "uint64",          "int8",    "int16",    "int32",   "int64", "fixext1",
        "fixext2", "fixext4",         "fixext8", "fixext16", "str8",    "str16", "str32",
        "array16", "array32",         "map16",   "map32"};
    name = kNames[byte - 0xC0];
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  return std::string(name) + " (0x" + kDigits[byte >> 4] + kDigits[byte & 15] + ")";
}

}  // namespace

void MsgPackReader::Fail(std::string_view what) const {
  throw SerializationError("decode: " + std::string(what) + " at offset " +
                           std::to_string(offset_));
}

void MsgPackReader::FailType(const char* expected, std::uint8_t found) const {
  throw SerializationError("decode: expected " + std::string(expected) + ", found " +
                           DescribeLeadByte(found) + " at offset " + std::to_string(offset_ - 1));
}

void MsgPackReader::FailDepth() const {
  Fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
}

void MsgPackReader::Need(std::size_t length, const char* what) const {
  if (Remaining() < length) {
    Fail(std::string("input ends inside ") + what + " (needs " + std::to_string(length) +
         " bytes, " + std::to_string(Remaining()) + " remain)");
  }
}

std::uint8_t MsgPackReader::NextByte(const char* expected) {
  if (offset_ >= input_.size()) Fail(std::string("input ends where ") + expected + " was expected");
  return input_[offset_++];
}

std::uint64_t MsgPackReader::ReadBigEndian(int width, const char* what) {
  Need(static_cast<std::size_t>(width), what);
  std::uint64_t value = 0;
  for (int i = 0; i < width; ++i) value = (value << 8) | input_[offset_ + i];
  offset_ += static_cast<std::size_t>(width);
  return value;
}

std::uint32_t MsgPackReader::CheckCount(std::uint64_t count, std::size_t itemBytes,
                                        const char* what) const {
  // Checked by division, so a claim of 2^32-1 entries is refused before anything is
  // multiplied or allocated.
  if (count > Remaining() / itemBytes) {
    Fail(std::string(what) + " header claims " + std::to_string(count) + " entries but only " +
         std::to_string(Remaining()) + " bytes remain");
  }
  return static_cast<std::uint32_t>(count);
}

bool MsgPackReader::ReadBool() {
  std::uint8_t byte = NextByte("a bool");
  if (byte == 0xC2) return false;
  if (byte == 0xC3) return true;
  FailType("a bool", byte);
}

std::int64_t MsgPackReader::ReadInt64() {
  std::uint8_t byte = NextByte("an integer");
  if (byte <= 0x7F) return byte;
  if (byte >= 0xE0) return static_cast<std::int8_t>(byte);
  switch (byte) {
    case 0xCC:
      return static_cast<std::int64_t>(ReadBigEndian(1, "a uint8"));
    case 0xCD:
      return static_cast<std::int64_t>(ReadBigEndian(2, "a uint16"));
    case 0xCE:
      return static_cast<std::int64_t>(ReadBigEndian(4, "a uint32"));
    case 0xCF: {
      std::uint64_t value = ReadBigEndian(8, "a uint64");
      if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        offset_ -= 9;
        Fail("uint64 value " + std::to_string(value) + " does not fit a signed 64-bit integer");
      }
      return static_cast<std::int64_t>(value);
    }
    case 0xD0:
      return static_cast<std::int8_t>(ReadBigEndian(1, "an int8"));
    case 0xD1:
      return static_cast<std::int16_t>(ReadBigEndian(2, "an int16"));
    case 0xD2:
      return static_cast<std::int32_t>(ReadBigEndian(4, "an int32"));
    case 0xD3:
      return static_cast<std::int64_t>(ReadBigEndian(8, "an int64"));
    default:
      FailType("an integer", byte);
  }
}

std::uint64_t MsgPackReader::ReadUInt64() {
  std::size_t start = offset_;
  std::uint8_t byte = NextByte("an integer");
  if (byte <= 0x7F) return byte;
  switch (byte) {
    case 0xCC:
      return ReadBigEndian(1, "a uint8");
    case 0xCD:
      return ReadBigEndian(2, "a uint16");
    case 0xCE:
      return ReadBigEndian(4, "a uint32");
    case 0xCF:
      return ReadBigEndian(8, "a uint64");
    default:
      break;
  }
  if (byte >= 0xE0 || (byte >= 0xD0 && byte <= 0xD3)) {
    offset_ = start;
    std::int64_t value = ReadInt64();
    if (value < 0) {
      offset_ = start;
      Fail("negative value " + std::to_string(value) + " where an unsigned integer is required");
    }
    return static_cast<std::uint64_t>(value);
  }
  FailType("an integer", byte);
}

double MsgPackReader::ReadFloat64() {
  if (offset_ >= input_.size()) Fail("input ends where a number was expected");
  std::uint8_t byte = input_[offset_];
  if (byte == 0xCA) {
    ++offset_;
    return std::bit_cast<float>(static_cast<std::uint32_t>(ReadBigEndian(4, "a float32")));
  }
  if (byte == 0xCB) {
    ++offset_;
    return std::bit_cast<double>(ReadBigEndian(8, "a float64"));
  }
  if (byte == 0xCF) return static_cast<double>(ReadUInt64());
  if (byte <= 0x7F || byte >= 0xE0 || (byte >= 0xCC && byte <= 0xD3)) {
    return static_cast<double>(ReadInt64());
  }
  ++offset_;
  FailType("a number", byte);
}

float MsgPackReader::ReadFloat32() {
  if (offset_ < input_.size() && input_[offset_] == 0xCA) {
    ++offset_;
    return std::bit_cast<float>(static_cast<std::uint32_t>(ReadBigEndian(4, "a float32")));
  }
  return Detail::NarrowToFloat(ReadFloat64());
}

std::string_view MsgPackReader::ReadStr() {
  std::uint8_t byte = NextByte("a str");
  std::size_t length = 0;
  if (byte >= 0xA0 && byte <= 0xBF) {
    length = byte & 0x1F;
  } else if (byte == 0xD9) {
    length = ReadBigEndian(1, "a str8 header");
  } else if (byte == 0xDA) {
    length = ReadBigEndian(2, "a str16 header");
  } else if (byte == 0xDB) {
    length = ReadBigEndian(4, "a str32 header");
  } else {
    FailType("a str", byte);
  }
  Need(length, "a str");
  std::string_view bytes(reinterpret_cast<const char*>(input_.data() + offset_), length);
  offset_ += length;
  return bytes;
}

std::string MsgPackReader::ReadText() {
  std::string_view bytes = ReadStr();
  for (unsigned char c : bytes) {
    if (c >= 0x80) return Utf8::IsValid(bytes) ? std::string(bytes) : Utf8::Sanitize(bytes);
  }
  return std::string(bytes);
}

std::span<const std::uint8_t> MsgPackReader::ReadBin() {
  std::uint8_t byte = NextByte("a bin");
  std::size_t length = 0;
  if (byte == 0xC4) {
    length = ReadBigEndian(1, "a bin8 header");
  } else if (byte == 0xC5) {
    length = ReadBigEndian(2, "a bin16 header");
  } else if (byte == 0xC6) {
    length = ReadBigEndian(4, "a bin32 header");
  } else {
    FailType("a bin", byte);
  }
  Need(length, "a bin");
  std::span<const std::uint8_t> bytes = input_.subspan(offset_, length);
  offset_ += length;
  return bytes;
}

std::uint32_t MsgPackReader::ReadArrayHeader() {
  std::uint8_t byte = NextByte("an array");
  std::uint64_t count = 0;
  if (byte >= 0x90 && byte <= 0x9F) {
    count = byte & 0x0F;
  } else if (byte == 0xDC) {
    count = ReadBigEndian(2, "an array16 header");
  } else if (byte == 0xDD) {
    count = ReadBigEndian(4, "an array32 header");
  } else {
    FailType("an array", byte);
  }
  return CheckCount(count, 1, "array");
}

std::uint32_t MsgPackReader::ReadMapHeader() {
  std::uint8_t byte = NextByte("a map");
  std::uint64_t count = 0;
  if (byte >= 0x80 && byte <= 0x8F) {
    count = byte & 0x0F;
  } else if (byte == 0xDE) {
    count = ReadBigEndian(2, "a map16 header");
  } else if (byte == 0xDF) {
    count = ReadBigEndian(4, "a map32 header");
  } else {
    FailType("a map", byte);
  }
  return CheckCount(count, 2, "map");
}

MsgPackReader::Key MsgPackReader::ReadKey() {
  if (TryReadNil()) return {};
  if (offset_ < input_.size()) {
    std::uint8_t byte = input_[offset_];
    bool isStr = (byte >= 0xA0 && byte <= 0xBF) || (byte >= 0xD9 && byte <= 0xDB);
    if (!isStr) {
      ++offset_;
      FailType("a str or nil map key", byte);
    }
  }
  std::string_view text = ReadStr();
  Key key;
  key.length = static_cast<std::uint32_t>(text.size());
  if (text.size() <= 8) {
    for (std::size_t i = text.size(); i > 0; --i) {
      key.packed = (key.packed << 8) | static_cast<unsigned char>(text[i - 1]);
    }
  }
  return key;
}

void MsgPackReader::SkipBytes(std::size_t length, const char* what) {
  Need(length, what);
  offset_ += length;
}

void MsgPackReader::Skip() {
  std::uint8_t byte = NextByte("a value");
  if (byte <= 0x7F || byte >= 0xE0) return;
  if (byte >= 0xA0 && byte <= 0xBF) return SkipBytes(byte & 0x1F, "a str");
  if (byte <= 0x9F) {
    bool isMap = byte <= 0x8F;
    std::uint32_t count = CheckCount(byte & 0x0F, isMap ? 2 : 1, isMap ? "map" : "array");
    EnterNested();
    for (std::uint64_t i = 0; i < (isMap ? 2ull * count : count); ++i) Skip();
    LeaveNested();
    return;
  }
  switch (byte) {
    case 0xC0:
    case 0xC2:
    case 0xC3:
      return;
    case 0xCC:
    case 0xD0:
      return SkipBytes(1, "an 8-bit number");
    case 0xCD:
    case 0xD1:
      return SkipBytes(2, "a 16-bit number");
    case 0xCA:
    case 0xCE:
    case 0xD2:
      return SkipBytes(4, "a 32-bit number");
    case 0xCB:
    case 0xCF:
    case 0xD3:
      return SkipBytes(8, "a 64-bit number");
    case 0xD4:
      return SkipBytes(2, "a fixext1");
    case 0xD5:
      return SkipBytes(3, "a fixext2");
    case 0xD6:
      return SkipBytes(5, "a fixext4");
    case 0xD7:
      return SkipBytes(9, "a fixext8");
    case 0xD8:
      return SkipBytes(17, "a fixext16");
    case 0xC4:
    case 0xD9:
      return SkipBytes(ReadBigEndian(1, "a length"), "a str or bin");
    case 0xC5:
    case 0xDA:
      return SkipBytes(ReadBigEndian(2, "a length"), "a str or bin");
    case 0xC6:
    case 0xDB:
      return SkipBytes(ReadBigEndian(4, "a length"), "a str or bin");
    case 0xC7:
      return SkipBytes(ReadBigEndian(1, "an ext8 length") + 1, "an ext8");
    case 0xC8:
      return SkipBytes(ReadBigEndian(2, "an ext16 length") + 1, "an ext16");
    case 0xC9:
      return SkipBytes(ReadBigEndian(4, "an ext32 length") + 1, "an ext32");
    case 0xDC:
    case 0xDD:
    case 0xDE:
    case 0xDF: {
      bool isMap = byte >= 0xDE;
      int width = (byte == 0xDC || byte == 0xDE) ? 2 : 4;
      std::uint64_t claimed = ReadBigEndian(width, "a container header");
      std::uint32_t count = CheckCount(claimed, isMap ? 2 : 1, isMap ? "map" : "array");
      EnterNested();
      for (std::uint64_t i = 0; i < (isMap ? 2ull * count : count); ++i) Skip();
      LeaveNested();
      return;
    }
    default:
      FailType("a value", byte);  // 0xC1, never used
  }
}

void MsgPackReader::ExpectEnd() const {
  if (offset_ != input_.size()) {
    Fail(std::to_string(Remaining()) + " trailing bytes after the value");
  }
}

}  // namespace Engine
