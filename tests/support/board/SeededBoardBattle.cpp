/*
 * Plays one seeded battle to its end and turns what its observer hears into the messages a board
 * client would receive. Team records, the recorder's units and the transcript share names such as
 * P1, S1 and E1, so the recorder is given the transcript before the battle starts. During an
 * action it gathers one result per unit and pushes them together when the action ends. Pushes are
 * stamped with the loop's frame counter and sorted last, because reactions are stamped ahead of
 * their time.
 */
#include "tests/support/board/SeededBoardBattle.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.DataGame/Battle/BattleUnit.h"
#include "Tarv.Game/Battle/BattleController.h"
#include "Tarv.Game/Battle/BattleSeams.h"
#include "Tarv.Game/BattlePrep/BattleSideKeys.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "Tarv.Models/Wire/BoardSide.h"
#include "Tarv.Models/Wire/BoardSidesPayload.h"
#include "Tarv.Models/Wire/BoardSnapshot.h"
#include "Tarv.Models/Wire/BoardUnit.h"
#include "Tarv.Models/Wire/SessionEndedPayload.h"
#include "Tarv.Models/Wire/SessionTextLine.h"
#include "engine/runtime/StaticReset.h"
#include "tests/support/battle/BattleHarness.h"
#include "tests/support/battle/BattleScenario.h"
#include "tests/support/realtime/RealtimeBackend.h"
#include "tests/support/world/TestWorld.h"

#ifndef ORLITH_BOARD_DATA
#error "ORLITH_BOARD_DATA names the board's data folder"
#endif

namespace Orlith::Testing::Board {
namespace {

namespace Realtime = Tarv::Config::ProtocolTexts::Realtime;
namespace Texts = Tarv::Game::BoardTexts;
using Tarv::Game::BattlePrep::BattleSideKeys;
using Tarv::Game::Board::BoardTeamRecord;

// Turn-order slides last this long (seconds).
constexpr float kMoveSeconds = 0.5f;
// A reaction follows an action this many frames later, one action in kReactionOdds.
constexpr std::int64_t kReactionDelayFrames = 20;
constexpr std::uint32_t kReactionOdds = 3;

// The recorder's last known values of a unit. lastTurn is the number of the turn it last had, 0
// before its first, and feeds the turn-order bar.
struct UnitState {
  std::string id;
  std::int64_t hp = 0;
  std::int64_t maxHp = 1;
  bool defeated = false;
  std::int64_t lastTurn = 0;
};

// Float1 is health as a fraction: 30 of 120 gives 0.25. A maximum of zero or less gives 0 instead
// of a division.
std::shared_ptr<Tarv::Models::BoardUnit> WireUnit(const UnitState& unit) {
  auto wire = std::make_shared<Tarv::Models::BoardUnit>();
  wire->UnitId = unit.id;
  wire->Float1 =
      unit.maxHp > 0 ? static_cast<float>(unit.hp) / static_cast<float>(unit.maxHp) : 0.0f;
  wire->Flag3 = unit.defeated;
  return wire;
}

// The board's action kind of a rules' action kind text.
std::string BoardKind(const std::string& kind) {
  // Matches on a part of the lowered text, guard first, so a kind that held both guard and wait
  // would count as guard. Whatever matches nothing becomes the basic action.
  std::string lower = kind;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower.find("guard") != std::string::npos) return std::string(Texts::kKindC);
  if (lower.find("wait") != std::string::npos || lower.find("timeout") != std::string::npos)
    return std::string(Texts::kKindD);
  return std::string(Texts::kBasicActionKind);
}

// Hears the battle and writes the server's pushes.
class BoardRecorder final : public Tarv::Game::BattleObserver {
 public:
  // Both references must outlive the recorder. The frame is read at each push, so the caller only
  // has to advance its own counter.
  BoardRecorder(BoardBattle& out, const std::int64_t& frame) : out_(out), frame_(frame) {
    rng_.seed(out.seed);
  }

  // The battle's unit ids are content guids; the board names units as the transcript does
  // ("P1", "E2", "S1").
  void SetNames(const BattleTranscript* names) { names_ = names; }

  // The order of these calls is the order in which state updates list the units. The maximum is
  // raised to at least 1 because UnitChanged divides by it.
  void AddUnit(std::string id, std::int64_t hp, std::int64_t maxHp) {
    order_.push_back(id);
    units_[id] = UnitState{id, hp, std::max<std::int64_t>(maxHp, 1), false, 0};
  }

  void TurnStarted(const Tarv::DataGame::BattleUnit& unit) override {
    Update(unit);
    ++turn_;
    Tarv::Models::BoardSnapshot state;
    state.Units.emplace();
    state.Values.emplace();
    std::int64_t alive = 0;
    for (const std::string& id : order_) alive += units_[id].defeated ? 0 : 1;
    std::string defaultTarget;
    for (const std::string& id : order_) {
      const UnitState& entry = units_[id];
      state.Units->push_back(WireUnit(entry));
      if (entry.defeated) continue;
      // Later matches overwrite earlier ones: with E1 and E3 alive and E2 defeated, the default
      // target is E3.
      if (id.rfind("E", 0) == 0) defaultTarget = id;
      auto move = std::make_shared<Tarv::Models::BoardValueTriple>();
      move->Name = id;
      move->Float1 = kMoveSeconds;
      // The bar shows the turns waited over the number alive: 2 turns with 6 alive gives 33.3. The
      // cap of 95 keeps the others below the 100 of the acting unit.
      const std::int64_t waited = turn_ - entry.lastTurn;
      move->Float2 =
          id == Id(unit)
              ? 100.0f
              : std::min(95.0f, 100.0f * static_cast<float>(waited) /
                                    static_cast<float>(std::max<std::int64_t>(alive, 1)));
      state.Values->push_back(move);
    }
    units_[Id(unit)].lastTurn = turn_;
    state.Text1 = Id(unit);
    state.Text3 = defaultTarget;
    // Remembered until the own unit acts, when a target other than this one becomes an expected
    // send.
    if (Id(unit) == out_.ownUnitId) ownDefault_ = defaultTarget;
    Push("state", TestSupport::RealtimeBackend::Reply(Realtime::kBoardSnapshotType, state));
    // Push creates the entry with ownTurn false, so the flag is set on it afterwards.
    out_.pushes.back().ownTurn = Id(unit) == out_.ownUnitId;
  }

  void ActionStarted(const Tarv::DataGame::BattleUnit& actor, const std::string& kind,
                     const std::string& skillKey,
                     const std::vector<std::string>& targetIds) override {
    Update(actor);
    // A filled round_ marks an action as running; unit and status changes are recorded as results
    // only while it is filled.
    round_.emplace();
    round_->Text0 = BoardKind(kind);
    if (!skillKey.empty()) round_->Text1 = skillKey;
    round_->Text3 = Id(actor);
    round_->Text4 = targetIds.empty() ? std::string() : NameOf(targetIds.front());
    round_->Units.emplace();
    results_.clear();
    if (Id(actor) == out_.ownUnitId) {
      const std::string target = *round_->Text0 == Texts::kBasicActionKind && !targetIds.empty()
                                     ? NameOf(targetIds.front())
                                     : std::string();
      // A guard or wait adds an empty text, so the list keeps one item for each action of the own
      // unit.
      out_.ownTargets.push_back(target);
      if (!target.empty() && target != ownDefault_) out_.expectedSends.push_back(target);
    }
  }

  void UnitChanged(const Tarv::DataGame::BattleUnit& unit) override {
    // The old health is read before Update overwrites it, since the flags below come from the
    // difference. A unit not seen before has no old value, so its present one is used.
    const std::int64_t before = units_.count(Id(unit)) ? units_[Id(unit)].hp : unit.GetHp();
    Update(unit);
    if (!round_) return;
    Tarv::Models::BoardUnit& result = ResultOf(Id(unit));
    const UnitState& now = units_[Id(unit)];
    result.Float1 = static_cast<float>(now.hp) / static_cast<float>(now.maxHp);
    result.Flag3 = now.defeated;
    // The flags are set and never taken back: a unit that goes from 80 to 50 and then to 60 in one
    // action carries both, with the last health in Float1.
    if (now.hp < before) result.Flag2 = true;
    if (now.hp > before) result.Flag5 = true;
  }

  void StatusChanged(const std::string& unitId, const std::string& key,
                     std::int32_t count) override {
    if (!round_) return;
    Tarv::Models::BoardUnit& result = ResultOf(NameOf(unitId));
    if (!result.Texts6) result.Texts6.emplace();
    // Each change adds a text, so a status that changes twice in one action appears twice, in the
    // order heard.
    result.Texts6->push_back(key + Texts::kStatusSeparator + std::to_string(count));
  }

  void ActionEnded(const Tarv::DataGame::BattleUnit& actor) override {
    Update(actor);
    if (!round_) return;
    // Results go out in the order the units were first touched, which the map, sorted by id, does
    // not keep.
    for (const std::string& id : resultOrder_) round_->Units->push_back(results_[id]);
    resultOrder_.clear();
    Tarv::Models::BoardSidesPayload script;
    script.Sides.emplace();
    script.Sides->push_back(std::make_shared<Tarv::Models::BoardSide>(*round_));
    script.Text1 = "round-" + std::to_string(++scripts_);
    round_.reset();
    Push("script", TestSupport::RealtimeBackend::Reply(Realtime::kBoardSidesType, script));
    MaybeReact();
  }

  void BattleEnded(const std::string& result) override {
    out_.result = result;
    // Only the exact text WinResult counts as won; any other finish text is sent as lose.
    out_.won = result == "WinResult";
    Tarv::Models::SessionEndedPayload end;
    end.Text0 = std::string(Texts::kFirstSideKey);
    end.Text1 = out_.won ? std::string(Texts::kWinningOutcome) : std::string("lose");
    end.Int2 = static_cast<std::int32_t>(turn_);
    Push("end", TestSupport::RealtimeBackend::Reply(Realtime::kSessionEndedType, end));
  }

 private:
  std::string NameOf(const std::string& id) const { return names_ ? names_->NameOf(id) : id; }
  std::string Id(const Tarv::DataGame::BattleUnit& unit) const { return NameOf(unit.GetId()); }

  void Update(const Tarv::DataGame::BattleUnit& unit) {
    UnitState& state = units_[Id(unit)];
    // The lookup above creates an empty entry for a unit that was never added. The empty id shows
    // this, and the unit joins at the end of the order.
    if (state.id.empty()) {
      state.id = Id(unit);
      order_.push_back(state.id);
    }
    state.hp = std::max<std::int64_t>(unit.GetHp(), 0);
    state.maxHp = std::max<std::int64_t>(unit.GetMaxHp(), 1);
    // Health of 0 counts as defeated even when the unit does not say so itself.
    state.defeated = unit.IsDefeated() || state.hp == 0;
  }

  // Gives the unit's one result of this action, made from its current values on first use. The map
  // holds shared pointers, so the reference stays good while other results are added.
  Tarv::Models::BoardUnit& ResultOf(const std::string& id) {
    auto found = results_.find(id);
    if (found != results_.end()) return *found->second;
    auto result = std::make_shared<Tarv::Models::BoardUnit>(*WireUnit(units_[id]));
    resultOrder_.push_back(id);
    return *(results_[id] = result);
  }

  // Now and then another player of the party reacts (never the own unit: its reactions are
  // the player's own sends).
  void MaybeReact() {
    // One draw decides, with a remainder of 0 for yes (9 % 3 reacts, 10 % 3 does not), and a
    // second picks the sender. The same seed and the same actions therefore give the same
    // reactions.
    if (rng_() % kReactionOdds != 0) return;
    std::vector<std::string> senders;
    for (const std::string& id : order_) {
      if (id == out_.ownUnitId || units_[id].defeated) continue;
      if (id.rfind("P", 0) == 0) senders.push_back(id);
    }
    if (senders.empty()) return;
    Tarv::Models::SessionTextLine line;
    line.Sender = senders[rng_() % senders.size()];
    line.Line = std::string(kBoardReactionKey);
    Push("reaction", TestSupport::RealtimeBackend::Reply(Realtime::kSessionTextType, line),
         kReactionDelayFrames);
  }

  void Push(std::string what, Tarv::Models::RealtimeReply reply, std::int64_t delay = 0) {
    // A reaction drawn on frame 100 is stamped 120 and can stand in the list before a push stamped
    // 110 until the final sort.
    out_.pushes.push_back(BoardPush{frame_ + delay, std::move(what), std::move(reply)});
  }

  BoardBattle& out_;
  const std::int64_t& frame_;
  const BattleTranscript* names_ = nullptr;
  std::mt19937 rng_;
  std::vector<std::string> order_;
  std::map<std::string, UnitState> units_;
  std::int64_t turn_ = 0;
  std::string ownDefault_;
  std::int64_t scripts_ = 0;
  std::optional<Tarv::Models::BoardSide> round_;
  std::map<std::string, std::shared_ptr<Tarv::Models::BoardUnit>> results_;
  std::vector<std::string> resultOrder_;
};

BoardTeamRecord Record(std::string id, std::string_view kind, std::string name,
                       std::string owner = "") {
  BoardTeamRecord record;
  record.unitId = std::move(id);
  record.kind = std::string(kind);
  record.displayText = std::move(name);
  record.ownerId = std::move(owner);
  // Built from record.unitId because id has been moved from by now: P1 gives P1-2.
  record.secondId = record.unitId + "-2";
  return record;
}

}  // namespace

std::string BoardDataDir() { return ORLITH_BOARD_DATA; }

BoardBattle SeededBoardBattle(std::uint32_t seed) {
  BattleScenario scenario = BattleScenario::Load(BoardDataDir() + "/seeded-battle.json");
  // Replaces the seed in the scenario file, so the file supplies the units and the caller the
  // course of the battle.
  scenario.Seed = static_cast<std::int32_t>(seed);

  BoardBattle out;
  out.seed = seed;
  out.ownUnitId = "P1";
  for (std::size_t i = 0; i < scenario.Party.size(); ++i)
    out.teamA.push_back(
        Record("P" + std::to_string(i + 1), BattleSideKeys::PlayerSideKey, scenario.Party[i].Name));
  for (std::size_t i = 0; i < scenario.Summons.size(); ++i)
    out.teamA.push_back(Record("S" + std::to_string(i + 1), BattleSideKeys::ModelKindKey,
                               scenario.Summons[i].Name, scenario.Summons[i].Owner));
  for (std::size_t i = 0; i < scenario.Opponents.size(); ++i)
    out.teamB.push_back(Record("E" + std::to_string(i + 1), BattleSideKeys::OpponentSideKey,
                               scenario.Opponents[i].Name));

  // The engine's statics are reset before this battle's world is built and again after it is gone,
  // so that it and the caller's world do not share them.
  Engine::StaticReset::ResetAll();
  {
    std::int64_t frame = 0;
    BoardRecorder recorder(out, frame);
    for (std::size_t i = 0; i < scenario.Party.size(); ++i) {
      const ScenarioPartyUnit& unit = scenario.Party[i];
      // A party unit may start below its maximum; without an Hp value it starts full.
      recorder.AddUnit("P" + std::to_string(i + 1), unit.Hp.value_or(unit.MaxHp), unit.MaxHp);
    }
    for (std::size_t i = 0; i < scenario.Summons.size(); ++i)
      recorder.AddUnit("S" + std::to_string(i + 1), scenario.Summons[i].MaxHp,
                       scenario.Summons[i].MaxHp);
    for (std::size_t i = 0; i < scenario.Opponents.size(); ++i)
      recorder.AddUnit("E" + std::to_string(i + 1), scenario.Opponents[i].MaxHp,
                       scenario.Opponents[i].MaxHp);

    TestWorld world;
    {
      BattleHarness harness(world, scenario);
      harness.Build();
      // Names and observer are in place before Start, so whatever the battle raises from there on
      // is recorded under board names.
      recorder.SetNames(&harness.Transcript());
      harness.Controller().Seams().Observers().Add(&recorder);
      harness.Start();
      while (harness.StepFrame()) ++frame;
      // The recorder outlives the harness, so it is taken off and lets go of the transcript while
      // both still exist.
      harness.Controller().Seams().Observers().Remove(&recorder);
      recorder.SetNames(nullptr);
    }
    // Read after the harness is gone, so errors logged while it was torn down count too.
    for (const Engine::LogEntry& entry : world.Logs()) {
      if (entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Exception)
        out.errors.push_back(entry.text);
    }
  }
  Engine::StaticReset::ResetAll();
  // The sort is stable, so pushes of one frame keep the order they were raised in, such as a
  // script before the next state.
  std::stable_sort(out.pushes.begin(), out.pushes.end(),
                   [](const BoardPush& a, const BoardPush& b) { return a.frame < b.frame; });
  return out;
}

}  // namespace Orlith::Testing::Board
