#pragma once
// One unit (a fighter or a summon) on the live board. The board presenter configures it from
// a spawn request; it loads the unit's visual prefab and drives it: a summon's visual carries
// a SummonActionView, every other kind's a UnitBehaviour. It resolves action keys to
// ActionSpecs, stages an action as a summoned unit does in battle (the visual lifted above its
// target, its world size kept when re-parented, everything put back after), shows a fill bar,
// a level-and-name label, a marker and two counters, and forwards popups.
// Owned by: its GameObject; the visual is a child it instantiates. The request's Extra is
// only stored. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.DataGame/Battle/SummonDefinition.h"
#include "Tarv.DataGame/Battle/SummonSkillRecord.h"
#include "engine/render/SortingGroup.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::DataGame {

class SummonActionView;
class UnitBehaviour;

// One action a board unit can play.
struct ActionSpec {
  ENGINE_STRUCT_FIELDS(Key, Name, AnimationState, PresentationKey, TargetStyle)

  std::string Key;
  std::string Name;
  std::string AnimationState;
  std::string PresentationKey = "PresentationKeyA";
  std::string TargetStyle = "StandardKind";
  // A summon's skill; none for the other kinds.
  std::shared_ptr<SummonSkillRecord> Skill;

  bool IsAllEnemies() const;
  bool IsOwnerAimed() const;
  bool IsSelfAimed() const;
};

// The actions a unit visual declares (placed on the visual prefab).
class ActionCatalog final : public Engine::Behaviour {
  ENGINE_COMPONENT(ActionCatalog, Engine::Behaviour)
  ENGINE_FIELDS(Actions)

 public:
  ActionCatalog() = default;

  std::vector<ActionSpec> Actions;

  // The animation state of a skill id: none for an empty id, one without the skill id prefix
  // or whose rest is not a 32-bit integer; else the skill animation prefix and number + 1.
  static std::optional<std::string> AnimationKeyForSkillId(const std::string& id);
};

// What the presenter asks a board unit to show.
struct BoardSpawnRequest {
  std::string Name;
  std::int32_t Level = 0;
  std::string UnitId;
  // SummonKind, AltUnitKind or StandardKind.
  std::string Kind;
  std::string ContentKey;
  std::shared_ptr<void> Extra;
  float Fill = 0.0f;
  std::int32_t CounterA = 0;
  std::int32_t CounterB = 0;
};

// A unit's state in a board update.
struct BoardUnitState {
  std::string UnitId;
  float Fill = 0.0f;
  bool Defeated = false;
  std::int32_t CounterA = 0;
  std::int32_t CounterB = 0;
};

class BoardUnit : public Engine::Behaviour {
  ENGINE_COMPONENT(BoardUnit, Engine::Behaviour)
  ENGINE_FIELDS(root_, label_, fillImage_, popupAnchor_, numberAnchor_, marker_)

 public:
  using Callback = std::function<void()>;

  BoardUnit() = default;

  // ---- Scene references (set in the prefab; setters for units built in code)
  struct References {
    Engine::Ref<Engine::GameObject> root;
    Engine::Ref<Engine::Text> label;              // optional
    Engine::Ref<Engine::Image> fillImage;         // optional
    Engine::Ref<Engine::Transform> popupAnchor;   // optional: the unit's own transform
    Engine::Ref<Engine::Transform> numberAnchor;  // optional: the unit's own transform
    Engine::Ref<Engine::GameObject> marker;       // optional
  };
  void SetReferences(const References& references);

  // ---- Spawning
  // Loads the definition and prefab the request names (leased to this unit) and spawns it.
  Engine::Task<void> SpawnAsync(BoardSpawnRequest request, bool trackCounters);
  // An alternative-family visual for this unit, without counters.
  Engine::Task<void> SpawnAltAsync(std::string key, std::string name, std::int32_t level);
  // InvalidOperationError without a root or prefab, or with a visual already present;
  // ArgumentError for a bad request or a prefab or definition that does not match it.
  void Spawn(const BoardSpawnRequest& request, bool trackCounters,
             const Engine::Ref<SummonDefinition>& definition,
             const Engine::Ref<Engine::GameObject>& prefab);
  void Configure(const BoardSpawnRequest& request, bool trackCounters);
  void Despawn();

  // ---- Actions
  std::optional<ActionSpec> ResolveAction(const std::string& key) const;
  std::shared_ptr<SummonSkillRecord> FindSummonSkill(const std::string& key) const;
  // ArgumentNullError without a target.
  void PrepareAction(const ActionSpec& action, const Engine::Ref<Engine::GameObject>& target);
  void KeepWorldScale();
  void PlayAction(const ActionSpec& action);
  void PlayState(const std::string& name);
  void PlayDefeat();
  void PlayEvade();
  void PlayHurt();
  void ResetPose();
  void ReturnHome();

  // ---- State shown
  // ArgumentError for another unit's state.
  void UpdateFromState(const BoardUnitState& state);
  void SetFill(float value);
  // A summon reported defeated stays defeated.
  void SetDefeated(bool value);
  void SetSideText(std::string text);
  void ShowMarker();
  void HideMarker();
  void SetInteractable(bool value);
  void AttachVisualTo(const Engine::Ref<Engine::Transform>& parent);
  void SetActionSortingOrder(std::int32_t order);
  void RestoreActionSorting();
  void ShowVisual();
  void HideVisual();
  // The finish of the visual's action or reaction; one finish is swallowed while
  // SkipNextFinished is set.
  void SetOnFinished(Callback callback);
  void SetOnHit(Callback callback);
  // Nothing while the registry holds no popup presenter.
  void ShowPopup(const std::string& text, const std::string& style);
  void ShowNumberPopup(std::int64_t value);
  void ShowCriticalNumberPopup(std::int64_t value);
  void ResortCanvases();

  // ---- Accessors
  Engine::Ref<Engine::GameObject> VisualObject() const;
  Engine::Ref<Engine::Transform> RootTransform() const;
  bool HasVisual() const;
  bool IsSummonKind() const;
  const std::string& Kind() const { return kind_; }
  const std::string& UnitId() const { return unitId_; }
  const std::string& ContentKey() const { return contentKey_; }
  const std::shared_ptr<void>& Extra() const { return extra_; }
  const std::string& SideKey() const { return sideKey_; }
  const std::string& SideText() const { return sideText_; }
  Engine::Ref<SummonActionView> SummonView() const { return summonView_; }
  Engine::Ref<UnitBehaviour> Behaviour() const { return behaviour_; }
  Engine::Ref<SummonDefinition> Definition() const { return definition_; }
  std::int32_t Index() const { return index_; }
  void SetIndex(std::int32_t index) { index_ = index; }
  bool Defeated() const { return defeated_; }
  bool VisualReady() const { return visualReady_; }
  bool TrackCounters() const { return trackCounters_; }
  std::optional<std::int32_t> CounterA() const { return counterA_; }
  std::optional<std::int32_t> CounterB() const { return counterB_; }
  bool HasFill() const { return hasFill_; }
  float FillValue() const { return fillValue_; }
  bool FlagC() const { return flagC_; }
  void SetFlagC(bool value) { flagC_ = value; }
  bool SkipNextFinished() const { return skipNextFinished_; }
  void SetSkipNextFinished(bool value) { skipNextFinished_ = value; }
  // Raised when the unit visual's click button is pressed.
  Engine::Event<>& VisualEvent() { return visualEvent_; }

 protected:
  void OnEnable() override { InitVisualOnce(); }
  void OnDestroy() override;
  // What a summon visual's return to its place means to a derived unit; nothing here.
  virtual void OnVisualReturned() {}

 private:
  void InitVisualOnce();
  Engine::Vector3 BaseScale() const;
  Engine::Ref<Engine::Transform> AnchorOr(const Engine::Ref<Engine::Transform>& anchor) const;
  void SetCounters(std::optional<std::int32_t> a, std::optional<std::int32_t> b);

  Engine::Ref<Engine::GameObject> root_;
  Engine::Ref<Engine::Text> label_;
  Engine::Ref<Engine::Image> fillImage_;
  Engine::Ref<Engine::Transform> popupAnchor_;
  Engine::Ref<Engine::Transform> numberAnchor_;
  Engine::Ref<Engine::GameObject> marker_;

  std::string sideKey_;
  std::string sideText_;
  Engine::Ref<SummonActionView> summonView_;
  Engine::Ref<UnitBehaviour> behaviour_;
  Engine::Ref<SummonDefinition> definition_;
  std::int32_t index_ = 0;
  bool defeated_ = false;
  bool visualReady_ = false;
  Callback finishedCallback_;

  // Staging: the action sorting group with what it had, and the visual's saved world scale.
  struct SavedSorting {
    Engine::Ref<Engine::SortingGroup> group;
    std::int32_t layer = 0;
    std::int32_t order = 0;
    bool sortAtRoot = false;
    bool enabled = false;
  };
  std::optional<SavedSorting> actionSorting_;
  Engine::Vector3 savedWorldScale_{1.0f, 1.0f, 1.0f};

  std::string unitId_;
  std::shared_ptr<void> extra_;
  std::string contentKey_;
  std::string kind_;
  bool trackCounters_ = false;
  std::optional<std::int32_t> counterA_;
  std::optional<std::int32_t> counterB_;
  bool hasFill_ = false;
  float fillValue_ = 0.0f;
  bool flagC_ = false;
  bool skipNextFinished_ = false;
  Engine::Event<> visualEvent_;
};

}  // namespace Tarv::DataGame
