/*
 * Loading in these fake views only records its arguments and then waits on an optional gate, so a
 * test decides when a load ends.
 */
#include "tests/src/Tarv.Game/Board/Parts/PartsFakeViews.h"

#include "Tarv.Game/Board/UnitViewSpawner.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Game::Board::PartsTest {

Engine::Task<void> PartsUnitView::LoadAsync(const UnitViewRequest& request, std::int32_t option) {
  ++loads;
  unitId = request.unitId;
  loadedKind = request.kind;
  loadedOption = option;
  if (gate) co_await gate->GetTask();
  // Checked after the gate, so a failing load is still counted and recorded before it throws.
  if (failLoads) throw Engine::InvalidOperationError("test view: load failed");
}

Engine::Task<void> PartsSlotView::LoadAsync(std::shared_ptr<Managers::UnitProfile> profile) {
  ++loads;
  loadedProfile = std::move(profile);
  if (gate) co_await gate->GetTask();
}

}  // namespace Tarv::Game::Board::PartsTest
