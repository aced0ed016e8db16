/*
 * Advances a state machine over animation clips: it writes poses, fires clip events and takes
 * transitions. AnimatorRunner keeps a list of enabled animators and calls Evaluate on them from
 * the player loop, while Update calls the same Evaluate by hand. Sync comes before anything that
 * uses state indices, because it ties state_, parameters_ and bindings_ to the controller now
 * assigned. Play just records a pending request, which the next Evaluate consumes. User callbacks
 * can re-enter an animator in the middle of an evaluation, so generation_ reveals a reset made
 * meanwhile and retired_ keeps replaced bindings alive until the outermost evaluation ends.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/anim/AnimationClipBinding.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Player.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

// CRC-32 (IEEE 802.3, reflected polynomial 0xEDB88320), one table entry per byte value.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    // Each step shifts one bit out and applies the polynomial if that bit was 1. For n = 128,
    // seven shifts leave 1 and the eighth gives 0xEDB88320, so that is entry 128.
    for (int k = 0; k < 8; ++k) c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

// An evaluation that spans more loops than this fires only the last ones' events: a huge
// step over a short looping clip must not stall the frame.
constexpr std::int64_t kMaxLoopsPerEvaluation = 100;

std::string HashText(std::int32_t hash) { return "hash " + std::to_string(hash); }

}  // namespace

// ---- The Animators phase ----

class AnimatorRunner {
 public:
  // Adding an animator twice has no effect, so it cannot be evaluated twice in one walk.
  static void Add(Animator& animator) {
    auto& list = List();
    if (Holds(animator)) return;
    animator.listSlot_ = static_cast<std::int32_t>(list.size());
    list.push_back(&animator);
  }
  // The slot is nulled rather than erased, because a callback may disable an animator while Tick
  // walks the list; erasing would shift later entries and make the walk skip one. Compact closes
  // the gaps afterwards.
  static void Remove(Animator& animator) {
    if (Holds(animator)) {
      List()[static_cast<std::size_t>(animator.listSlot_)] = nullptr;
      holes_ = true;
    }
    animator.listSlot_ = -1;
  }
  static void Tick() {
    const double delta = Time::DeltaTime();
    auto& list = List();
    // Animators enabled during the walk are evaluated from the next frame on.
    const std::size_t count = list.size();
    // The second bound matters when a callback triggers Reset during the walk: the list is then
    // shorter than the count taken at the start.
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
      Animator* animator = list[i];
      // Destructors take animators off the list, so the pointer is valid; an object released
      // without messages (a static reset) is dead but may still look enabled.
      if (animator == nullptr || !animator->IsActiveAndEnabled() || !animator->IsAlive()) {
        continue;
      }
      // A throwing animator is logged and the walk goes on, so it does not keep the others from
      // being evaluated this frame.
      try {
        animator->Evaluate(delta);
      } catch (const std::exception& error) {
        Debug::LogException(error, animator);
      }
    }
    // Compacting moves entries to new slots, so it has to wait until the walk is over.
    if (holes_) Compact();
  }
  // The animators' own listSlot_ values are left stale here; Holds detects that by comparing
  // pointers.
  static void Reset() {
    List().clear();
    holes_ = false;
  }

 private:
  static std::vector<Animator*>& List() {
    static std::vector<Animator*> list;
    return list;
  }
  // The slot number alone proves nothing: after a Reset it may lie past the end or belong to
  // another animator. Only a slot that points back at this animator counts as membership.
  static bool Holds(const Animator& animator) {
    const auto& list = List();
    return animator.listSlot_ >= 0 && static_cast<std::size_t>(animator.listSlot_) < list.size() &&
           list[static_cast<std::size_t>(animator.listSlot_)] == &animator;
  }
  // Closes the gaps in place and keeps the order. With [A, null, B], B moves from slot 2 to slot 1
  // and the list shrinks to two entries; listSlot_ must follow each move or a later Remove would
  // miss its entry.
  static void Compact() {
    auto& list = List();
    std::size_t kept = 0;
    for (Animator* animator : list) {
      if (animator == nullptr) continue;
      animator->listSlot_ = static_cast<std::int32_t>(kept);
      list[kept++] = animator;
    }
    list.resize(kept);
    holes_ = false;
  }

  static inline bool holes_ = false;
};

ENGINE_PLAYER_LOOP_SYSTEM(PlayerLoopPhase::Animators, &AnimatorRunner::Tick)
ENGINE_STATIC_RESET("Animator", { AnimatorRunner::Reset(); })

// ---- AnimatorStateInfo ----

bool AnimatorStateInfo::IsName(std::string_view name) const {
  const std::int32_t hash = Animator::StringToHash(name);
  return hash == shortNameHash_ || hash == fullPathHash_;
}

// ---- Animator ----

Animator::Animator() = default;

Animator::~Animator() { AnimatorRunner::Remove(*this); }

// Table-driven CRC: the low byte of the running value, mixed with the next character, picks the
// table entry. The result may be negative: "123456789" gives 0xCBF43926, which is -873187034 as a
// signed number.
std::int32_t Animator::StringToHash(std::string_view name) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char c : name) {
    crc = kCrcTable[(crc ^ static_cast<std::uint8_t>(c)) & 0xFFu] ^ (crc >> 8);
  }
  return static_cast<std::int32_t>(crc ^ 0xFFFFFFFFu);
}

// Syncing at once lets the const queries, which cannot sync themselves, see the new controller's
// default state before the next evaluation.
void Animator::SetRuntimeAnimatorController(Ref<Engine::RuntimeAnimatorController> controller) {
  runtimeAnimatorController_ = std::move(controller);
  Sync();
}

void Animator::SetSpeed(float speed) {
  // time_ accumulates products of the speed, so a NaN or infinity let in here would stay in it
  // until the state restarts.
  if (!std::isfinite(speed)) {
    throw ArgumentOutOfRangeError("Animator::SetSpeed: the speed must be a finite number");
  }
  speed_ = speed;
}

// Answers nullptr also while the assigned controller differs from the one last synced, since
// state_ and parameters_ would then be indices and values of another controller.
const AnimatorController* Animator::Controller() const {
  if (!runtimeAnimatorController_ || !synced_ ||
      synced_.Identity() != runtimeAnimatorController_.Identity()) {
    return nullptr;
  }
  return syncedTyped_;
}

// Handles four cases: no controller (the runtime state is cleared), a different one (everything
// starts over), the same one edited (new entries are added and the current state goes on), and no
// change. Calling it repeatedly is cheap, and its result is nullptr when there is nothing to play.
const AnimatorController* Animator::Sync() {
  if (!runtimeAnimatorController_) {
    if (synced_.IsAssigned()) {
      synced_.Reset();
      syncedTyped_ = nullptr;
      state_ = -1;
      pending_.reset();
      DropBindings();
    }
    return nullptr;
  }
  if (synced_.Identity() != runtimeAnimatorController_.Identity() || !synced_) {
    // Holding the Ref keeps its identity unique while it is compared against.
    synced_ = runtimeAnimatorController_;
    syncedTyped_ = dynamic_cast<const AnimatorController*>(runtimeAnimatorController_.Get());
    if (syncedTyped_ == nullptr) {  // a kind of controller this engine cannot play
      state_ = -1;
      pending_.reset();
      DropBindings();
      // The count also moves here, so that an evaluation under way notices that its state was
      // discarded.
      ++generation_;
      return nullptr;
    }
    syncedRevision_ = syncedTyped_->Revision();
    ResetState(*syncedTyped_);
    return syncedTyped_;
  }
  const AnimatorController* controller = syncedTyped_;
  if (controller != nullptr && syncedRevision_ != controller->Revision()) {
    // Only the missing tail is appended, so values already set survive an edit. With two values
    // held and three parameters in the controller, just index 2 is added, at its default.
    for (std::size_t i = parameters_.size(); i < controller->Parameters().size(); ++i) {
      parameters_.push_back(controller->Parameters()[i].defaultValue ? 1 : 0);
    }
    bindings_.resize(controller->States().size());
    // Covers a controller that had no default state when it was adopted and has gained one since.
    if (state_ < 0 && controller->DefaultState() >= 0) {
      state_ = controller->DefaultState();
      time_ = 0.0;
      started_ = true;
    }
    syncedRevision_ = controller->Revision();
  }
  return controller;
}

// Puts state, time and parameters back to their defaults and drops a pending Play. Raising
// generation_ tells an evaluation further up the call stack to skip its transition check, which
// would otherwise act on the fresh state.
void Animator::ResetState(const AnimatorController& controller) {
  state_ = controller.DefaultState();
  time_ = 0.0;
  started_ = state_ >= 0;
  pending_.reset();
  parameters_.clear();
  for (const AnimatorController::Parameter& parameter : controller.Parameters()) {
    parameters_.push_back(parameter.defaultValue ? 1 : 0);
  }
  DropBindings();
  bindings_.resize(controller.States().size());
  ++generation_;
}

void Animator::DropBindings() {
  // An evaluation in progress (this one's caller, or one that a callback started) still
  // writes through the bindings it holds; they go when the outermost one ends.
  if (evaluating_ > 0) {
    for (auto& binding : bindings_) {
      if (binding != nullptr) retired_.push_back(std::move(binding));
    }
  }
  bindings_.clear();
}

// The fallback of 1 second for a missing or zero-length clip keeps the result above zero, which
// the divisions by it elsewhere rely on.
double Animator::Duration(const AnimatorController::State& state) {
  const float length = state.clip != nullptr ? state.clip->Length() : 0.0f;
  return length > 0.0f ? static_cast<double>(length) : 1.0;
}

// ---- States ----

std::int32_t Animator::ResolveState(const AnimatorController& controller, std::int32_t hash,
                                    std::int32_t layer, const std::string& shown) {
  GameObject* owner = OwnerUnchecked();
  const std::string who = "Animator on '" + (owner != nullptr ? owner->Name() : Name()) + "'";
  if (layer != 0 && layer != -1) {
    Debug::LogWarning(
        who + ": layer " + std::to_string(layer) + " does not exist (" + shown + " is not played)",
        this);
    return -1;
  }
  // The lookup goes by hash, and the text in shown serves the warnings alone. A negative result
  // tells Play to leave an earlier pending request as it is.
  const std::int32_t state = controller.FindState(hash);
  if (state < 0) {
    Debug::LogWarning(who + ": state " + shown + " could not be found in '" + controller.Name() +
                          "'; nothing is played",
                      this);
  }
  return state;
}

void Animator::Play(std::string_view stateName, std::int32_t layer, float normalizedTime) {
  const std::int32_t hash = StringToHash(stateName);
  const AnimatorController* controller = Sync();
  if (controller == nullptr) {
    Debug::LogWarning("Animator on '" + Name() + "' has no controller; state '" +
                          std::string(stateName) + "' is not played",
                      this);
    return;
  }
  const std::int32_t state =
      ResolveState(*controller, hash, layer, "'" + std::string(stateName) + "'");
  // The request holds an index into the synced controller's states. Adopting another controller
  // clears pending_, so the index is not applied to the wrong one. A time that is not finite
  // becomes 0.
  if (state >= 0) pending_ = Pending{state, std::isfinite(normalizedTime) ? normalizedTime : 0.0f};
}

void Animator::Play(std::int32_t stateNameHash, std::int32_t layer, float normalizedTime) {
  const AnimatorController* controller = Sync();
  if (controller == nullptr) {
    Debug::LogWarning("Animator on '" + Name() + "' has no controller; state " +
                          HashText(stateNameHash) + " is not played",
                      this);
    return;
  }
  // Hash 0 names the current state: playing it restarts that state.
  if (stateNameHash == 0 && (layer == 0 || layer == -1) && state_ >= 0) {
    pending_ = Pending{state_, std::isfinite(normalizedTime) ? normalizedTime : 0.0f};
    return;
  }
  const std::int32_t state =
      ResolveState(*controller, stateNameHash, layer, HashText(stateNameHash));
  if (state >= 0) pending_ = Pending{state, std::isfinite(normalizedTime) ? normalizedTime : 0.0f};
}

bool Animator::HasState(std::int32_t layer, std::int32_t stateHash) const {
  const AnimatorController* controller = Controller();
  // Unlike Play, this does not accept layer -1: the answer for it is false.
  return controller != nullptr && layer == 0 && controller->FindState(stateHash) >= 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(std::int32_t layer) const {
  if (layer != 0) {
    Debug::LogWarning(
        "Animator on '" + Name() + "': layer " + std::to_string(layer) + " does not exist", this);
    return {};
  }
  const AnimatorController* controller = Controller();
  // The range check covers a controller whose state list was edited after the last Sync.
  if (controller == nullptr || state_ < 0 ||
      static_cast<std::size_t>(state_) >= controller->States().size()) {
    return {};
  }
  const AnimatorController::State& state = controller->States()[static_cast<std::size_t>(state_)];
  const double duration = Duration(state);
  // The absolute value gives a state played backwards a positive length. With a 2 s clip, speeds 1
  // and 0.5, and time_ at 3, the length is 4 s and the normalised time 1.5.
  const double speed = std::abs(static_cast<double>(speed_) * static_cast<double>(state.speed));
  const float length =
      speed > 0.0 ? static_cast<float>(duration / speed) : std::numeric_limits<float>::infinity();
  const bool loop = state.clip != nullptr && state.clip->IsLooping();
  return AnimatorStateInfo(state.shortNameHash, state.fullPathHash,
                           static_cast<float>(time_ / duration), length, loop);
}

// ---- Parameters ----

std::int32_t Animator::ParameterIndex(std::int32_t nameHash, std::string_view shown) const {
  const AnimatorController* controller = Controller();
  const std::int32_t index = controller != nullptr ? controller->FindParameter(nameHash) : -1;
  // A parameter added to the controller since the last Sync has an index but no value yet. SetBool
  // syncs first and so finds it; the const GetBool warns and answers false until something syncs.
  if (index < 0 || static_cast<std::size_t>(index) >= parameters_.size()) {
    Debug::LogWarning(
        "Animator on '" + Name() + "': parameter " + std::string(shown) + " does not exist", this);
    return -1;
  }
  return index;
}

void Animator::SetBool(std::string_view name, bool value) {
  Sync();
  const std::int32_t index = ParameterIndex(StringToHash(name), "'" + std::string(name) + "'");
  if (index >= 0) parameters_[static_cast<std::size_t>(index)] = value ? 1 : 0;
}

void Animator::SetBool(std::int32_t nameHash, bool value) {
  Sync();
  const std::int32_t index = ParameterIndex(nameHash, HashText(nameHash));
  if (index >= 0) parameters_[static_cast<std::size_t>(index)] = value ? 1 : 0;
}

bool Animator::GetBool(std::string_view name) const {
  const std::int32_t index = ParameterIndex(StringToHash(name), "'" + std::string(name) + "'");
  return index >= 0 && parameters_[static_cast<std::size_t>(index)] != 0;
}

bool Animator::GetBool(std::int32_t nameHash) const {
  const std::int32_t index = ParameterIndex(nameHash, HashText(nameHash));
  return index >= 0 && parameters_[static_cast<std::size_t>(index)] != 0;
}

// ---- Driving ----

void Animator::Update(float deltaTime) {
  // Playing backwards is done with a negative speed, not with a negative step.
  if (!std::isfinite(deltaTime) || deltaTime < 0.0f) {
    throw ArgumentOutOfRangeError("Animator::Update: the time step must be 0 or more seconds");
  }
  if (!IsAlive()) throw NullReferenceError("Animator::Update: the Animator has been destroyed");
  Evaluate(deltaTime);
}

void Animator::Rebind() {
  if (const AnimatorController* controller = Sync()) ResetState(*controller);
}

void Animator::OnEnable() {
  AnimatorRunner::Add(*this);
  Sync();
}

void Animator::OnDisable() {
  // Leaving the list comes first, so it also happens when the state is kept and the reset below is
  // skipped.
  AnimatorRunner::Remove(*this);
  if (keepAnimatorStateOnDisable_) return;
  if (const AnimatorController* controller = Sync()) ResetState(*controller);
}

// The controller is itself a declared field, so a field change may have replaced it.
void Animator::OnFieldsChanged() { Sync(); }

// Finds or makes the binding between a state's clip and the object tree. A slot is reused while it
// is still bound to the state's present clip; if the clip was swapped, the old binding is retired,
// because an outer evaluation may still hold its raw pointer. The result is nullptr for a state
// without a clip or an animator without an owner.
AnimationClipBinding* Animator::BindingFor(const AnimatorController& controller,
                                           std::int32_t state) {
  const auto& clip = controller.States()[static_cast<std::size_t>(state)].clip;
  if (clip == nullptr) return nullptr;
  if (bindings_.size() < controller.States().size()) bindings_.resize(controller.States().size());
  auto& binding = bindings_[static_cast<std::size_t>(state)];
  if (binding != nullptr && binding->IsBoundTo(clip.get())) return binding.get();
  if (binding != nullptr && evaluating_ > 0) retired_.push_back(std::move(binding));
  // A clip that two states share is bound once.
  for (const auto& other : bindings_) {
    if (other != nullptr && other->IsBoundTo(clip.get())) {
      binding = other;
      return binding.get();
    }
  }
  GameObject* owner = OwnerUnchecked();
  if (owner == nullptr) return nullptr;
  binding = std::make_shared<AnimationClipBinding>();
  binding->Bind(clip, *owner, "Animator on '" + owner->Name() + "'");
  return binding.get();
}

void Animator::Evaluate(double deltaTime) {
  const AnimatorController* controller = Sync();
  if (controller == nullptr || state_ < 0) return;
  // Callbacks below (activation, refreshes, events) may rebind, reset, play, release the
  // controller or evaluate this animator again. The bindings in use stay until the
  // outermost evaluation ends; nothing of the controller is read after a callback unless it
  // is still the one in use, unreset.
  struct Depth {
    // Counts nesting through a guard object, so the count is restored on an exception too. Only
    // the outermost evaluation frees the retired bindings.
    explicit Depth(Animator& animator) : animator(animator) { ++animator.evaluating_; }
    ~Depth() {
      if (--animator.evaluating_ == 0) animator.retired_.clear();
    }
    Animator& animator;
  } depth(*this);
  if (pending_) {
    state_ = pending_->state;
    // Normalised time is scaled to state seconds: 0.25 in a 2 s clip starts at 0.5. This
    // evaluation's step is then added on top.
    time_ = static_cast<double>(pending_->normalizedTime) *
            Duration(controller->States()[static_cast<std::size_t>(state_)]);
    started_ = true;
    pending_.reset();
  }
  const AnimatorController::State& state = controller->States()[static_cast<std::size_t>(state_)];
  const AnimationClip* clip = state.clip.get();  // kept alive by its binding from here on
  const double duration = Duration(state);
  const double before = time_;
  double after =
      before + deltaTime * static_cast<double>(speed_) * static_cast<double>(state.speed);
  const bool loop = clip != nullptr && clip->IsLooping();
  // There is no matching clamp at the end: time_ keeps growing past the clip's length, which lets
  // an exit time above 1 be reached.
  if (!loop && after < 0.0) after = 0.0;  // played backwards, a clip stops at its start
  time_ = after;
  // The flag is copied and cleared before any callback runs. A callback that starts a state sets
  // it again, and clearing it later would lose that state's start events.
  const bool includeStart = started_;
  started_ = false;
  // Taken before binding and writing, since those steps can already run callbacks that reset the
  // animator.
  const std::uint64_t generation = generation_;

  AnimationClipBinding* binding = clip != nullptr ? BindingFor(*controller, state_) : nullptr;
  const bool hasEvents = clip != nullptr && !clip->Events().empty();
  if (binding != nullptr) binding->Write(clip->ClipTimeAt(after));
  if (hasEvents && binding != nullptr && IsAlive() && IsActiveAndEnabled()) {
    FireEvents(binding->Clip(), before, after, includeStart, duration);
  }
  // A Rebind, a new controller or a reset by disabling inside an event decided the state.
  if (IsAlive() && generation == generation_ && Controller() == controller) {
    CheckTransitions(*controller);
  }
  if (binding != nullptr) binding->SendApplied();
}

// Collects the events passed between two times, orders them in playing direction, then calls them.
// The range leaves out from and includes to, so an event exactly at the end of one step is not
// repeated by the next. With a zero step, only a state that has just started can fire, and only
// events at its exact time.
void Animator::FireEvents(const AnimationClip& clip, double from, double to, bool includeStart,
                          double duration) {
  struct Due {
    double at;
    std::int64_t loop;
    std::size_t index;
  };
  const std::vector<AnimationEvent>& events = clip.Events();
  const bool forward = to >= from;
  const auto inRange = [&](double at) {
    if (at == from) return includeStart;
    return forward ? (at > from && at <= to) : (at < from && at >= to);
  };
  std::vector<Due> due;
  if (!clip.IsLooping()) {
    for (std::size_t i = 0; i < events.size(); ++i) {
      if (inRange(events[i].time)) due.push_back({events[i].time, 0, i});
    }
  } else {
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    std::int64_t last = static_cast<std::int64_t>(std::floor(high / duration));
    // One loop earlier is included because an event at the clip's very end coincides with the next
    // loop's start: in a 1 s clip, time 1.0 of loop 1 is state time 2.0. For a step from 0.9 to
    // 1.2, loops 0 and 1 are searched, and an event at 0.1 fires once, at 1.1.
    std::int64_t first =
        std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor(low / duration)) - 1);
    if (last < 0) return;  // a looping state played backwards below its start
    // With last at 5000, the search starts at loop 4900.
    first = std::max(first, last - kMaxLoopsPerEvaluation);
    for (std::int64_t k = first; k <= last; ++k) {
      for (std::size_t i = 0; i < events.size(); ++i) {
        const double at = static_cast<double>(events[i].time) + static_cast<double>(k) * duration;
        if (inRange(at)) due.push_back({at, k, i});
      }
    }
  }
  if (due.empty()) return;
  // Ties are settled by loop, then by index, and all three are reversed when playing backwards. In
  // a 1 s clip, an event at 1.0 in loop 0 and one at 0.0 in loop 1 share a time; forwards, loop
  // 0's goes first.
  std::stable_sort(due.begin(), due.end(), [forward](const Due& a, const Due& b) {
    if (a.at != b.at) return forward ? a.at < b.at : a.at > b.at;
    if (a.loop != b.loop) return forward ? a.loop < b.loop : a.loop > b.loop;
    return forward ? a.index < b.index : a.index > b.index;
  });
  // Copies: a callback may edit the clip.
  std::vector<AnimationEvent> firing;
  firing.reserve(due.size());
  for (const Due& item : due) firing.push_back(events[item.index]);
  const std::string clipName = clip.Name();
  for (const AnimationEvent& event : firing) {
    // Tested before each event, since the previous one may have disabled or destroyed the
    // animator; the remaining events are then dropped.
    if (!IsAlive() || !IsActiveAndEnabled()) return;
    CallEvent(event, clipName);
  }
}

void Animator::CallEvent(const AnimationEvent& event, const std::string& clipName) {
  GameObject* owner = OwnerUnchecked();
  if (owner == nullptr) return;
  bool received = false;
  for (const Ref<Behaviour>& behaviour : owner->GetComponents<Behaviour>()) {
    if (!behaviour || !behaviour->DeclaresMember(event.memberName)) continue;
    // Set before the call, so a receiver that throws still counts as one. Its exception is logged
    // and the remaining behaviours are called as well.
    received = true;
    try {
      behaviour->CallMember(event.memberName, event.argument);
    } catch (const std::exception& error) {
      Debug::LogException(error, behaviour.Get());
    }
  }
  // The set remembers member names, so each name is warned about once per animator, even if
  // several clips use it.
  if (!received && warnedEvents_.insert(event.memberName).second) {
    Debug::LogWarning("'" + owner->Name() + "' AnimationEvent '" + event.memberName +
                          "' of clip '" + clipName + "' has no receiver (no behaviour of the " +
                          "object lists it in ENGINE_INVOKABLE)",
                      this);
  }
}

// Takes at most one transition. It reads state_ and time_ afresh instead of using the evaluation's
// locals, because an event may have evaluated this animator again in between.
void Animator::CheckTransitions(const AnimatorController& controller) {
  if (controller.Transitions().empty()) return;
  const auto& states = controller.States();
  if (state_ < 0 || static_cast<std::size_t>(state_) >= states.size()) return;
  // Measured from the state's start, not within the current loop: an exit time of 0.75 on a 2 s
  // clip is met from time_ 1.5 on and stays met in later loops.
  const double normalized = time_ / Duration(states[static_cast<std::size_t>(state_)]);
  const auto holds = [&](const AnimatorController::Transition& transition) {
    if (transition.exitTime && normalized < static_cast<double>(*transition.exitTime)) {
      return false;
    }
    for (const AnimatorController::Condition& condition : transition.conditions) {
      // A negative index turns into a huge unsigned one and fails the size check, so the
      // transition does not hold. A transition without conditions depends on its exit time alone,
      // or holds at once if it has none.
      const auto index = static_cast<std::size_t>(condition.parameter);
      if (index >= parameters_.size() || (parameters_[index] != 0) != condition.value) {
        return false;
      }
    }
    return true;
  };
  // Transitions from any state take precedence over the current state's own; within each group the
  // controller's order decides.
  for (const bool anyState : {true, false}) {
    for (const AnimatorController::Transition& transition : controller.Transitions()) {
      const bool from =
          anyState ? transition.from == AnimatorController::kAnyState && transition.to != state_
                   : transition.from == state_;
      if (!from || !holds(transition)) continue;
      state_ = transition.to;
      // The new state begins at exactly 0; time by which the old state overshot its exit is not
      // carried over.
      time_ = 0.0;
      started_ = true;
      return;
    }
  }
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::Animator)
