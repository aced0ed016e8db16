#pragma once
// The interfaces that type the fourteen slots of SceneReferenceRegistry. Each holder's
// subsystem implements its slot's interface and adds there the operations its readers call;
// the core knows none of those types.
// Owned by: interfaces only. Thread: main thread.

#include <memory>
#include <string>

namespace Tarv::Core {

class StatusEntry;

#define TARV_SCENE_SLOT_INTERFACE(Name) \
  class Name {                          \
   public:                              \
    virtual ~Name() = default;          \
  };

TARV_SCENE_SLOT_INTERFACE(IBattleControllerSlot)    // slot 0: the battle controller
// slot 1: the status table, queried by unit behaviours that must not depend on the battle rules.
// Each answers the unit's active entry for the key, or null; an unknown unit id is a
// KeyNotFoundError.
class IStatusTableSlot {
 public:
  virtual ~IStatusTableSlot() = default;
  virtual std::shared_ptr<StatusEntry> FindThird(const std::string& unitId,
                                                 const std::string& key) = 0;
  virtual std::shared_ptr<StatusEntry> FindBuff(const std::string& unitId,
                                                const std::string& key) = 0;
  virtual std::shared_ptr<StatusEntry> FindDebuff(const std::string& unitId,
                                                  const std::string& key) = 0;
};
TARV_SCENE_SLOT_INTERFACE(IUnitPopupPresenterSlot)  // slot 2: the battle view's unit popups
TARV_SCENE_SLOT_INTERFACE(IAnchorHandlerSlot)       // slot 3: the anchor handler
TARV_SCENE_SLOT_INTERFACE(IBattlePresentationSlot)  // slot 4: the battle presentation
TARV_SCENE_SLOT_INTERFACE(IAnimatedPanelSlot)       // slot 5: the animated panel
TARV_SCENE_SLOT_INTERFACE(IBattlePopupSlot)         // slot 6: a popup of the interface kit
TARV_SCENE_SLOT_INTERFACE(IShowHidePanelSlot)       // slot 7: the show-and-hide panel
TARV_SCENE_SLOT_INTERFACE(ILoadingOverlaySlot)      // slot 8: the loading overlay
TARV_SCENE_SLOT_INTERFACE(IDialogSlot)              // slot 9: a dialog of the interface kit
TARV_SCENE_SLOT_INTERFACE(IPrefabPreviewPanelSlot)  // slot 10: the prefab preview panel
TARV_SCENE_SLOT_INTERFACE(IAnnouncementPanelSlot)   // slot 11: the announcement panel
TARV_SCENE_SLOT_INTERFACE(IFeaturePanelSlot)        // slot 12: a feature panel
TARV_SCENE_SLOT_INTERFACE(ITransitionEffectSlot)    // slot 13: the transition effect

#undef TARV_SCENE_SLOT_INTERFACE

}  // namespace Tarv::Core
