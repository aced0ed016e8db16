#pragma once
// BattleEventLog: the battle's event reports to the backend, numbered from 1 and never
// awaited. A log without a battle id is a battle that is not reported: it sends and counts
// nothing.
// Owned by: the battle controller (one per battle). Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/BattleEventEntry.h"

namespace Tarv::Game {

class BattleEventLog {
 public:
  explicit BattleEventLog(std::string battleId = {}) : battleId_(std::move(battleId)) {}

  const std::string& BattleId() const { return battleId_; }
  void SetBattleId(std::string battleId) { battleId_ = std::move(battleId); }
  // Reports sent so far (the last report's sequence number).
  std::int32_t Sequence() const { return sequence_; }

  // Posts one report and returns at once; the post's result and failure are not observed
  // (a failure is logged as a warning and the battle goes on). No entries send an empty list;
  // extra (the skill id of a skill command) goes out as the record's text.
  void Send(const std::string& kind, std::int64_t first, std::int64_t second,
            std::optional<std::vector<Dto::BattleEventEntry>> entries = std::nullopt,
            std::optional<std::string> extra = std::nullopt);

 private:
  std::string battleId_;
  std::int32_t sequence_ = 0;
};

}  // namespace Tarv::Game
