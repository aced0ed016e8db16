#include "engine/content/ContentCatalog.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>

#include "engine/content/ContentHash.h"
#include "engine/runtime/Errors.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

[[noreturn]] void Fail(std::string_view source, const std::string& what) {
  throw FormatError("catalogue " + std::string(source) + ": " + what);
}

const Json& Member(const Json& object, const char* name, std::string_view source,
                   const std::string& where) {
  auto it = object.find(name);
  if (it == object.end()) Fail(source, where + " has no \"" + name + "\"");
  return *it;
}

std::string Text(const Json& object, const char* name, std::string_view source,
                 const std::string& where, bool required = true) {
  auto it = object.find(name);
  if (it == object.end()) {
    if (required) Fail(source, where + " has no \"" + name + "\"");
    return {};
  }
  if (!it->is_string()) Fail(source, where + "." + name + " must be a text");
  return it->get<std::string>();
}

std::vector<std::string> Texts(const Json& object, const char* name, std::string_view source,
                               const std::string& where) {
  std::vector<std::string> texts;
  auto it = object.find(name);
  if (it == object.end()) return texts;
  if (!it->is_array()) Fail(source, where + "." + name + " must be a list of texts");
  for (const Json& item : *it) {
    if (!item.is_string()) Fail(source, where + "." + name + " must be a list of texts");
    texts.push_back(item.get<std::string>());
  }
  return texts;
}

bool IsSafeId(std::string_view id) {
  if (id.empty() || id == "." || id == ".." || id.size() > 128) return false;
  for (char c : id) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}


}  // namespace

bool ContentCatalog::IsSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view segment = path.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    for (char c : segment) {
      if (static_cast<unsigned char>(c) < 0x20 || c == '\\' || c == '?' || c == '#' || c == '%') {
        return false;
      }
    }
    start = end + 1;
  }
  return true;
}

ContentCatalog ContentCatalog::Parse(std::string_view json, std::string_view source) {
  Json document = Json::parse(json.begin(), json.end(), nullptr, false);
  if (document.is_discarded()) Fail(source, "not valid JSON");
  if (!document.is_object()) Fail(source, "the document must be a JSON object");

  ContentCatalog catalog;
  const Json& format = Member(document, "format", source, "the catalogue");
  if (!format.is_number_integer() || format.get<std::int64_t>() != kFormat) {
    Fail(source, "format " + format.dump() + " is not supported (expected " +
                     std::to_string(kFormat) + ")");
  }
  catalog.contentVersion = Text(document, "contentVersion", source, "the catalogue", false);

  const Json& bundles = Member(document, "bundles", source, "the catalogue");
  if (!bundles.is_array()) Fail(source, "\"bundles\" must be a list");
  std::unordered_set<std::string> bundleIds;
  for (std::size_t i = 0; i < bundles.size(); ++i) {
    const std::string where = "bundles[" + std::to_string(i) + "]";
    const Json& item = bundles[i];
    if (!item.is_object()) Fail(source, where + " must be an object");
    CatalogBundle bundle;
    bundle.id = Text(item, "id", source, where);
    if (!IsSafeId(bundle.id)) Fail(source, where + ".id '" + bundle.id + "' is not a safe name");
    if (!bundleIds.insert(bundle.id).second)
      Fail(source, "bundle id '" + bundle.id + "' is used twice");
    bundle.file = Text(item, "file", source, where);
    if (!IsSafeRelativePath(bundle.file)) {
      Fail(source, where + ".file '" + bundle.file + "' is not a safe relative path");
    }
    const Json& size = Member(item, "size", source, where);
    if (!size.is_number_integer() || size.get<std::int64_t>() < 0) {
      Fail(source, where + ".size must be a non-negative integer");
    }
    bundle.size = size.get<std::int64_t>();
    bundle.sha256 = Text(item, "sha256", source, where);
    if (!ContentHash::IsSha256Hex(bundle.sha256)) {
      Fail(source, where + ".sha256 must be 64 lower-case hex digits");
    }
    bundle.deps = Texts(item, "deps", source, where);
    catalog.bundles.push_back(std::move(bundle));
  }
  for (const CatalogBundle& bundle : catalog.bundles) {
    for (const std::string& dep : bundle.deps) {
      if (!bundleIds.contains(dep)) {
        Fail(source, "bundle '" + bundle.id + "' depends on unknown bundle '" + dep + "'");
      }
    }
  }

  const Json& entries = Member(document, "entries", source, "the catalogue");
  if (!entries.is_array()) Fail(source, "\"entries\" must be a list");
  std::unordered_set<std::string> guids;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string where = "entries[" + std::to_string(i) + "]";
    const Json& item = entries[i];
    if (!item.is_object()) Fail(source, where + " must be an object");
    CatalogEntry entry;
    entry.guid = Text(item, "guid", source, where);
    if (entry.guid.empty()) Fail(source, where + ".guid is empty");
    if (!guids.insert(entry.guid).second) Fail(source, "guid '" + entry.guid + "' is used twice");
    entry.address = Text(item, "address", source, where, false);
    entry.labels = Texts(item, "labels", source, where);
    entry.type = Text(item, "type", source, where);
    entry.bundle = Text(item, "bundle", source, where);
    if (!bundleIds.contains(entry.bundle)) {
      Fail(source, where + " names unknown bundle '" + entry.bundle + "'");
    }
    entry.path = Text(item, "path", source, where);
    if (entry.path.empty()) Fail(source, where + ".path is empty");
    catalog.entries.push_back(std::move(entry));
  }
  return catalog;
}

std::string ContentCatalog::ToJson() const {
  Json document = Json::object();
  document["format"] = format;
  document["contentVersion"] = contentVersion;
  Json bundleList = Json::array();
  for (const CatalogBundle& bundle : bundles) {
    bundleList.push_back(Json{{"id", bundle.id},
                              {"file", bundle.file},
                              {"size", bundle.size},
                              {"sha256", bundle.sha256},
                              {"deps", bundle.deps}});
  }
  document["bundles"] = std::move(bundleList);
  Json entryList = Json::array();
  for (const CatalogEntry& entry : entries) {
    entryList.push_back(Json{{"guid", entry.guid},
                             {"address", entry.address},
                             {"labels", entry.labels},
                             {"type", entry.type},
                             {"bundle", entry.bundle},
                             {"path", entry.path}});
  }
  document["entries"] = std::move(entryList);
  return document.dump(1, '\t');
}

std::vector<const CatalogEntry*> ContentCatalog::Locate(std::string_view key) const {
  std::vector<const CatalogEntry*> found;
  if (key.empty()) return found;
  for (const CatalogEntry& entry : entries) {
    bool match = entry.guid == key || (!entry.address.empty() && entry.address == key);
    for (std::size_t i = 0; !match && i < entry.labels.size(); ++i) match = entry.labels[i] == key;
    if (match) found.push_back(&entry);
  }
  return found;
}

const CatalogEntry* ContentCatalog::FindGuid(std::string_view guid) const {
  for (const CatalogEntry& entry : entries) {
    if (entry.guid == guid) return &entry;
  }
  return nullptr;
}

const CatalogBundle* ContentCatalog::FindBundle(std::string_view id) const {
  for (const CatalogBundle& bundle : bundles) {
    if (bundle.id == id) return &bundle;
  }
  return nullptr;
}

std::vector<const CatalogBundle*> ContentCatalog::BundleClosure(
    const std::vector<const CatalogEntry*>& picked) const {
  std::vector<const CatalogBundle*> order;
  std::unordered_set<const CatalogBundle*> visited;
  // Depth-first, dependencies first; a cycle in the data simply stops at a visited bundle.
  std::function<void(const CatalogBundle*)> visit = [&](const CatalogBundle* bundle) {
    if (bundle == nullptr || !visited.insert(bundle).second) return;
    for (const std::string& dep : bundle->deps) visit(FindBundle(dep));
    order.push_back(bundle);
  };
  for (const CatalogEntry* entry : picked) {
    if (entry != nullptr) visit(FindBundle(entry->bundle));
  }
  return order;
}

}  // namespace Engine
