#include "engine/runtime/Dispatcher.h"

#include <atomic>
#include <cmath>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/runtime/AsyncLocal.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "engine/runtime/Task.h"

namespace Engine {
namespace {

struct Work {
  enum class Kind { Function, Resume, Destroy };
  Kind kind = Kind::Function;
  std::function<void()> fn;
  std::coroutine_handle<> handle;
  bool owned = false;

  Work() = default;
  Work(const Work&) = delete;
  Work& operator=(const Work&) = delete;
  Work(Work&& other) noexcept
      : kind(other.kind),
        fn(std::move(other.fn)),
        handle(std::exchange(other.handle, {})),
        owned(other.owned) {}
  Work& operator=(Work&& other) noexcept {
    if (this != &other) {
      Drop();
      kind = other.kind;
      fn = std::move(other.fn);
      handle = std::exchange(other.handle, {});
      owned = other.owned;
    }
    return *this;
  }
  // Work that never runs still frees what it holds: an owned frame is destroyed, so a
  // coroutine waiting in the queue at a static reset does not leak.
  ~Work() { Drop(); }

  void Drop() {
    if (handle && (owned || kind == Kind::Destroy)) handle.destroy();
    handle = {};
  }
};

struct TimerKey {
  double due;
  std::uint64_t id;  // ids grow, so equal due times keep the order the timers were added
  bool operator<(const TimerKey& other) const {
    return due < other.due || (due == other.due && id < other.id);
  }
};

struct State {
  std::atomic<std::thread::id> mainThread{std::this_thread::get_id()};
  std::atomic<double> now{0.0};

  std::mutex queueMutex;
  std::vector<Work> queue;

  std::mutex timerMutex;
  std::uint64_t nextTimerId = 1;
  std::map<TimerKey, std::function<void()>> timers;
  std::unordered_map<std::uint64_t, double> timerDue;
  std::vector<std::function<void()>> nextFrame;
};

// Function-local so a Post from another translation unit's static initialiser finds it, and
// never destroyed, so statics of other units that remove timers at exit find it alive.
State& S() {
  static State& state = *new State;
  return state;
}

// Created during static initialisation, on the process's initial thread, so that thread is
// the main thread until SetMainThread says otherwise (not whichever thread posts first).
const bool stateCreatedAtLoad = (S(), true);

void RequireMainThread(const char* step) {
  if (!Dispatcher::IsMainThread()) {
    throw InvalidOperationError(std::string(step) + ": called off the main thread");
  }
}

void Enqueue(Work work) {
  auto& s = S();
  std::lock_guard lock(s.queueMutex);
  s.queue.push_back(std::move(work));
}

// Runs one callback of the loop; a failure is reported, never thrown into the loop, and an
// AsyncLocal value a plain callback sets does not leak into the next one.
void RunGuarded(std::function<void()>& fn, const AsyncContext::Snapshot& context) {
  try {
    fn();
  } catch (...) {
    ReportUnobservedException(std::current_exception());
  }
  AsyncContext::Restore(context);
}

void ResetDispatcher() {
  auto& s = S();
  s.now.store(0.0);
  // Dropping work can destroy coroutine frames whose destructors queue more work or timers
  // (an abandoned task posts the destruction of its awaiter), so drain until nothing is left.
  for (int round = 0; round < 64; ++round) {
    std::vector<Work> queue;
    std::map<TimerKey, std::function<void()>> timers;
    std::vector<std::function<void()>> frames;
    {
      std::lock_guard lock(s.queueMutex);
      queue.swap(s.queue);
    }
    {
      std::lock_guard lock(s.timerMutex);
      timers.swap(s.timers);
      s.timerDue.clear();
      frames.swap(s.nextFrame);
    }
    if (queue.empty() && timers.empty() && frames.empty()) break;
  }
  s.now.store(0.0);
}

}  // namespace

ENGINE_STATIC_RESET("Engine::Dispatcher", { ResetDispatcher(); })

void Dispatcher::SetMainThread() { S().mainThread.store(std::this_thread::get_id()); }

bool Dispatcher::IsMainThread() { return S().mainThread.load() == std::this_thread::get_id(); }

void Dispatcher::Post(std::function<void()> fn) {
  if (!fn) throw ArgumentNullError("Dispatcher::Post: the function is empty");
  Work work;
  work.fn = std::move(fn);
  Enqueue(std::move(work));
}

void Dispatcher::PostResume(std::coroutine_handle<> handle, bool owned) {
  Work work;
  work.kind = Work::Kind::Resume;
  work.handle = handle;
  work.owned = owned;
  Enqueue(std::move(work));
}

void Dispatcher::PostDestroy(std::coroutine_handle<> handle) {
  Work work;
  work.kind = Work::Kind::Destroy;
  work.handle = handle;
  Enqueue(std::move(work));
}

std::size_t Dispatcher::RunPending() {
  RequireMainThread("Dispatcher::RunPending");
  auto& s = S();
  std::vector<Work> batch;
  {
    std::lock_guard lock(s.queueMutex);
    batch.swap(s.queue);
  }
  const auto context = AsyncContext::Capture();
  std::size_t ran = 0;
  for (Work& item : batch) {
    Work work = std::move(item);
    ++ran;
    switch (work.kind) {
      case Work::Kind::Function:
        RunGuarded(work.fn, context);
        break;
      case Work::Kind::Resume:
        detail::RunResumption(std::exchange(work.handle, {}));
        break;
      case Work::Kind::Destroy:
        break;  // the destructor of work destroys the frame
    }
  }
  // Hand the buffer back, so that a steady trickle of posts allocates nothing.
  batch.clear();
  {
    std::lock_guard lock(s.queueMutex);
    if (s.queue.empty()) s.queue.swap(batch);
  }
  return ran;
}

double Dispatcher::Now() { return S().now.load(); }

void Dispatcher::AdvanceTo(double nowSeconds) {
  RequireMainThread("Dispatcher::AdvanceTo");
  auto& s = S();
  const double now = s.now.load();
  if (std::isnan(nowSeconds) || nowSeconds < now) {
    throw ArgumentOutOfRangeError("Dispatcher::AdvanceTo: time " + std::to_string(nowSeconds) +
                                  " is before the current time " + std::to_string(now));
  }
  s.now.store(nowSeconds);
  const auto context = AsyncContext::Capture();
  for (;;) {
    std::function<void()> fn;
    {
      std::lock_guard lock(s.timerMutex);
      auto first = s.timers.begin();
      if (first == s.timers.end() || first->first.due > nowSeconds) break;
      fn = std::move(first->second);
      s.timerDue.erase(first->first.id);
      s.timers.erase(first);
    }
    RunGuarded(fn, context);
  }
}

void Dispatcher::BeginFrame() {
  RequireMainThread("Dispatcher::BeginFrame");
  auto& s = S();
  std::vector<std::function<void()>> frame;
  {
    std::lock_guard lock(s.timerMutex);
    frame.swap(s.nextFrame);
  }
  const auto context = AsyncContext::Capture();
  for (auto& fn : frame) RunGuarded(fn, context);
}

std::size_t Dispatcher::PendingTimers() {
  auto& s = S();
  std::lock_guard lock(s.timerMutex);
  return s.timers.size();
}

std::uint64_t Dispatcher::AddTimer(double dueSeconds, std::function<void()> fn) {
  if (!fn) throw ArgumentNullError("Dispatcher::AddTimer: the function is empty");
  if (std::isnan(dueSeconds)) {
    throw ArgumentOutOfRangeError("Dispatcher::AddTimer: due time is NaN");
  }
  auto& s = S();
  std::lock_guard lock(s.timerMutex);
  const std::uint64_t id = s.nextTimerId++;
  s.timers.emplace(TimerKey{dueSeconds, id}, std::move(fn));
  s.timerDue.emplace(id, dueSeconds);
  return id;
}

bool Dispatcher::RemoveTimer(std::uint64_t id) {
  auto& s = S();
  std::function<void()> dropped;  // destroyed outside the lock: it may own a task's producer
  std::lock_guard lock(s.timerMutex);
  auto due = s.timerDue.find(id);
  if (due == s.timerDue.end()) return false;
  auto timer = s.timers.find(TimerKey{due->second, id});
  dropped = std::move(timer->second);
  s.timers.erase(timer);
  s.timerDue.erase(due);
  return true;
}

void Dispatcher::PostNextFrame(std::function<void()> fn) {
  if (!fn) throw ArgumentNullError("Dispatcher::PostNextFrame: the function is empty");
  auto& s = S();
  std::lock_guard lock(s.timerMutex);
  s.nextFrame.push_back(std::move(fn));
}

}  // namespace Engine
