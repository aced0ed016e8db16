#pragma once
// The local cache of downloaded bundles: <root>/<bundle id>/<sha256>.bundle. A file enters
// only after its size and SHA-256 were checked (written to a temporary name, then renamed),
// is checked again whenever it is read, and is deleted when it no longer matches. The cache
// keeps to a size limit by deleting the least recently used files first.
// Owned by: the content system. Thread: main thread only.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class BundleCache {
 public:
  // (bundle id, sha256)
  using Key = std::pair<std::string, std::string>;

  explicit BundleCache(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path PathOf(std::string_view id, std::string_view sha256) const;

  // A file of that name and size is present (its hash is checked when it is read).
  bool Has(std::string_view id, std::string_view sha256, std::int64_t size) const;
  // Checks the bytes against the size and hash and stores them. FormatError naming the
  // bundle when they do not match (nothing is stored); InvalidOperationError when the file
  // cannot be written (nothing half-written stays).
  void Store(std::string_view id, std::string_view sha256, std::int64_t size,
             const std::vector<std::uint8_t>& bytes);
  // The checked bytes, or none when the file is missing or no longer matches (a file that
  // does not match is deleted). Marks the file as just used.
  std::optional<std::vector<std::uint8_t>> Read(std::string_view id, std::string_view sha256,
                                                std::int64_t size);
  // Deletes every cached bundle file that is not in keep, and stray temporary files.
  // Answers false when some file could not be deleted.
  bool Clean(const std::set<Key>& keep);

  // ---- Size limit ----
  // 0 or less: no limit.
  void SetLimitBytes(std::int64_t bytes) { limitBytes_ = bytes; }
  std::int64_t LimitBytes() const { return limitBytes_; }
  std::int64_t TotalBytes() const;
  // Deletes least recently used files outside keep until the cache fits its limit (files
  // in keep are never deleted, so the cache may stay above it). Answers how many went.
  std::int32_t EnforceLimit(const std::set<Key>& keep);
  std::vector<Key> Contents() const;

 private:
  std::filesystem::path root_;
  std::int64_t limitBytes_ = 0;
  std::uint64_t tempCounter_ = 0;
};

}  // namespace Engine
