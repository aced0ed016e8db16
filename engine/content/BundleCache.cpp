#include "engine/content/BundleCache.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "engine/content/ContentHash.h"
#include "engine/runtime/Errors.h"

namespace Engine {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kSuffix = ".bundle";
constexpr std::string_view kTempMarker = ".partial-";

std::optional<std::vector<std::uint8_t>> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace

BundleCache::BundleCache(fs::path root) : root_(std::move(root)) {}

fs::path BundleCache::PathOf(std::string_view id, std::string_view sha256) const {
  return root_ / std::string(id) / (std::string(sha256) + std::string(kSuffix));
}

bool BundleCache::Has(std::string_view id, std::string_view sha256, std::int64_t size) const {
  std::error_code error;
  const fs::path path = PathOf(id, sha256);
  const auto found = fs::file_size(path, error);
  return !error && static_cast<std::int64_t>(found) == size;
}

void BundleCache::Store(std::string_view id, std::string_view sha256, std::int64_t size,
                        const std::vector<std::uint8_t>& bytes) {
  if (static_cast<std::int64_t>(bytes.size()) != size) {
    throw FormatError("bundle " + std::string(id) + ": received " + std::to_string(bytes.size()) +
                      " bytes, the catalogue lists " + std::to_string(size) +
                      "; the download is discarded");
  }
  const std::string actual = ContentHash::Sha256Hex(bytes);
  if (actual != sha256) {
    throw FormatError("bundle " + std::string(id) + ": SHA-256 " + actual +
                      " does not match the catalogue's " + std::string(sha256) +
                      "; the download is discarded");
  }
  const fs::path target = PathOf(id, sha256);
  std::error_code error;
  fs::create_directories(target.parent_path(), error);
  if (error) {
    throw InvalidOperationError("bundle cache: cannot create " + target.parent_path().string() +
                                ": " + error.message());
  }
  const fs::path temp =
      target.parent_path() / (std::string(sha256) + std::string(kTempMarker) +
                              std::to_string(::getpid()) + "-" + std::to_string(++tempCounter_));
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      out.close();
      fs::remove(temp, error);
      throw InvalidOperationError("bundle cache: cannot write " + temp.string());
    }
  }
  fs::rename(temp, target, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    throw InvalidOperationError("bundle cache: cannot move " + temp.string() +
                                " into place: " + error.message());
  }
}

std::optional<std::vector<std::uint8_t>> BundleCache::Read(std::string_view id,
                                                           std::string_view sha256,
                                                           std::int64_t size) {
  const fs::path path = PathOf(id, sha256);
  std::optional<std::vector<std::uint8_t>> bytes = ReadFile(path);
  if (!bytes) return std::nullopt;
  if (static_cast<std::int64_t>(bytes->size()) != size ||
      ContentHash::Sha256Hex(*bytes) != sha256) {
    // Damaged on disk since it was stored: it must be fetched again.
    std::error_code ignored;
    fs::remove(path, ignored);
    return std::nullopt;
  }
  std::error_code ignored;
  fs::last_write_time(path, fs::file_time_type::clock::now(), ignored);
  return bytes;
}

std::vector<BundleCache::Key> BundleCache::Contents() const {
  std::vector<Key> keys;
  std::error_code error;
  if (!fs::is_directory(root_, error)) return keys;
  for (const auto& folder : fs::directory_iterator(root_, error)) {
    if (!folder.is_directory()) continue;
    std::error_code inner;
    for (const auto& file : fs::directory_iterator(folder.path(), inner)) {
      const std::string name = file.path().filename().string();
      if (!file.is_regular_file() || name.size() <= kSuffix.size() ||
          name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0) {
        continue;
      }
      keys.emplace_back(folder.path().filename().string(),
                        name.substr(0, name.size() - kSuffix.size()));
    }
  }
  return keys;
}

bool BundleCache::Clean(const std::set<Key>& keep) {
  bool ok = true;
  std::error_code error;
  if (!fs::is_directory(root_, error)) return true;
  for (const auto& folder : fs::directory_iterator(root_, error)) {
    if (!folder.is_directory()) continue;
    const std::string id = folder.path().filename().string();
    std::error_code inner;
    std::vector<fs::path> doomed;
    for (const auto& file : fs::directory_iterator(folder.path(), inner)) {
      const std::string name = file.path().filename().string();
      const bool isBundle =
          name.size() > kSuffix.size() &&
          name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0;
      if (isBundle && keep.contains(Key(id, name.substr(0, name.size() - kSuffix.size()))))
        continue;
      doomed.push_back(file.path());
    }
    for (const fs::path& path : doomed) {
      std::error_code removeError;
      fs::remove_all(path, removeError);
      if (removeError) ok = false;
    }
    std::error_code emptyError;
    if (fs::is_empty(folder.path(), emptyError)) fs::remove(folder.path(), emptyError);
  }
  return ok;
}

std::int64_t BundleCache::TotalBytes() const {
  std::int64_t total = 0;
  for (const Key& key : Contents()) {
    std::error_code error;
    const auto size = fs::file_size(PathOf(key.first, key.second), error);
    if (!error) total += static_cast<std::int64_t>(size);
  }
  return total;
}

std::int32_t BundleCache::EnforceLimit(const std::set<Key>& keep) {
  if (limitBytes_ <= 0) return 0;
  struct File {
    Key key;
    std::int64_t size;
    fs::file_time_type used;
  };
  std::vector<File> files;
  std::int64_t total = 0;
  for (Key& key : Contents()) {
    std::error_code error;
    const fs::path path = PathOf(key.first, key.second);
    const auto size = static_cast<std::int64_t>(fs::file_size(path, error));
    if (error) continue;
    const auto used = fs::last_write_time(path, error);
    if (error) continue;
    total += size;
    files.push_back({std::move(key), size, used});
  }
  std::sort(files.begin(), files.end(),
            [](const File& a, const File& b) { return a.used < b.used; });
  std::int32_t removed = 0;
  for (const File& file : files) {
    if (total <= limitBytes_) break;
    if (keep.contains(file.key)) continue;
    std::error_code error;
    if (fs::remove(PathOf(file.key.first, file.key.second), error) && !error) {
      total -= file.size;
      ++removed;
    }
  }
  return removed;
}

}  // namespace Engine
