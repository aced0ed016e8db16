#pragma once
// The contracts through which the battle rules reach the battle's presentation without
// including any of it: the stage (moves, effect root, anchors, slots, unit views), the turn
// highlights, the queued per-unit turn-start actions, the effect driver on action effect
// prefabs, the gauge markers, the battle's content preparation and the unit view loader, and
// one observer list that the rules raise without knowing who listens. Each contract has a
// null implementation here, so a battle runs headless when nobody attaches a presentation.
// Owned by: BattleSeams is held by the battle controller; what it points at is owned by
// whoever installed it (the scene's presentation or a test). Thread: main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Tarv.Core/Content/ContentKeySet.h"
#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::Managers {
struct UnitProfile;
}

namespace Tarv::DataGame {
class BattleUnit;
}

namespace Tarv::Game {

// ---- the stage

// One loaded unit view of a party unit: the start flow gives it its unit's id and hands the
// present ones to the stage.
class BattleUnitView {
 public:
  virtual ~BattleUnitView() = default;
  virtual void SetUnitId(const std::string& unitId) = 0;
  virtual const std::string& UnitId() const = 0;
  // False once the view's engine object is gone (destroyed counts as absent).
  virtual bool IsPresent() const = 0;
};
using BattleUnitViewList = std::vector<std::shared_ptr<BattleUnitView>>;

// The battle scene's layout: moves between units, the effect root, named anchors, the slots
// and the summons it placed. The scene's BattleView::BattleSetup implements it (its focus).
class BattleStagePresenter {
 public:
  virtual ~BattleStagePresenter() = default;

  // After the actor's step: back to the resting view.
  virtual void ResetView() = 0;
  // Before an effect plays.
  virtual void ShowAction(const std::string& presentationKey, const std::string& anchorName,
                          const Engine::Ref<Engine::GameObject>& actor,
                          const Engine::Ref<Engine::GameObject>& target, bool selfTargeted) = 0;
  // The camera's focus (the placement object of an action on all targets); empty clears it.
  virtual void PlaceActor(const Engine::Ref<Engine::GameObject>& focus) = 0;
  virtual void PlayMove(const std::string& presentationKind, const std::string& placementTag,
                        const Engine::Ref<Engine::GameObject>& actor,
                        const Engine::Ref<Engine::GameObject>& target, bool flag) = 0;
  virtual void EndMove(const Engine::Ref<Engine::GameObject>& object, bool flag) = 0;
  virtual void ClearMove() = 0;
  // The parent of spawned effect objects; empty: effects stay at the scene root.
  virtual Engine::Ref<Engine::GameObject> EffectRoot() = 0;
  // A named anchor of the stage, or empty.
  virtual Engine::Ref<Engine::GameObject> FindAnchor(const std::string& name) = 0;
  // The summoned units the stage placed for this battle, in placement order.
  virtual std::vector<DataGame::BattleUnit*> PlacedSummons() = 0;
  // Prepares the slots for the two sides' unit counts.
  virtual void PrepareSlots(std::int32_t partyCount, std::int32_t opponentCount) = 0;
  // Places and shows the loaded unit views.
  virtual Engine::Task<void> ShowUnitViewsAsync(const BattleUnitViewList& views,
                                                Engine::CancellationToken cancellation) = 0;
};

class NullStagePresenter final : public BattleStagePresenter {
 public:
  void ResetView() override {}
  void ShowAction(const std::string&, const std::string&, const Engine::Ref<Engine::GameObject>&,
                  const Engine::Ref<Engine::GameObject>&, bool) override {}
  void PlaceActor(const Engine::Ref<Engine::GameObject>&) override {}
  void PlayMove(const std::string&, const std::string&, const Engine::Ref<Engine::GameObject>&,
                const Engine::Ref<Engine::GameObject>&, bool) override {}
  void EndMove(const Engine::Ref<Engine::GameObject>&, bool) override {}
  void ClearMove() override {}
  Engine::Ref<Engine::GameObject> EffectRoot() override { return {}; }
  Engine::Ref<Engine::GameObject> FindAnchor(const std::string&) override { return {}; }
  std::vector<DataGame::BattleUnit*> PlacedSummons() override { return {}; }
  void PrepareSlots(std::int32_t, std::int32_t) override {}
  Engine::Task<void> ShowUnitViewsAsync(const BattleUnitViewList&,
                                        Engine::CancellationToken) override {
    return Engine::CompletedTask();
  }
};

// ---- highlights

class TurnHighlighter {
 public:
  virtual ~TurnHighlighter() = default;
  // The unit's actor or target highlight; nothing for none.
  virtual void ShowActor(DataGame::BattleUnit* unit) = 0;
  virtual void ShowTarget(DataGame::BattleUnit* unit) = 0;
};

class NullTurnHighlighter final : public TurnHighlighter {
 public:
  void ShowActor(DataGame::BattleUnit*) override {}
  void ShowTarget(DataGame::BattleUnit*) override {}
};

// ---- turn-start actions

// One-shot actions kept by unit id, run when the unit's turn starts: each once, in the order
// added, then forgotten; actions added while they run wait for the unit's next turn. The
// scene's TurnHookRegistry implements it; LocalTurnHooks stands in without a scene.
class ITurnHookRegistry {
 public:
  using Action = std::function<void()>;
  virtual ~ITurnHookRegistry() = default;
  // An empty action is ignored.
  virtual void AddHook(const std::string& unitId, Action action) = 0;
  // Nothing for a unit without actions.
  virtual void RunHooks(const std::string& unitId) = 0;
  virtual std::size_t PendingCount(const std::string& unitId) const = 0;
  virtual void ClearHooks() = 0;
};

class LocalTurnHooks final : public ITurnHookRegistry {
 public:
  void AddHook(const std::string& unitId, Action action) override;
  void RunHooks(const std::string& unitId) override;
  std::size_t PendingCount(const std::string& unitId) const override;
  void ClearHooks() override { pending_.clear(); }

 private:
  std::map<std::string, std::vector<Action>> pending_;
};

// Extra damage percents by debuff key (the two exposed debuffs: 40 and 80). The scene's
// prefab stage exposes the same table.
const std::map<std::string, std::int32_t>& StageValueTable();

// ---- the effect player of an action effect prefab

// The component that an action effect prefab carries: the rules install the hit and the end
// callback, then Play. This base plays nothing visible and calls the hit and the end after
// its two delays of scaled time (the prefab's data may set them); a presentation derives and
// calls them from its animation instead.
class EffectDriver : public Engine::Behaviour {
  ENGINE_COMPONENT(EffectDriver, Engine::Behaviour)
  ENGINE_FIELDS(hitSeconds_, endSeconds_)

 public:
  using Callback = std::function<void()>;

  void SetHitCallback(Callback callback) { hitCallback_ = std::move(callback); }
  void SetEndCallback(Callback callback) { endCallback_ = std::move(callback); }
  float HitSeconds() const { return hitSeconds_; }
  float EndSeconds() const { return endSeconds_; }
  void SetDelays(float hitSeconds, float endSeconds) {
    hitSeconds_ = hitSeconds;
    endSeconds_ = endSeconds;
  }

  // Starts the effect. Each callback runs at most once per Play.
  virtual void Play(const std::string& presentationKind, DataGame::BattleUnit* actor,
                    DataGame::BattleUnit* target, const std::string& placementTag,
                    const Engine::Ref<Engine::GameObject>& anchor);

 protected:
  void RaiseHit();
  void RaiseEnd();

 private:
  float hitSeconds_ = 0.5f;
  float endSeconds_ = 1.0f;
  Callback hitCallback_;
  Callback endCallback_;
  std::int32_t playGeneration_ = 0;
};

// ---- the gauge markers

// The view on a gauge marker: the portrait inside it. This base instantiates the portrait
// prefab under the marker and keeps it; a presentation derives to place, scale and animate it
// by kind and leader flag.
class TimelineMarkerView : public Engine::Behaviour {
  ENGINE_COMPONENT(TimelineMarkerView, Engine::Behaviour)

 public:
  // Replaces the portrait: the previous one goes, the prefab (when assigned) is instantiated
  // under the marker.
  virtual void Setup(const Engine::Ref<Engine::GameObject>& portraitPrefab, const std::string& kind,
                     bool leader);
  // Deactivates and destroys the portrait (at once outside play) and forgets it.
  void ClearPortrait();
  const Engine::Ref<Engine::GameObject>& Portrait() const { return portrait_; }
  const std::string& Kind() const { return kind_; }
  bool Leader() const { return leader_; }

 private:
  Engine::Ref<Engine::GameObject> portrait_;
  std::string kind_;
  bool leader_ = false;
};

// ---- content and views of the start flow

class BattleContent {
 public:
  virtual ~BattleContent() = default;
  // The content keys the battle's units need (the second list is the start flow's empty one).
  virtual Engine::Task<Core::ContentKeySet> PrepareAsync(
      const std::vector<DataGame::BattleUnit*>& units,
      const std::vector<DataGame::BattleUnit*>& extra, Engine::CancellationToken cancellation) = 0;
  // Loads the prepared content of the key set (the units' visuals) through the asset cache.
  virtual Engine::Task<void> PreloadVisualsAsync(const Core::ContentKeySet& keys,
                                                 Engine::CancellationToken cancellation) = 0;
  // Adds the effect prefab keys a party unit's profile needs to the first and second family.
  virtual void RegisterProfileKeys(const Managers::UnitProfile& profile,
                                   std::set<std::string>& primary,
                                   std::set<std::string>& secondary) = 0;
};

class NullBattleContent final : public BattleContent {
 public:
  Engine::Task<Core::ContentKeySet> PrepareAsync(const std::vector<DataGame::BattleUnit*>&,
                                                 const std::vector<DataGame::BattleUnit*>&,
                                                 Engine::CancellationToken) override {
    return Engine::FromResult(Core::ContentKeySet{});
  }
  Engine::Task<void> PreloadVisualsAsync(const Core::ContentKeySet&,
                                         Engine::CancellationToken) override {
    return Engine::CompletedTask();
  }
  void RegisterProfileKeys(const Managers::UnitProfile&, std::set<std::string>&,
                           std::set<std::string>&) override {}
};

class UnitViewLoader {
 public:
  using ViewCallback = std::function<void(const std::shared_ptr<BattleUnitView>&)>;
  using WarningCallback = std::function<void(const std::string&)>;
  virtual ~UnitViewLoader() = default;
  // One entry per profile; null for a view that failed to load (reported to the warning
  // callback).
  virtual Engine::Task<BattleUnitViewList> LoadAsync(
      const std::vector<std::shared_ptr<Managers::UnitProfile>>& profiles, ViewCallback onCreated,
      ViewCallback onShown, Engine::CancellationToken cancellation, WarningCallback warning) = 0;
};

// Loads nothing: every profile's entry is null.
class NullUnitViewLoader final : public UnitViewLoader {
 public:
  Engine::Task<BattleUnitViewList> LoadAsync(
      const std::vector<std::shared_ptr<Managers::UnitProfile>>& profiles, ViewCallback,
      ViewCallback, Engine::CancellationToken, WarningCallback) override {
    return Engine::FromResult(BattleUnitViewList(profiles.size()));
  }
};

// ---- the battle observer

// What the rules raise as a battle runs. Units are passed for the duration of the call only.
class BattleObserver {
 public:
  virtual ~BattleObserver() = default;
  virtual void TurnStarted(const DataGame::BattleUnit& /*unit*/) {}
  // kind: the action's kind text ("attack", a skill, an item...); skillKey may be empty.
  virtual void ActionStarted(const DataGame::BattleUnit& /*actor*/, const std::string& /*kind*/,
                             const std::string& /*skillKey*/,
                             const std::vector<std::string>& /*targetIds*/) {}
  // HP, energy or the down state of the unit may have changed.
  virtual void UnitChanged(const DataGame::BattleUnit& /*unit*/) {}
  virtual void Step(std::int32_t /*done*/, std::int32_t /*expected*/) {}
  // count 0: the status went.
  virtual void StatusChanged(const std::string& /*unitId*/, const std::string& /*key*/,
                             std::int32_t /*count*/) {}
  virtual void ActionEnded(const DataGame::BattleUnit& /*actor*/) {}
  // result: the finish text handed to the finish callback.
  virtual void BattleEnded(const std::string& /*result*/) {}
};

// The registration point the rules raise through. Observers are called in the order they were
// added; one added or removed while an event is raised takes part from the next event on. An
// observer that throws stops nothing else: its error is logged and the others still hear it.
class BattleObserverList {
 public:
  // A null or already present observer is ignored.
  void Add(BattleObserver* observer);
  void Remove(BattleObserver* observer);
  std::size_t Count() const { return observers_.size(); }

  void TurnStarted(const DataGame::BattleUnit& unit);
  void ActionStarted(const DataGame::BattleUnit& actor, const std::string& kind,
                     const std::string& skillKey, const std::vector<std::string>& targetIds);
  void UnitChanged(const DataGame::BattleUnit& unit);
  void Step(std::int32_t done, std::int32_t expected);
  void StatusChanged(const std::string& unitId, const std::string& key, std::int32_t count);
  void ActionEnded(const DataGame::BattleUnit& actor);
  void BattleEnded(const std::string& result);

 private:
  void Raise(const char* what, const std::function<void(BattleObserver&)>& call);

  std::vector<BattleObserver*> observers_;
};

// ---- the set the controller holds

// Every seam of one battle controller. Each pointer is non-null: the null forms stand in until
// the scene installs its presentation (Set* with null puts the null form back).
class BattleSeams {
 public:
  BattleSeams();
  BattleSeams(const BattleSeams&) = delete;
  BattleSeams& operator=(const BattleSeams&) = delete;

  BattleStagePresenter& Stage() { return *stage_; }
  TurnHighlighter& Highlighter() { return *highlighter_; }
  BattleContent& Content() { return *content_; }
  UnitViewLoader& ViewLoader() { return *viewLoader_; }
  ITurnHookRegistry& TurnHooks() { return *turnHooks_; }
  BattleObserverList& Observers() { return observers_; }

  // The installed objects are not owned: whoever installs one keeps it alive for the battle.
  void SetStage(BattleStagePresenter* stage);
  void SetHighlighter(TurnHighlighter* highlighter);
  void SetContent(BattleContent* content);
  void SetViewLoader(UnitViewLoader* loader);
  // The actions already kept by the previous registry are not moved.
  void SetTurnHooks(ITurnHookRegistry* hooks);

 private:
  NullStagePresenter nullStage_;
  NullTurnHighlighter nullHighlighter_;
  NullBattleContent nullContent_;
  NullUnitViewLoader nullViewLoader_;
  BattleStagePresenter* stage_;
  TurnHighlighter* highlighter_;
  BattleContent* content_;
  UnitViewLoader* viewLoader_;
  LocalTurnHooks localTurnHooks_;
  ITurnHookRegistry* turnHooks_;
  BattleObserverList observers_;
};

}  // namespace Tarv::Game
