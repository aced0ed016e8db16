/*
 * Keeps the graphic's alpha in step with isOn_: clicks and the public setters go through Set,
 * which stores the value, updates the graphic and then may raise the event, while enabling, field
 * changes and a new graphic only reapply the alpha through ShowGraphic and raise nothing.
 */
#include "engine/ui/Toggle.h"

#include <utility>

#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Toggle::SetGraphic(Ref<Engine::Graphic> graphic) {
  graphic_ = std::move(graphic);
  ShowGraphic();
}

void Toggle::Set(bool value, bool notify) {
  // An unchanged value ends here, so a handler that sets the same value again cannot loop.
  if (value == isOn_) return;
  isOn_ = value;
  ShowGraphic();
  if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  Engine::Graphic* graphic = graphic_.Get();
  if (graphic == nullptr) return;
  Ref<CanvasRenderer> renderer = graphic->CanvasRenderer();
  // A graphic not awake yet has no renderer; the one added here is the one it will use.
  if (!renderer) renderer = graphic->GetGameObject()->AddComponent<CanvasRenderer>();
  renderer->SetAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.Button() != InputButton::Left) return;
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowGraphic();
}

void Toggle::OnFieldsChanged() {
  Selectable::OnFieldsChanged();
  ShowGraphic();
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::Toggle)
