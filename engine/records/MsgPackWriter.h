#pragma once
// Appends MessagePack values to a growing byte buffer, each in the smallest form that
// holds it (integers, str, bin, array and map headers), as the record layout requires.
// Owned by: the encoding call that creates it. Thread: one thread at a time.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

class MsgPackWriter {
 public:
  MsgPackWriter() = default;
  explicit MsgPackWriter(std::size_t capacity) { buffer_.resize(capacity); }

  // ---- queries
  std::size_t Size() const { return size_; }
  std::span<const std::uint8_t> Bytes() const { return {buffer_.data(), size_}; }
  // The bytes written so far; the writer is empty afterwards.
  std::vector<std::uint8_t> Take();

  // ---- values
  void WriteNil() { Put(0xC0); }
  void WriteBool(bool value) { Put(value ? 0xC3 : 0xC2); }
  void WriteInt(std::int64_t value);
  void WriteUInt(std::uint64_t value);
  void WriteFloat32(float value);
  void WriteFloat64(double value);
  void WriteStr(std::string_view bytes);
  void WriteBin(std::span<const std::uint8_t> bytes);
  void WriteArrayHeader(std::size_t count);
  void WriteMapHeader(std::size_t count);
  // Bytes copied as they are: precomputed keys, or an already encoded value.
  void WriteRaw(const std::uint8_t* bytes, std::size_t length) {
    std::memcpy(Reserve(length), bytes, length);
  }

 private:
  std::uint8_t* Reserve(std::size_t length) {
    if (buffer_.size() - size_ < length) Grow(length);
    std::uint8_t* at = buffer_.data() + size_;
    size_ += length;
    return at;
  }
  void Grow(std::size_t length);
  void Put(std::uint8_t byte) { *Reserve(1) = byte; }
  // A type byte followed by the low `width` bytes of `value`, big-endian.
  void PutBigEndian(std::uint8_t type, std::uint64_t value, int width) {
    std::uint8_t* at = Reserve(1 + width);
    at[0] = type;
    for (int i = width; i > 0; --i) {
      at[i] = static_cast<std::uint8_t>(value);
      value >>= 8;
    }
  }
  // A str, bin, array or map header: the fix form when `fixBase` is set and the
  // count fits it, then the 8-, 16- or 32-bit form. More than 2^32-1 is an error.
  void PutHeader(std::size_t count, std::uint8_t fixBase, std::size_t fixLimit, std::uint8_t type8,
                 std::uint8_t type16, std::uint8_t type32, const char* what);

  // Kept at its full allocated length; size_ marks the end of what was written.
  std::vector<std::uint8_t> buffer_;
  std::size_t size_ = 0;
};

}  // namespace Engine
