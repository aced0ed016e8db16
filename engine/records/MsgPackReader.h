#pragma once
// Reads MessagePack from a byte span without trusting it: lengths and counts checked
// against the input left before any allocation, nesting limited, precise errors.
// Owned by: the decoding call; the input must outlive it. Thread: one at a time.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/records/DecodePath.h"

// Nesting counts maps and arrays (kMaxDepth); anything malformed is a SerializationError
// that says what was expected, what was found and at which offset.

namespace Engine {

class MsgPackReader {
 public:
  // Maps and arrays nested inside each other, the outermost counted as level 1.
  static constexpr std::size_t kMaxDepth = 500;

  // A map key as record codecs match it: its byte length and, for keys of up to 8
  // bytes, those bytes read as a little-endian integer ("0" is 48, "pct" is 7627632).
  // Longer keys keep packed 0 and match no declared key. A nil key reads as length 0.
  struct Key {
    std::uint32_t length = 0;
    std::uint64_t packed = 0;
  };

  explicit MsgPackReader(std::span<const std::uint8_t> input) : input_(input) {}

  // ---- queries
  std::size_t Offset() const { return offset_; }
  std::size_t Remaining() const { return input_.size() - offset_; }
  std::size_t Depth() const { return depth_; }
  DecodePath& Path() { return path_; }

  // ---- scalar values
  // Consumes a nil and returns true; leaves anything else (or the end) in place.
  bool TryReadNil() {
    if (offset_ < input_.size() && input_[offset_] == 0xC0) {
      ++offset_;
      return true;
    }
    return false;
  }
  bool ReadBool();
  // Any integer form whose value fits the result.
  std::int64_t ReadInt64();
  std::uint64_t ReadUInt64();
  // Any number: float32, float64 or an integer form.
  double ReadFloat64();
  float ReadFloat32();
  // The bytes of a str as they are.
  std::string_view ReadStr();
  // A str as text: bytes that are not well-formed UTF-8 become U+FFFD, as decoding
  // received text does everywhere else.
  std::string ReadText();
  std::span<const std::uint8_t> ReadBin();

  // ---- containers
  // Counts are checked against the remaining input (an element takes at least one
  // byte, a map entry two) before the caller sees them.
  std::uint32_t ReadArrayHeader();
  std::uint32_t ReadMapHeader();
  // A str or nil map key; any other type is an error.
  Key ReadKey();
  // Consumes one complete value, with everything nested in it.
  void Skip();
  // One level into a map or array, and back; the step past kMaxDepth is an error.
  void EnterNested() {
    if (depth_ >= kMaxDepth) FailDepth();
    ++depth_;
  }
  void LeaveNested() { --depth_; }

  // ---- ending
  // Trailing bytes after the value are an error: a message or payload is exactly one value.
  void ExpectEnd() const;
  // "decode: <what> at offset N"
  [[noreturn]] void Fail(std::string_view what) const;

 private:
  std::uint8_t NextByte(const char* expected);
  std::uint64_t ReadBigEndian(int width, const char* what);
  void Need(std::size_t length, const char* what) const;
  // Checks that `count` items of at least `itemBytes` each can follow.
  std::uint32_t CheckCount(std::uint64_t count, std::size_t itemBytes, const char* what) const;
  [[noreturn]] void FailType(const char* expected, std::uint8_t found) const;
  [[noreturn]] void FailDepth() const;
  void SkipBytes(std::size_t length, const char* what);

  std::span<const std::uint8_t> input_;
  std::size_t offset_ = 0;
  std::size_t depth_ = 0;
  DecodePath path_;
};

}  // namespace Engine
