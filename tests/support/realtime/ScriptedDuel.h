#pragma once
// The scripted opponent side of a live battle: what the realtime service pushes for a
// session whose two sides are the session-joined record's members. Every unit starts with
// kHealth; the own unit's attack takes kOwnHit from the chosen opponent (the last target the
// player chose that still stands, else the first standing one), each standing opponent
// answers with kOpponentHit on the own unit. The battle starts with the battle-start signal
// and the own unit's turn; each action the player sends is answered with its round, then
// every standing opponent's turn and round, then the own unit's next turn, or the end (a win
// once every opponent is down, a loss when the own unit is).
// Owned by: a plain value (the live session peer holds one per session). Thread: the caller's.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Tarv.Models/Wire/RealtimeMessage.h"
#include "Tarv.Models/Wire/RealtimeReply.h"
#include "Tarv.Models/Wire/SessionJoinedPayload.h"

namespace TestSupport {

class ScriptedDuel {
 public:
  static constexpr std::int32_t kHealth = 100;
  static constexpr std::int32_t kOwnHit = 40;
  static constexpr std::int32_t kOpponentHit = 15;

  // The units are the members' id texts; the own unit is the record's own member id text, or,
  // in a watcher's session (no side holds it), the first side's first unit.
  explicit ScriptedDuel(const Tarv::Models::SessionJoinedPayload& joined);

  // The battle-start signal and the own unit's first turn; nothing once started.
  std::vector<Tarv::Models::RealtimeReply> Start();
  // The player's target choice (an opponent's id text).
  void Choose(const std::string& target);
  // The answer to the player's action request (the own round) and what follows it; nothing
  // before the start, after the end or outside the own unit's turn.
  std::vector<Tarv::Models::RealtimeReply> Act(const Tarv::Models::RealtimeMessage& request);

  // The own unit's round played without a player (a watched room's battle): a basic attack
  // on the first standing opponent and what follows it, pushed rather than answered; nothing
  // outside the own unit's turn.
  std::vector<Tarv::Models::RealtimeReply> PlayOwnRound();

  bool Started() const { return started_; }
  bool Ended() const { return ended_; }
  std::int32_t HealthOf(const std::string& unit) const;
  const std::string& OwnUnit() const { return own_; }
  const std::vector<std::string>& Opponents() const { return opponents_; }

 private:
  std::vector<std::string> Standing(const std::vector<std::string>& units) const;
  Tarv::Models::RealtimeReply State(const std::string& actor) const;
  Tarv::Models::RealtimeReply Round(const std::string& kind, const std::string& actor,
                                    const std::string& target, std::int32_t hit);
  Tarv::Models::RealtimeReply End(bool won);

  std::string own_;
  std::vector<std::string> allies_;
  std::vector<std::string> opponents_;
  std::vector<std::string> order_;
  std::map<std::string, std::int32_t> health_;
  std::string target_;
  std::int32_t rounds_ = 0;
  bool started_ = false;
  bool ownTurn_ = false;
  bool ended_ = false;
};

}  // namespace TestSupport
