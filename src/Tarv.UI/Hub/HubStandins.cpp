#include "Tarv.UI/Hub/HubStandins.h"

#include "engine/scene/GameObject.h"

namespace Tarv::UI {

void HubStandinWindow::Awake() {
  if (closeButton_) closeButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &HubStandinWindow::Close));
}

void HubStandinWindow::Open() {
  ++openCount_;
  GetGameObject()->SetActive(true);
}

void HubStandinWindow::Close() {
  GetGameObject()->SetActive(false);
  if (CloseCallback) {
    // The callback may open the next popup, which may set a new callback here.
    std::function<void()> callback = std::move(CloseCallback);
    CloseCallback = nullptr;
    callback();
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::HubStandinWindow)
