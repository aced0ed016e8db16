#pragma once
// The battle-mode steps that reach the stage flow: the intro of a placed stage (its flow bound
// to the scene's battle setup, then the script's opening lines, awaited) and the player's two
// maximum values announced to the HUD. Kept apart (its source compiles on its own) from the
// battle preparation's headers, whose namespace shares the name of the stage flow's
// preparation interface.
// Owned by: stateless. Thread: main thread.

#include <cstdint>

#include "Tarv.Game/BattleView/BattleSetup.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI::BattleModes {

// NullReferenceError for a stage without a stage flow or script, or no battle controller in
// slot 0 (see BattleStageFlow::Begin). Without opening lines, or a panel to show them on, the
// task ends at once.
Engine::Task<void> RunStageIntroAsync(Engine::Ref<Engine::GameObject> stage,
                                      Game::BattleView::BattleSetup& setup);
// The HUD's maximum HP, then maximum pool.
void PublishPlayerMaxima(std::int64_t maxHp, std::int64_t maxPool);

}  // namespace Tarv::UI::BattleModes
