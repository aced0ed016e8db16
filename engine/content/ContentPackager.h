#pragma once
// Builds served content from readable files: puts them into bundles, gives each an entry
// (guid, address, labels, type), rewrites references written {"guid": "@<address>"} (and
// asset references {"$ref": "@<address>"}) to the guid of that address, adds the bundle
// dependencies the loaded references need, and writes the
// catalogue, its hash and the bundle files in the served layout (docs/content-format.md).
// The content fixture builder (tools/contentbuilder) and tests use it.
// Owned by: a plain value. Thread: any (it makes no engine objects).

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentCatalog.h"

namespace Engine {

class MemoryContentSource;

class ContentPackager {
 public:
  struct File {
    std::string path;  // the file's name inside the bundle; its ending gives the format
    std::vector<std::uint8_t> bytes;
    std::string address;  // empty: no address (found by guid or label only)
    std::vector<std::string> labels;
    std::string type;  // empty: by format (a data asset: the type it names)
    std::string guid;  // empty: made from the address (or bundle and path)
  };

  // The served files: path relative to the content base -> bytes.
  struct Output {
    ContentCatalog catalog;
    std::string catalogJson;
    std::string catalogHash;
    std::map<std::string, std::vector<std::uint8_t>> files;
  };

  // ArgumentError for an unsafe or repeated bundle id.
  void AddBundle(std::string id, std::vector<std::string> deps = {});
  // ArgumentError for an unknown bundle or a path used twice in it.
  void AddFile(std::string_view bundleId, File file);
  void AddTextFile(std::string_view bundleId, std::string path, std::string_view text,
                   std::string address = {}, std::vector<std::string> labels = {});

  // FormatError for a reference to an address nothing has, an unreadable JSON file, or a
  // guid used twice. catalogPath names the catalogue ("catalog.json"); bundles go under
  // bundles/ beside it.
  Output Build(std::string contentVersion, std::string catalogPath = "catalog.json") const;

  // The guid an address gets when none is given: 32 hex digits from its SHA-256.
  static std::string GuidFor(std::string_view address);
  // Writes the output's files under folder (creating it). InvalidOperationError when a
  // file cannot be written.
  static void WriteTo(const Output& output, const std::filesystem::path& folder);
  static void PutInto(const Output& output, MemoryContentSource& source);

 private:
  struct Bundle {
    std::string id;
    std::vector<std::string> deps;
    std::vector<File> files;
  };
  std::vector<Bundle> bundles_;
};

}  // namespace Engine
