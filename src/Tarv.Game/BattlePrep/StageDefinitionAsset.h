#pragma once
// A stage's definition as content writes it: the opponents the stage fields when the caller
// names none, and one extra content key the stage needs besides (blank: none).
// Owned by: the content system (a loaded asset). Thread: main thread.

#include <optional>
#include <string>
#include <vector>

#include "engine/content/ScriptableObject.h"

namespace Tarv::Game::BattlePrep {

class StageDefinitionAsset : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(StageDefinitionAsset, Engine::ScriptableObject)
  ENGINE_ASSET_FIELDS(OpponentIds, ExtraKey)

 public:
  StageDefinitionAsset() = default;

  std::vector<std::string> OpponentIds;
  std::optional<std::string> ExtraKey;
};

}  // namespace Tarv::Game::BattlePrep
