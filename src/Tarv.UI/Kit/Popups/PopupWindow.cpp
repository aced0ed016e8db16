/*
 * Opens and closes a framed popup panel with a scale animation, and ties the close event to
 * whatever hosts the window. Show and Hide switch the root object and raise the open and close
 * events; the close button goes through Hide as well. Hosts react through the close event, either
 * by HostWindow's callback or by PopupScreen's OnClosed.
 */
#include "Tarv.UI/Kit/Popups/PopupWindow.h"

#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupChildren.h"
#include "engine/anim/Ease.h"
#include "engine/anim/TransformTweens.h"

namespace Tarv::UI {

void PopIn(const Engine::Ref<Engine::GameObject>& panel) {
  Engine::Ref<Engine::Transform> transform = panel->GetTransform();
  transform->SetLocalScale({kPopInStartScale, kPopInStartScale, kPopInStartScale});
  Engine::TransformTweens::LocalScaleTo(transform, {1.0f, 1.0f, 1.0f}, kPopInSeconds)
      .SetEase(Engine::Ease::OutBack)
      .SetUnscaledTime(true);
}

void PopupWindow::Awake() {
  if (!panel_) PopupChildren::ThrowMissing(*this, PopupNames::kWindowPanel, "panel");
  if (!closeButton_) {
    closeButton_ = PopupChildren::Require<Engine::Button>(*this, PopupNames::kWindowCloseButton);
  }
  closeButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &PopupWindow::OnCloseButton));
}

Engine::Ref<Engine::GameObject> PopupWindow::GetRoot() const {
  if (rootOverride_) return rootOverride_;
  return GetGameObject();
}

void PopupWindow::Show() {
  GetRoot()->SetActive(true);
  panel_->GetTransform()->SetLocalScale({kPopInStartScale, kPopInStartScale, kPopInStartScale});
  // Open listeners run while the panel still has its start scale, before the tween is created.
  onOpen_.Invoke();
  Engine::TransformTweens::LocalScaleTo(panel_->GetTransform(), {1.0f, 1.0f, 1.0f}, kPopInSeconds)
      .SetEase(Engine::Ease::OutBack)
      .SetUnscaledTime(true);
}

void PopupWindow::Hide() {
  // The root is switched off before the close event, so listeners see it already inactive unless
  // keep-active is set.
  if (!keepActive_) GetRoot()->SetActive(false);
  onClose_.Invoke();
}

Engine::Ref<PopupWindow> PopupWindow::HostWindow(Engine::Behaviour& host) {
  Engine::Ref<PopupWindow> window = PopupChildren::Require<PopupWindow>(host, PopupNames::kWindow);
  window->SetKeepActive(true);
  Engine::Ref<Engine::GameObject> hostObject = host.GetGameObject();
  // Every call adds another callback. The reference is tested when the event fires, as the host
  // object may be gone by then.
  window->OnClose().Add([hostObject] {
    if (hostObject) hostObject->SetActive(false);
  });
  return window;
}

void PopupScreen::Awake() {
  popup_ = PopupChildren::Require<PopupWindow>(*this, PopupNames::kWindow);
  canvas_ = GetComponent<Engine::Canvas>();
}

// Needs popup_, so Awake must have run first.
void PopupScreen::HookPopupClose() {
  Engine::Ref<PopupScreen> self(this);
  popup_->OnClose().Add([self] {
    if (self) self->OnClosed();
  });
}

void PopupScreen::Close() { GetGameObject()->SetActive(false); }

void PopupScreen::SetSortingOrder(std::int32_t order) {
  // The canvas is optional; a screen without one ignores the order.
  if (canvas_) canvas_->SetSortingOrder(order);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::PopupWindow)
