/*
 * Keeps per-unit turn actions, timed effect callbacks, marker portraits and an observer list for
 * the battle rules, and bundles the replaceable contracts with their fallbacks. Code that calls
 * out to others first detaches or copies its own state: RunHooks empties the unit's queue,
 * RaiseHit and RaiseEnd clear their callback, and Raise walks a copy of the observers. A callee
 * may therefore call straight back into the same object.
 */
#include "Tarv.Game/Battle/BattleSeams.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace Tarv::Game {

// ---- LocalTurnHooks

void LocalTurnHooks::AddHook(const std::string& unitId, Action action) {
  // Calling an empty std::function throws std::bad_function_call, which would cut off the unit's
  // remaining actions in RunHooks.
  if (!action) return;
  pending_[unitId].push_back(std::move(action));
}

void LocalTurnHooks::RunHooks(const std::string& unitId) {
  auto found = pending_.find(unitId);
  if (found == pending_.end()) return;
  // Taken out first: an action may queue more for the unit's next turn, or clear the queue.
  std::vector<Action> actions = std::move(found->second);
  // With the entry gone, an action that calls AddHook for the same unit starts a fresh list, so
  // the loop below never walks a vector that is growing.
  pending_.erase(found);
  for (Action& action : actions) action();
}

std::size_t LocalTurnHooks::PendingCount(const std::string& unitId) const {
  auto found = pending_.find(unitId);
  return found == pending_.end() ? 0 : found->second.size();
}

const std::map<std::string, std::int32_t>& StageValueTable() {
  static const std::map<std::string, std::int32_t> table{
      {std::string(Config::BattleKeys::ExposedA), 40},
      {std::string(Config::BattleKeys::ExposedB), 80},
  };
  return table;
}

// ---- EffectDriver

void EffectDriver::Play(const std::string& /*presentationKind*/, DataGame::BattleUnit* /*actor*/,
                        DataGame::BattleUnit* /*target*/, const std::string& /*placementTag*/,
                        const Engine::Ref<Engine::GameObject>& /*anchor*/) {
  // Both timers carry the number of their Play. With the default delays, a second Play 0.3 s after
  // the first makes the first's hit at 0.5 s find generation 2 instead of 1 and do nothing; the
  // hit then comes at 0.8 s and the end at 1.3 s.
  const std::int32_t generation = ++playGeneration_;
  Engine::Ref<EffectDriver> self(this);
  // A driver destroyed before its moment stays silent; a second Play supersedes the first.
  Core::CoroutineHost::RunAfter(
      [self, generation] {
        if (self && self->playGeneration_ == generation) self->RaiseHit();
      },
      hitSeconds_);
  Core::CoroutineHost::RunAfter(
      [self, generation] {
        if (self && self->playGeneration_ == generation) self->RaiseEnd();
      },
      endSeconds_);
}

// The callback is taken out before it runs, so it can install the next one with SetHitCallback
// without that being cleared afterwards. The explicit nullptr is needed because a moved-from
// std::function has an unspecified state.
void EffectDriver::RaiseHit() {
  Callback callback = std::move(hitCallback_);
  hitCallback_ = nullptr;
  if (callback) callback();
}

void EffectDriver::RaiseEnd() {
  Callback callback = std::move(endCallback_);
  endCallback_ = nullptr;
  if (callback) callback();
}

// ---- TimelineMarkerView

void TimelineMarkerView::Setup(const Engine::Ref<Engine::GameObject>& portraitPrefab,
                               const std::string& kind, bool leader) {
  ClearPortrait();
  kind_ = kind;
  leader_ = leader;
  if (portraitPrefab) {
    portrait_ = Engine::Object::Instantiate(portraitPrefab, GetTransform());
  }
}

void TimelineMarkerView::ClearPortrait() {
  if (portrait_) {
    // Hidden first, because in play the object is not destroyed at once and would show beside its
    // replacement.
    portrait_->SetActive(false);
    if (Engine::Application::IsPlaying()) {
      Engine::Object::Destroy(portrait_);
    } else {
      Engine::Object::DestroyImmediate(portrait_);
    }
  }
  portrait_ = {};
}

// ---- BattleObserverList

void BattleObserverList::Add(BattleObserver* observer) {
  if (observer == nullptr) return;
  if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end()) return;
  observers_.push_back(observer);
}

void BattleObserverList::Remove(BattleObserver* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void BattleObserverList::Raise(const char* what, const std::function<void(BattleObserver&)>& call) {
  // A copy: an observer may add or remove observers while it hears the event.
  const std::vector<BattleObserver*> observers = observers_;
  for (BattleObserver* observer : observers) {
    // Skips an observer that an earlier one removed during this event. Its pointer in the copy is
    // only compared, not dereferenced, so an observer may be deleted once it is removed. One added
    // meanwhile is not in the copy.
    if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) continue;
    try {
      call(*observer);
    } catch (const std::exception& error) {
      Engine::Debug::LogErrorFormat("A battle observer failed on {0}: {1}", what, error.what());
    }
  }
}

// The lambdas here and below may capture by reference because Raise finishes all its calls before
// it returns. The text serves only the error log.
void BattleObserverList::TurnStarted(const DataGame::BattleUnit& unit) {
  Raise("turn started", [&](BattleObserver& o) { o.TurnStarted(unit); });
}

void BattleObserverList::ActionStarted(const DataGame::BattleUnit& actor, const std::string& kind,
                                       const std::string& skillKey,
                                       const std::vector<std::string>& targetIds) {
  Raise("action started",
        [&](BattleObserver& o) { o.ActionStarted(actor, kind, skillKey, targetIds); });
}

void BattleObserverList::UnitChanged(const DataGame::BattleUnit& unit) {
  Raise("unit changed", [&](BattleObserver& o) { o.UnitChanged(unit); });
}

void BattleObserverList::Step(std::int32_t done, std::int32_t expected) {
  Raise("step", [&](BattleObserver& o) { o.Step(done, expected); });
}

void BattleObserverList::StatusChanged(const std::string& unitId, const std::string& key,
                                       std::int32_t count) {
  Raise("status changed", [&](BattleObserver& o) { o.StatusChanged(unitId, key, count); });
}

void BattleObserverList::ActionEnded(const DataGame::BattleUnit& actor) {
  Raise("action ended", [&](BattleObserver& o) { o.ActionEnded(actor); });
}

void BattleObserverList::BattleEnded(const std::string& result) {
  Raise("battle ended", [&](BattleObserver& o) { o.BattleEnded(result); });
}

// ---- BattleSeams

BattleSeams::BattleSeams()
    : stage_(&nullStage_),
      highlighter_(&nullHighlighter_),
      content_(&nullContent_),
      viewLoader_(&nullViewLoader_),
      turnHooks_(&localTurnHooks_) {}

// The fallback is a member of this same object, so Stage() needs no null check; a copied
// BattleSeams would point into the original, hence the deleted copy operations.
void BattleSeams::SetStage(BattleStagePresenter* stage) {
  stage_ = stage != nullptr ? stage : &nullStage_;
}

void BattleSeams::SetHighlighter(TurnHighlighter* highlighter) {
  highlighter_ = highlighter != nullptr ? highlighter : &nullHighlighter_;
}

void BattleSeams::SetContent(BattleContent* content) {
  content_ = content != nullptr ? content : &nullContent_;
}

void BattleSeams::SetViewLoader(UnitViewLoader* loader) {
  viewLoader_ = loader != nullptr ? loader : &nullViewLoader_;
}

// Unlike the other fallbacks, localTurnHooks_ does real work: actions queued in it stay there
// while another registry is installed and are pending again once null puts it back.
void BattleSeams::SetTurnHooks(ITurnHookRegistry* hooks) {
  turnHooks_ = hooks != nullptr ? hooks : &localTurnHooks_;
}

}  // namespace Tarv::Game

ENGINE_DEFINE_FIELDS(Tarv::Game::EffectDriver)
