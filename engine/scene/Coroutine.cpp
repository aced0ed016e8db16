#include "engine/scene/Coroutine.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Time.h"
#include "engine/scene/internal/Lifecycle.h"

namespace Engine {

namespace detail {

// One started coroutine: its stack of frames (the started one at the bottom, the nested
// one being run at the top) and what the top frame waits for.
struct CoroutineState {
  enum class Wait {
    None,
    Frame,
    ScaledTime,
    RealTime,
    Until,
    While,
    EndOfFrame,
    Other,
    Operation,
    Poll
  };

  Behaviour* owner = nullptr;  // valid while running: the owner stops it before it goes
  std::vector<Coroutine::Handle> frames;
  Wait wait = Wait::None;
  std::int32_t yieldFrame = 0;
  double deadline = 0.0;
  std::function<bool()> predicate;
  std::weak_ptr<CoroutineState> other;
  std::shared_ptr<AsyncOperation> operation;
  bool running = false;   // inside Step
  bool finished = false;  // ended, stopped or failed: frames are gone (or go after Step)

  ~CoroutineState() { DestroyFrames(); }

  void DestroyFrames() {
    // Innermost first, as the frames would unwind.
    while (!frames.empty()) {
      Coroutine::Handle frame = frames.back();
      frames.pop_back();
      frame.destroy();
    }
  }
};

std::shared_ptr<const void> KeepAlive(const Object& object) {
  return object.weak_from_this().lock();
}

}  // namespace detail

// ---- Coroutine ----

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Coroutine::~Coroutine() {
  if (handle_) handle_.destroy();
}

bool CoroutineHandle::IsRunning() const {
  auto state = state_.lock();
  return state && !state->finished;
}

// ---- The scheduler ----

namespace {

using State = detail::CoroutineState;
using Wait = State::Wait;

struct InvokeEntry {
  Behaviour* owner;
  std::string member;
  double due;
  std::int32_t frame;  // when it was asked for: it fires in a later frame
  std::uint64_t order;
};

struct SchedulerState {
  std::vector<std::shared_ptr<State>> waiting;     // frame, time, predicate, operation waits
  std::vector<std::shared_ptr<State>> endOfFrame;  // WaitForEndOfFrame
  std::vector<InvokeEntry> invokes;
  std::uint64_t invokeOrder = 0;
};

SchedulerState& Scheduler() {
  // Never destroyed: objects left at exit may still unregister from it.
  static auto* state = new SchedulerState;
  return *state;
}

void LogFailure(std::exception_ptr error, const Behaviour* context) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& failure) {
    Debug::LogException(failure, context);
  } catch (...) {
    Debug::LogException(std::current_exception(), context);
  }
}

}  // namespace

namespace {

bool IsDue(const State& state) {
  const std::int32_t frame = Time::FrameCount();
  if (frame <= state.yieldFrame) return false;  // every wait lasts into a later frame
  switch (state.wait) {
    case Wait::Frame:
      return true;
    case Wait::ScaledTime:
      return Time::ScaledTimeAsDouble() >= state.deadline;
    case Wait::RealTime:
      return Time::RealtimeSinceStartupAsDouble() >= state.deadline;
    case Wait::Until:
      return state.predicate();
    case Wait::While:
      return !state.predicate();
    case Wait::Other: {
      auto other = state.other.lock();
      return !other || other->finished;
    }
    case Wait::Operation:
      return !state.operation || state.operation->IsDone();
    case Wait::Poll:
      return state.predicate();
    case Wait::None:
    case Wait::EndOfFrame:
      return true;
  }
  return true;
}

}  // namespace

void CoroutineScheduler::Unlink(detail::CoroutineState& state) {
  if (state.owner == nullptr) return;
  auto& list = state.owner->coroutines_;
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const std::shared_ptr<State>& s) { return s.get() == &state; });
  if (it != list.end()) list.erase(it);
}

void CoroutineScheduler::Stop(const std::shared_ptr<detail::CoroutineState>& state,
                              const Behaviour* expectedOwner) {
  if (!state || state->finished) return;
  if (expectedOwner != nullptr && state->owner != expectedOwner) return;
  state->finished = true;
  Unlink(*state);
  // A coroutine that stops itself is still on the stack: Step destroys its frames after it
  // suspends.
  if (!state->running) state->DestroyFrames();
  state->predicate = nullptr;
  state->operation.reset();
}

void CoroutineScheduler::StopAll(Behaviour& owner) {
  if (owner.coroutines_.empty()) return;
  const auto running = owner.coroutines_;
  for (const auto& state : running) Stop(state);
  owner.coroutines_.clear();
}

CoroutineHandle CoroutineScheduler::Start(Behaviour& owner, Coroutine routine) {
  if (routine.IsEmpty()) {
    throw ArgumentNullError("StartCoroutine: the coroutine is empty (already started or moved)");
  }
  auto state = std::make_shared<State>();
  state->owner = &owner;
  state->frames.push_back(routine.Release());
  owner.coroutines_.push_back(state);
  Step(state);
  return CoroutineHandle(state);
}

// Nested coroutines are pushed and run at once; a finished nested one hands control back to
// its parent in the same step.
void CoroutineScheduler::Step(const std::shared_ptr<State>& state) {
  state->running = true;
  state->wait = Wait::None;
  while (!state->finished && !state->frames.empty()) {
    Coroutine::Handle top = state->frames.back();
    auto& promise = top.promise();
    promise.instruction = std::monostate{};
    top.resume();
    if (promise.error) {
      // Logged even when the coroutine was stopped from inside before it failed.
      std::exception_ptr error = promise.error;
      Behaviour* owner = state->owner;
      Stop(state);
      LogFailure(error, owner);
      break;
    }
    if (state->finished) break;  // stopped from inside
    if (top.done()) {
      state->frames.pop_back();
      top.destroy();
      continue;  // the parent (if any) goes on at once
    }
    detail::Instruction instruction = std::move(promise.instruction);
    promise.instruction = std::monostate{};
    if (auto* nested = std::get_if<Coroutine::Handle>(&instruction)) {
      if (*nested) state->frames.push_back(*nested);
      continue;
    }
    state->yieldFrame = Time::FrameCount();
    SchedulerState& scheduler = Scheduler();
    std::visit(
        [&](auto& wait) {
          using W = std::decay_t<decltype(wait)>;
          if constexpr (std::is_same_v<W, std::monostate> || std::is_same_v<W, detail::WaitFrame>) {
            state->wait = Wait::Frame;
          } else if constexpr (std::is_same_v<W, WaitForSeconds>) {
            state->wait = Wait::ScaledTime;
            state->deadline = Time::ScaledTimeAsDouble() + static_cast<double>(wait.seconds);
          } else if constexpr (std::is_same_v<W, WaitForSecondsRealtime>) {
            state->wait = Wait::RealTime;
            state->deadline =
                Time::RealtimeSinceStartupAsDouble() + static_cast<double>(wait.seconds);
          } else if constexpr (std::is_same_v<W, WaitUntil>) {
            state->wait = Wait::Until;
            state->predicate = std::move(wait.predicate);
          } else if constexpr (std::is_same_v<W, WaitWhile>) {
            state->wait = Wait::While;
            state->predicate = std::move(wait.predicate);
          } else if constexpr (std::is_same_v<W, WaitForEndOfFrame>) {
            state->wait = Wait::EndOfFrame;
          } else if constexpr (std::is_same_v<W, std::weak_ptr<State>>) {
            state->wait = Wait::Other;
            state->other = std::move(wait);
          } else if constexpr (std::is_same_v<W, std::shared_ptr<AsyncOperation>>) {
            state->wait = Wait::Operation;
            state->operation = std::move(wait);
          } else if constexpr (std::is_same_v<W, std::function<bool()>>) {
            state->wait = Wait::Poll;
            state->predicate = std::move(wait);
          }
        },
        instruction);
    if ((state->wait == Wait::Until || state->wait == Wait::While || state->wait == Wait::Poll) &&
        !state->predicate) {
      state->wait = Wait::Frame;  // an empty predicate waits one frame
    }
    if (state->wait == Wait::EndOfFrame) {
      scheduler.endOfFrame.push_back(state);
    } else {
      scheduler.waiting.push_back(state);
    }
    state->running = false;
    return;
  }
  state->running = false;
  if (!state->finished) {
    // Ran to its end.
    state->finished = true;
    Unlink(*state);
  }
  state->DestroyFrames();
  state->predicate = nullptr;
  state->operation.reset();
}

void CoroutineScheduler::RunDueInvokes() {
  SchedulerState& scheduler = Scheduler();
  auto& invokes = scheduler.invokes;
  const double now = Time::ScaledTimeAsDouble();
  const std::int32_t frame = Time::FrameCount();
  const std::uint64_t before = scheduler.invokeOrder;  // invokes asked for meanwhile wait
  // One at a time, earliest first, so that a member that cancels others is obeyed.
  while (true) {
    auto next = invokes.end();
    for (auto it = invokes.begin(); it != invokes.end(); ++it) {
      if (it->due > now || it->frame >= frame || it->order >= before) continue;
      if (next == invokes.end() || it->due < next->due ||
          (it->due == next->due && it->order < next->order)) {
        next = it;
      }
    }
    if (next == invokes.end()) return;
    Behaviour* owner = next->owner;
    const std::string member = std::move(next->member);
    invokes.erase(next);
    --owner->pendingInvokes_;
    if (!owner->IsAlive()) continue;
    try {
      owner->InvokeDeclaredMember(member, {});
    } catch (...) {
      LogFailure(std::current_exception(), owner);
    }
  }
}

void CoroutineScheduler::RunWaiting() {
  SchedulerState& scheduler = Scheduler();
  RunDueInvokes();
  // Then coroutines: each one listed when the phase began, if its wait is over.
  auto& waiting = scheduler.waiting;
  const std::size_t count = waiting.size();
  std::vector<std::shared_ptr<State>> due;
  std::vector<std::shared_ptr<State>> still;
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<State>& state = waiting[i];
    if (state->finished) continue;
    bool ready = false;
    try {
      ready = IsDue(*state);
    } catch (...) {
      // A predicate that throws ends its coroutine.
      std::exception_ptr error = std::current_exception();
      Behaviour* owner = state->owner;
      Stop(state);
      LogFailure(error, owner);
      continue;
    }
    (ready ? due : still).push_back(std::move(state));
  }
  // Whatever joined the list meanwhile (a predicate may start a coroutine) stays after.
  waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(count));
  waiting.insert(waiting.begin(), still.begin(), still.end());
  for (const auto& state : due) {
    if (!state->finished) Step(state);
  }
}

void CoroutineScheduler::RunEndOfFrame() {
  SchedulerState& scheduler = Scheduler();
  std::vector<std::shared_ptr<State>> batch;
  batch.swap(scheduler.endOfFrame);
  for (const auto& state : batch) {
    if (!state->finished) Step(state);
  }
}

void CoroutineScheduler::AddInvoke(Behaviour& owner, std::string member, double dueScaledTime) {
  SchedulerState& scheduler = Scheduler();
  scheduler.invokes.push_back(
      {&owner, std::move(member), dueScaledTime, Time::FrameCount(), scheduler.invokeOrder++});
  ++owner.pendingInvokes_;
}

void CoroutineScheduler::CancelInvokes(Behaviour& owner, std::optional<std::string_view> member) {
  if (owner.pendingInvokes_ == 0) return;
  auto& invokes = Scheduler().invokes;
  for (auto it = invokes.begin(); it != invokes.end();) {
    if (it->owner == &owner && (!member || it->member == *member)) {
      it = invokes.erase(it);
      --owner.pendingInvokes_;
    } else {
      ++it;
    }
  }
}

bool CoroutineScheduler::IsInvoking(const Behaviour& owner,
                                    std::optional<std::string_view> member) {
  if (owner.pendingInvokes_ == 0) return false;
  for (const InvokeEntry& entry : Scheduler().invokes) {
    if (entry.owner == &owner && (!member || entry.member == *member)) return true;
  }
  return false;
}

void CoroutineScheduler::Reset() {
  SchedulerState& scheduler = Scheduler();
  std::vector<std::shared_ptr<State>> all;
  all.swap(scheduler.waiting);
  all.insert(all.end(), scheduler.endOfFrame.begin(), scheduler.endOfFrame.end());
  scheduler.endOfFrame.clear();
  for (const auto& state : all) {
    // A finished state may outlive its owner (destroyed, memory released at the end of its
    // frame) until the next RunWaiting: only a live coroutine's owner may be touched.
    if (!state->finished && state->owner != nullptr) state->owner->coroutines_.clear();
    state->finished = true;
    state->running = false;
    state->DestroyFrames();
  }
  for (const InvokeEntry& entry : scheduler.invokes) entry.owner->pendingInvokes_ = 0;
  scheduler.invokes.clear();
  scheduler.invokeOrder = 0;
}

}  // namespace Engine
