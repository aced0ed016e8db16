#pragma once
// ControllerTest: a battle scene in a TestWorld for the controller's tests: the status table,
// the turn gauge with a marker template, the battle controller (registered in slot 0), a
// recording figure for party units, and helpers that add a party leader (a real PartyUnit
// over a profile, driven by the recording figure), fake units on either side, and start the
// turns through the controller's own start. Virtual time moves only when a test steps it.
// Owned by: the test. Thread: the test's thread.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tarv.Data/EffectDefinition.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.DataGame/Battle/UnitRoles.h"
#include "Tarv.DataGame/Figures/UnitFigure.h"
#include "Tarv.Game/Battle/BattleController.h"
#include "Tarv.Game/Battle/BattleSeams.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "Tarv.Game/Battle/TurnTimeline.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "tests/src/Tarv.Game/Battle/BattleTestSupport.h"
#include "tests/src/Tarv.Game/Battle/FakeUnit.h"
#include "tests/support/world/TestWorld.h"

namespace Orlith::Testing {

// A party unit's figure that plays nothing: it records the states asked of it; a test fires
// its events (B: the state's end, C: the hit frame) when the animation would.
class RecordingFigure final : public Engine::Behaviour, public Tarv::DataGame::UnitFigure {
  ENGINE_COMPONENT(RecordingFigure, Engine::Behaviour)

 public:
  std::vector<std::string> States;
  void PlayStateA() override { States.emplace_back("A"); }
  void PlayStateB() override { States.emplace_back("B"); }
  void PlayStateC() override { States.emplace_back("C"); }
  void PlayStateD() override { States.emplace_back("D"); }
  void PlayStateE() override { States.emplace_back("E"); }
  void PlayStateF() override { States.emplace_back("F"); }
  void PlayStateG() override { States.emplace_back("G"); }
  void Play(std::string_view stateName) override { States.emplace_back(stateName); }
  void SetEventA(Moment callback) override { eventA_ = std::move(callback); }
  void SetEventB(Moment callback) override { eventB_ = std::move(callback); }
  void SetEventC(Moment callback) override { eventC_ = std::move(callback); }
  Engine::Task<void> ApplyProfileAsync(std::shared_ptr<Tarv::Managers::UnitProfile>) override {
    return Engine::CompletedTask();
  }
  void FireA() {
    if (eventA_) eventA_();
  }
  void FireB() {
    if (eventB_) eventB_();
  }
  void FireC() {
    if (eventC_) eventC_();
  }

 private:
  Moment eventA_;
  Moment eventB_;
  Moment eventC_;
};

// A fake summon whose owner a test names.
class OwnedSummonUnit : public FakeUnit, public Tarv::DataGame::SummonedMember {
 public:
  using FakeUnit::FakeUnit;
  std::string OwnerId;
  std::string GetOwnerId() const override { return OwnerId; }
};

class ControllerTest : public testing::Test {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  ControllerTest() {
    marker_ = world_.CreateObject("Marker template");
    marker_->AddComponent<Tarv::Game::TimelineMarkerView>();
    timeline_->SetMarkers({marker_});
    controller_ = world_.CreateWith<Tarv::Game::BattleController>("Battle controller");
    controller_->SetRandomSeed(20);
    controller_->SetFinishCallback([this](const std::string& result, std::int64_t amount) {
      Finishes.emplace_back(result, amount);
    });
  }

  // The leader (the party's first unit): a PartyUnit over a profile of its own.
  Tarv::DataGame::PartyUnit& AddLeader(std::int64_t hp = 1000, std::int64_t maxHp = 1000,
                                       std::int32_t speed = 100) {
    Engine::Ref<Engine::GameObject> object = world_.CreateObject("Leader");
    leaderFigure_ = object->AddComponent<RecordingFigure>();
    leader_ = object->AddComponent<Tarv::DataGame::PartyUnit>();
    auto profile = std::make_shared<Tarv::Managers::UnitProfile>();
    profile->MaxHp = maxHp;
    profile->MaxEnergy = 100;
    profile->Speed = speed;
    profile->Level = 1;
    // A party unit's effect sources need its first and third item.
    for (int i = 0; i < 2; ++i) {
      sources_.push_back(Engine::ScriptableObject::CreateInstance<Tarv::Data::EffectSource>());
    }
    profile->SetSourceA(sources_[sources_.size() - 2]);
    profile->SetSourceC(sources_.back());
    leader_->SetProfile(profile);
    leader_->SetFigure(leaderFigure_);
    leader_->SetHp(hp);
    party_.insert(party_.begin(), leader_.Get());
    return *leader_;
  }

  // A fake unit of the party (after the leader) or of the opponents.
  FakeUnit& AddAlly(std::int64_t hp = 1000, std::int32_t speed = 100) {
    FakeUnit& unit = fakes_.emplace_back("ally");
    unit.Hp = hp;
    unit.Speed = speed;
    party_.push_back(&unit);
    return unit;
  }
  FakeUnit& AddOpponent(std::int64_t hp = 1000, std::int32_t speed = 100) {
    FakeUnit& unit = fakes_.emplace_back("opponent");
    unit.Hp = hp;
    unit.Speed = speed;
    opponents_.push_back(&unit);
    return unit;
  }

  // Hands both sides to the controller (each unit gets its battle id).
  void SetSides() {
    controller_->SetPlayerParty(party_);
    controller_->SetOpponents(opponents_);
  }

  // Sides, then the controller's start up to the running gauge; the gauge is paused again so
  // that a test names the next actor itself (StartTurnOf).
  void StartBattle() {
    SetSides();
    Engine::Task<void> begin = controller_->BeginBattleAsync();
    ASSERT_TRUE(world_.RunUntil([&] { return begin.IsCompleted(); }, 5.0))
        << "the battle did not start";
    ASSERT_FALSE(begin.IsFaulted()) << "the battle's start failed";
    timeline_->Pause();
  }

  // The gauge names the unit: its turn starts now.
  void StartTurnOf(const Tarv::DataGame::BattleUnit& unit) { timeline_->ForceReady(unit.GetId()); }

  // Steps frames until the predicate holds; the virtual seconds it took, or -1 on time-out.
  double SecondsUntil(const std::function<bool()>& predicate, double limit = 30.0) {
    const double start = Engine::Time::ScaledTimeAsDouble();
    if (!world_.RunUntil(predicate, limit)) return -1.0;
    return Engine::Time::ScaledTimeAsDouble() - start;
  }

  void Buff(const Tarv::DataGame::BattleUnit& unit, std::string_view key, float value = 1.0f,
            std::int32_t turns = 3, const std::string& source = {}) {
    table_->ApplyBuff(unit.GetId(), std::string(key), turns, value, source, std::nullopt, "", "");
  }
  void Debuff(const Tarv::DataGame::BattleUnit& unit, std::string_view key, float value = 1.0f,
              std::int32_t turns = 3, const std::string& source = {}, std::string_view mode = {}) {
    table_->ApplyDebuff(unit.GetId(), std::string(key), turns, value, source, std::nullopt, "", "");
    if (!mode.empty()) {
      if (auto entry = table_->FindDebuff(unit.GetId(), std::string(key))) {
        entry->UnitText = std::string(mode);
      }
    }
  }
  void Third(const Tarv::DataGame::BattleUnit& unit, std::string_view key, float value) {
    table_->ApplyThird(unit.GetId(), std::string(key), value, 0.0f, std::nullopt, "", "");
  }

  TestWorld world_;
  Engine::Ref<Tarv::Game::StatusTable> table_ =
      world_.CreateWith<Tarv::Game::StatusTable>("Status table");
  Engine::Ref<Tarv::Game::TurnTimeline> timeline_ =
      world_.CreateWith<Tarv::Game::TurnTimeline>("Turn timeline");
  Engine::Ref<Engine::GameObject> marker_;
  Engine::Ref<Tarv::Game::BattleController> controller_;
  Engine::Ref<Tarv::DataGame::PartyUnit> leader_;
  Engine::Ref<RecordingFigure> leaderFigure_;
  std::vector<std::shared_ptr<Tarv::Data::EffectSource>> sources_;
  std::deque<FakeUnit> fakes_;
  Tarv::DataGame::BattleUnitList party_;
  Tarv::DataGame::BattleUnitList opponents_;
  std::vector<std::pair<std::string, std::int64_t>> Finishes;
};

}  // namespace Orlith::Testing
