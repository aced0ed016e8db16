#include "engine/content/BundleArchive.h"

#include <unordered_set>

#include "engine/runtime/Errors.h"

namespace Engine {
namespace {

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutU64(std::vector<std::uint8_t>& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

class Cursor {
 public:
  Cursor(const std::vector<std::uint8_t>& bytes, std::string_view label)
      : bytes_(bytes), label_(label) {}

  std::uint64_t Take(std::size_t count, const char* what) {
    if (bytes_.size() - position_ < count) {
      Fail(std::string(what) + " runs past the end of the " + std::to_string(bytes_.size()) +
           "-byte archive");
    }
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
      value |= static_cast<std::uint64_t>(bytes_[position_ + i]) << (8 * i);
    }
    position_ += count;
    return value;
  }
  std::string TakeText(std::size_t count, const char* what) {
    if (bytes_.size() - position_ < count) {
      Fail(std::string(what) + " runs past the end of the archive");
    }
    std::string text(reinterpret_cast<const char*>(bytes_.data() + position_), count);
    position_ += count;
    return text;
  }
  std::size_t Position() const { return position_; }
  [[noreturn]] void Fail(const std::string& what) const {
    throw FormatError("bundle " + std::string(label_) + ": " + what);
  }

 private:
  const std::vector<std::uint8_t>& bytes_;
  std::string_view label_;
  std::size_t position_ = 0;
};

}  // namespace

std::vector<std::uint8_t> BundleArchive::Write(const std::vector<BundleFile>& files) {
  std::unordered_set<std::string_view> seen;
  std::uint64_t headerSize = kMagic.size() + 4;
  for (const BundleFile& file : files) {
    if (file.name.empty() || file.name.size() > 0xFFFF) {
      throw ArgumentError("BundleArchive::Write: a file name must be 1..65535 bytes long");
    }
    if (!seen.insert(file.name).second) {
      throw ArgumentError("BundleArchive::Write: the name '" + file.name + "' is used twice");
    }
    headerSize += 2 + file.name.size() + 16;
  }
  std::vector<std::uint8_t> out;
  out.reserve(static_cast<std::size_t>(headerSize));
  for (char c : kMagic) out.push_back(static_cast<std::uint8_t>(c));
  PutU32(out, static_cast<std::uint32_t>(files.size()));
  std::uint64_t offset = headerSize;
  for (const BundleFile& file : files) {
    PutU16(out, static_cast<std::uint16_t>(file.name.size()));
    out.insert(out.end(), file.name.begin(), file.name.end());
    PutU64(out, offset);
    PutU64(out, file.bytes.size());
    offset += file.bytes.size();
  }
  for (const BundleFile& file : files) out.insert(out.end(), file.bytes.begin(), file.bytes.end());
  return out;
}

BundleArchive BundleArchive::Read(std::vector<std::uint8_t> bytes, std::string_view label) {
  BundleArchive archive;
  archive.bytes_ = std::move(bytes);
  Cursor cursor(archive.bytes_, label);
  if (cursor.TakeText(kMagic.size(), "the magic") != kMagic) cursor.Fail("not a TVB1 archive");
  const std::uint64_t count = cursor.Take(4, "the file count");
  // Each header entry takes at least 19 bytes: a count beyond that cannot be true.
  if (count > (archive.bytes_.size() - cursor.Position()) / 19) {
    cursor.Fail("claims " + std::to_string(count) + " files, more than its " +
                std::to_string(archive.bytes_.size()) + " bytes can hold");
  }
  std::unordered_set<std::string> seen;
  archive.files_.reserve(count);
  for (std::uint64_t i = 0; i < count; ++i) {
    const auto length = static_cast<std::size_t>(cursor.Take(2, "a name length"));
    if (length == 0) cursor.Fail("file " + std::to_string(i) + " has an empty name");
    Slot slot;
    slot.name = cursor.TakeText(length, "a file name");
    slot.offset = cursor.Take(8, "a file offset");
    slot.size = cursor.Take(8, "a file size");
    if (slot.offset > archive.bytes_.size() || slot.size > archive.bytes_.size() - slot.offset) {
      cursor.Fail("file '" + slot.name + "' (" + std::to_string(slot.size) + " bytes at " +
                  std::to_string(slot.offset) + ") lies outside the archive");
    }
    if (!seen.insert(slot.name).second) cursor.Fail("the name '" + slot.name + "' is used twice");
    archive.files_.push_back(std::move(slot));
  }
  for (const Slot& slot : archive.files_) {
    if (slot.size > 0 && slot.offset < cursor.Position()) {
      cursor.Fail("file '" + slot.name + "' overlaps the archive's header");
    }
  }
  return archive;
}

std::vector<std::string> BundleArchive::Names() const {
  std::vector<std::string> names;
  names.reserve(files_.size());
  for (const Slot& slot : files_) names.push_back(slot.name);
  return names;
}

bool BundleArchive::Contains(std::string_view name) const {
  for (const Slot& slot : files_) {
    if (slot.name == name) return true;
  }
  return false;
}

std::span<const std::uint8_t> BundleArchive::Get(std::string_view name) const {
  for (const Slot& slot : files_) {
    if (slot.name == name) {
      return {bytes_.data() + slot.offset, static_cast<std::size_t>(slot.size)};
    }
  }
  throw KeyNotFoundError("bundle: no file '" + std::string(name) + "' in the archive");
}

}  // namespace Engine
