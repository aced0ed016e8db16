/*
 * Keeps a single key and record in a function-local static, which is what lets the pair outlive
 * the scene that set it.
 */
#include "Tarv.UI/Panels/Catalogue/CatalogueBattleHandoff.h"

#include <utility>

#include "engine/runtime/StaticReset.h"

namespace Tarv::UI::Panels {
namespace {

struct PendingBattle {
  std::string key;
  CatalogueBattleHandoff::Record record;
};

PendingBattle& Pending() {
  static PendingBattle pending;
  return pending;
}

}  // namespace

ENGINE_STATIC_RESET("Tarv::UI::Panels::CatalogueBattleHandoff", { Pending() = PendingBattle(); })

void CatalogueBattleHandoff::SetPending(std::string key, Record record) {
  // Replaces key and record together, so an earlier pair that was not taken is dropped.
  Pending() = PendingBattle{std::move(key), std::move(record)};
}

CatalogueBattleHandoff::Record CatalogueBattleHandoff::TakePending(const std::string& key) {
  PendingBattle& pending = Pending();
  if (pending.key != key) return nullptr;
  // Moved out before the reset below, which would otherwise release the record.
  Record record = std::move(pending.record);
  pending = PendingBattle();
  return record;
}

}  // namespace Tarv::UI::Panels
