#pragma once
// The hub launcher's way into a stage that is not a battle, as the series entry panel goes
// there: the button enters its series (mode A or B, the first course), fills the pending
// context from the answer (battle id, the stage's content key, the scene text) and opens the
// stage's scene with the overlay up. The callers that will open these stages from their own
// screens are not built yet; until then the launcher carries the puzzles the memory game
// plays when the enter's answer brings no scene text of its own.
// Owned by: its GameObject (a launcher button). Thread: main thread.

#include <string>

#include "engine/scene/Behaviour.h"

namespace Tarv::UI::Panels {

class StageLaunchLink final : public Engine::Behaviour {
  ENGINE_COMPONENT(StageLaunchLink, Engine::Behaviour)
  ENGINE_FIELDS(mode_, entry_, contentKey_, sceneText_)
  ENGINE_INVOKABLE(Open)

 public:
  StageLaunchLink() = default;

  void Open();

 private:
  // "a" or "b": which series' enter runs; empty: none (the series' enter is closed, as the
  // demo account's cleared series B is), the context gets no battle id.
  std::string mode_;
  // The navigator entry of the stage's scene, and the content key that names it.
  std::string entry_;
  std::string contentKey_;
  std::string sceneText_;
};

}  // namespace Tarv::UI::Panels
