/*
 * Places notice and info popups in front of their opener and handles their buttons. The base class
 * makes sure the popup has a canvas, then settles its layer and order from the opener, the parent
 * canvas or a named layer. Show in both popups fills in the texts, raises the popup and only then
 * starts the show animation. NoticePopup also holds one callback, which is dropped on every way of
 * closing and runs only from its confirm button.
 */
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"

#include "Tarv.UI/Kit/Popups/PopupSorting.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Debug.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Tarv::UI {
namespace {

constexpr std::string_view kShowLog = "NoticePopup: showing a notice";
constexpr std::string_view kTitleLog = "NoticePopup: title set";
constexpr std::string_view kButtonLog = "NoticePopup: button text set";

// Whatever layer and order the popup takes, it ends in front of its opener (or, with none, of
// what is showing), so the player sees and can press it.
void KeepInFront(const Engine::Ref<Engine::Canvas>& canvas,
                 const Engine::Ref<Engine::Transform>& opener) {
  if (!canvas) return;
  // A popup drawn inline in the canvas of its opener already lies over it by sibling order.
  if (!canvas->OverrideSorting() && !canvas->IsRootCanvas()) return;
  PopupSorting::KeepAboveOpener(*canvas, opener);
}

}  // namespace

OverlayPopupBase& OverlayPopupBase::SetReference(Engine::Ref<Engine::Transform> opener) {
  reference_ = std::move(opener);
  return *this;
}

void OverlayPopupBase::EnsureCanvas() {
  canvas_ = GetComponent<Engine::Canvas>();
  // Repeated calls add nothing new, since each component is created only when absent. The
  // raycaster accompanies the canvas so that the popup can take pointer input.
  if (!canvas_) canvas_ = GetGameObject()->AddComponent<Engine::Canvas>();
  if (!GetComponent<Engine::GraphicRaycaster>()) {
    GetGameObject()->AddComponent<Engine::GraphicRaycaster>();
  }
}

Engine::Ref<Engine::Canvas> OverlayPopupBase::GetParentCanvas() const {
  // The search starts at the parent, so the popup's own canvas is not returned. A popup without a
  // parent yields an empty Ref.
  Engine::Ref<Engine::Transform> parent = GetTransform()->Parent();
  if (!parent) return {};
  return parent->GetComponentInParent<Engine::Canvas>(true);
}

void OverlayPopupBase::RaiseAbove(const Engine::Ref<Engine::Canvas>& parent) {
  if (!parent || !canvas_) return;
  // The override lets a nested canvas sort on its own. Under a parent at order 4, the popup gets
  // the same layer and order 5.
  canvas_->SetOverrideSorting(true);
  canvas_->SetSortingLayerName(parent->SortingLayerName());
  canvas_->SetSortingOrder(parent->SortingOrder() + 1);
}

void OverlayPopupBase::RaiseAboveReference() {
  EnsureCanvas();
  if (!reference_) {
    // Without an opener the parent canvas gives the starting order, and KeepInFront then compares
    // it with what is showing.
    RaiseAbove(GetParentCanvas());
    KeepInFront(canvas_, reference_);
    return;
  }
  Engine::Ref<Engine::Canvas> theirs = reference_->GetComponentInParent<Engine::Canvas>(true);
  Engine::Ref<Engine::Canvas> ours = GetComponentInParent<Engine::Canvas>(true);
  if (theirs && ours && theirs.Get() == ours.Get()) {
    GetTransform()->SetAsLastSibling();
    return;
  }
  KeepInFront(canvas_, reference_);
}

OverlayPopupBase& OverlayPopupBase::RaiseAboveParentCanvas() {
  EnsureCanvas();
  RaiseAbove(GetParentCanvas());
  return *this;
}

OverlayPopupBase& OverlayPopupBase::UseLayer(std::string_view layer) {
  EnsureCanvas();
  canvas_->SetOverrideSorting(true);
  // The order restarts at 1 only on a change of layer. A popup already in this layer at order 7
  // keeps 7, so an earlier raise is not undone.
  if (canvas_->SortingLayerName() != layer) {
    canvas_->SetSortingLayerName(std::string(layer));
    canvas_->SetSortingOrder(1);
  }
  KeepInFront(canvas_, reference_);
  return *this;
}

OverlayPopupBase& OverlayPopupBase::UseSortingLayerA() { return UseLayer(kSortingLayerA); }
OverlayPopupBase& OverlayPopupBase::UseSortingLayerB() { return UseLayer(kSortingLayerB); }

void NoticePopup::OnEnable() {
  Engine::Ref<NoticePopup> self(this);
  // Any hide that raises OnClose drops the callback, so it cannot carry over to a later notice.
  // OnDisable removes this subscription, which keeps repeated enabling from piling up handlers.
  hideRequest_ = showHide_->OnClose.Add([self] {
    if (self) self->callback_ = nullptr;
  });
  confirmButton_->OnClick().RemoveAllListeners();
  confirmButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &NoticePopup::OnConfirm));
}

void NoticePopup::OnDisable() {
  if (showHide_) showHide_->OnClose.Remove(hideRequest_);
  hideRequest_ = {};
}

// Restores the default title and button text on every Show, so SetTitle and SetButtonText take
// effect only when called after it.
void NoticePopup::ResetTexts() {
  Engine::Debug::Log(kShowLog, this);
  title_->SetText(std::string(kDefaultTitle));
  buttonLabel_->SetText(std::string(kDefaultButton));
}

void NoticePopup::Show(std::string message) {
  callback_ = nullptr;
  ResetTexts();
  message_->SetText(std::move(message));
  RaiseAboveReference();
  showHide_->Show();
}

NoticePopup& NoticePopup::ShowWithCallback(std::string message, std::function<void()> onConfirm) {
  Show(std::move(message));
  // Stored after Show, which clears callback_ at its start; the other order would lose it.
  callback_ = std::move(onConfirm);
  UseSortingLayerA();
  return *this;
}

NoticePopup& NoticePopup::SetTitle(std::string text) {
  Engine::Debug::Log(kTitleLog, this);
  title_->SetText(std::move(text));
  return *this;
}

NoticePopup& NoticePopup::SetButtonText(std::string text) {
  Engine::Debug::Log(kButtonLog, this);
  buttonLabel_->SetText(std::move(text));
  return *this;
}

void NoticePopup::Close() {
  callback_ = nullptr;
  showHide_->Hide();
}

void NoticePopup::OnConfirm() {
  // Taken first: confirming twice runs it once.
  std::function<void()> callback = std::move(callback_);
  // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
  callback_ = nullptr;
  if (!callback) {
    showHide_->Hide();
    return;
  }
  // Hides the popup when the scope ends, whether the callback returns or throws. It has its own
  // Ref, so it does not read the popup's field after the callback. An exception from Hide is
  // caught because one escaping a destructor would end the program.
  struct HideAfter {
    Engine::Ref<AnimatedShowHide> showHide;
    ~HideAfter() {
      try {
        if (showHide) showHide->Hide();
      } catch (...) {
        Engine::Debug::LogException(std::current_exception());
      }
    }
  } hide{showHide_};
  callback();
}

void InfoPopup::Awake() {
  OverlayPopupBase::Awake();
  closeButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &InfoPopup::Close));
}

void InfoPopup::Show(std::string title, std::string message) {
  title_->SetText(std::move(title));
  message_->SetText(std::move(message));
  RaiseAboveReference();
  showHide_->Show();
}

void InfoPopup::ShowFor(Engine::Ref<Engine::Transform> opener, std::string title,
                        std::string message) {
  // Set first, as both the layer change and the raise inside Show position the popup against this
  // opener.
  SetReference(std::move(opener));
  UseSortingLayerB();
  Show(std::move(title), std::move(message));
}

void InfoPopup::Close() { showHide_->Hide(); }

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::OverlayPopupBase)
ENGINE_DEFINE_FIELDS(Tarv::UI::NoticePopup)
ENGINE_DEFINE_FIELDS(Tarv::UI::InfoPopup)
