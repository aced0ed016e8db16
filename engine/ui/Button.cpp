#include "engine/ui/Button.h"

namespace Engine {

void Button::Press() {
  if (!IsActiveAndEnabled() || !interactable_) return;
  onClick_.Invoke();
}

}  // namespace Engine
