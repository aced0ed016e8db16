#include "Tarv.Core/Registry/SceneReferenceRegistry.h"

#include <tuple>
#include <utility>

#include "Tarv.Core/Registry/ObjectExtensions.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/StartupHooks.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/SceneManager.h"

namespace Tarv::Core {
namespace {

using Slots = std::tuple<
    SlotRef<IBattleControllerSlot>, SlotRef<IStatusTableSlot>, SlotRef<IUnitPopupPresenterSlot>,
    SlotRef<IAnchorHandlerSlot>, SlotRef<IBattlePresentationSlot>, SlotRef<IAnimatedPanelSlot>,
    SlotRef<IBattlePopupSlot>, SlotRef<IShowHidePanelSlot>, SlotRef<ILoadingOverlaySlot>,
    SlotRef<IDialogSlot>, SlotRef<IPrefabPreviewPanelSlot>, SlotRef<IAnnouncementPanelSlot>,
    SlotRef<IFeaturePanelSlot>, SlotRef<ITransitionEffectSlot>>;

Slots& Storage() {
  static Slots slots;
  return slots;
}

Engine::Delegate<Engine::Scene> UnloadHandler() {
  return Engine::Delegate<Engine::Scene>(&SceneReferenceRegistry::OnSceneUnloaded);
}

}  // namespace

#define TARV_SCENE_SLOT_PLAIN(n, Interface)                                                  \
  SlotRef<Interface> SceneReferenceRegistry::GetSlot##n() { return std::get<n>(Storage()); } \
  void SceneReferenceRegistry::SetSlot##n(SlotRef<Interface> holder) {                       \
    std::get<n>(Storage()) = std::move(holder);                                              \
  }

TARV_SCENE_SLOT_PLAIN(0, IBattleControllerSlot)
TARV_SCENE_SLOT_PLAIN(1, IStatusTableSlot)
TARV_SCENE_SLOT_PLAIN(2, IUnitPopupPresenterSlot)
TARV_SCENE_SLOT_PLAIN(3, IAnchorHandlerSlot)
TARV_SCENE_SLOT_PLAIN(4, IBattlePresentationSlot)
TARV_SCENE_SLOT_PLAIN(6, IBattlePopupSlot)
TARV_SCENE_SLOT_PLAIN(7, IShowHidePanelSlot)
TARV_SCENE_SLOT_PLAIN(8, ILoadingOverlaySlot)
TARV_SCENE_SLOT_PLAIN(9, IDialogSlot)
TARV_SCENE_SLOT_PLAIN(10, IPrefabPreviewPanelSlot)
TARV_SCENE_SLOT_PLAIN(11, IAnnouncementPanelSlot)
TARV_SCENE_SLOT_PLAIN(12, IFeaturePanelSlot)
TARV_SCENE_SLOT_PLAIN(13, ITransitionEffectSlot)
#undef TARV_SCENE_SLOT_PLAIN

SlotRef<IAnimatedPanelSlot> SceneReferenceRegistry::GetSlot5() {
  auto& slot = std::get<5>(Storage());
  slot = ObjectExtensions::NullIfDestroyed(slot);
  return slot;
}

void SceneReferenceRegistry::SetSlot5(SlotRef<IAnimatedPanelSlot> holder) {
  std::get<5>(Storage()) = std::move(holder);
}

void SceneReferenceRegistry::Init() {
  auto& unloaded = Engine::SceneManager::SceneUnloaded();
  unloaded.Remove(UnloadHandler());
  unloaded.Add(UnloadHandler());
}

void SceneReferenceRegistry::Reset() {
  Engine::SceneManager::SceneUnloaded().Remove(UnloadHandler());
  Storage() = Slots();
}

void SceneReferenceRegistry::OnSceneUnloaded(Engine::Scene) {
  GetSlot5();
  std::apply([](auto&... slot) { ((slot = ObjectExtensions::NullIfDestroyed(slot)), ...); },
             Storage());
}

}  // namespace Tarv::Core

ENGINE_STARTUP_HOOK(Engine::StartupPhase::SubsystemRegistration,
                    &Tarv::Core::SceneReferenceRegistry::Reset)
ENGINE_STARTUP_HOOK(Engine::StartupPhase::BeforeSceneLoad,
                    &Tarv::Core::SceneReferenceRegistry::Init)
ENGINE_STATIC_RESET("Tarv::Core::SceneReferenceRegistry",
                    { Tarv::Core::SceneReferenceRegistry::Reset(); })
