/*
 * Routes static show and hide calls to the controller that woke last, which passes them on to its
 * panel. A TooltipTextSource feeds it from pointer enter and exit, and Event9 hides the tooltip
 * while the controller is enabled.
 */
#include "Tarv.UI/Kit/Tooltips/TooltipController.h"

#include <string>

#include "Tarv.Core/Hubs/GameEventHub.h"
#include "Tarv.UI/Kit/Tooltips/TooltipTexts.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Object.h"

namespace Tarv::UI {
namespace {

// A function-local static is built at first use, so it does not depend on the initialisation order
// of other source files.
Engine::Ref<TooltipController>& StaticInstance() {
  static Engine::Ref<TooltipController> instance;
  return instance;
}

}  // namespace

ENGINE_STATIC_RESET("Tarv.UI.TooltipController", { StaticInstance().Reset(); })

Engine::Ref<TooltipController> TooltipController::Instance() { return StaticInstance(); }

void TooltipController::ShowTooltip(std::string_view title, std::string_view body,
                                    const Engine::Ref<Engine::RectTransform>&) {
  Engine::Ref<TooltipController> controller = StaticInstance();
  if (!controller) {
    Engine::Debug::LogWarning(std::string(TooltipTexts::kNoController));
    return;
  }
  if (!controller->panel_) {
    Engine::Debug::LogWarning(std::string(TooltipTexts::kNoPanel));
    return;
  }
  // Texts go in before Show, so the panel does not appear with the previous tooltip's content.
  controller->panel_->SetTexts(title, body);
  controller->panel_->Show();
}

void TooltipController::HideTooltip() {
  Engine::Ref<TooltipController> controller = StaticInstance();
  // Silent, unlike ShowTooltip: hide requests also come from events that fire with no tooltip set
  // up.
  if (!controller || !controller->panel_) return;
  controller->panel_->Hide();
}

void TooltipController::Awake() {
  // A later controller simply replaces the earlier one as the target of the static calls.
  StaticInstance() = Engine::Ref<TooltipController>(this);
  if (!panel_) Engine::Debug::LogError(std::string(TooltipTexts::kPanelNotAssigned), this);
  // The fallback is created only if no object with the tooltip root's name is found, which avoids
  // a second one.
  if (!Engine::GameObject::Find(TooltipTexts::kTooltipRootName) && fallbackPrefab_) {
    Engine::Object::Instantiate(fallbackPrefab_);
  }
}

void TooltipController::OnEnable() {
  // The token lets OnDisable remove exactly this handler; without that, each disable and enable
  // would add one more.
  event9Token_ = Core::GameEventHub::Event9().Add([] { HideTooltip(); });
}

void TooltipController::OnDisable() {
  Core::GameEventHub::Event9().Remove(event9Token_);
  event9Token_ = {};
}

void TooltipTextSource::Awake() { anchor_ = GetComponent<Engine::RectTransform>(); }

void TooltipTextSource::OnPointerEnter(Engine::PointerEventData&) {
  TooltipController::ShowTooltip(title_, body_, anchor_);
}

void TooltipTextSource::OnPointerExit(Engine::PointerEventData&) { TooltipController::Hide(); }

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::TooltipController)
ENGINE_DEFINE_FIELDS(Tarv::UI::TooltipTextSource)
