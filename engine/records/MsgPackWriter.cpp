#include "engine/records/MsgPackWriter.h"

#include <algorithm>
#include <bit>
#include <string>

#include "engine/runtime/Errors.h"

namespace Engine {

std::vector<std::uint8_t> MsgPackWriter::Take() {
  buffer_.resize(size_);
  size_ = 0;
  return std::move(buffer_);
}

void MsgPackWriter::Grow(std::size_t length) {
  std::size_t wanted = std::max({size_ + length, buffer_.size() * 2, std::size_t{256}});
  buffer_.resize(wanted);
}

void MsgPackWriter::WriteUInt(std::uint64_t value) {
  if (value < 0x80) {
    Put(static_cast<std::uint8_t>(value));
  } else if (value <= 0xFF) {
    PutBigEndian(0xCC, value, 1);
  } else if (value <= 0xFFFF) {
    PutBigEndian(0xCD, value, 2);
  } else if (value <= 0xFFFFFFFF) {
    PutBigEndian(0xCE, value, 4);
  } else {
    PutBigEndian(0xCF, value, 8);
  }
}

void MsgPackWriter::WriteInt(std::int64_t value) {
  if (value >= 0) {
    WriteUInt(static_cast<std::uint64_t>(value));
    return;
  }
  auto bits = static_cast<std::uint64_t>(value);
  if (value >= -32) {
    Put(static_cast<std::uint8_t>(bits));
  } else if (value >= INT8_MIN) {
    PutBigEndian(0xD0, bits, 1);
  } else if (value >= INT16_MIN) {
    PutBigEndian(0xD1, bits, 2);
  } else if (value >= INT32_MIN) {
    PutBigEndian(0xD2, bits, 4);
  } else {
    PutBigEndian(0xD3, bits, 8);
  }
}

void MsgPackWriter::WriteFloat32(float value) {
  PutBigEndian(0xCA, std::bit_cast<std::uint32_t>(value), 4);
}

void MsgPackWriter::WriteFloat64(double value) {
  PutBigEndian(0xCB, std::bit_cast<std::uint64_t>(value), 8);
}

void MsgPackWriter::PutHeader(std::size_t count, std::uint8_t fixBase, std::size_t fixLimit,
                              std::uint8_t type8, std::uint8_t type16, std::uint8_t type32,
                              const char* what) {
  if (count < fixLimit) {
    Put(static_cast<std::uint8_t>(fixBase | count));
  } else if (type8 != 0 && count <= 0xFF) {
    PutBigEndian(type8, count, 1);
  } else if (count <= 0xFFFF) {
    PutBigEndian(type16, count, 2);
  } else if (count <= 0xFFFFFFFF) {
    PutBigEndian(type32, count, 4);
  } else {
    throw SerializationError(std::string("encode: a ") + what + " of " + std::to_string(count) +
                             " exceeds the MessagePack limit of 4294967295");
  }
}

void MsgPackWriter::WriteStr(std::string_view bytes) {
  PutHeader(bytes.size(), 0xA0, 32, 0xD9, 0xDA, 0xDB, "str of bytes");
  if (!bytes.empty()) WriteRaw(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

void MsgPackWriter::WriteBin(std::span<const std::uint8_t> bytes) {
  PutHeader(bytes.size(), 0, 0, 0xC4, 0xC5, 0xC6, "bin of bytes");
  if (!bytes.empty()) WriteRaw(bytes.data(), bytes.size());
}

void MsgPackWriter::WriteArrayHeader(std::size_t count) {
  PutHeader(count, 0x90, 16, 0, 0xDC, 0xDD, "array of elements");
}

void MsgPackWriter::WriteMapHeader(std::size_t count) {
  PutHeader(count, 0x80, 16, 0, 0xDE, 0xDF, "map of entries");
}

}  // namespace Engine
