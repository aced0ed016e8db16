#pragma once
// The stage flow of a placed battle stage, as the series battles drive it: bound the way the
// program's battles are (the program's battle preparation: the player's own unit leads, the
// pick list is the team; Begin on the stage's unit slots, the stage component that implements
// them, if any), advanced, and awaited for its loading. Kept apart (its source compiles on its
// own) from the battle preparation's headers, whose namespace shares the name of the stage
// flow's preparation interface.
// Owned by: stateless. Thread: main thread.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI::Panels {

using LaunchFinish = std::function<void(const std::string& kind, std::int64_t value)>;

// Prep, Begin, then the finish callback. NullReferenceError for a stage without a stage flow,
// without a script or without a battle controller in slot 0 (see BattleStageFlow::Begin).
void BindLaunchStage(const Engine::Ref<Engine::GameObject>& stage, LaunchFinish onFinish);
// The flow's next step; nothing for a stage without a flow.
void AdvanceLaunchStage(const Engine::Ref<Engine::GameObject>& stage);
// The flow's running battle preparation; done at once for a stage without a flow.
Engine::Task<void> LaunchStageLoading(Engine::Ref<Engine::GameObject> stage);

}  // namespace Tarv::UI::Panels
