/*
 * Implements the refill confirmation and the static recorders behind the map screens. The
 * recorders are function-local statics, created on first use and emptied by the engine's static
 * reset.
 */
#include "Tarv.UI/Maps/MapStandins.h"

#include "engine/runtime/StaticReset.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI {

ENGINE_STATIC_RESET("MapStandins", {
  LinkErrorPresenter::Received().clear();
  MapCameraFocus::Current() = {};
})

void RefillConfirmPopup::Show(std::string text, std::function<void()> onConfirm) {
  text_ = std::move(text);
  onConfirm_ = std::move(onConfirm);
  GetGameObject()->SetActive(true);
}

void RefillConfirmPopup::Confirm() {
  GetGameObject()->SetActive(false);
  // The callback is taken out before it runs, so a second Confirm does nothing and a Show made
  // from inside it keeps its new callback.
  if (std::function<void()> confirm = std::exchange(onConfirm_, {})) confirm();
}

std::vector<LinkErrorPresenter::Shown>& LinkErrorPresenter::Received() {
  static std::vector<Shown> received;
  return received;
}

MapCameraFocus::Focus& MapCameraFocus::Current() {
  static Focus focus;
  return focus;
}

}  // namespace Tarv::UI
