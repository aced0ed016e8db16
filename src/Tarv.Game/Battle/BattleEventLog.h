#pragma once
// BattleEventLog: the battle's event reports to the backend, numbered from 1 and never awaited.
// Owned by: the battle controller. Thread: main thread.

#include <string>

namespace Tarv::Game {

class BattleEventLog {
 public:
  explicit BattleEventLog(std::string battleId) : battleId_(std::move(battleId)) {}

 private:
  std::string battleId_;
};

}  // namespace Tarv::Game
