/*
 * Finds an item's address in the content index and turns the definition file listed there into a
 * scenario weapon. Fields the definition lacks become zero, false or empty, while an unreadable
 * file, an address not listed or a file of another type throws ScenarioError.
 */
#include "tests/support/board/DemoContentWeapon.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "Tarv.Game/BattlePrep/BattleContent.h"

namespace Orlith::Testing::Board {
namespace {

nlohmann::json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  // Only a file that does not open is reported as ScenarioError; malformed JSON leaves as the
  // parser's own exception.
  if (!in) throw ScenarioError(path.string(), "cannot be read");
  return nlohmann::json::parse(in);
}

}  // namespace

ScenarioWeapon DemoContentWeapon(std::string_view itemId) {
  const std::filesystem::path root = ORLITH_BOARD_CONTENT;
  const std::string address = Tarv::Game::BattlePrep::BattleContent::DefinitionKey(
      Tarv::Game::BattlePrep::KeyFamily::PrimaryPart, itemId);
  const nlohmann::json index = ReadJson(root / "content.json");
  for (const nlohmann::json& bundle : index.at("bundles")) {
    for (const nlohmann::json& file : bundle.at("files")) {
      if (file.value("address", "") != address) continue;
      const std::filesystem::path path = root / file.at("file").get<std::string>();
      const nlohmann::json asset = ReadJson(path);
      if (asset.value("type", "") != "WeaponDefinition")
        throw ScenarioError(path.string(), "'" + address + "' is no weapon");
      const nlohmann::json& fields = asset.at("fields");
      ScenarioWeapon weapon;
      weapon.BaseDamage = fields.value("BaseDamage", std::int64_t{0});
      weapon.LevelScaled = fields.value("LevelScaled", false);
      weapon.RequiredLevel = fields.value("RequiredLevel", std::int64_t{0});
      weapon.Kind = fields.value("WeaponKind", std::string());
      // Presentation is the item id itself and is set only for a weapon with an effect prefab;
      // otherwise it keeps its default.
      if (fields.value("HasEffectPrefab", false)) weapon.Presentation = std::string(itemId);
      return weapon;
    }
  }
  throw ScenarioError((root / "content.json").string(), "no file for '" + address + "'");
}

}  // namespace Orlith::Testing::Board
