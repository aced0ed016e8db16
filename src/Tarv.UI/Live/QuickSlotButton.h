#pragma once
// QuickSlotButton: the battle HUD's button that opens and closes the quick slot panel. It
// keeps itself inside the usable screen area (placed again only when the safe area, the
// root canvas size or its scale changed), and can be drawn just below another canvas until
// it becomes available, then above it.
// Owned by: its GameObject. Thread: main thread only.

#include <array>
#include <cstdint>

#include "Tarv.UI/Live/QuickSlotPanel.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math/Rect.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI {

class QuickSlotButton final : public Engine::Behaviour {
  ENGINE_COMPONENT(QuickSlotButton, Engine::Behaviour)
  ENGINE_FIELDS(button_, panel_, edgeMargin_)
  ENGINE_INVOKABLE(OnClick)

 public:
  QuickSlotButton() = default;

  void SetAvailable(bool available);
  void PlaceBelow(const Engine::Ref<Engine::Canvas>& other);
  Engine::Task<void> Preload();
  void OnClick();
  // One placement pass (run every frame).
  void UpdatePlacement();

  void SetButton(Engine::Ref<Engine::Button> value) { button_ = std::move(value); }
  void SetPanel(Engine::Ref<QuickSlotPanel> value) { panel_ = std::move(value); }
  const Engine::Ref<QuickSlotPanel>& Panel() const { return panel_; }
  bool Available() const { return available_; }
  float EdgeMargin() const { return edgeMargin_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  Engine::Ref<Engine::Button> button_;
  Engine::Ref<QuickSlotPanel> panel_;
  float edgeMargin_ = 16.0f;
  Engine::Ref<Engine::RectTransform> buttonRect_;
  Engine::Ref<Engine::Canvas> ownCanvas_;
  Engine::Vector2 homePosition_;
  Engine::Rect storedArea_;
  Engine::Vector2 storedRootSize_;
  float storedScale_ = 0.0f;
  bool stored_ = false;
  bool available_ = false;
  std::int32_t savedSortingLayer_ = 0;
  std::int32_t savedSortingOrder_ = 0;
  bool savedOverride_ = false;
  std::array<Engine::Vector3, 4> cornerBuffer_;
};

}  // namespace Tarv::UI
