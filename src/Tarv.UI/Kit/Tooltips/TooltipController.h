#pragma once
// TooltipController: one per scene; owns the tooltip panel and offers static show and hide
// operations to everybody. Any battle state change (GameEventHub Event9) hides the tooltip.
// The static instance keeps pointing at a destroyed controller after a scene change until
// the next one wakes; a destroyed one counts as absent.
// Owned by: its GameObject; the static holds a Ref. Thread: main thread only.

#include <string_view>

#include "Tarv.UI/Kit/Tooltips/TooltipPanel.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI {

class TooltipController final : public Engine::Behaviour {
  ENGINE_COMPONENT(TooltipController, Engine::Behaviour)
  ENGINE_FIELDS(panel_, fallbackPrefab_)

 public:
  TooltipController() = default;

  // The anchor is accepted and not used: the tooltip follows the pointer.
  static void ShowTooltip(std::string_view title, std::string_view body,
                          const Engine::Ref<Engine::RectTransform>& anchor);
  static void Show(std::string_view title, std::string_view body,
                   const Engine::Ref<Engine::RectTransform>& anchor) {
    ShowTooltip(title, body, anchor);
  }
  static void HideTooltip();
  static void Hide() { HideTooltip(); }
  static Engine::Ref<TooltipController> Instance();

  const Engine::Ref<TooltipPanel>& Panel() const { return panel_; }
  void SetPanel(Engine::Ref<TooltipPanel> panel) { panel_ = std::move(panel); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Ref<TooltipPanel> panel_;
  Engine::Ref<Engine::GameObject> fallbackPrefab_;
  Engine::EventToken event9Token_;
};

// Shows two fixed texts as a tooltip while the pointer is over its object.
class TooltipTextSource final : public Engine::Behaviour,
                                public Engine::IPointerEnterHandler,
                                public Engine::IPointerExitHandler {
  ENGINE_COMPONENT(TooltipTextSource, Engine::Behaviour)
  ENGINE_FIELDS(title_, body_)

 public:
  TooltipTextSource() = default;

  void SetTexts(std::string title, std::string body) {
    title_ = std::move(title);
    body_ = std::move(body);
  }
  void OnPointerEnter(Engine::PointerEventData& eventData) override;
  void OnPointerExit(Engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;

 private:
  std::string title_;
  std::string body_;
  Engine::Ref<Engine::RectTransform> anchor_;
};

}  // namespace Tarv::UI
