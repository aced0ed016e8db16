#include "tools/contentbuilder/CatalogueContent.h"

#include <array>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Errors.h"
#include "src/Tarv.UI/Battle/Catalogue/CatalogueTable.h"

namespace Orlith::ContentBuilder {
namespace {

namespace T = Tarv::UI::Panels::CatalogueTable;

// What a player reads of the entries of one list (by its place in T::kLists): a place name
// per entry (the words cycle), its description, the levels (first level, step) and which
// entry is played live.
struct ListLook {
  std::vector<std::string_view> places;
  std::string_view description;
  std::int32_t firstLevel;
  std::int32_t levelStep;
  std::int32_t liveIndex;  // -1: none
};

const std::array<ListLook, T::kLists.size()>& Looks() {
  static const std::array<ListLook, T::kLists.size()> looks{{
      {{"Thornwood", "Mossy Ford", "Hollow Oak", "Fern Hill", "Crow Field", "Bramble Path"},
       "Beasts roam the wilds beyond the walls.",
       1,
       1,
       -1},
      {{"Old Gate", "Broken Hall", "Sunken Shrine", "Ash Court", "Pale Tower"},
       "Something stirs among the ruins.",
       5,
       2,
       -1},
      {{"Deep Well", "Glow Cave", "Black Lake", "Root Tunnel", "Echo Pit"},
       "Few come back from the depths.",
       10,
       3,
       9},
      {{"Crown Hill"}, "The last trial of the catalogue.", 40, 0, -1},
  }};
  return looks;
}

// The team members the demo's pick list names (LabelLookup's texts), with the number shown.
struct TeamMember {
  std::string_view key;
  std::string_view name;
  std::int32_t kind;
  std::uint32_t number;
};
constexpr std::array<TeamMember, 2> kTeam{{
    {"AltFamilyCompanionA", "Brannoc", 0, 101},
    {"AltFamilyCompanionB", "Sefa", 1, 102},
}};
// The team members' content key parts (CatalogueTexts.h), spelled here so the builder needs
// no unit of the program.
constexpr std::string_view kTeamPrefix = "Enemies/Alt/";
constexpr std::string_view kTeamSuffix = ".team";

// Each entry's battle: the team battle's stage, against one opponent of the demo's figures.
constexpr std::string_view kStagePrefab = "battles/TeamStage.prefab.json";
constexpr std::string_view kStageOpponent = "enemy_024";
constexpr std::string_view kStagePrefix = "Battles/";

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Engine::InvalidOperationError("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

void AddCatalogueBundles(Engine::ContentPackager& packager, const std::filesystem::path& source) {
  packager.AddBundle(kCatalogueEntriesBundle);
  packager.AddBundle(kCatalogueStagesBundle);
  const std::vector<std::uint8_t> stage = ReadBytes(source / kStagePrefab);
  for (std::size_t l = 0; l < T::kLists.size(); ++l) {
    const ListLook& look = Looks()[l];
    for (std::size_t i = 0; i < T::kLists[l].size(); ++i) {
      const std::string name(T::kLists[l][i]);
      const auto n = static_cast<std::int64_t>(i);
      const std::string place(look.places[i % look.places.size()]);
      const std::string title =
          i < look.places.size() ? place : place + " " + std::to_string(i / look.places.size() + 1);
      const nlohmann::json fields = {
          {"Key", name},
          {"Name", title},
          {"Description", look.description},
          {"Level", look.firstLevel + look.levelStep * static_cast<std::int32_t>(i)},
          // Every third entry has no value C (the cells show the placeholder).
          {"ValueC", i % 3 == 2 ? 0 : 2 + n},
          {"ValueA", 50 + 10 * n},
          {"ValueB", 5 + n},
          {"Live", static_cast<std::int32_t>(i) == look.liveIndex},
      };
      const nlohmann::json asset = {{"type", "CatalogueEntry"}, {"fields", fields}};
      packager.AddTextFile(kCatalogueEntriesBundle, name + ".asset.json", asset.dump(),
                           std::string(T::kKeyPrefix) + name + std::string(T::kKeySuffix));

      const nlohmann::json definition = {
          {"type", "StageDefinitionAsset"},
          {"fields", {{"OpponentIds", {std::string(kStageOpponent)}}}}};
      packager.AddTextFile(kCatalogueStagesBundle, name + ".stage.asset.json", definition.dump(),
                           std::string(kStagePrefix) + name + ".def");
      Engine::ContentPackager::File prefab;
      prefab.path = name + ".prefab.json";
      prefab.bytes = stage;
      prefab.address = std::string(kStagePrefix) + name + "/" + name;
      packager.AddFile(kCatalogueStagesBundle, std::move(prefab));
    }
  }

  packager.AddBundle(kCatalogueTeamBundle);
  for (const TeamMember& member : kTeam) {
    const nlohmann::json asset = {{"type", "CatalogueTeamDefinition"},
                                  {"fields",
                                   {{"Name", member.name},
                                    {"KindIndex", member.kind},
                                    {"Number", member.number},
                                    {"Key", member.key}}}};
    packager.AddTextFile(
        kCatalogueTeamBundle, std::string(member.key) + ".team.asset.json", asset.dump(),
        std::string(kTeamPrefix) + std::string(member.key) + std::string(kTeamSuffix));
  }
}

}  // namespace Orlith::ContentBuilder
