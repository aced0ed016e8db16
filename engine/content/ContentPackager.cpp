#include "engine/content/ContentPackager.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "engine/content/BundleArchive.h"
#include "engine/content/ContentHash.h"
#include "engine/content/ContentSource.h"
#include "engine/content/internal/AssetReader.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/SerializedFields.h"

namespace Engine {
namespace {

bool IsJsonFormat(detail::AssetFormat format) {
  switch (format) {
    case detail::AssetFormat::SpriteJson:
    case detail::AssetFormat::DataAsset:
    case detail::AssetFormat::Prefab:
    case detail::AssetFormat::Scene:
    case detail::AssetFormat::FontAssetJson:
    case detail::AssetFormat::TextSpritesJson:
    case detail::AssetFormat::TextSettingsJson:
    case detail::AssetFormat::SpriteAtlasJson:
    case detail::AssetFormat::AnimatorControllerJson:
    case detail::AssetFormat::AnimationClipJson:
    case detail::AssetFormat::MaterialJson:
      return true;
    default:
      return false;
  }
}

// Rewrites {"guid": "@address"} to the address's guid; collects every guid referenced.
FieldValue Rewrite(const FieldValue& value, const std::map<std::string, std::string>& guidOfAddress,
                   std::vector<std::string>& referenced, const std::string& label) {
  if (value.GetKind() == FieldValue::Kind::Array) {
    FieldValue copy = FieldValue::Array();
    for (const FieldValue& item : value.Items())
      copy.Append(Rewrite(item, guidOfAddress, referenced, label));
    return copy;
  }
  if (value.GetKind() != FieldValue::Kind::Object) return value;
  // {"$ref": ...} is an asset reference: it is not loaded with the holder, so it adds no
  // dependency. {"guid": ...} is loaded with it. Both name an address or a guid.
  if (value.Members().size() == 1 &&
      value.Members()[0].second.GetKind() == FieldValue::Kind::String) {
    const std::string& member = value.Members()[0].first;
    if (member == "$ref" || member == "guid") {
      std::string guid = value.Members()[0].second.AsString();
      if (!guid.empty() && guid.front() == '@') {
        auto it = guidOfAddress.find(guid.substr(1));
        if (it == guidOfAddress.end()) {
          throw FormatError("content packager: " + label + " refers to address '" +
                            guid.substr(1) + "', which no file has");
        }
        guid = it->second;
      }
      if (member == "guid") referenced.push_back(guid);
      FieldValue copy = FieldValue::MakeObject();
      copy.Add(member, FieldValue::String(guid));
      return copy;
    }
  }
  FieldValue copy = FieldValue::MakeObject();
  for (const auto& [name, member] : value.Members()) {
    copy.Add(name, Rewrite(member, guidOfAddress, referenced, label));
  }
  return copy;
}

std::string DataTypeOf(const FieldValue& document, const std::string& label) {
  const FieldValue* type =
      document.GetKind() == FieldValue::Kind::Object ? document.Find("type") : nullptr;
  if (type == nullptr || type->GetKind() != FieldValue::Kind::String) {
    throw FormatError("content packager: " + label + " names no \"type\"");
  }
  return type->AsString();
}

}  // namespace

void ContentPackager::AddBundle(std::string id, std::vector<std::string> deps) {
  for (const Bundle& bundle : bundles_) {
    if (bundle.id == id)
      throw ArgumentError("ContentPackager::AddBundle: '" + id + "' is used twice");
  }
  for (char c : id) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-' || c == '.';
    if (!ok)
      throw ArgumentError("ContentPackager::AddBundle: '" + id + "' is not a safe bundle id");
  }
  if (id.empty() || id == "." || id == "..")
    throw ArgumentError("ContentPackager::AddBundle: empty id");
  bundles_.push_back(Bundle{std::move(id), std::move(deps), {}});
}

void ContentPackager::AddFile(std::string_view bundleId, File file) {
  for (Bundle& bundle : bundles_) {
    if (bundle.id != bundleId) continue;
    for (const File& existing : bundle.files) {
      if (existing.path == file.path) {
        throw ArgumentError("ContentPackager::AddFile: '" + file.path + "' is in bundle '" +
                            bundle.id + "' twice");
      }
    }
    bundle.files.push_back(std::move(file));
    return;
  }
  throw ArgumentError("ContentPackager::AddFile: no bundle '" + std::string(bundleId) + "'");
}

void ContentPackager::AddTextFile(std::string_view bundleId, std::string path,
                                  std::string_view text, std::string address,
                                  std::vector<std::string> labels) {
  File file;
  file.path = std::move(path);
  file.bytes.assign(text.begin(), text.end());
  file.address = std::move(address);
  file.labels = std::move(labels);
  AddFile(bundleId, std::move(file));
}

std::string ContentPackager::GuidFor(std::string_view address) {
  return ContentHash::Sha256Hex("guid:" + std::string(address)).substr(0, 32);
}

ContentPackager::Output ContentPackager::Build(std::string contentVersion,
                                               std::string catalogPath) const {
  // Guids first, so that references can be rewritten.
  std::map<std::string, std::string> guidOfAddress;
  std::map<std::string, std::string> bundleOfGuid;
  std::vector<std::vector<std::string>> guids(bundles_.size());
  for (std::size_t b = 0; b < bundles_.size(); ++b) {
    for (const File& file : bundles_[b].files) {
      std::string guid = file.guid;
      if (guid.empty())
        guid = GuidFor(file.address.empty() ? bundles_[b].id + "/" + file.path : file.address);
      if (!bundleOfGuid.emplace(guid, bundles_[b].id).second) {
        throw FormatError("content packager: guid " + guid + " is used twice (" + file.path + ")");
      }
      if (!file.address.empty()) guidOfAddress[file.address] = guid;
      guids[b].push_back(guid);
    }
  }

  const std::string folder = [&] {
    const std::size_t slash = catalogPath.find_last_of('/');
    return slash == std::string::npos ? std::string() : catalogPath.substr(0, slash + 1);
  }();
  Output output;
  output.catalog.contentVersion = std::move(contentVersion);
  for (std::size_t b = 0; b < bundles_.size(); ++b) {
    const Bundle& bundle = bundles_[b];
    std::vector<BundleFile> files;
    std::set<std::string> deps(bundle.deps.begin(), bundle.deps.end());
    for (std::size_t f = 0; f < bundle.files.size(); ++f) {
      const File& file = bundle.files[f];
      const std::string label = bundle.id + ":" + file.path;
      const detail::AssetFormat format = detail::FormatOfPath(file.path);
      if (format == detail::AssetFormat::Unknown) {
        throw FormatError("content packager: " + label + " is not a content format");
      }
      std::vector<std::uint8_t> bytes = file.bytes;
      std::string type = file.type;
      if (IsJsonFormat(format)) {
        FieldValue document;
        try {
          document = FieldValue::FromJson(
              std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        } catch (const FormatError& error) {
          throw FormatError("content packager: " + label + ": " + error.what());
        }
        std::vector<std::string> referenced;
        FieldValue rewritten = Rewrite(document, guidOfAddress, referenced, label);
        for (const std::string& guid : referenced) {
          auto owner = bundleOfGuid.find(guid);
          if (owner != bundleOfGuid.end() && owner->second != bundle.id) deps.insert(owner->second);
        }
        if (format == detail::AssetFormat::DataAsset && type.empty())
          type = DataTypeOf(document, label);
        const std::string text = rewritten.ToJson();
        bytes.assign(text.begin(), text.end());
      }
      if (type.empty()) type = detail::DefaultTypeOf(format);
      files.push_back(BundleFile{file.path, std::move(bytes)});
      output.catalog.entries.push_back(
          CatalogEntry{guids[b][f], file.address, file.labels, type, bundle.id, file.path});
    }
    std::vector<std::uint8_t> archive = BundleArchive::Write(files);
    CatalogBundle entry;
    entry.id = bundle.id;
    entry.sha256 = ContentHash::Sha256Hex(archive);
    entry.file = "bundles/" + bundle.id + "_" + entry.sha256.substr(0, 8) + ".bundle";
    entry.size = static_cast<std::int64_t>(archive.size());
    entry.deps.assign(deps.begin(), deps.end());
    output.files[folder + entry.file] = std::move(archive);
    output.catalog.bundles.push_back(std::move(entry));
  }
  output.catalogJson = output.catalog.ToJson();
  output.catalogHash = ContentHash::Sha256Hex(output.catalogJson);
  // Parsing the result checks it the way the player will.
  output.catalog = ContentCatalog::Parse(output.catalogJson, catalogPath);
  output.files[catalogPath] =
      std::vector<std::uint8_t>(output.catalogJson.begin(), output.catalogJson.end());
  std::string hashPath = catalogPath;
  if (hashPath.size() > 5 && hashPath.ends_with(".json")) hashPath.resize(hashPath.size() - 5);
  hashPath += ".hash";
  output.files[hashPath] =
      std::vector<std::uint8_t>(output.catalogHash.begin(), output.catalogHash.end());
  return output;
}

void ContentPackager::WriteTo(const Output& output, const std::filesystem::path& folder) {
  for (const auto& [path, bytes] : output.files) {
    const std::filesystem::path target = folder / path;
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw InvalidOperationError("content packager: cannot write " + target.string());
  }
}

void ContentPackager::PutInto(const Output& output, MemoryContentSource& source) {
  for (const auto& [path, bytes] : output.files) source.Put(path, bytes);
}

}  // namespace Engine
