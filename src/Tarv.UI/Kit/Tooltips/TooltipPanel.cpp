/*
 * Fills, places and shows the tooltip visual. Callers set the texts first and then call Show; from
 * then on Update moves the panel with the pointer until Hide deactivates its object. Long texts
 * additionally switch on a layout behaviour.
 */
#include "Tarv.UI/Kit/Tooltips/TooltipPanel.h"

#include <cstddef>

#include "engine/runtime/Utf8.h"
#include "engine/scene/Input.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Tarv::UI {

void TooltipPanel::Awake() { GetGameObject()->SetActive(false); }

void TooltipPanel::Update() { FollowPointer(); }

void TooltipPanel::SetTexts(std::string_view title, std::string_view body) {
  if (title.empty()) {
    // The whole title object is deactivated, not just emptied; the next non-empty title activates
    // it again.
    titleText_->GetGameObject()->SetActive(false);
  } else {
    titleText_->GetGameObject()->SetActive(true);
    titleText_->SetText(std::string(title));
  }
  bodyText_->SetText(std::string(body));
  // A negative threshold is clamped because the cast would turn it into a huge number; the next
  // line then treats any text as long. With 40, a text of 40 units is short and one of 41 is long.
  const auto threshold = static_cast<std::size_t>(lengthThreshold_ < 0 ? 0 : lengthThreshold_);
  const bool longText = lengthThreshold_ < 0 || Engine::Utf8::Utf16Length(title) > threshold ||
                        Engine::Utf8::Utf16Length(body) > threshold;
  if (longTextLayout_) longTextLayout_->SetEnabled(longText);
  // The panel's vertical layout re-flows a long text at once; otherwise it would size the
  // panel only at the next canvas update, after the panel was placed for this frame.
  if (longText && longTextLayout_.As<Engine::VerticalLayoutGroup>()) {
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(
        GetTransform().As<Engine::RectTransform>());
  }
}

void TooltipPanel::Show() {
  // Update does not run while the object is inactive, so the position is refreshed first;
  // otherwise the panel could appear where it was last hidden.
  FollowPointer();
  GetGameObject()->SetActive(true);
}

void TooltipPanel::Hide() { GetGameObject()->SetActive(false); }

void TooltipPanel::FollowPointer() {
  if (!referenceObject_) return;
  Engine::Ref<Engine::RectTransform> rect = referenceObject_->GetComponent<Engine::RectTransform>();
  if (!rect) return;
  const Engine::Vector3 mouse = Engine::Input::MousePosition();
  const std::optional<Engine::Vector2> local =
      Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
          *rect, Engine::Vector2(mouse.x, mouse.y), camera_);
  // With no point on the rectangle's plane the panel keeps its last position.
  if (!local) return;
  // The point is in the reference rectangle's space but is set relative to the panel's parent, so
  // the two spaces must coincide for the panel to sit at the pointer.
  GetTransform()->SetLocalPosition(Engine::Vector3(local->x, local->y, 0.0f));
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::TooltipPanel)
