#pragma once
// Starts the collection scene once the navigator has loaded it: loads the catalogue, then
// initialises the screen and hides the loading overlay; sets the presence texts and wires the
// back button (overlay, then Home). When the scene loader runs the transition into this scene
// it hears the progress and, two frames after a successful start, that the scene is ready.
// A start-up that fails is logged, shown through the error handler, and takes the player back
// to the hub with the overlay down instead of leaving them under it.
// Owned by: its GameObject (placed in the collection scene). Thread: main thread.

#include <cstdint>

#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

class CollectionSceneEntry final : public Engine::Behaviour {
  ENGINE_COMPONENT(CollectionSceneEntry, Engine::Behaviour)
  ENGINE_FIELDS(backButton_)

 public:
  CollectionSceneEntry() = default;

  static void OnBackClicked();
  bool ReadySignalled() const { return readySignalled_; }
  void SetBackButton(Engine::Ref<Engine::Button> button) { backButton_ = std::move(button); }

 protected:
  void Start() override;

 private:
  static Engine::Task<void> LoadSceneAsync(Engine::Ref<CollectionSceneEntry> self);
  void ReportProgress(bool done);
  Engine::Coroutine ReadyRoutine();

  Engine::Ref<Engine::Button> backButton_;
  bool isCurrentRequest_ = false;
  bool readySignalled_ = false;
  std::int32_t requestId_ = 0;
};

}  // namespace Tarv::UI
