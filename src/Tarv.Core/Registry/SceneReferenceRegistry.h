#pragma once
// Fourteen slots for scene-level services that other code looks up without depending on
// their subsystems; each slot is typed by an interface of SceneSlotInterfaces.h. Holders store
// themselves when they come up and, where they care, clear their slot on destroy only while
// it still holds them. After every scene unload all slots are validated (destroyed engine
// objects leave); slot 5 is also validated on every read. The other getters answer what is
// stored, and a destroyed holder reads as absent through the SlotRef.
// Owned by: static state of SlotRefs. Thread: main thread only.

#include "Tarv.Core/Registry/SceneSlotInterfaces.h"
#include "Tarv.Core/Registry/SlotRef.h"
#include "engine/scene/Scene.h"

namespace Tarv::Core {

class SceneReferenceRegistry {
 public:
  SceneReferenceRegistry() = delete;

#define TARV_SCENE_SLOT(n, Interface)     \
  static SlotRef<Interface> GetSlot##n(); \
  static void SetSlot##n(SlotRef<Interface> holder);

  TARV_SCENE_SLOT(0, IBattleControllerSlot)
  TARV_SCENE_SLOT(1, IStatusTableSlot)
  TARV_SCENE_SLOT(2, IUnitPopupPresenterSlot)
  TARV_SCENE_SLOT(3, IAnchorHandlerSlot)
  TARV_SCENE_SLOT(4, IBattlePresentationSlot)
  TARV_SCENE_SLOT(5, IAnimatedPanelSlot)  // validating getter
  TARV_SCENE_SLOT(6, IBattlePopupSlot)
  TARV_SCENE_SLOT(7, IShowHidePanelSlot)
  TARV_SCENE_SLOT(8, ILoadingOverlaySlot)
  TARV_SCENE_SLOT(9, IDialogSlot)
  TARV_SCENE_SLOT(10, IPrefabPreviewPanelSlot)
  TARV_SCENE_SLOT(11, IAnnouncementPanelSlot)
  TARV_SCENE_SLOT(12, IFeaturePanelSlot)
  TARV_SCENE_SLOT(13, ITransitionEffectSlot)
#undef TARV_SCENE_SLOT

  // Start-up set-up: subscribes the scene-unloaded handler (once, however often it runs).
  static void Init();
  // Start-up reset: unsubscribes it and empties every slot.
  static void Reset();
  // Handler of the scene manager's scene-unloaded event: validates every slot.
  static void OnSceneUnloaded(Engine::Scene scene);
};

}  // namespace Tarv::Core
