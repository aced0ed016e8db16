#pragma once
// Small steps the list cells, views and buttons share: optional texts and objects are
// skipped when a prefab leaves them unset.
// Owned by: stateless. Thread: main thread.

#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::ListSteps {

inline void SetTextOf(const Engine::Ref<Engine::Text>& text, std::string_view value) {
  if (text) text->SetText(std::string(value));
}

inline void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace Tarv::UI::ListSteps
