#include "Tarv.UI/Hub/HubStandins.h"

#include "Tarv.Core/Content/LoadingOverlay.h"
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

Engine::Task<void> RecordListScreen::OpenAsync() {
  if (loading_) co_return;
  loading_ = true;
  Engine::Ref<RecordListScreen> self(this);
  Open();
  co_await Engine::NextFrame();
  if (!self) co_return;
  loading_ = false;
  if (auto overlay = Core::LoadingOverlay::Instance()) overlay->Hide();
}

}  // namespace Tarv::UI
