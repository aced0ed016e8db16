#pragma once
// ScriptSettings: the content-set record of a scripted stage. The stage runner reads Kind
// when it prepares an encounter (it selects how the player's party is shown); four stage
// scripts read ControllerFlag in their Init.
// Owned by: the content system (a data asset); scripts hold Ref. Thread: main thread.

#include <string>

#include "engine/content/ScriptableObject.h"

namespace Tarv::DataGame {

class ScriptSettings final : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(ScriptSettings, Engine::ScriptableObject)
  ENGINE_ASSET_FIELDS(Kind, ControllerFlag)

 public:
  ScriptSettings() = default;

  std::string Kind;
  bool ControllerFlag = false;
};

}  // namespace Tarv::DataGame
