/*
 * Turns pointer events into a keyed click event and a hover look, and decides once, at Start,
 * whether the button is hidden.
 */
#include "Tarv.UI/Hub/KeyedMenuButton.h"

#include "Tarv.Config/ConfigValues.h"
#include "Tarv.Config/KeyTexts.h"
#include "engine/scene/Math/Vector3.h"

namespace Tarv::UI {
namespace {

// The hover scale widens a little more than it grows tall (the button's look).
constexpr Engine::Vector3 kHoverScale{1.05f, 1.06f, 1.06f};
constexpr Engine::Vector3 kRestScale{1.0f, 1.0f, 1.0f};

}  // namespace

void KeyedMenuButton::Start() {
  // A key given through SetKey after Start is not checked here.
  if (key_ == Config::KeyTexts::kMenuKeyWebLink && !Config::ConfigValues::ExternalLinksAllowed()) {
    FindHideRoot()->GetGameObject()->SetActive(false);
  }
}

Engine::Ref<Engine::Transform> KeyedMenuButton::FindHideRoot() const {
  Engine::Ref<Engine::Transform> current = GetTransform();
  while (true) {
    Engine::Ref<Engine::Transform> parent = current->Parent();
    // Example: a button alone in wrapper W, with W in a row of five, climbs to W and stops there,
    // because the row has more than one child. Hiding W leaves the other four in place.
    if (!parent || parent->ChildCount() != 1 || !parent->Parent()) return current;
    current = parent;
  }
}

void KeyedMenuButton::OnPointerClick(Engine::PointerEventData&) { onClicked_.Invoke(key_); }

void KeyedMenuButton::OnPointerEnter(Engine::PointerEventData&) {
  // hovered_ pairs enter with exit, so a repeated event of either kind changes nothing.
  if (hovered_) return;
  hovered_ = true;
  if (hoverObject_) hoverObject_->SetActive(true);
  GetTransform()->SetLocalScale(kHoverScale);
}

void KeyedMenuButton::OnPointerExit(Engine::PointerEventData&) {
  if (!hovered_) return;
  hovered_ = false;
  if (hoverObject_) hoverObject_->SetActive(false);
  GetTransform()->SetLocalScale(kRestScale);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::KeyedMenuButton)
