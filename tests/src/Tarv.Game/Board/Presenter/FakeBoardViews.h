/*
 * Stands in for what the presenter talks to, so that a test can see its requests and decide when
 * they end. Requests land in lists of call names, flags and maps, while completions travel back
 * through stored callbacks that the test fires with Click, Done, BecomeIdle or Release. Loads and
 * spawns return finished tasks unless the test holds them, so by default nothing waits on content.
 * State sits mostly in public fields that tests read and set directly, and none of the fakes
 * resets its records on its own.
 */
#pragma once
// Test views and scene services for the board presenter: views that record what the
// presenter asks of them and report their moments when the test says so, a popup presenter
// whose busy state the test sets, a layout that records focus calls, an action panel, and a
// view source whose spawns the test completes.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Tarv.Core/Registry/SceneSlotInterfaces.h"
#include "Tarv.Game/Board/BoardPresenter.h"
#include "Tarv.Game/Board/BoardUnitView.h"
#include "Tarv.Game/Board/UnitViewSpawner.h"
#include "engine/runtime/Task.h"
#include "tests/support/world/TestWorld.h"

namespace Orlith::Testing::BoardPresenter {

using namespace Tarv::Game::Board;

// What a view was asked to do, as one list of call names.
struct ViewLog {
  // Entries stand in the order of the calls, and some carry their arguments, such as
  // "SetDefeated(1)".
  std::vector<std::string> calls;
  // Matches the whole entry, so Count("SetDefeated") gives 0 when the log holds "SetDefeated(1)".
  std::size_t Count(const std::string& call) const {
    std::size_t n = 0;
    for (const auto& c : calls) n += c == call ? 1 : 0;
    return n;
  }
};

// The shared part of both fake roles.
template <class Base>
class FakeViewBase : public Base {
 public:
  std::string unitId;
  std::string side;
  std::string placementTag = "left";
  std::int32_t slot = 1;
  bool defeated = false;
  // Together with defeatAnimating being false, this answers that a defeat has nothing to wait for;
  // a test that wants a wait flips one of the two.
  bool defeatReady = true;
  bool defeatAnimating = false;
  bool targetable = false;
  bool marked = false;
  // A value no real fraction takes, so a view whose health was never set differs from one set to
  // 0.
  float health = -1.0f;
  ViewLog log;
  std::map<std::uint64_t, std::function<void()>> clicks;
  // Starts at 1, so 0 is never handed out as a token.
  std::uint64_t nextToken = 1;
  // Each holds one callback, empty until registered; registering again replaces the earlier one.
  std::function<void()> reactionDone, resultsMoment, resultsMomentB;
  Engine::Ref<Engine::GameObject> highlight;
  BoardAttackSettings attack;
  // Reports the reaction-done moment when a reaction is played (the fake's animations end at
  // once); off, the test reports it.
  bool autoDone = false;

  void Click() {
    // Handlers may add or remove handlers while they run, which would break a loop over the live
    // map. A handler removed during the click still runs this once, from the copy.
    auto copy = clicks;
    for (auto& [token, handler] : copy) handler();
  }
  void Done() {
    // The callback stays in place after the call, so a test can report the moment again; without a
    // registration nothing happens.
    if (reactionDone) reactionDone();
  }

  std::string UnitId() const override { return unitId; }
  bool IsDefeated() const override { return defeated; }
  void SetDefeated(bool value) override {
    defeated = value;
    // Logged on every call, even when the value does not change, so the log shows repeated
    // requests that the defeated field hides.
    log.calls.push_back(value ? "SetDefeated(1)" : "SetDefeated(0)");
  }
  bool IsDefeatReady() const override { return defeatReady; }
  void SetMarked(bool value) override { marked = value; }
  bool IsDefeatAnimating() const override { return defeatAnimating; }
  void SetDefeatShown(bool) override { log.calls.push_back("SetDefeatShown"); }
  std::uint64_t AddClickHandler(std::function<void()> handler) override {
    clicks[nextToken] = std::move(handler);
    // The number moves on and is not reused after a removal, so removing an old token cannot take
    // out a newer handler.
    return nextToken++;
  }
  void RemoveClickHandler(std::uint64_t token) override { clicks.erase(token); }
  std::string Side() const override { return side; }
  std::string PlacementTag() const override { return placementTag; }
  std::int32_t SlotNumber() const override { return slot; }
  Engine::Ref<Engine::GameObject> HighlightObject() override { return highlight; }
  Engine::Ref<Engine::GameObject> TimelinePortrait() override { return nullptr; }
  void SetHealthFraction(float value) override { health = value; }
  void ApplyStatus(const std::string& value, const std::string& tag) override {
    log.calls.push_back("Status(" + value + "," + tag + ")");
  }
  void ApplyStatusKindA(const std::string& value) override {
    log.calls.push_back("StatusA(" + value + ")");
  }
  void ApplyStatusKindB(const std::string& value) override {
    log.calls.push_back("StatusB(" + value + ")");
  }
  void ShowAsTarget() override { log.calls.push_back("ShowAsTarget"); }
  // Leaves no trace in the log, so tests cannot count these refreshes; the same goes for
  // ResetTransient.
  void RefreshMarkers() override {}
  void SetTargetable(bool value) override { targetable = value; }
  void ResetPose() override { log.calls.push_back("ResetPose"); }
  void BeginAction() override { log.calls.push_back("BeginAction"); }
  void EndAction() override { log.calls.push_back("EndAction"); }
  void ResetTransient() override {}
  void PlayAnimation(const std::string& name) override {
    log.calls.push_back("Animation(" + name + ")");
  }
  void PlayHit() override {
    // Logged before Done, because Done runs presenter code at once and that may add further
    // entries; the hit has to stand ahead of them.
    log.calls.push_back("PlayHit");
    if (autoDone) Done();
  }
  void PlaySecondReaction() override {
    log.calls.push_back("PlaySecondReaction");
    if (autoDone) Done();
  }
  // Does not report Done even with autoDone set, so a test that needs the moment after a defeat
  // has to call Done itself.
  void PlayDefeat() override { log.calls.push_back("PlayDefeat"); }
  void FinishReaction() override { log.calls.push_back("FinishReaction"); }
  void PlayKindC() override {
    log.calls.push_back("PlayKindC");
    if (autoDone) Done();
  }
  void PlayKindD() override {
    log.calls.push_back("PlayKindD");
    if (autoDone) Done();
  }
  void OnReactionDone(std::function<void()> callback) override {
    reactionDone = std::move(callback);
  }
  void OnResultsMoment(std::function<void()> callback) override {
    resultsMoment = std::move(callback);
  }
  void OnResultsMomentB(std::function<void()> callback) override {
    resultsMomentB = std::move(callback);
  }
  // The explicit this is needed because GetGameObject comes from the template parameter Base,
  // where a plain name would not be looked up.
  Engine::Ref<Engine::GameObject> RootObject() override { return this->GetGameObject(); }
  BoardAttackSettings Definition() override { return attack; }
  // Changes side alone; placementTag keeps what the spawn gave it, so the two can differ
  // afterwards.
  void SetSide(const std::string& value) override { side = value; }
  void SetSlotNumber(std::int32_t value) override { slot = value; }
};

class PresenterSlotView final : public FakeViewBase<SlotUnitView> {
  ENGINE_COMPONENT(PresenterSlotView, SlotUnitView)

 public:
  bool turnBlocked = false;
  std::function<void()> countdownTimeout;
  bool TurnBlocked() const override { return turnBlocked; }
  Engine::Ref<Engine::Transform> GetEffectAnchor() override {
    return GetGameObject()->GetTransform();
  }
  void StartTurnCountdown(std::function<void()> onTimeout) override {
    log.calls.push_back("StartCountdown");
    // No clock runs here. The turn expires when the test calls countdownTimeout, which pausing or
    // stopping leaves in place.
    countdownTimeout = std::move(onTimeout);
  }
  void PauseTurnCountdown() override { log.calls.push_back("PauseCountdown"); }
  void ResumeTurnCountdown() override { log.calls.push_back("ResumeCountdown"); }
  void StopTurnCountdown() override { log.calls.push_back("StopCountdown"); }
  void ShowTurnCountdown() override { log.calls.push_back("ShowCountdown"); }
  void SetUnitId(const std::string& value) override { unitId = value; }
  Engine::Task<void> LoadAsync(std::shared_ptr<Tarv::Managers::UnitProfile>) override {
    return Engine::CompletedTask();
  }
};

class PresenterUnitView final : public FakeViewBase<UnitView> {
  ENGINE_COMPONENT(PresenterUnitView, UnitView)

 public:
  // Applies to views a test builds by hand; a spawn through FakeViewSource overwrites it with the
  // record's kind.
  std::string kind = "opponent";
  std::map<std::string, UnitActionEntry> actions;
  std::vector<std::string> appliedResults;
  std::string Kind() const override { return kind; }
  void ApplyResult(const BoardResult& result) override {
    // A result sent to the wrong view fails loudly here instead of being recorded as if it had
    // arrived correctly.
    if (result.unitId != unitId)
      throw Engine::ArgumentError("PresenterUnitView: another unit's result");
    appliedResults.push_back(result.unitId);
  }
  std::optional<UnitActionEntry> FindAction(const std::string& key) override {
    auto found = actions.find(key);
    if (found == actions.end()) return std::nullopt;
    return found->second;
  }
  void PrepareForAction(const UnitActionEntry&,
                        const Engine::Ref<Engine::GameObject>& target) override {
    // The target is kept apart because the log entry does not name it.
    preparedTarget = target;
    log.calls.push_back("PrepareForAction");
  }
  void KeepWorldScale() override {}
  void PlaySkillAnimation(const UnitActionEntry& skill) override {
    log.calls.push_back("SkillAnimation(" + skill.animationName + ")");
  }
  Engine::Ref<Engine::GameObject> VisualRoot() override { return GetGameObject(); }
  bool HasRig() const override { return false; }
  bool RigInSpecialMode() const override { return false; }
  void RigReposition() override {}
  Engine::Task<void> LoadAsync(const UnitViewRequest&, std::int32_t) override {
    return Engine::CompletedTask();
  }
  Engine::Ref<Engine::GameObject> preparedTarget;
};

// Registry slot 2: busy while the test says so; calls back once when made idle.
class FakePopup final : public Tarv::Core::IUnitPopupPresenterSlot {
 public:
  bool busy = false;
  std::vector<IdleCallback> kept;
  int resets = 0;
  void ShowText(const Engine::Ref<Engine::Transform>&, const std::string&,
                const std::string&) override {}
  void ShowNumber(const Engine::Ref<Engine::Transform>&, const std::string&,
                  const std::string&) override {}
  void ShowCriticalNumber(const Engine::Ref<Engine::Transform>&, const std::string&,
                          const std::string&) override {}
  bool IsBusy() const override { return busy; }
  void CallWhenIdle(const IdleCallback& callback) override {
    // When idle the callback runs before this method returns, so callers must be ready for it at
    // that point.
    if (!busy) {
      (*callback)();
      return;
    }
    // Asking twice with the same callback while busy keeps one entry, so it fires once. The
    // comparison is on the IdleCallback itself, not on the function it points to.
    for (const auto& k : kept)
      if (k == callback) return;
    kept.push_back(callback);
  }
  void CancelCall(const IdleCallback& callback) override { std::erase(kept, callback); }
  void Reset() override { ++resets; }
  void BecomeIdle() {
    // Cleared before the callbacks run, so one that asks again through CallWhenIdle is served at
    // once instead of being stored.
    busy = false;
    // The list is moved out first, so callbacks can register or cancel without disturbing the
    // loop. A cancel made during the loop no longer reaches the callbacks already moved.
    auto copy = std::move(kept);
    kept.clear();
    for (auto& k : copy) (*k)();
  }
};

// Registry slot 3: records the layout calls.
class FakeLayout final : public Tarv::Core::IAnchorHandlerSlot {
 public:
  std::vector<std::string> calls;
  std::int32_t boardMode = 0;
  // The pair of -1 shows that ArrangeAnchors has not been called yet.
  std::pair<std::int32_t, std::int32_t> anchors{-1, -1};
  bool Present(const Engine::Ref<Engine::GameObject>&) override { return true; }
  void AttachWithOffset(const Engine::Ref<Engine::GameObject>&, float, Engine::Vector3) override {}
  void Attach(const Engine::Ref<Engine::GameObject>&, Engine::Vector2) override {}
  void AddLayer(const Engine::Ref<Engine::GameObject>&, Engine::Vector2, std::int32_t) override {}
  void BeginFocus(const std::string& kind, const std::string&,
                  const Engine::Ref<Engine::GameObject>&,
                  const Engine::Ref<Engine::GameObject>& target, bool) override {
    // Only the kind goes into the text; the target is kept in focusTarget.
    calls.push_back("BeginFocus(" + kind + ")");
    focusTarget = target;
  }
  void PlaceForLayout(const Engine::Ref<Engine::GameObject>&, bool) override {
    calls.push_back("PlaceForLayout");
  }
  // Leaves focusTarget alone, so a test can still read the last target after the focus has ended.
  void ClearFocus() override { calls.push_back("ClearFocus"); }
  void SetFocusObject(const Engine::Ref<Engine::GameObject>& object) override {
    focusObject = object;
  }
  void SetBoardMode(std::int32_t mode) override { boardMode = mode; }
  void ArrangeAnchors(std::int32_t a, std::int32_t b) override { anchors = {a, b}; }
  Engine::Ref<Engine::GameObject> focusTarget;
  Engine::Ref<Engine::GameObject> focusObject;
};

// Registry slot 12 and 5: the action panel and the popup text.
class FakePanel final : public Tarv::Core::IFeaturePanelSlot, public IBoardActionPanel {
 public:
  // Follows Show and Hide, but tests also set it directly, for instance to have the panel showing
  // while input is locked. SetLocked does not touch it.
  bool open = false;
  bool locked = false;
  int shows = 0, hides = 0;
  std::vector<std::string> calls;
  bool HasFirstPairCall() const override { return true; }
  void FirstPairCall(const std::string& text, std::int32_t value) override {
    calls.push_back("first(" + text + "," + std::to_string(value) + ")");
  }
  void Show() override {
    // Counts calls rather than openings: two Show calls in a row give 2.
    ++shows;
    open = true;
  }
  void Hide() override {
    ++hides;
    open = false;
  }
  bool IsOpen() const override { return open; }
  void SetLocked(bool value) override { locked = value; }
};

class FakeMessagePanel final : public Tarv::Core::IAnimatedPanelSlot {
 public:
  std::vector<std::string> texts;
  bool ShowText(const std::string& text) override {
    // Texts gather until the test clears them, so a check of the whole list covers everything
    // shown since then.
    texts.push_back(text);
    return true;
  }
};

// The spawner and content: each spawn makes a fake view at once, or waits for the test when
// `held` is set (the test completes the spawns in any order with Release).
class FakeViewSource final : public IBoardViewSource {
 public:
  // Keeps a reference to the world, which therefore has to outlive this source.
  explicit FakeViewSource(Orlith::Testing::TestWorld& world) : world_(world) {}

  // Read when a spawn is requested. Turning it off later does not complete spawns already waiting;
  // those still need Release.
  bool held = false;
  // Written at the request, not at delivery, so held spawns are listed too; p1 on the left in slot
  // 1 gives "p1@left#1".
  std::vector<std::string> started;  // "<unit id>@<side>#<slot>"
  std::map<std::string, Engine::Ref<Engine::GameObject>> prefabs;
  std::map<std::string, BoardSkillDefinition> definitions;
  // Filled before the task completes, so a test can reach a view whose spawn is still held. A
  // second spawn of the same unit replaces the entry.
  std::map<std::string, Engine::Ref<PresenterSlotView>> slotViews;
  std::map<std::string, Engine::Ref<PresenterUnitView>> unitViews;
  int preloads = 0;

  Engine::Task<void> PrepareTeamsAsync(std::vector<BoardTeamRecord>, std::vector<BoardTeamRecord>,
                                       Engine::CancellationToken) override {
    return Engine::CompletedTask();
  }
  Engine::Task<void> PreloadAsync(std::vector<BoardTeamRecord>,
                                  Engine::CancellationToken) override {
    ++preloads;
    return Engine::CompletedTask();
  }
  Engine::Task<Engine::Ref<UnitView>> SpawnAtPlaceholderAsync(BoardTeamRecord record,
                                                              std::string side,
                                                              std::int32_t slot) override {
    auto view = MakeUnit(record, side, slot);
    return Deliver<UnitView>(record.unitId, view);
  }
  Engine::Task<Engine::Ref<SlotUnitView>> ShowSlotViewAsync(BoardTeamRecord record,
                                                            std::string side,
                                                            std::int32_t slot) override {
    started.push_back(record.unitId + "@" + side + "#" + std::to_string(slot));
    auto object = world_.CreateObject("slot " + record.unitId);
    auto view = object->AddComponent<PresenterSlotView>();
    view->unitId = record.unitId;
    view->side = side;
    view->slot = slot;
    view->placementTag = side;
    slotViews[record.unitId] = view;
    return Deliver<SlotUnitView>(record.unitId, view);
  }
  Engine::Task<Engine::Ref<UnitView>> SpawnInSlotAsync(BoardTeamRecord record, std::string side,
                                                       std::int32_t slot, bool own) override {
    auto view = MakeUnit(record, side, slot);
    view->kind = record.kind;
    // Written on this path alone, so an entry also shows that the unit was spawned through
    // SpawnInSlotAsync and not at a placeholder.
    ownCompanion[record.unitId] = own;
    return Deliver<UnitView>(record.unitId, view);
  }
  // Prefab loads of these keys wait until the test settles them through heldLoads.
  std::set<std::string> heldKeys;
  std::map<std::string, Engine::TaskCompletionSource<Engine::Ref<Engine::GameObject>>> heldLoads;

  Engine::Task<Engine::Ref<Engine::GameObject>> LoadEffectPrefabAsync(std::string key,
                                                                      bool) override {
    if (heldKeys.count(key)) {
      // The first request for a key creates its source and later ones share it, so settling it
      // once completes them all. The test finds the entry here once the load was requested.
      auto& load = heldLoads[key];
      return load.GetTask();
    }
    auto found = prefabs.find(key);
    // An unknown key gives a finished task with an empty reference, not a fault.
    return Engine::FromResult(found == prefabs.end() ? Engine::Ref<Engine::GameObject>()
                                                     : found->second);
  }
  Engine::Task<std::optional<BoardSkillDefinition>> LoadSkillDefinitionAsync(std::string key,
                                                                             bool) override {
    auto found = definitions.find(key);
    // An unknown key ends normally with no value, so a test lists just the definitions it needs.
    return Engine::FromResult(found == definitions.end()
                                  ? std::optional<BoardSkillDefinition>()
                                  : std::optional<BoardSkillDefinition>(found->second));
  }

  // Completes a held spawn.
  void Release(const std::string& unitId) {
    auto found = pending_.find(unitId);
    // Releasing a unit that is not waiting, or releasing it twice, does nothing.
    if (found == pending_.end()) return;
    // The entry is taken out before it runs, because completing a spawn can resume code that
    // requests another one and changes pending_.
    auto release = std::move(found->second);
    pending_.erase(found);
    release();
  }
  std::size_t PendingCount() const { return pending_.size(); }
  std::map<std::string, bool> ownCompanion;

 private:
  Engine::Ref<PresenterUnitView> MakeUnit(const BoardTeamRecord& record, const std::string& side,
                                          std::int32_t slot) {
    started.push_back(record.unitId + "@" + side + "#" + std::to_string(slot));
    auto object = world_.CreateObject("unit " + record.unitId);
    auto view = object->AddComponent<PresenterUnitView>();
    view->unitId = record.unitId;
    view->side = side;
    view->slot = slot;
    view->placementTag = side;
    view->kind = record.kind;
    unitViews[record.unitId] = view;
    return view;
  }
  template <class T, class V>
  Engine::Task<Engine::Ref<T>> Deliver(const std::string& unitId, const Engine::Ref<V>& view) {
    // Turns the reference to the concrete fake into the view type the caller awaits.
    Engine::Ref<T> result(view);
    if (!held) return Engine::FromResult(result);
    Engine::TaskCompletionSource<Engine::Ref<T>> source;
    // The source is captured by copy and has to share its state with the task returned below,
    // since the local one is gone by the time Release runs.
    pending_[unitId] = [source, result] { source.SetResult(result); };
    return source.GetTask();
  }

  Orlith::Testing::TestWorld& world_;
  // Plain void functions hide the result type, so slot view and unit view spawns can wait in one
  // map, keyed by unit id.
  std::map<std::string, std::function<void()>> pending_;
};

}  // namespace Orlith::Testing::BoardPresenter
