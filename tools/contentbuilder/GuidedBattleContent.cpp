/*
 * Packs the guided battle's stage and skills into one content bundle. AddGuidedBattleBundle first
 * writes the stage definition and a copy of the team stage prefab, both addressed by the tutorial
 * context key, then one definition for each id of the panel's loadout. Ids come from the panel's
 * table and the texts and values from kLooks, paired by position, so a reordering of one must be
 * made in the other. The stage prefab is the one input read from disk.
 */
#include "tools/contentbuilder/GuidedBattleContent.h"

#include <array>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.UI/Kit/Scenes/SceneLinkTexts.h"
#include "engine/runtime/Errors.h"
#include "src/Tarv.UI/Battle/Command/CommandPanelTexts.h"

namespace Orlith::ContentBuilder {
namespace {

namespace T = Tarv::UI::Panels::CommandPanelTexts;

constexpr std::string_view kStagePrefab = "battles/TeamStage.prefab.json";
constexpr std::string_view kStageOpponent = "enemy_024";
constexpr std::string_view kStagePrefix = "Battles/";
constexpr std::string_view kSkillPrefix = "Skills/";
constexpr std::string_view kDefinitionSuffix = ".def";

// What a player reads of the loadout's skills, in the panel's order. The first is the one the
// guide teaches: free, and ready again two leader turns after its use (the guard and the
// attack steps), so the last step can ask for it once more.
// The icons are the unlock screens' art (content.json, addresses Unlocks/Icons/...).
struct SkillLook {
  std::string_view name;
  std::int64_t cooldown;
  std::int64_t power;
  std::string_view icon;
};
// The size follows the loadout: a surplus row does not compile, but a missing one does, and leaves
// its skill with empty texts and zero values.
constexpr std::array<SkillLook, T::kTutorialLoadout.size()> kLooks{{
    {"Strike", 2, 12, "w_strike"},
    {"Guard Break", 3, 8, "w_cleave"},
    {"Mend", 3, 0, "w_rally"},
    {"Focus", 3, 0, "m_focus"},
    {"Sweep", 4, 6, "fl_blaze"},
    {"Drain", 4, 6, "m_bolt"},
    {"Ward", 4, 0, "m_ward"},
    {"Burst", 5, 14, "m_nova"},
}};
// The icon's short name is appended, so "w_strike" becomes "@Unlocks/Icons/w_strike".
constexpr std::string_view kIconReference = "@Unlocks/Icons/";

// Binary mode keeps the bytes free of newline translation. An empty file gives an empty vector;
// one that cannot be opened throws.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Engine::InvalidOperationError("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

void AddGuidedBattleBundle(Engine::ContentPackager& packager, const std::filesystem::path& source) {
  packager.AddBundle(kGuidedBattleBundle);
  const std::string key(Tarv::UI::SceneLinkTexts::kTutorialContextKey);
  const nlohmann::json definition = {
      {"type", "StageDefinitionAsset"},
      {"fields", {{"OpponentIds", {std::string(kStageOpponent)}}}}};
  packager.AddTextFile(kGuidedBattleBundle, key + ".stage.asset.json", definition.dump(),
                       std::string(kStagePrefix) + key + std::string(kDefinitionSuffix));
  Engine::ContentPackager::File prefab;
  prefab.path = key + ".prefab.json";
  // If this throws, the bundle and its stage definition have already been added to the packager.
  prefab.bytes = ReadBytes(source / kStagePrefab);
  // For a key K this gives Battles/K/K, distinct from the definition's Battles/K.def.
  prefab.address = std::string(kStagePrefix) + key + "/" + key;
  packager.AddFile(kGuidedBattleBundle, std::move(prefab));

  for (std::size_t i = 0; i < T::kTutorialLoadout.size(); ++i) {
    const std::string id(T::kTutorialLoadout[i]);
    const SkillLook& look = kLooks[i];
    // Cost is 0 for the whole loadout, not just the taught skill.
    const nlohmann::json fields = {
        {"Id", id},          {"SkillId", id},          {"Name", look.name},
        {"SkillName", look.name}, {"Level", 1},          {"Cost", 0},
        {"Cooldown", look.cooldown}, {"TypeKey", std::string(T::kCategories[0])},
        {"Power", look.power}, {"HitCount", 1},         {"TargetCount", 1},
        {"Icon", {{"guid", std::string(kIconReference) + std::string(look.icon)}}},
    };
    const nlohmann::json asset = {{"type", "PartySkillDefinition"}, {"fields", fields}};
    packager.AddTextFile(kGuidedBattleBundle, id + ".asset.json", asset.dump(),
                         std::string(kSkillPrefix) + id + std::string(kDefinitionSuffix));
  }
}

}  // namespace Orlith::ContentBuilder
