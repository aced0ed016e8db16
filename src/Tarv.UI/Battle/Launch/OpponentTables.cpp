/*
 * Turns the opponents of a start answer into a table of definitions keyed by id. Team and
 * Encounter share one loop and differ only in the fill callback that copies an entry's stats.
 * Pending is separate from both: neither builder reads or writes it.
 */
#include "Tarv.UI/Battle/Launch/OpponentTables.h"

#include <functional>
#include <utility>

#include "engine/runtime/StaticReset.h"

namespace Tarv::UI::OpponentTables {
namespace {

using Fill = std::function<void(const Dto::OpponentStatEntry&, DataGame::EnemyDefinition&)>;

std::shared_ptr<Table> BuildOpponentTable(const Entries& entries,
                                          std::vector<std::string>* duplicates, const Fill& fill) {
  auto table = std::make_shared<Table>();
  // An absent list gives an empty table, not a null one.
  if (!entries) return table;
  for (const Dto::OpponentStatEntry& entry : *entries) {
    if (!entry.id || entry.id->empty()) continue;
    // Tested before a definition is built, so the ids a, b, a give a table of two and report a
    // once.
    if (table->contains(*entry.id)) {
      if (duplicates) duplicates->push_back(*entry.id);
      continue;
    }
    auto definition = std::make_shared<DataGame::EnemyDefinition>();
    definition->Key = *entry.id;
    fill(entry, *definition);
    table->emplace(*entry.id, std::move(definition));
  }
  return table;
}

}  // namespace

std::shared_ptr<Table> Team(const Entries& entries, std::vector<std::string>* duplicates) {
  return BuildOpponentTable(entries, duplicates, [](const auto& entry, auto& definition) {
    definition.FirstValue = entry.value1;
    definition.MaxHp = entry.value2;
    definition.FurtherA = entry.value3;
    definition.FurtherD = entry.value4;
    if (entry.speed) definition.Speed = *entry.speed;
  });
}

std::shared_ptr<Table> Encounter(const Entries& entries, std::vector<std::string>* duplicates) {
  return BuildOpponentTable(entries, duplicates, [](const auto& entry, auto& definition) {
    definition.MaxHp = entry.value3;
    definition.FurtherA = entry.value3;
    definition.FurtherD = entry.value4;
  });
}

std::shared_ptr<Table>& Pending() {
  // Returned by reference, so callers can both store a table and take it away.
  static std::shared_ptr<Table> pending;
  return pending;
}

}  // namespace Tarv::UI::OpponentTables

ENGINE_STATIC_RESET("Tarv::UI::OpponentTables::Pending",
                    { Tarv::UI::OpponentTables::Pending() = nullptr; })
