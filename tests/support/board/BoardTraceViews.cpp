/*
 * Ties a trace view to one unit: LoadAsync keeps the requested id, kind and option and completes
 * at once, and ApplyResult throws on a result that carries another unit's id.
 */
#include "tests/support/board/BoardTraceViews.h"

#include "engine/runtime/Errors.h"

namespace Orlith::Testing::Board {

void TraceUnitView::ApplyResult(const Tarv::Game::Board::BoardResult& result) {
  if (result.unitId != unitId_)
    throw Engine::ArgumentError("TraceUnitView: a result of " + result.unitId + " for " + unitId_);
}

Engine::Task<void> TraceUnitView::LoadAsync(const Tarv::Game::Board::UnitViewRequest& request,
                                            std::int32_t option) {
  unitId_ = request.unitId;
  kind_ = request.kind;
  option_ = option;
  return Engine::CompletedTask();
}

}  // namespace Orlith::Testing::Board
