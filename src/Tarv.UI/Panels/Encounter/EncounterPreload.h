#pragma once
// What the encounter selection's start prepares before the encounter battle scene opens: the
// backend's start record of the chosen encounter, kept as the pending encounter the scene
// takes when its id matches. The battle scene's own preparation of units and stage content
// belongs with that scene.
// Owned by: static state (the pending encounter, cleared by the static reset).
// Thread: main thread.

#include <memory>
#include <optional>
#include <string>

#include "Tarv.Dto/Endpoints/MarkerPanelRecord1034.h"
#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Task.h"

namespace Tarv::UI::Panels {

struct PendingEncounter {
  std::string id;
  std::shared_ptr<Dto::MarkerPanelRecord1034> record;
};

class EncounterBattleScene {
 public:
  EncounterBattleScene() = delete;

  // Clears the pending encounter, asks for the encounter's start record and keeps it; a
  // failure or a cancellation ends the task with it and leaves nothing pending.
  static Engine::Task<void> PreloadEncounterAsync(std::string id,
                                                  Engine::CancellationToken cancellation);
  static std::optional<PendingEncounter>& Pending();
};

}  // namespace Tarv::UI::Panels
