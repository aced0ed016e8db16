#pragma once
// Starts the shop scene once the navigator has loaded it: when the scene loader is running
// the transition into this scene it reports the progress, the failure or, two frames after a
// successful start, the scene's readiness; then it loads the catalogue, starts the shop
// screen and hides the loading overlay. It also wires the scene's back button.
// Owned by: its GameObject (placed in the shop scene). Thread: main thread.

#include <cstdint>

#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

class ShopSceneEntry final : public Engine::Behaviour {
  ENGINE_COMPONENT(ShopSceneEntry, Engine::Behaviour)
  ENGINE_FIELDS(backButton_)
  ENGINE_INVOKABLE(Reload)

 public:
  ShopSceneEntry() = default;

  void Reload();
  static void GoBack();

  bool IsCurrentRequest() const { return isCurrentRequest_; }
  bool ReadySignalled() const { return readySignalled_; }
  void SetBackButton(Engine::Ref<Engine::Button> button) { backButton_ = std::move(button); }

 protected:
  void Start() override;

 private:
  static Engine::Task<void> LoadAsync(Engine::Ref<ShopSceneEntry> self);
  void ReportProgress(bool done);
  void MarkReady();
  Engine::Coroutine ReadyRoutine();

  Engine::Ref<Engine::Button> backButton_;
  bool isCurrentRequest_ = false;
  bool readySignalled_ = false;
  std::int32_t requestId_ = 0;
};

}  // namespace Tarv::UI
