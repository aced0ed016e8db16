#pragma once
// What the controller's action tests share: a battle stage that records the moves it is asked
// to play and hands out the summons a test placed, and a controller fixture whose leader's
// profile carries its item sources.
// Owned by: the test. Thread: the test's thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Data/EffectDefinition.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.Game/Battle/BattleSeams.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "engine/content/ScriptableObject.h"
#include "tests/src/Tarv.Game/Battle/ControllerTestFixture.h"

namespace Orlith::Testing {

// The moves the stage was asked to play, by presentation kind.
class RecordingStage final : public Tarv::Game::BattleStagePresenter {
 public:
  std::vector<std::string> Moves;
  void ResetView() override {}
  void ShowAction(const std::string&, const std::string&, const Engine::Ref<Engine::GameObject>&,
                  const Engine::Ref<Engine::GameObject>&, bool) override {}
  void PlaceActor(const Engine::Ref<Engine::GameObject>&) override {}
  void PlayMove(const std::string& kind, const std::string&, const Engine::Ref<Engine::GameObject>&,
                const Engine::Ref<Engine::GameObject>&, bool) override {
    Moves.push_back(kind);
  }
  void EndMove(const Engine::Ref<Engine::GameObject>&, bool) override {}
  void ClearMove() override {}
  Engine::Ref<Engine::GameObject> EffectRoot() override { return {}; }
  Engine::Ref<Engine::GameObject> FindAnchor(const std::string&) override { return {}; }
  std::vector<Tarv::DataGame::BattleUnit*> PlacedSummons() override { return Summons; }
  void PrepareSlots(std::int32_t, std::int32_t) override {}
  Engine::Task<void> ShowUnitViewsAsync(const Tarv::Game::BattleUnitViewList&,
                                        Engine::CancellationToken) override {
    return Engine::CompletedTask();
  }
  std::vector<Tarv::DataGame::BattleUnit*> Summons;
};

// The controller fixture whose leader's profile carries empty item sources A, B and C, as a
// party unit's profile does in every real battle (the battle reads its passives from them).
class ActionTest : public ControllerTest {
 protected:
  Tarv::DataGame::PartyUnit& AddEquippedLeader() {
    Tarv::DataGame::PartyUnit& leader = AddLeader();
    for (int i = 0; i < 3; ++i) {
      sources_.push_back(Engine::ScriptableObject::CreateInstance<Tarv::Data::EffectSource>());
    }
    leader.Profile()->SetSourceA(sources_[0]);
    leader.Profile()->SetSourceB(sources_[1]);
    leader.Profile()->SetSourceC(sources_[2]);
    leader.SetHomeAnchor(world_.CreateObject("Leader home"));
    return leader;
  }

 private:
  // The profile holds its items weakly.
  std::vector<std::shared_ptr<Tarv::Data::EffectSource>> sources_;
};

}  // namespace Orlith::Testing
