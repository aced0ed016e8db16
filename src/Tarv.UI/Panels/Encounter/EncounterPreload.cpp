/*
 * Requests an encounter's start record and parks it with its id in a static slot, where it waits
 * for a reader.
 */
#include "Tarv.UI/Panels/Encounter/EncounterPreload.h"

#include <utility>

#include "Tarv.Http/Endpoints/MarkerPanelApiC.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::UI::Panels {

ENGINE_STATIC_RESET("Tarv::UI::Panels::EncounterBattleScene",
                    { EncounterBattleScene::Pending().reset(); })

std::optional<PendingEncounter>& EncounterBattleScene::Pending() {
  static std::optional<PendingEncounter> pending;
  return pending;
}

Engine::Task<void> EncounterBattleScene::PreloadEncounterAsync(
    std::string id, Engine::CancellationToken cancellation) {
  // Emptied first, so a failure below leaves nothing from an earlier choice.
  Pending().reset();
  Engine::Task<std::shared_ptr<Dto::MarkerPanelRecord1034>> request =
      Http::MarkerPanelApiC::Post1034(id);
  std::shared_ptr<Dto::MarkerPanelRecord1034> record = co_await std::move(request);
  // The request does not receive the token, so a cancellation made meanwhile takes effect here,
  // before the record is stored.
  cancellation.ThrowIfCancellationRequested();
  Pending() = PendingEncounter{std::move(id), std::move(record)};
}

}  // namespace Tarv::UI::Panels
