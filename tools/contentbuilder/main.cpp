// orlith-contentbuilder: turns the readable content sources into what the program uses:
// the served layout (catalogue, its hash, bundles) for the content server, and the built-in
// files (scenes, resources) that ship beside the program.
//
//   orlith-contentbuilder SOURCE_DIR SERVED_DIR PLAYER_DATA_DIR [FONT_DIR]
//
// SOURCE_DIR/content.json lists the bundles and files (docs/content-format.md), for one
// catalogue or, under "catalogs", for several (the avatar worker's versioned ones). The built-in
// fonts it lists are copied from FONT_DIR (fonts-dejavu-core's folder) into the built-in
// resources, so the program never reads the system's font folders. Exits 1 with a message
// naming the file and what was wrong when a source is unusable.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/ContentPackager.h"
#include "engine/runtime/Errors.h"
#include "src/Tarv.UI/Start/Boot/BootTexts.h"
#include "tools/contentbuilder/CatalogueContent.h"
#include "tools/contentbuilder/GuidedBattleContent.h"
#include "tools/contentbuilder/ShopCatalogueContent.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Engine::InvalidOperationError("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Text(const Json& object, const char* name, const std::string& where) {
  auto it = object.find(name);
  if (it == object.end() || !it->is_string()) {
    throw Engine::FormatError("content.json: " + where + " needs \"" + name + "\" as a text");
  }
  return it->get<std::string>();
}

std::vector<std::string> Texts(const Json& object, const char* name) {
  std::vector<std::string> texts;
  auto it = object.find(name);
  if (it == object.end()) return texts;
  for (const Json& item : *it) texts.push_back(item.get<std::string>());
  return texts;
}

void Copy(const fs::path& from, const fs::path& to) {
  fs::create_directories(to.parent_path());
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

// ==== Boot labels ========================================================================
// The boot screen downloads its content labels before the first scene, with a progress bar:
// each label gets a bundle of its own here, holding one generated text file of a few dozen
// kilobytes under that label, so a first run downloads something and a second none.
constexpr std::size_t kBootLabelBytes = 48 * 1024;

void AddBootLabelBundles(Engine::ContentPackager& packager) {
  for (const auto& [label, name] : Tarv::UI::BootTexts::kContentLabels) {
    const std::string id(label);
    std::string text = "# " + std::string(name) + "\n";
    while (text.size() < kBootLabelBytes) text += id + " " + std::to_string(text.size()) + "\n";
    packager.AddBundle(id);
    packager.AddTextFile(id, id + ".txt", text, "Boot/" + id, {id});
  }
}
// ==== end of boot labels =================================================================

// One catalogue: its bundles and files, built (written by the caller).
Engine::ContentPackager::Output BuildCatalog(const Json& manifest, const std::string& name,
                                             const fs::path& source) {
  Engine::ContentPackager packager;
  const Json& bundles = manifest.at("bundles");
  for (std::size_t b = 0; b < bundles.size(); ++b) {
    const Json& bundle = bundles[b];
    const std::string where = name + "bundles[" + std::to_string(b) + "]";
    const std::string id = Text(bundle, "id", where);
    packager.AddBundle(id, Texts(bundle, "deps"));
    for (const Json& entry : bundle.at("files")) {
      Engine::ContentPackager::File file;
      const std::string relative = Text(entry, "file", where + ".files");
      file.path = fs::path(relative).filename().string();
      file.bytes = ReadFile(source / relative);
      if (entry.contains("address")) file.address = Text(entry, "address", relative);
      if (entry.contains("type")) file.type = Text(entry, "type", relative);
      if (entry.contains("guid")) file.guid = Text(entry, "guid", relative);
      file.labels = Texts(entry, "labels");
      packager.AddFile(id, std::move(file));
    }
  }
  // The program's own catalogue (not one of a "catalogs" list) carries the boot labels.
  if (name.empty()) AddBootLabelBundles(packager);
  // ... and the shop's catalogue definitions.
  if (name.empty()) Orlith::ContentBuilder::AddShopCatalogueBundle(packager);
  // ... and the catalogue screen's entries, team members and battle stages.
  if (name.empty()) Orlith::ContentBuilder::AddCatalogueBundles(packager, source);
  // ... and the guided first battle's stage and loadout (guide).
  if (name.empty()) Orlith::ContentBuilder::AddGuidedBattleBundle(packager, source);
  const std::string catalog = manifest.contains("catalog")
                                  ? Text(manifest, "catalog", name + "the manifest")
                                  : "catalog.json";
  const std::string version = manifest.contains("contentVersion")
                                  ? Text(manifest, "contentVersion", name + "the manifest")
                                  : "";
  Engine::ContentPackager::Output output = packager.Build(version, catalog);
  std::printf("orlith-contentbuilder: %s: %zu bundles, %zu entries (version %s)\n", catalog.c_str(),
              output.catalog.bundles.size(), output.catalog.entries.size(), version.c_str());
  return output;
}

int Build(const fs::path& source, const fs::path& served, const fs::path& player,
          const fs::path& fonts) {
  const std::vector<std::uint8_t> manifestBytes = ReadFile(source / "content.json");
  const Json manifest = Json::parse(manifestBytes.begin(), manifestBytes.end(), nullptr, false);
  if (manifest.is_discarded() || !manifest.is_object()) {
    throw Engine::FormatError("content.json: not a JSON object");
  }
  std::vector<Engine::ContentPackager::Output> outputs;
  // Either one catalogue described at the top, or "catalogs": several (one per content
  // version, each at its own path with its bundles beside it).
  if (auto list = manifest.find("catalogs"); list != manifest.end()) {
    if (!list->is_array() || list->empty())
      throw Engine::FormatError("content.json: \"catalogs\" must be a non-empty list");
    std::vector<std::string> paths;
    for (std::size_t c = 0; c < list->size(); ++c) {
      const Json& catalog = (*list)[c];
      if (!catalog.is_object())
        throw Engine::FormatError("content.json: catalogs[" + std::to_string(c) +
                                  "] is not an object");
      const std::string path = Text(catalog, "catalog", "catalogs[" + std::to_string(c) + "]");
      // Two catalogues at one path would silently overwrite each other's files.
      if (std::find(paths.begin(), paths.end(), path) != paths.end())
        throw Engine::FormatError("content.json: the catalogue path " + path + " is used twice");
      paths.push_back(path);
      outputs.push_back(BuildCatalog(catalog, "catalogs[" + std::to_string(c) + "].", source));
    }
  } else {
    outputs.push_back(BuildCatalog(manifest, "", source));
  }
  // Only once everything built: a faulty source leaves the last good layout in place.
  fs::remove_all(served);
  for (const Engine::ContentPackager::Output& output : outputs)
    Engine::ContentPackager::WriteTo(output, served);

  std::size_t builtIns = 0;
  if (auto builtin = manifest.find("builtin"); builtin != manifest.end()) {
    for (const std::string& scene : Texts(*builtin, "scenes")) {
      Copy(source / scene, player / "scenes" / fs::path(scene).filename());
      ++builtIns;
    }
    for (const std::string& resource : Texts(*builtin, "resources")) {
      Copy(source / resource, player / "Resources" / resource);
      ++builtIns;
    }
    for (const std::string& font : Texts(*builtin, "fonts")) {
      if (fonts.empty()) {
        throw Engine::InvalidOperationError("content.json: builtin font " + font +
                                            " needs the FONT_DIR argument");
      }
      if (!fs::is_regular_file(fonts / font)) {
        throw Engine::InvalidOperationError("builtin font " + (fonts / font).string() +
                                            " is missing (is fonts-dejavu-core installed?)");
      }
      Copy(fonts / font, player / "Resources" / "Fonts" / fs::path(font).filename());
      ++builtIns;
    }
  }
  std::printf("orlith-contentbuilder: served -> %s; %zu built-in files -> %s\n",
              served.string().c_str(), builtIns, player.string().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fputs("usage: orlith-contentbuilder SOURCE_DIR SERVED_DIR PLAYER_DATA_DIR [FONT_DIR]\n",
               stderr);
    return 2;
  }
  try {
    return Build(argv[1], argv[2], argv[3], argc == 5 ? fs::path(argv[4]) : fs::path());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "orlith-contentbuilder: %s\n", error.what());
    return 1;
  }
}
