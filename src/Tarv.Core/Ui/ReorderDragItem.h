#pragma once
// ReorderDragItem: lets the player reorder the children of a horizontal layout by dragging
// one of them sideways. While dragged the element floats under the root of its row (drawn
// above the row), a placeholder keeps its place and moves between the neighbours as the
// element passes them, and on release the element drops into the placeholder's place and
// Reordered runs (after every completed drag, whether or not the order changed).
// ReorderSiblingMarker: the marker every child of the row carries once a drag has started.
// Owned by: its GameObject; the placeholder belongs to the drag that made it.
// Thread: main thread only (the event system calls the drag handlers).

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::Core {

class ReorderSiblingMarker final : public Engine::Behaviour {
  ENGINE_COMPONENT(ReorderSiblingMarker, Engine::Behaviour)
};

class ReorderDragItem final : public Engine::Behaviour,
                              public Engine::IBeginDragHandler,
                              public Engine::IDragHandler,
                              public Engine::IEndDragHandler {
  ENGINE_COMPONENT(ReorderDragItem, Engine::Behaviour)
  ENGINE_FIELDS(placeholderPrefab_, draggable_)

 public:
  bool Draggable() const { return draggable_; }
  void SetDraggable(bool value) { draggable_ = value; }
  // When set, each drag's placeholder is an instance of it; else a plain rect the width of
  // the element (times 1.15) is made.
  Engine::Ref<Engine::GameObject> PlaceholderPrefab() const { return placeholderPrefab_; }
  void SetPlaceholderPrefab(Engine::Ref<Engine::GameObject> prefab) {
    placeholderPrefab_ = std::move(prefab);
  }
  // Runs once at the end of every drag.
  std::function<void()> Reordered;

  bool IsDragging() const { return dragging_; }
  // The current (or last) drag's placeholder; empty once it was destroyed.
  Engine::Ref<Engine::GameObject> Placeholder() const { return placeholder_; }
  // The markers of the row's children other than the placeholder, as of the last drag start.
  const std::vector<Engine::Ref<ReorderSiblingMarker>>& SiblingMarkers() const {
    return siblingMarkers_;
  }

  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;

 private:
  void MakePlaceholder();
  // Half the element's width in world units: the element's clamp to the row and the reach
  // within which it passes a neighbour.
  float WorldHalfWidth() const;
  void MovePlaceholderPastNeighbours();

  Engine::Ref<Engine::GameObject> placeholderPrefab_;
  bool draggable_ = true;

  std::vector<Engine::Ref<ReorderSiblingMarker>> siblingMarkers_;
  Engine::Ref<Engine::CanvasGroup> canvasGroup_;
  Engine::Ref<Engine::Transform> dragRoot_;
  bool dragging_ = false;
  std::int32_t startIndex_ = 0;
  Engine::Ref<Engine::RectTransform> startParent_;
  Engine::Ref<Engine::GameObject> placeholder_;
  Engine::Ref<Engine::LayoutElement> placeholderLayout_;
  Engine::Ref<Engine::RectTransform> rectTransform_;
};

}  // namespace Tarv::Core
