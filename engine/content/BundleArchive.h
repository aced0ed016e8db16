#pragma once
// The bundle container of the content system: an uncompressed archive of named files.
// Layout (little-endian): magic "TVB1", u32 file count, then per file {u16 name length, the
// name's UTF-8 bytes, u64 offset from the start of the archive, u64 size}, then the file
// bytes. Reading checks every count, length and range against the bytes present.
// Owned by: a plain value (it owns its bytes). Thread: any.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct BundleFile {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

class BundleArchive {
 public:
  static constexpr std::string_view kMagic = "TVB1";

  BundleArchive() = default;

  // An archive of the files in the given order. ArgumentError for an empty, overlong
  // (above 65535 bytes) or repeated name.
  static std::vector<std::uint8_t> Write(const std::vector<BundleFile>& files);
  // FormatError "bundle <label>: ..." for anything that is not a well-formed archive: a bad
  // magic, a count or name that runs past the end, a file outside the archive, a name twice.
  static BundleArchive Read(std::vector<std::uint8_t> bytes, std::string_view label = "bundle");

  // ---- Queries ----
  std::vector<std::string> Names() const;
  bool Contains(std::string_view name) const;
  // The bytes of the named file; KeyNotFoundError when the archive has none of that name.
  // Valid while the archive lives.
  std::span<const std::uint8_t> Get(std::string_view name) const;
  std::size_t FileCount() const { return files_.size(); }
  std::size_t ByteSize() const { return bytes_.size(); }

 private:
  struct Slot {
    std::string name;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
  };
  std::vector<std::uint8_t> bytes_;
  std::vector<Slot> files_;
};

}  // namespace Engine
