/*
 * Gives the link popups a common skeleton: the base Awake finds the window and the button at the
 * path a subclass names, and Start connects the click to the virtual OnAction. Most subclasses
 * supply just that path and a destination. LinkPopup also saves its caption and shift position in
 * Awake, then derives its look from them and the link switch at each Show.
 */
#include "Tarv.UI/Kit/Popups/LinkPopups.h"

#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupChildren.h"
#include "Tarv.UI/Kit/UiKitTexts.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

void DefaultFocusOrOpen() { Core::ScreenNavigator::OpenFocusTargetScene(); }

// A function-local static is initialised on first use, so the flag can be read during static
// initialisation in any order.
bool& LinksFlag() {
  static bool enabled = true;
  return enabled;
}

}  // namespace

bool BuildConfig::LinksEnabled() { return LinksFlag(); }
void BuildConfig::SetLinksEnabled(bool value) { LinksFlag() = value; }

void LinkPopupBase::Awake() {
  window_ = PopupChildren::Require<PopupWindow>(*this, PopupNames::kWindow);
  actionButton_ = PopupChildren::Require<Engine::Button>(*this, ButtonPath());
}

void LinkPopupBase::Start() {
  // The handlers test this reference before each call, as the popup may be gone by the time an
  // event fires.
  Engine::Ref<LinkPopupBase> self(this);
  window_->OnClose().Add([self] {
    if (self) self->Close();
  });
  actionButton_->OnClick().AddListener(Engine::Delegate<>([self] {
    if (self) self->OnAction();
  }));
}

void LinkPopupBase::Show() {
  GetGameObject()->SetActive(true);
  window_->Show();
}

void LinkPopupBase::Close() { GetGameObject()->SetActive(false); }

std::string_view ExternalLinkPopup::ButtonPath() const { return PopupNames::kExternalLinkButton; }
void ExternalLinkPopup::OnAction() { Engine::Application::OpenURL(UiKitTexts::kExternalAddress); }

// Returns a mutable reference, so assigning to the result replaces the opener for all
// ScreenLinkPopups. With an empty function the button only hides the window.
std::function<void()>& ScreenLinkPopup::FocusOrOpen() {
  static std::function<void()> open = DefaultFocusOrOpen;
  return open;
}
std::string_view ScreenLinkPopup::ButtonPath() const { return PopupNames::kGoButton; }
void ScreenLinkPopup::OnAction() {
  window_->Hide();
  if (FocusOrOpen()) FocusOrOpen()();
}

std::string_view ContentLinkPopupA::ButtonPath() const { return PopupNames::kGoButton; }
void ContentLinkPopupA::OnAction() { Core::ScreenNavigator::OpenLinkOnlyScene1(); }
std::string_view ContentLinkPopupB::ButtonPath() const { return PopupNames::kGoButton; }
void ContentLinkPopupB::OnAction() { Core::ScreenNavigator::OpenLinkOnlyScene2(); }
std::string_view ContentLinkPopupC::ButtonPath() const { return PopupNames::kGoButton; }
void ContentLinkPopupC::OnAction() { Core::ScreenNavigator::OpenLinkOnlyScene2(); }

std::string_view LinkPopup::ButtonPath() const { return PopupNames::kLinkButton; }

void LinkPopup::Awake() {
  // The base must run first, because FindCaption reads the actionButton_ it sets.
  LinkPopupBase::Awake();
  caption_ = FindCaption();
  // Saved here because ApplyLinkState overwrites the text while links are off.
  if (caption_) savedCaption_ = caption_->GetText();
  if (Engine::Ref<Engine::Transform> shift = GetTransform()->Find(PopupNames::kShiftTarget)) {
    shiftedRect_ = shift.As<Engine::RectTransform>();
    if (shiftedRect_) savedPosition_ = shiftedRect_->AnchoredPosition();
  }
}

Engine::Ref<Engine::Text> LinkPopup::FindCaption() {
  Engine::Ref<Engine::Transform> container = GetTransform()->Find(PopupNames::kCaptionContainer);
  if (!container) return {};
  const Engine::Ref<Engine::Transform> button = actionButton_->GetTransform();
  for (const Engine::Ref<Engine::Text>& text :
       container->GetComponentsInChildren<Engine::Text>(true)) {
    // Texts under the action button are skipped, so a marker in the button's own label is not
    // taken for the caption.
    if (text->GetTransform()->IsChildOf(button)) continue;
    if (text->GetText().find(UiKitTexts::kCaptionMarker) != std::string::npos) return text;
  }
  Engine::Debug::LogWarning(UiKitTexts::kNoCaptionLog, this);
  return {};
}

void LinkPopup::ApplyLinkState() {
  const bool enabled = BuildConfig::LinksEnabled();
  actionButton_->GetGameObject()->SetActive(enabled);
  if (caption_) {
    caption_->SetText(enabled ? savedCaption_.value_or(std::string())
                              : std::string(UiKitTexts::kNoLinkCaption));
  }
  if (shiftedRect_) {
    // The offset is taken from the saved position, not the current one, so repeated shows do not
    // add up: a saved y of 100 gives 40 each time with links off.
    shiftedRect_->SetAnchoredPosition(
        enabled ? savedPosition_
                : Engine::Vector2(savedPosition_.x, savedPosition_.y - UiKitTexts::kNoLinkShift));
  }
}

void LinkPopup::Show() {
  // The switch is read at each show, so a change made while the popup is closed takes effect at
  // the next opening.
  ApplyLinkState();
  LinkPopupBase::Show();
}

void LinkPopup::OpenLink() {
  // The switch is tested here too, since OpenLink is public and can be called without the hidden
  // button.
  if (BuildConfig::LinksEnabled()) Engine::Application::OpenURL(UiKitTexts::kExternalAddress);
}

}  // namespace Tarv::UI

// Puts both process-wide values back to their defaults, so a replaced opener or a switched-off
// flag does not outlive a reset.
ENGINE_STATIC_RESET("Tarv::UI::BuildConfig", {
  Tarv::UI::BuildConfig::SetLinksEnabled(true);
  Tarv::UI::ScreenLinkPopup::FocusOrOpen() = Tarv::UI::DefaultFocusOrOpen;
})
