/*
 * Sends each text to the emitter found above its anchor and holds back callers' actions while
 * texts play. A show registers the emitter, queues the text on it and moves busyUntil_ forward.
 * Idle actions wait until no registered emitter plays; gap actions wait only until busyUntil_
 * passes or the playing ends, whichever comes first. Update drains both lists every frame, gap
 * actions first.
 */
#include "Tarv.Game/BattleView/FloatingTextHub.h"

#include <algorithm>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Game/BattleView/FloatingTextEmitter.h"
#include "Tarv.Game/BattleView/FloatingTextPool.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Tarv::Game::BattleView {
namespace {

using Action = FloatingTextHub::Action;

// Actions compare by pointer, not by what they call, so queuing or cancelling one matches only the
// same shared object.
void AddOnce(std::vector<Action>& list, const Action& action) {
  if (std::find(list.begin(), list.end(), action) == list.end()) list.push_back(action);
}

void RemoveAction(std::vector<Action>& list, const Action& action) {
  list.erase(std::remove(list.begin(), list.end(), action), list.end());
}

}  // namespace

FloatingTextHub::FloatingTextHub() {
  emitters_.reserve(32);
  idleActions_.reserve(8);
  gapActions_.reserve(8);
}

// A negative setting becomes 0, and then a show never blocks, because IsBlocking needs busyUntil_
// to be strictly later than now.
float FloatingTextHub::Gap() const {
  const float gap = settings_ ? settings_->hubGap : kDefaultGap;
  return std::clamp(gap, 0.0f, kMaxGap);
}

void FloatingTextHub::TakeSlot() {
  Core::SceneReferenceRegistry::SetSlot2(Core::SlotRef<Core::IUnitPopupPresenterSlot>(
      static_cast<Core::IUnitPopupPresenterSlot*>(this)));
  EnsurePool();
}

void FloatingTextHub::OnRegistered() { TakeSlot(); }

void FloatingTextHub::Start() {
  // Only the current instance takes the slot, so a second hub in the scene doesn't displace it.
  if (Instance().Get() == this) TakeSlot();
}

void FloatingTextHub::OnDestroy() {
  // The slot is emptied only while it still holds this hub; another presenter that has taken it
  // since stays in place.
  if (Core::SceneReferenceRegistry::GetSlot2().Holds(this))
    Core::SceneReferenceRegistry::SetSlot2(nullptr);
  SingletonBehaviour::OnDestroy();
}

void FloatingTextHub::RegisterAll() {
  for (const auto& emitter :
       Engine::Object::FindObjectsByType<FloatingTextEmitter>(Engine::FindObjectsInactive::Include))
    Register(emitter);
}

void FloatingTextHub::EnsurePool() {
  if (!pool_) pool_ = GetComponent<FloatingTextPool>();
  if (pool_) pool_->EnsurePool();
}

void FloatingTextHub::Register(const Engine::Ref<FloatingTextEmitter>& emitter) {
  // The pool must be there before Bind, since the lanes receive it when they are built and a
  // repeated Bind to this hub changes nothing.
  EnsurePool();
  if (emitter && std::find(emitters_.begin(), emitters_.end(), emitter) == emitters_.end())
    emitters_.push_back(emitter);
  if (!emitter) throw Engine::NullReferenceError("FloatingTextHub.Register: no emitter");
  emitter->Bind(Engine::Ref<FloatingTextHub>(this), pool_, settings_.get());
}

void FloatingTextHub::Unregister(const Engine::Ref<FloatingTextEmitter>& emitter) {
  emitters_.erase(std::remove(emitters_.begin(), emitters_.end(), emitter), emitters_.end());
}

bool FloatingTextHub::AnyPlaying() const {
  // A disabled hub counts as idle, so RunWhenIdle and RunAfterGap then call their action at once.
  if (!IsActiveAndEnabled()) return false;
  return std::any_of(emitters_.begin(), emitters_.end(),
                     [](const Engine::Ref<FloatingTextEmitter>& e) { return e && e->IsPlaying(); });
}

bool FloatingTextHub::IsBlocking() const {
  // The gap runs on unscaled time while the texts run on scaled time. At time scale 0 the gap
  // still expires, but AnyPlaying stays true and idle actions keep waiting.
  return AnyPlaying() && busyUntil_ > Engine::Time::UnscaledTime();
}

void FloatingTextHub::RunWhenIdle(const Action& action) {
  if (!action || !*action) return;
  if (AnyPlaying()) {
    AddOnce(idleActions_, action);
    return;
  }
  (*action)();
}

void FloatingTextHub::CancelWhenIdle(const Action& action) { RemoveAction(idleActions_, action); }

void FloatingTextHub::RunAfterGap(const Action& action) {
  if (!action || !*action) return;
  if (AnyPlaying() && Engine::Time::UnscaledTime() < busyUntil_) {
    AddOnce(gapActions_, action);
    return;
  }
  (*action)();
}

void FloatingTextHub::CancelAfterGap(const Action& action) { RemoveAction(gapActions_, action); }

void FloatingTextHub::CallWhenIdle(std::function<void()> callback) {
  if (!callback) return;
  // The new pointer equals no other, so a callback queued this way is never merged with an equal
  // one and can't be cancelled singly.
  RunWhenIdle(std::make_shared<const std::function<void()>>(std::move(callback)));
}

void FloatingTextHub::StopEmitters() {
  // A stopped emitter may unregister (its object going): walk a copy.
  const std::vector<Engine::Ref<FloatingTextEmitter>> emitters = emitters_;
  for (const auto& emitter : emitters) {
    if (emitter) emitter->Stop();
  }
}

// Waiting actions are dropped here without being called.
void FloatingTextHub::StopAll() {
  StopEmitters();
  idleActions_.clear();
  gapActions_.clear();
}

void FloatingTextHub::Show(const Engine::Ref<Engine::Component>& anchor, const std::string& text,
                           const std::string& colorText) {
  ShowCore(anchor, text, colorText, false, false);
}

void FloatingTextHub::ShowLane(const Engine::Ref<Engine::Component>& anchor,
                               const std::string& text, const std::string& colorText) {
  ShowCore(anchor, text, colorText, true, false);
}

void FloatingTextHub::ShowBig(const Engine::Ref<Engine::Component>& anchor, const std::string& text,
                              const std::string& colorText) {
  ShowCore(anchor, text, colorText, true, true);
}

void FloatingTextHub::ShowText(const Engine::Ref<Engine::Transform>& anchor,
                               const std::string& text, const std::string& style) {
  // The style is passed on as the colour text.
  Show(anchor, text, style);
}

void FloatingTextHub::ShowNumber(const Engine::Ref<Engine::Transform>& anchor,
                                 const std::string& number, const std::string& style) {
  ShowLane(anchor, number, style);
}

void FloatingTextHub::ShowCriticalNumber(const Engine::Ref<Engine::Transform>& anchor,
                                         const std::string& number, const std::string& style) {
  ShowBig(anchor, number, style);
}

void FloatingTextHub::ShowCore(const Engine::Ref<Engine::Component>& anchor,
                               const std::string& text, const std::string& colorText, bool laneFlag,
                               bool big) {
  if (!IsActiveAndEnabled() || !anchor || !anchor->GetGameObject()->ActiveInHierarchy()) return;
  const Engine::Ref<FloatingTextEmitter> emitter =
      anchor->GetComponentInParent<FloatingTextEmitter>(true);
  if (!emitter) {
    Engine::Debug::LogError(BoardTexts::kErrorNoTextEmitter, anchor.Get());
    return;
  }
  // Play drops the text of an unbound emitter, so registering has to come first.
  Register(emitter);
  emitter->Play(anchor, text, colorText, laneFlag, big);
  // Play may refuse the text, hence the check. Each accepted show restarts the gap: with a gap of
  // 0.2, shows at 10.0 and 10.1 block until 10.3.
  if (emitter->IsPlaying()) busyUntil_ = Engine::Time::UnscaledTime() + Gap();
}

void FloatingTextHub::Update() { Drain(); }

void FloatingTextHub::Drain() {
  if (!IsBlocking()) {
    // The count taken here limits the pass even if an action queues more.
    const std::size_t n = gapActions_.size();
    for (std::size_t i = 0; i < n && !gapActions_.empty() && IsActiveAndEnabled(); ++i) {
      // The action is copied and removed before the call, because it may queue itself again or
      // clear the list while it runs.
      const Action action = gapActions_.front();
      gapActions_.erase(gapActions_.begin());
      (*action)();
      // An action may show a text and start a new gap. If the first of three does, the other two
      // wait for a later frame.
      if (IsBlocking()) break;
    }
  }
  // Asked only now, since a gap action above may have started a text.
  if (AnyPlaying()) return;
  const std::size_t m = idleActions_.size();
  for (std::size_t i = 0; i < m && !idleActions_.empty() && IsActiveAndEnabled(); ++i) {
    const Action action = idleActions_.front();
    idleActions_.erase(idleActions_.begin());
    (*action)();
    if (AnyPlaying()) break;
  }
}

}  // namespace Tarv::Game::BattleView
