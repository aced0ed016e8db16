#include "Tarv.Game/Battle/BattleEventLog.h"

#include <exception>
#include <utility>

#include "Tarv.Dto/Endpoints/BattleEventRecord.h"
#include "Tarv.Http/Endpoints/BattleRulesApi.h"
#include "Tarv.Libs/RandomUtil.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Debug.h"

namespace Tarv::Game {

namespace {

// The report runs on by itself; a report that cannot be delivered must not stop the battle,
// so its failure ends here as a warning.
Engine::Task<void> PostUnobserved(Dto::BattleEventRecord record) {
  try {
    co_await Http::BattleRulesApi::Post1048(std::move(record));
  } catch (const std::exception& error) {
    Engine::Debug::LogWarningFormat("A battle event report was not delivered: {0}", error.what());
  }
}

}  // namespace

void BattleEventLog::Send(const std::string& kind, std::int64_t first, std::int64_t second,
                          std::optional<std::vector<Dto::BattleEventEntry>> entries,
                          std::optional<std::string> extra) {
  if (battleId_.empty()) return;
  ++sequence_;
  Dto::BattleEventRecord record;
  record.battleId = battleId_;
  record.eventId = Libs::RandomUtil::NewHexId();
  record.sequence = sequence_;
  record.kind = kind;
  record.text = std::move(extra);
  record.valueA = first;
  record.valueB = second;
  if (entries) record.entries = std::move(*entries);
  PostUnobserved(std::move(record)).Forget();
}

}  // namespace Tarv::Game
