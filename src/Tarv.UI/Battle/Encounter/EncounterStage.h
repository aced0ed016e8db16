#pragma once
// The encounter battle's steps on its placed stage, kept apart from the scene's source: the
// scene sees the battle preparation's namespace, which hides the stage flow's types of the same
// name that these steps use. The stage's battle setup carries the unit slots: the leader at
// party slot 1, the team in the first side's extra slots, the opponents at the second side's
// slots 1 and 2. The battle controller is the one of registry slot 0.
// Owned by: stateless. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.DataGame/StageScripts/EnemyDefinition.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::Managers {
struct UnitProfile;
}

namespace Tarv::UI::Panels::EncounterStage {

using FinishCallback = std::function<void(const std::string& kind, std::int64_t value)>;
using DefinitionChange =
    std::function<std::shared_ptr<DataGame::EnemyDefinition>(std::shared_ptr<DataGame::EnemyDefinition>)>;

// The battle controller's finish goes to the callback, and the controller takes the
// encounter's id as its run's. NullReferenceError without a controller in slot 0.
void BindController(FinishCallback onFinish, const std::string& encounterId);
// Makes the stage's battle setup ready at once: a stage from the content cache is filled in
// the frame it is placed, before the setup's own start would hide the slots again.
void MakeReady(const Engine::Ref<Engine::GameObject>& stage);
// The leader (party slot 1) takes the own profile, and the team is shown in its slots.
// NullReferenceError for a stage without a battle setup or a leader slot.
Engine::Task<void> ShowPlayerSideAsync(Engine::Ref<Engine::GameObject> stage,
                                       std::shared_ptr<Managers::UnitProfile> profile);
// Opponent slot i + 1 loads the figure of keys[i], its definition changed by the callback
// first; all loads run at once. NullReferenceError for a missing opponent slot.
Engine::Task<void> LoadOpponentsAsync(Engine::Ref<Engine::GameObject> stage,
                                      std::vector<std::string> keys, DefinitionChange change);
// The sides to the controller and its start awaited: the party (party slots, the team's
// units merged in: after a party of one, between a party of two and one extra), the
// opponents. Then the versus preview: the first party unit's figure behind the first
// opponent's, titled by the leader's name and subtitled by the opponent's display name.
Engine::Task<void> StartSidesAsync(Engine::Ref<Engine::GameObject> stage);
// The preview down, then the controller's fight begun.
void BeginFight();

}  // namespace Tarv::UI::Panels::EncounterStage
