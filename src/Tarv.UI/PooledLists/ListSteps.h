#pragma once
// Small steps the list cells, views and buttons share: optional texts and objects are
// skipped when a prefab leaves them unset.
// Owned by: stateless. Thread: main thread.

#include <string>
#include <string_view>

#include "Tarv.UI/Popups/OverlayPopups.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::ListSteps {

inline void SetTextOf(const Engine::Ref<Engine::Text>& text, std::string_view value) {
  if (text) text->SetText(std::string(value));
}

inline void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// The list screens sit on canvases of their own over the hub, above the order a kit popup
// takes on its sorting layer: a popup one of them opens is drawn one above the opener's canvas,
// so the player sees (and can press) it.
inline void DrawAboveOpener(OverlayPopupBase& popup, const Engine::Ref<Engine::Transform>& opener) {
  if (!opener) return;
  const Engine::Ref<Engine::Canvas> theirs = opener->GetComponentInParent<Engine::Canvas>(true);
  popup.EnsureCanvas();
  const Engine::Ref<Engine::Canvas>& ours = popup.OwnCanvas();
  if (!theirs || !ours || ours->SortingOrder() > theirs->SortingOrder()) return;
  ours->SetOverrideSorting(true);
  ours->SetSortingOrder(theirs->SortingOrder() + 1);
}

}  // namespace Tarv::UI::ListSteps
