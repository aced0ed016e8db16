#pragma once
// A stage's definition as content writes it: the opponents the stage fields when the caller
// names none, one extra content key the stage needs besides (blank: none), the stage's kind
// number and, for the kind that is fought on a backdrop (kBackdropKind), the backdrop prefab's
// key.
// Owned by: the content system (a loaded asset). Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ScriptableObject.h"

namespace Tarv::Game::BattlePrep {

class StageDefinitionAsset : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(StageDefinitionAsset, Engine::ScriptableObject)
  ENGINE_ASSET_FIELDS(OpponentIds, ExtraKey, KindNumber, BackdropKey)

 public:
  StageDefinitionAsset() = default;

  std::vector<std::string> OpponentIds;
  std::optional<std::string> ExtraKey;
  std::int32_t KindNumber = 0;
  std::optional<std::string> BackdropKey;

  // The kind whose stage sits on a backdrop prefab.
  static constexpr std::int32_t kBackdropKind = 2;
};

}  // namespace Tarv::Game::BattlePrep
