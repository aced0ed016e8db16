#pragma once
// The interfaces that type the fourteen slots of SceneReferenceRegistry. Each holder's
// subsystem implements its slot's interface and adds there the operations its readers call;
// the core knows none of those types.
// Owned by: interfaces only. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Ref.h"

namespace Engine {
class GameObject;
class Object;
class Transform;
}  // namespace Engine

namespace Tarv::Data {
class SkillRecord;
}

namespace Tarv::Core {

class StatusEntry;

#define TARV_SCENE_SLOT_INTERFACE(Name) \
  class Name {                          \
   public:                              \
    virtual ~Name() = default;          \
  };

// One unit of the running battle as slot 0 lists it.
class IBattleUnitHandle {
 public:
  virtual ~IBattleUnitHandle() = default;
  virtual bool IsInactive() const = 0;
  // The object that carries the unit's action set.
  virtual Engine::Ref<Engine::GameObject> GetObject() const = 0;
};
// slot 0: the battle controller. The stage hooks are called by stage scripts at fixed points
// of their Init; what they do is the controller's business (the defaults do nothing).
class IBattleControllerSlot {
 public:
  virtual ~IBattleControllerSlot() = default;
  // The running battle's units, in the controller's order (none by default).
  virtual std::vector<std::shared_ptr<IBattleUnitHandle>> ListUnitHandles() { return {}; }
  virtual void StageHookA() {}
  virtual void StageHookB() {}
  // The battle scene's HUD button was pressed.
  virtual void OnHudButton() {}
  // Battle event 4 reached the battle scene.
  virtual void OnHubEvent4() {}
  // The run the backend started for this battle (a battle scene hands it over before the
  // battle begins); the results the controller reports belong to it.
  virtual void TakeRunIdentifier(const std::string& id) { (void)id; }
  // An item was used in battle: the scene's fixed text and the item's record.
  virtual void ShowItemText(const std::string& text, const Engine::Ref<Engine::Object>& item) {
    (void)text;
    (void)item;
  }
  // ---- The player leader as the battle command panel asks about it. Without a battle the
  // cost is the base cost, nothing is affordable, no status holds and nothing is performed.
  // The leader's effective cost of an action of that base cost, after its statuses.
  virtual std::int64_t GetLeaderActionCost(std::int64_t baseCost) { return baseCost; }
  // Whether the leader's action resource is at least the cost.
  virtual bool CanLeaderAfford(std::int64_t cost) {
    (void)cost;
    return false;
  }
  // The leader's active debuff of that key, or null.
  virtual std::shared_ptr<StatusEntry> FindLeaderDebuff(const std::string& key) {
    (void)key;
    return nullptr;
  }
  virtual bool IsCommandABlocked() { return false; }
  virtual bool IsCommandBBlocked() { return false; }
  virtual bool IsCommandBHeld() { return false; }
  virtual bool IsEquipmentActionEnabled() { return false; }
  virtual bool IsLeaderRestricted() { return false; }
  virtual bool IsLeaderSealed() { return false; }
  virtual bool IsLeaderSkillLocked() { return false; }
  // The leader's action of that kind (a command key, or the skill kind with its record).
  // Nothing happens while the battle does not wait for the leader.
  virtual void PerformLeaderAction(const std::string& kind,
                                   const std::shared_ptr<Data::SkillRecord>& record) {
    (void)kind;
    (void)record;
  }
  // The answer to the leave question that the leave command asked: leave, or stay and go on.
  virtual void RequestEscape() {}
  virtual void CancelEscape() {}
};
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
  // True while one of its popups still plays (the battle's turn gauge holds still meanwhile).
  virtual bool IsBusy() const { return false; }
  // Runs the callback at once when idle; otherwise keeps it (once) until the busy state ends.
  virtual void CallWhenIdle(std::function<void()> callback) {
    if (callback) callback();
  }
  // Forgets the kept callbacks without running them.
  virtual void CancelCall() {}
  // A callback with an identity, for a caller that hands the same one over again and again
  // (the board's queue resumption): kept once however often it is handed over, and
  // forgotten alone by the second form. An empty one is ignored.
  using IdleCallback = std::shared_ptr<const std::function<void()>>;
  virtual void CallWhenIdle(const IdleCallback& callback) {
    if (callback && *callback) (*callback)();
  }
  virtual void CancelCall(const IdleCallback& callback) { (void)callback; }
  // Back to the idle state, kept callbacks forgotten.
  virtual void Reset() {}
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
  // Hands a presented unit visual back to its place.
  virtual void Leave(const Engine::Ref<Engine::GameObject>& object) { (void)object; }
  virtual void AttachWithOffset(const Engine::Ref<Engine::GameObject>& object, float factor,
                                Engine::Vector3 offset) = 0;
  virtual void Attach(const Engine::Ref<Engine::GameObject>& object, Engine::Vector2 scale) = 0;
  virtual void AddLayer(const Engine::Ref<Engine::GameObject>& group, Engine::Vector2 scale,
                        std::int32_t index) = 0;
  // ---- The battle stage's focus, as the battle rules and the board reach it ----
  // Starts a focus: the acting object moves into the holder the target, its side text and
  // the layout kind choose; mirror flips the holder rows.
  virtual void BeginFocus(const std::string& layoutKind, const std::string& sideText,
                          const Engine::Ref<Engine::GameObject>& actor,
                          const Engine::Ref<Engine::GameObject>& target, bool mirror) {
    (void)layoutKind, (void)sideText, (void)actor, (void)target, (void)mirror;
  }
  // Places an object for the focus's layout kind; withRaise lifts it above the focus object.
  virtual void PlaceForLayout(const Engine::Ref<Engine::GameObject>& object, bool withRaise) {
    (void)object, (void)withRaise;
  }
  // Ends the focus: raised objects get their sorting back; the focus object is forgotten.
  virtual void ClearFocus() {}
  // The object whose sorting a focused unit is lifted above; empty forgets it.
  virtual void SetFocusObject(const Engine::Ref<Engine::GameObject>& object) { (void)object; }
  // The parent of spawned action effects; empty: the scene's top level.
  virtual Engine::Ref<Engine::Transform> EffectAnchor() { return {}; }
  // 0: battle units; anything else: the focus reads slots from board unit views.
  virtual void SetBoardMode(std::int32_t mode) { (void)mode; }
  // The stage's object for (side text, slot from 1), or empty.
  virtual Engine::Ref<Engine::GameObject> SlotObject(const std::string& sideText,
                                                     std::int32_t slot) {
    (void)sideText, (void)slot;
    return {};
  }
  // Shifts the two stage anchors for the unit counts of each side.
  virtual void ArrangeAnchors(std::int32_t countA, std::int32_t countB) {
    (void)countA, (void)countB;
  }
};
// slot 4: the battle presentation; hands out panels by key (none: the default panel).
class IBattlePresentationSlot {
 public:
  virtual ~IBattlePresentationSlot() = default;
  virtual Engine::Ref<Engine::GameObject> GetPanel(const std::optional<std::string>& key) = 0;
  // Destroys the overlay instance it showed before (when it still lives); an empty prefab
  // then leaves it without one and answers empty, any other becomes a child of its parent
  // and is answered. A holder that shows no overlays answers empty.
  virtual Engine::Ref<Engine::GameObject> ShowPrefab(
      const Engine::Ref<Engine::GameObject>& prefab) {
    (void)prefab;
    return {};
  }
};
// slot 5: the animated panel (the message panel): shows one text; answers whether it did.
class IAnimatedPanelSlot {
 public:
  virtual ~IAnimatedPanelSlot() = default;
  virtual bool ShowText(const std::string& text) {
    (void)text;
    return false;
  }
};
TARV_SCENE_SLOT_INTERFACE(IBattlePopupSlot)     // slot 6: a popup of the interface kit
TARV_SCENE_SLOT_INTERFACE(IShowHidePanelSlot)   // slot 7: the show-and-hide panel
TARV_SCENE_SLOT_INTERFACE(ILoadingOverlaySlot)  // slot 8: the loading overlay
TARV_SCENE_SLOT_INTERFACE(IDialogSlot)          // slot 9: a dialog of the interface kit
// slot 10: the prefab preview panel: previews under its anchor, replacing earlier ones.
class IPrefabPreviewPanelSlot {
 public:
  virtual ~IPrefabPreviewPanelSlot() = default;
  virtual void ShowOne(const Engine::Ref<Engine::GameObject>& background,
                       const Engine::Ref<Engine::GameObject>& preview,
                       const std::optional<std::string>& title,
                       const std::optional<std::string>& subtitle, bool flag) {
    (void)background, (void)preview, (void)title, (void)subtitle, (void)flag;
  }
  virtual void ShowMany(const Engine::Ref<Engine::GameObject>& background,
                        const std::vector<Engine::Ref<Engine::GameObject>>& previews,
                        const std::optional<std::string>& title,
                        const Engine::Ref<Engine::GameObject>& group) {
    (void)background, (void)previews, (void)title, (void)group;
  }
  virtual void Close() {}
};
// slot 11: the announcement panel: shows the entries one after another, then runs done (an
// empty list runs it at once).
class IAnnouncementPanelSlot {
 public:
  virtual ~IAnnouncementPanelSlot() = default;
  virtual void Show(const std::vector<std::string>& entries, std::function<void()> done) {
    (void)entries;
    if (done) done();
  }
};
// slot 12: a feature panel (the battle's command panel).
class IFeaturePanelSlot {
 public:
  virtual ~IFeaturePanelSlot() = default;
  // A battle stage bound itself to the scene.
  virtual void OnStageBound() {}
  // Whether the player leader may act although a restricting status holds.
  virtual bool AllowsRestrictedTurn() { return false; }
  // Opens or closes the panel for the player's input.
  virtual void SetOpen(bool open) { (void)open; }
  // ---- The battle command panel's view, as the battle side drives it.
  // The leader may act: costs, sections, equipment and badges shown.
  virtual void ShowForTurn() {}
  virtual void Hide() {}
  // A leader turn begins or is skipped: the cooldowns count down one turn.
  virtual void TickCooldowns() {}
  // Loads the leader's skills for a new battle; the battle starts once it completes.
  virtual Engine::Task<void> ReloadAsync() { return Engine::CompletedTask(); }
  // Whether a special skill that the special mode waits for is loaded and not yet used.
  virtual bool HasPendingSpecial() { return false; }
  virtual void SetSpecialMode(bool on) { (void)on; }
};
// slot 13: the transition effect: plays, then runs done.
class ITransitionEffectSlot {
 public:
  virtual ~ITransitionEffectSlot() = default;
  virtual void Play(std::function<void()> done) {
    if (done) done();
  }
};

#undef TARV_SCENE_SLOT_INTERFACE

}  // namespace Tarv::Core
