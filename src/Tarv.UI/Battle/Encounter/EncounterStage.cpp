/*
 * Performs the steps of an encounter battle on its placed stage and keeps no state between calls:
 * the stage is passed in, and the battle controller is looked up in registry slot 0 each time.
 * ShowPlayerSideAsync and LoadOpponentsAsync must have filled the slots before StartSidesAsync,
 * which collects the units from the stage, hands both sides to the controller and opens the versus
 * preview. BeginFight closes that preview and sets the fight going.
 */
#include "Tarv.UI/Battle/Encounter/EncounterStage.h"

#include <cstddef>
#include <utility>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/Battle/BattleHost.h"
#include "Tarv.DataGame/Battle/EnemyStats.h"
#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.Game/Battle/BattleStageFlow.h"
#include "Tarv.Game/BattlePrep/StagePreparation.h"
#include "Tarv.Game/BattleView/BattleSetup.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "engine/runtime/Errors.h"

namespace Tarv::UI::Panels::EncounterStage {
namespace {

using Setup = Game::BattleView::BattleSetup;
namespace Prep = Game::StagePreparation;

// An empty slot and a controller of another type both end in the same error, since the cast yields
// null for either.
DataGame::BattleHost& Host() {
  auto* host = dynamic_cast<DataGame::BattleHost*>(Core::SceneReferenceRegistry::GetSlot0().Get());
  if (!host) throw Engine::NullReferenceError("encounter battle: no battle controller in slot 0");
  return *host;
}

// The reference is valid only while the stage exists, which is why the coroutines below keep a Ref
// beside it and test that after waiting.
Setup& SetupOf(const Engine::Ref<Engine::GameObject>& stage) {
  Engine::Ref<Setup> setup = stage ? stage->GetComponentInChildren<Setup>(true) : Engine::Ref<Setup>();
  if (!setup) throw Engine::NullReferenceError("encounter battle: the stage has no battle setup");
  return *setup;
}

}  // namespace

// Throws through Host() before anything is bound if there is no battle controller. The callback is
// set on the host, the run identifier through the slot's interface.
void BindController(FinishCallback onFinish, const std::string& encounterId) {
  DataGame::BattleHost& host = Host();
  host.SetFinishCallback(std::move(onFinish));
  if (Core::IBattleControllerSlot* controller = Core::SceneReferenceRegistry::GetSlot0().Get()) {
    controller->TakeRunIdentifier(encounterId);
  }
}

// Unlike the steps that use SetupOf, this one passes over a null stage or a missing setup without
// an error.
void MakeReady(const Engine::Ref<Engine::GameObject>& stage) {
  if (Engine::Ref<Setup> setup = stage ? stage->GetComponentInChildren<Setup>(true) : Engine::Ref<Setup>()) {
    setup->EnsureInitialized();
  }
}

Engine::Task<void> ShowPlayerSideAsync(Engine::Ref<Engine::GameObject> stage,
                                       std::shared_ptr<Managers::UnitProfile> profile) {
  Setup& setup = SetupOf(stage);
  auto* leader = dynamic_cast<DataGame::PartyUnit*>(
      setup.GetPartyUnitAt(std::string(Game::BattleStageSlots::kLeaderAnchor), 1));
  if (!leader) throw Engine::NullReferenceError("encounter battle: the stage has no leader slot");
  Engine::Ref<Setup> alive(&setup);
  // The leader's profile is bound before the rest of the party is shown.
  co_await leader->SetProfileAsync(std::move(profile));
  // If the stage was destroyed during the wait, the step ends quietly instead of using the dead
  // setup.
  if (!alive) co_return;
  Prep::SlotLookup slots;
  // The lookups are handed on to a task that can outlast the stage, so each call tests the setup
  // again and answers null once it is gone.
  slots.Party = [alive](std::int32_t number) -> DataGame::PartyUnit* {
    if (!alive) return nullptr;
    return dynamic_cast<DataGame::PartyUnit*>(
        alive->GetPartyUnitAt(std::string(Game::BattleStageSlots::kLeaderAnchor), number));
  };
  // The team's members stand in the first side's extra slots, shown as party slots 2 and 3.
  slots.Team = [alive](std::int32_t number) -> DataGame::EnemyUnit* {
    // Party slot 2 maps to extra index 0 and slot 3 to index 1. Numbers below 2 are refused first,
    // as the subtraction would otherwise turn negative and wrap in the unsigned cast.
    if (!alive || number < 2) return nullptr;
    const auto index = static_cast<std::size_t>(number - 2);
    const Setup::EnemyList& extra = alive->ExtraPartySlots();
    return index < extra.size() ? extra[index].Get() : nullptr;
  };
  co_await Prep::ShowPartyAsync(std::move(slots));
}

Engine::Task<void> LoadOpponentsAsync(Engine::Ref<Engine::GameObject> stage,
                                      std::vector<std::string> keys, DefinitionChange change) {
  Setup& setup = SetupOf(stage);
  // Comes before the loads, so the slots are reset first and then filled with this encounter's
  // opponents.
  setup.ResetOpponentSlots();
  std::vector<Engine::Task<void>> loads;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // Slots count from 1: keys[0] goes to slot 1 and keys[1] to slot 2.
    auto* enemy = dynamic_cast<DataGame::EnemyUnit*>(setup.GetOpponentUnitAt(
        std::string(Game::BattleStageSlots::kOpponentAnchor), static_cast<std::int32_t>(i + 1)));
    if (!enemy) {
      throw Engine::NullReferenceError("encounter battle: the stage has no opponent slot " +
                                       std::to_string(i + 1));
    }
    // The change is copied into each load's callback because it runs during the load; an empty
    // change leaves the definition as it was.
    loads.push_back(enemy->LoadVisualAsync(
        keys[i], [change](std::shared_ptr<DataGame::EnemyStats> stats) {
          return Game::BattleStageFlow::ChangeAsDefinition(
              std::move(stats), [&change](std::shared_ptr<DataGame::EnemyDefinition>& definition) {
                if (change) definition = change(std::move(definition));
              });
        }));
  }
  co_await Engine::WhenAll(std::move(loads));
}

Engine::Task<void> StartSidesAsync(Engine::Ref<Engine::GameObject> stage) {
  Setup& setup = SetupOf(stage);
  // The order of the merged list matters: its first unit supplies the preview's object and title.
  const DataGame::BattleUnitList party =
      Game::BattleStageFlow::MergeParty(setup.GetPartyUnits(), setup.GetExtraPartyUnits());
  const DataGame::BattleUnitList opponents = setup.GetAltOpponentUnits();
  Engine::Ref<Setup> alive(&setup);
  DataGame::BattleHost& host = Host();
  // Both sides are set before StartBattleAsync, which is given no units of its own.
  host.SetPlayerParty(party);
  host.SetOpponents(opponents);
  co_await host.StartBattleAsync();
  if (!alive) co_return;
  auto panel = Core::SceneReferenceRegistry::GetSlot10();
  // Without a panel or a first party unit the battle has still been started; only the preview is
  // left out.
  if (!panel || party.empty() || party.front() == nullptr) co_return;
  std::optional<std::string> title;
  if (auto* leader = dynamic_cast<DataGame::PartyUnit*>(party.front())) {
    if (leader->GetProfile()) title = leader->GetProfile()->Name;
  }
  std::optional<std::string> subtitle;
  Engine::Ref<Engine::GameObject> first;
  // Only the first opponent appears in the preview, even when two were loaded. With none, the
  // object and the subtitle stay empty.
  if (!opponents.empty() && opponents.front() != nullptr) {
    first = opponents.front()->GetVisualObject();
    if (auto* enemy = dynamic_cast<DataGame::EnemyUnit*>(opponents.front())) {
      if (std::shared_ptr<DataGame::EnemyStats> definition = enemy->GetDefinition()) {
        subtitle = definition->DisplayName;
      }
    }
  }
  panel->ShowOne(party.front()->GetVisualObject(), first, title, subtitle, false);
}

// A missing panel or controller is skipped here and does not throw. The fight's task is not
// awaited, so this returns while the fight runs.
void BeginFight() {
  if (auto panel = Core::SceneReferenceRegistry::GetSlot10()) panel->Close();
  if (auto* host = dynamic_cast<DataGame::BattleHost*>(Core::SceneReferenceRegistry::GetSlot0().Get())) {
    host->BeginBattleAsync().Forget();
  }
}

}  // namespace Tarv::UI::Panels::EncounterStage
