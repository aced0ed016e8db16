/*
 * Attach takes a snapshot of the form's parts; later layout changes are not followed until it is
 * called again.
 */
#include "Tarv.UI/Registration/KeyboardAwarePanel.h"

#include <utility>

#include "engine/scene/GameObject.h"

namespace Tarv::UI {

void KeyboardAwarePanel::Attach(Engine::Ref<Engine::ScrollRect> scrollView,
                                std::vector<Engine::Ref<Engine::InputField>> inputs) {
  scrollView_ = std::move(scrollView);
  inputs_.clear();
  for (Engine::Ref<Engine::InputField>& input : inputs) {
    if (input) inputs_.push_back(std::move(input));
  }
  rect_ = GetGameObject()->GetComponent<Engine::RectTransform>();
  canvas_ = Engine::Canvas::FindCanvasOf(*GetGameObject());
  // Without a rect the rest position is zero, and the panel still counts as attached.
  restPosition_ = rect_ ? rect_->AnchoredPosition() : Engine::Vector2{};
  attached_ = true;
}

}  // namespace Tarv::UI
