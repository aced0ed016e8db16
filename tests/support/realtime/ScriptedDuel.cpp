/*
 * Plays a turn-based battle as a small state machine that returns the replies to send, in order,
 * and sends nothing itself. Start opens the own unit's turn, and each accepted Act runs a whole
 * exchange in one call: the own round, the standing opponents' turns, then the next own turn or
 * the end. Round is where health changes; State and Standing only read it. There is no lock, so
 * callers sharing a duel between threads must guard it.
 */
#include "tests/support/realtime/ScriptedDuel.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "Tarv.Models/Wire/BoardSide.h"
#include "Tarv.Models/Wire/BoardSidesPayload.h"
#include "Tarv.Models/Wire/BoardSidesRequest.h"
#include "Tarv.Models/Wire/BoardSnapshot.h"
#include "Tarv.Models/Wire/BoardUnit.h"
#include "Tarv.Models/Wire/SessionEndedPayload.h"
#include "Tarv.Models/Wire/SharedStatus.h"
#include "engine/records/Record.h"
#include "tests/support/realtime/RealtimeBackend.h"

namespace TestSupport {

namespace {

namespace Types = Tarv::Config::ProtocolTexts::Realtime;
namespace Board = Tarv::Game::BoardTexts;
using Tarv::Models::RealtimeReply;

// Members that are null or have no id text are left out, so they never become units of the battle.
std::vector<std::string> IdsOf(const Tarv::Models::RecordList<Tarv::Models::ParticipantRecord>& side) {
  std::vector<std::string> ids;
  if (!side) return ids;
  for (const auto& member : *side) {
    if (member && member->Text6 && !member->Text6->empty()) ids.push_back(*member->Text6);
  }
  return ids;
}

}  // namespace

// Arranges the sides so that a holds the own unit and b its opponents, whichever side the record
// lists it on.
ScriptedDuel::ScriptedDuel(const Tarv::Models::SessionJoinedPayload& joined) {
  own_ = joined.Text3.value_or(std::string());
  std::vector<std::string> a = IdsOf(joined.SideA);
  std::vector<std::string> b = IdsOf(joined.SideB);
  if (std::find(a.begin(), a.end(), own_) == a.end()) std::swap(a, b);
  // A watcher's session holds no own unit: it is played from the first side's first unit.
  if (std::find(a.begin(), a.end(), own_) == a.end()) {
    // Undoes the first swap. With own "x", side A {p, q} and side B {r}, a is {r} at this point;
    // swapping back makes p the own unit, q an ally and r the opponent. An empty side A leaves
    // own_ empty, and Start then returns nothing.
    std::swap(a, b);
    own_ = a.empty() ? std::string() : a.front();
  }
  for (const auto& id : a) {
    if (id != own_) allies_.push_back(id);
  }
  opponents_ = b;
  order_ = a;
  order_.insert(order_.end(), b.begin(), b.end());
  for (const auto& id : order_) health_[id] = kHealth;
}

// An unknown id counts as fallen. find is used because operator[] would add an entry to the map.
std::int32_t ScriptedDuel::HealthOf(const std::string& unit) const {
  auto found = health_.find(unit);
  return found == health_.end() ? 0 : found->second;
}

// Keeps the order of the input, which Act relies on when it takes the first standing opponent.
std::vector<std::string> ScriptedDuel::Standing(const std::vector<std::string>& units) const {
  std::vector<std::string> out;
  for (const auto& id : units) {
    if (HealthOf(id) > 0) out.push_back(id);
  }
  return out;
}

// Stored unchecked; Act tests at each strike whether the target still stands. The choice lasts
// over rounds until it is replaced.
void ScriptedDuel::Choose(const std::string& target) { target_ = target; }

RealtimeReply ScriptedDuel::State(const std::string& actor) const {
  Tarv::Models::BoardSnapshot state;
  state.Units.emplace();
  for (const auto& id : order_) {
    auto unit = std::make_shared<Tarv::Models::BoardUnit>();
    unit->UnitId = id;
    // Health goes out as a share of the full value: 60 of 100 is sent as 0.6.
    unit->Float1 = static_cast<float>(HealthOf(id)) / static_cast<float>(kHealth);
    unit->Flag3 = HealthOf(id) <= 0;
    state.Units->push_back(unit);
  }
  state.Text1 = actor;
  const auto standing = Standing(opponents_);
  if (!standing.empty()) state.Text3 = standing.back();
  // The turn record the action bar shows: the main strike, ready on the own unit's turn.
  state.Status = std::make_shared<Tarv::Models::SharedStatus>();
  state.Status->Text0 = std::string(Tarv::Config::KeyTexts::kMainActionKeys[0].DefinitionKey);
  state.Status->Flag3 = actor == own_;
  return RealtimeBackend::Reply(Types::kBoardSnapshotType, state);
}

// Applies the hit as well as describing it, so it must be called exactly once per strike and
// before anyone asks who still stands. Without a target or a hit the round has no units but is
// still counted.
RealtimeReply ScriptedDuel::Round(const std::string& kind, const std::string& actor,
                                  const std::string& target, std::int32_t hit) {
  Tarv::Models::BoardSide round;
  round.Text0 = kind;
  round.Text3 = actor;
  round.Units.emplace();
  if (!target.empty() && hit > 0) {
    round.Text4 = target;
    auto& health = health_[target];
    // Stops at zero, which the Flag3 test below needs. Three own hits take an opponent from 100 to
    // 60, 20 and then 0 rather than -20.
    health = std::max(0, health - hit);
    auto unit = std::make_shared<Tarv::Models::BoardUnit>();
    unit->UnitId = target;
    unit->Float1 = static_cast<float>(health) / static_cast<float>(kHealth);
    unit->Flag2 = true;
    unit->Flag3 = health == 0;
    round.Units->push_back(unit);
  }
  ++rounds_;
  Tarv::Models::BoardSidesPayload script;
  // Each script names itself: the board plays no script without its identifying text.
  script.Text1 = "round-" + std::to_string(rounds_);
  script.Sides.emplace();
  script.Sides->push_back(std::make_shared<Tarv::Models::BoardSide>(std::move(round)));
  return RealtimeBackend::Reply(Types::kBoardSidesType, script);
}

// Clearing ownTurn_ and setting ended_ makes later Act calls return nothing. Int2 counts both
// sides' rounds: beating one opponent by attacks takes three own rounds and two answers, so 5.
RealtimeReply ScriptedDuel::End(bool won) {
  ended_ = true;
  ownTurn_ = false;
  Tarv::Models::SessionEndedPayload end;
  end.Text0 = std::string(Board::kFirstSideKey);
  end.Text1 = won ? std::string(Board::kWinningOutcome) : std::string("lose");
  end.Int2 = rounds_;
  return RealtimeBackend::Reply(Types::kSessionEndedType, end);
}

// Refusing a battle without opponents also guarantees that the first strike in Act finds a target.
std::vector<RealtimeReply> ScriptedDuel::Start() {
  if (started_ || own_.empty() || opponents_.empty()) return {};
  started_ = true;
  ownTurn_ = true;
  return {RealtimeBackend::Reply(Types::kSessionSignalType), State(own_)};
}

// Wraps a basic attack as a client would send it, so a watched battle follows the same path and
// turn checks as a played one.
std::vector<RealtimeReply> ScriptedDuel::PlayOwnRound() {
  Tarv::Models::BoardSidesRequest attack;
  attack.TextA = std::string(Board::kBasicActionKind);
  Tarv::Models::RealtimeMessage request;
  request.SetPayload(attack);
  request.Id.reset();  // no one asked: the round is pushed
  return Act(request);
}

// A missing or undecodable payload leaves kind empty, which plays as a pass: the own unit does
// nothing but the opponents still strike.
std::vector<RealtimeReply> ScriptedDuel::Act(const Tarv::Models::RealtimeMessage& request) {
  if (!started_ || ended_ || !ownTurn_) return {};
  std::string kind;
  if (request.Payload && !request.Payload->empty()) {
    try {
      auto sent = Engine::FromMsgPack<std::shared_ptr<Tarv::Models::BoardSidesRequest>>(*request.Payload);
      if (sent) kind = sent->TextA.value_or(std::string());
    } catch (const std::exception&) {
      kind.clear();
    }
  }
  ownTurn_ = false;
  std::vector<RealtimeReply> out;
  // The own round answers the request; an attack or a skill strikes, anything else passes.
  const bool strikes = kind == Board::kBasicActionKind || kind == Board::kSkillKind;
  std::string target;
  if (strikes) {
    const auto standing = Standing(opponents_);
    // standing can't be empty here, because Start needs an opponent and the battle ends as soon as
    // the last one falls.
    target = std::find(standing.begin(), standing.end(), target_) != standing.end()
                 ? target_
                 : standing.front();
  }
  const std::string roundKind =
      strikes ? std::string(Board::kBasicActionKind)
              : kind == Board::kKindC ? std::string(Board::kKindC) : std::string(Board::kKindD);
  RealtimeReply answer = Round(roundKind, own_, target, strikes ? kOwnHit : 0);
  // Only the own round carries the request's id; the replies after it go out as pushes.
  answer.RequestId = request.Id;
  out.push_back(std::move(answer));
  // Checked before the opponents' turns, so an opponent felled by this strike doesn't answer it.
  if (Standing(opponents_).empty()) {
    out.push_back(End(true));
    return out;
  }
  // Allies take no turns and aren't hit. Against two opponents, attacking one until it falls
  // leaves the own unit at 70, 40, 25 and 10, and the fifth exchange ends in a loss.
  for (const auto& opponent : Standing(opponents_)) {
    out.push_back(State(opponent));
    out.push_back(Round(std::string(Board::kBasicActionKind), opponent, own_, kOpponentHit));
    if (HealthOf(own_) <= 0) {
      out.push_back(End(false));
      return out;
    }
  }
  // Reached only while both sides stand; until then a further action would be ignored.
  ownTurn_ = true;
  out.push_back(State(own_));
  return out;
}

}  // namespace TestSupport
