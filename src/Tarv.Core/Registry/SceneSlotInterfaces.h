#pragma once
// The interfaces that type the fourteen slots of SceneReferenceRegistry. Each holder's
// subsystem implements its slot's interface and adds there the operations its readers call;
// the core knows none of those types.
// Owned by: interfaces only. Thread: main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/Ref.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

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
// slot 2: the battle view's unit popups, each shown at an anchor in a style.
class IUnitPopupPresenterSlot {
 public:
  virtual ~IUnitPopupPresenterSlot() = default;
  virtual void ShowText(const Engine::Ref<Engine::Transform>& anchor, const std::string& text,
                        const std::string& style) = 0;
  virtual void ShowNumber(const Engine::Ref<Engine::Transform>& anchor, const std::string& number,
                          const std::string& style) = 0;
  virtual void ShowCriticalNumber(const Engine::Ref<Engine::Transform>& anchor,
                                  const std::string& number, const std::string& style) = 0;
};
// slot 3: the anchor handler, the stage's focus object. Each call takes the object onto the
// stage (re-parenting it) before the caller adjusts its placement.
class IAnchorHandlerSlot {
 public:
  virtual ~IAnchorHandlerSlot() = default;
  // Registers an overlay (a cut-in) with the stage; the flag is the overlay's own.
  virtual void Register(const Engine::Ref<Engine::GameObject>& object, bool flag) {
    (void)object;
    (void)flag;
  }
  // Takes a unit visual onto the stage; answers whether it was accepted.
  virtual bool Present(const Engine::Ref<Engine::GameObject>& object) = 0;
  virtual void AttachWithOffset(const Engine::Ref<Engine::GameObject>& object, float factor,
                                Engine::Vector3 offset) = 0;
  virtual void Attach(const Engine::Ref<Engine::GameObject>& object, Engine::Vector2 scale) = 0;
  virtual void AddLayer(const Engine::Ref<Engine::GameObject>& group, Engine::Vector2 scale,
                        std::int32_t index) = 0;
};
// slot 4: the battle presentation; hands out panels by key (none: the default panel).
class IBattlePresentationSlot {
 public:
  virtual ~IBattlePresentationSlot() = default;
  virtual Engine::Ref<Engine::GameObject> GetPanel(const std::optional<std::string>& key) = 0;
};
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
