/*
 * Stands in for the battle units' neighbours by recording calls and serving answers that the test
 * has set. A RegisteredDoubles member makes the three slot doubles and puts them in the registry,
 * so the code under test and the test's own pointers reach the same objects. A test seeds the
 * public fields first, runs the code, then reads the recordings, which keep call order. The figure
 * takes no slot and has to be supplied separately.
 */
#pragma once
// Test doubles for the battle units' neighbours: the popup presenter (slot 2), the status
// query (slot 1), the battle host (slot 0) and a unit figure that records what it plays and
// lets the test raise its three events. Each fixture registers the ones it needs and clears
// the slots again.
// Owned by: the test. Thread: the test's thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Core/StatusEntry.h"
#include "Tarv.DataGame/Battle/BattleHost.h"
#include "Tarv.DataGame/Figures/UnitFigure.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace Tarv::DataGame::Testing {

// One recorded call. The three popup methods take arguments of the same form, so kind is what
// tells them apart.
struct ShownPopup {
  std::string kind;  // "text", "number", "critical"
  Engine::Ref<Engine::Transform> anchor;
  std::string text;
  std::string style;
};

// All three methods append to one list, so the order between different kinds of popup can be
// checked too. Nothing here empties the list; a test that acts twice sees both rounds.
class RecordingPopups final : public Core::IUnitPopupPresenterSlot {
 public:
  void ShowText(const Engine::Ref<Engine::Transform>& anchor, const std::string& text,
                const std::string& style) override {
    shown.push_back({"text", anchor, text, style});
  }
  void ShowNumber(const Engine::Ref<Engine::Transform>& anchor, const std::string& number,
                  const std::string& style) override {
    shown.push_back({"number", anchor, number, style});
  }
  void ShowCriticalNumber(const Engine::Ref<Engine::Transform>& anchor, const std::string& number,
                          const std::string& style) override {
    shown.push_back({"critical", anchor, number, style});
  }
  std::vector<ShownPopup> shown;
};

// Statuses by (unit, key) in three tables; units it was not told about are unknown, as in
// the status table (KeyNotFoundError).
class FakeStatusQuery final : public Core::IStatusTableSlot {
 public:
  void AddUnit(const std::string& unitId) { units.insert(unitId); }
  // Registers the unit first, so a lookup after this finds the entry instead of throwing. Setting
  // the same pair again stores a new entry; a pointer handed out earlier keeps the old values.
  void SetBuff(const std::string& unitId, const std::string& key, float value) {
    AddUnit(unitId);
    buffs[{unitId, key}] = Entry(key, value);
  }
  void SetDebuff(const std::string& unitId, const std::string& key, float value = 0.0f) {
    AddUnit(unitId);
    debuffs[{unitId, key}] = Entry(key, value);
  }
  // Leaves the thirds table alone and keeps the unit known, so a later buff lookup for the pair
  // answers null and does not throw. Clearing a pair that was never set does nothing.
  void Clear(const std::string& unitId, const std::string& key) {
    buffs.erase({unitId, key});
    debuffs.erase({unitId, key});
  }

  // No setter fills this table: a test writes to thirds directly and has to call AddUnit as well.
  std::shared_ptr<Core::StatusEntry> FindThird(const std::string& unitId,
                                               const std::string& key) override {
    return Find(thirds, unitId, key);
  }
  std::shared_ptr<Core::StatusEntry> FindBuff(const std::string& unitId,
                                              const std::string& key) override {
    return Find(buffs, unitId, key);
  }
  std::shared_ptr<Core::StatusEntry> FindDebuff(const std::string& unitId,
                                                const std::string& key) override {
    return Find(debuffs, unitId, key);
  }

  using Table = std::map<std::pair<std::string, std::string>, std::shared_ptr<Core::StatusEntry>>;
  // Kept apart from the tables so that a known unit without a status (null) differs from an
  // unknown unit (an error).
  std::set<std::string> units;
  Table buffs, debuffs, thirds;
  std::int32_t lookups = 0;

 private:
  static std::shared_ptr<Core::StatusEntry> Entry(const std::string& key, float value) {
    auto entry = std::make_shared<Core::StatusEntry>();
    entry->Key = key;
    // Every entry made here starts with a count of 3; a test that needs another count changes the
    // stored entry.
    entry->Count = 3;
    entry->Value = value;
    return entry;
  }
  std::shared_ptr<Core::StatusEntry> Find(const Table& table, const std::string& unitId,
                                          const std::string& key) {
    // Counted before the unit check, so lookups that end in an error are included.
    ++lookups;
    // Comes before the table search: an entry written straight into a table stays out of reach
    // until its unit is added.
    if (units.count(unitId) == 0)
      throw Engine::KeyNotFoundError("FakeStatusQuery: unknown unit '" + unitId + "'");
    const auto found = table.find({unitId, key});
    return found == table.end() ? nullptr : found->second;
  }
};

// The battle host as a unit sees it: the blocking-debuff answer and the cost preview are
// the test's; everything else is inert.
class FakeBattleHost final : public BattleHost {
 public:
  const BattleUnitList& GetOpponents() const override { return opponents_; }
  SideState& GetPartySideState() override { return party_; }
  SideState& GetOpponentSideState() override { return opponent_; }
  void SetAnyPartyLossLoses() override {}
  void SetFirstOpponentDecides() override {}
  // The callback is dropped and never runs, so no test can wait for a battle to finish through
  // this host.
  void SetFinishCallback(FinishCallback) override {}
  void SetReportSessionId(const std::string&) override {}
  Engine::Task<void> BeginBattleAsync() override { co_return; }
  std::int64_t PreviewUnitIncoming(const std::string& unitId, std::int64_t amount) override {
    // Records the amount as it was asked, without the surcharge: 10 with a surcharge of 5 is
    // recorded as 10 and answered as 15.
    previewed.emplace_back(unitId, amount);
    return amount + costSurcharge;
  }
  // Neither recorded nor surcharged, unlike the unit preview.
  std::int64_t PreviewLeaderIncoming(std::int64_t amount) override { return amount; }
  bool HasBlockingDebuff(const std::string& unitId) override { return blocked.count(unitId) != 0; }
  bool LeaderCanAfford(std::int64_t) override { return true; }
  bool LeaderHasChainEnabler() override { return false; }
  bool LeaderIsConfused() override { return false; }
  bool LeaderHasEnergyDrain() override { return false; }
  bool LeaderTurnSkipped() override { return false; }
  bool LeaderIsHeld() override { return false; }
  bool LeaderHasValueTurnsBuff() override { return false; }
  bool LeaderHasSelfDebuff() override { return false; }
  std::shared_ptr<Core::StatusEntry> LeaderDebuff(const std::string&) override { return nullptr; }
  void PauseLeaderTimer() override {}
  void ResumeLeaderTimer() override {}
  void ExecutePlayerCommand(const std::string&, const BattleCommandPayload&) override {}

  // Independent of the status double: a debuff set there does not block a unit here, and the
  // reverse.
  std::set<std::string> blocked;
  std::int64_t costSurcharge = 0;
  std::vector<std::pair<std::string, std::int64_t>> previewed;

 private:
  BattleUnitList opponents_;
  SideState party_, opponent_;
};

// A figure whose events only the test raises.
class RecordingFigure final : public Engine::Behaviour, public UnitFigure {
  ENGINE_COMPONENT(RecordingFigure, Engine::Behaviour)

 public:
  void PlayStateA() override { played.push_back("A"); }
  void PlayStateB() override { played.push_back("B"); }
  void PlayStateC() override { played.push_back("C"); }
  void PlayStateD() override { played.push_back("D"); }
  void PlayStateE() override { played.push_back("E"); }
  void PlayStateF() override { played.push_back("F"); }
  void PlayStateG() override { played.push_back("G"); }
  // Shares the list with the lettered methods, so Play("A") and PlayStateA leave the same record.
  // The name is copied because a view need not outlive the call.
  void Play(std::string_view stateName) override { played.push_back(std::string(stateName)); }
  void SetEventA(Moment callback) override { eventA = std::move(callback); }
  void SetEventB(Moment callback) override { eventB = std::move(callback); }
  void SetEventC(Moment callback) override { eventC = std::move(callback); }
  Engine::Task<void> ApplyProfileAsync(std::shared_ptr<Managers::UnitProfile>) override {
    // Raised before the failure check, so failed attempts count as well.
    ++dressed;
    // Thrown inside a coroutine body, so the error goes to the task and not straight to the
    // caller.
    if (failDressing) throw Engine::InvalidOperationError("dressing failed");
    co_return;
  }

  // Without a callback this does nothing, so a test may raise events that the code has not wired.
  void RaiseA() {
    if (eventA) eventA();
  }
  void RaiseB() {
    if (eventB) eventB();
  }
  void RaiseC() {
    if (eventC) eventC();
  }

  std::vector<std::string> played;
  Moment eventA, eventB, eventC;
  std::int32_t dressed = 0;
  bool failDressing = false;
};

// Registers the doubles in slots 0, 1 and 2 for the fixture's life.
class RegisteredDoubles {
 public:
  // The members declared below are already initialised when this body runs, so the slots receive
  // live objects.
  RegisteredDoubles() {
    Core::SceneReferenceRegistry::SetSlot0(host);
    Core::SceneReferenceRegistry::SetSlot1(statuses);
    Core::SceneReferenceRegistry::SetSlot2(popups);
  }
  // The registry is reached through static calls and outlasts the fixture, so a double left in a
  // slot would show up in the next test. The slots are emptied, not put back to earlier values, so
  // two of these must not overlap.
  ~RegisteredDoubles() {
    Core::SceneReferenceRegistry::SetSlot0(nullptr);
    Core::SceneReferenceRegistry::SetSlot1(nullptr);
    Core::SceneReferenceRegistry::SetSlot2(nullptr);
  }
  // A copy would share the doubles and empty the slots as soon as either of the two was destroyed.
  RegisteredDoubles(const RegisteredDoubles&) = delete;
  RegisteredDoubles& operator=(const RegisteredDoubles&) = delete;

  std::shared_ptr<FakeBattleHost> host = std::make_shared<FakeBattleHost>();
  std::shared_ptr<FakeStatusQuery> statuses = std::make_shared<FakeStatusQuery>();
  std::shared_ptr<RecordingPopups> popups = std::make_shared<RecordingPopups>();
};

}  // namespace Tarv::DataGame::Testing
