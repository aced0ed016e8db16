#pragma once
// OverflowStackLayout: a vertical stack of panels (the container's children) that may be taller
// than its room. While every active child fits, all show; otherwise a previous and a next button
// appear and only a window of consecutive children that fits between them shows, starting at
// startIndex and wrapping past the end. Children outside the window stay in the hierarchy, taken
// out of the layout and made invisible and inert by their OverflowStackItem (added when
// missing), which also tells the layout when its child is switched on or off. Every pass starts
// from the saved offsets and the registration order, so nothing accumulates; a pass allocates
// nothing once the items have their components.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Tarv::UI {

class OverflowStackLayout;

class OverflowStackItem final : public Engine::Behaviour {
  ENGINE_COMPONENT(OverflowStackItem, Engine::Behaviour)

 public:
  OverflowStackItem() = default;

  float Height();
  bool HasOwner() const { return static_cast<bool>(owner_); }
  const Engine::Ref<OverflowStackLayout>& Owner() const { return owner_; }
  void SetOwner(Engine::Ref<OverflowStackLayout> owner) { owner_ = std::move(owner); }
  // Out of the layout, transparent and inert when hidden; back in, opaque and live when not.
  void SetHidden(bool hidden);
  bool Hidden() const { return hidden_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Ref<OverflowStackLayout> owner_;
  Engine::Ref<Engine::RectTransform> rect_;
  Engine::Ref<Engine::LayoutElement> layoutElement_;
  Engine::Ref<Engine::CanvasGroup> canvasGroup_;
  bool hidden_ = false;
};

class OverflowStackLayout final : public Engine::Behaviour {
  ENGINE_COMPONENT(OverflowStackLayout, Engine::Behaviour)
  ENGINE_FIELDS(container_, previousButton_, nextButton_, buttonMargin_)
  ENGINE_INVOKABLE(ShowPrevious, ShowNext, MarkDirty)

 public:
  static constexpr std::size_t kInitialCapacity = 32;

  OverflowStackLayout();

  void MarkDirty() { dirty_ = true; }
  bool Dirty() const { return dirty_; }
  void ShowPrevious() { Shift(-1); }
  void ShowNext() { Shift(1); }
  void Shift(std::int32_t delta);
  void Relayout();
  void CollectItems();
  // The number of consecutive active items from start (wrapping) that fit into height; the
  // first always counts.
  std::int32_t CountFitting(std::int32_t start, float height) const;
  void ApplyButtonClearance();
  void ShowWindow(std::int32_t count);
  void ShowAll();
  void RestoreSiblingOrder();
  void RestoreOffsets();
  static void SetActiveIfChanged(const Engine::Ref<Engine::Component>& component, bool active);

  std::int32_t StartIndex() const { return startIndex_; }
  const std::vector<Engine::Ref<OverflowStackItem>>& AllItems() const { return allItems_; }
  const std::vector<Engine::Ref<OverflowStackItem>>& ActiveItems() const { return activeItems_; }
  void SetContainer(Engine::Ref<Engine::RectTransform> container) { container_ = std::move(container); }
  void SetButtons(Engine::Ref<Engine::Button> previous, Engine::Ref<Engine::Button> next) {
    previousButton_ = std::move(previous);
    nextButton_ = std::move(next);
  }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Engine::Ref<Engine::RectTransform> container_;
  Engine::Ref<Engine::Button> previousButton_;
  Engine::Ref<Engine::Button> nextButton_;
  float buttonMargin_ = 12.0f;
  std::vector<Engine::Ref<OverflowStackItem>> allItems_;
  std::vector<Engine::Ref<OverflowStackItem>> activeItems_;
  Engine::Ref<Engine::VerticalLayoutGroup> layoutGroup_;
  Engine::Vector2 savedOffsetMin_;
  Engine::Vector2 savedOffsetMax_;
  bool offsetsSaved_ = false;
  std::int32_t startIndex_ = 0;
  bool dirty_ = false;
};

}  // namespace Tarv::UI
