#pragma once
// The content catalogue: the content version, the bundles (file, size, SHA-256, the bundles
// each depends on) and the entries (guid, address, labels, type, bundle, path inside the
// bundle). A key names the entries whose guid, address or one of whose labels equals it.
// docs/content-format.md gives the JSON form.
// Owned by: a plain value (the content system keeps the active ones). Thread: any.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct CatalogBundle {
  std::string id;    // letters, digits, '_', '-' and '.'; names the bundle's cache folder
  std::string file;  // relative to the catalogue's folder, e.g. "bundles/ui_1a2b3c4d.bundle"
  std::int64_t size = 0;
  std::string sha256;  // 64 lower-case hex digits
  std::vector<std::string> deps;
};

struct CatalogEntry {
  std::string guid;
  std::string address;
  std::vector<std::string> labels;
  std::string type;  // "Texture2D", "Sprite", "GameObject", "Scene", a data asset type...
  std::string bundle;
  std::string path;  // the file's name inside the bundle
};

class ContentCatalog {
 public:
  static constexpr std::int32_t kFormat = 1;

  // FormatError "catalogue <source>: ..." for malformed JSON, a missing member, an unknown
  // format, a bundle id or file that is not safe as a path, a bad hash, a negative size, an
  // unknown dependency or bundle, or a guid used twice.
  static ContentCatalog Parse(std::string_view json, std::string_view source = "catalog.json");
  // A relative path of plain segments: no empty, "." or ".." segment, no backslash, no
  // leading slash, no characters that would change a URL's meaning. Nothing that passes can
  // reach outside the folder it is joined to.
  static bool IsSafeRelativePath(std::string_view path);
  std::string ToJson() const;

  // ---- Queries ----
  // Entries matching the key, in catalogue order.
  std::vector<const CatalogEntry*> Locate(std::string_view key) const;
  const CatalogEntry* FindGuid(std::string_view guid) const;
  const CatalogBundle* FindBundle(std::string_view id) const;
  // The bundles of the entries and everything they depend on, each once, dependencies
  // before the bundles that need them.
  std::vector<const CatalogBundle*> BundleClosure(
      const std::vector<const CatalogEntry*>& entries) const;

  std::int32_t format = kFormat;
  std::string contentVersion;
  std::vector<CatalogBundle> bundles;
  std::vector<CatalogEntry> entries;
};

}  // namespace Engine
