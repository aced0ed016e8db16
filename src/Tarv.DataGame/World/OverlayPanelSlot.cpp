#include "Tarv.DataGame/World/OverlayPanelSlot.h"

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "engine/runtime/Errors.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::DataGame {
namespace {

Tarv::Core::SlotRef<Tarv::Core::IBattlePresentationSlot> Provider(std::string_view step) {
  auto provider = Tarv::Core::SceneReferenceRegistry::GetSlot4();
  if (!provider) {
    throw Engine::NullReferenceError(std::string(step) +
                                     ": no panel provider is registered (slot 4)");
  }
  return provider;
}

}  // namespace

void OverlayPanelSlot::Attach() {
  Engine::Ref<Engine::GameObject> panel = Provider("OverlayPanelSlot.Attach")->GetPanel(panelKey_);
  if (!panel) {
    throw Engine::NullReferenceError("OverlayPanelSlot.Attach: the panel provider has no panel '" +
                                     panelKey_.value_or("(none)") + "'");
  }
  panel->SetActive(true);
  Engine::Ref<Engine::RectTransform> rect = panel->GetComponent<Engine::RectTransform>();
  if (!rect) {
    throw Engine::NullReferenceError("OverlayPanelSlot.Attach: the panel '" + panel->Name() +
                                     "' has no RectTransform");
  }
  rect->SetAnchorMin(Engine::Vector2(0.0f, 0.0f));
  rect->SetAnchorMax(Engine::Vector2(1.0f, 1.0f));
  rect->SetAnchoredPosition(Engine::Vector2(0.0f, 0.0f));
  rect->SetSizeDelta(Engine::Vector2(0.0f, 0.0f));
  const Engine::Vector2 low = rect->OffsetMin();
  rect->SetOffsetMin(Engine::Vector2(-kSideOverhang, low.y));
  const Engine::Vector2 high = rect->OffsetMax();
  rect->SetOffsetMax(Engine::Vector2(kSideOverhang, high.y));
}

Engine::Ref<Engine::GameObject> OverlayPanelSlot::DefaultPanel() {
  return Provider("OverlayPanelSlot.DefaultPanel")->GetPanel(std::nullopt);
}

}  // namespace Tarv::DataGame

ENGINE_DEFINE_FIELDS(Tarv::DataGame::OverlayPanelSlot)
