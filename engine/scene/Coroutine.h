#pragma once
// Engine::Coroutine: the generator type of component coroutines, and the wait instructions
// it yields. A coroutine function returns Coroutine and yields what it waits for:
//     Coroutine Popup::FadeIn() {
//       co_yield nullptr;                        // one frame
//       co_yield WaitForSeconds(0.4f);           // scaled time: frozen while timeScale is 0
//       co_yield statsWait_;                     // a WaitForSecondsRealtime, reusable
//       co_yield WaitUntil([this] { return ready_; });
//       co_yield WaitForEndOfFrame();            // after LateUpdate and rendering
//       co_yield LoadArt();                      // a nested coroutine, run to its end
//       co_yield SceneManager::LoadSceneAsync("Hub");  // an async operation
//     }
// Behaviour::StartCoroutine runs it: the first step inside the call; every other wait lasts
// at least until the next frame and ends in the player's coroutine phase (after Update),
// WaitForEndOfFrame in the end-of-frame phase. A member coroutine keeps its component's
// memory alive for as long as its frame exists.
// Owned by: a Coroutine owns its frame until started; then the running coroutine owns it
// (the scheduler, on behalf of the component). Thread: main thread only.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/runtime/Task.h"
#include "engine/scene/AsyncOperation.h"

namespace Engine {

class Object;

// ---- Wait instructions ----

// Waits for this many seconds of scaled time (Time::ScaledTime), measured from the yield.
struct WaitForSeconds {
  explicit WaitForSeconds(float seconds) : seconds(seconds) {}
  float seconds;
};

// Waits for this many seconds of real time. Yielding the same object again starts a new
// wait, so one object may serve a loop.
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float seconds) : seconds(seconds) {}
  float seconds;
};

// Waits until the predicate answers true (tested once per frame in the coroutine phase).
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
  std::function<bool()> predicate;
};

// Waits while the predicate answers true.
struct WaitWhile {
  explicit WaitWhile(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
  std::function<bool()> predicate;
};

// Waits for the end of the current frame (after LateUpdate and rendering; between frames,
// the end of the next one).
struct WaitForEndOfFrame {};

class CoroutineHandle;

namespace detail {
struct CoroutineState;
struct WaitFrame {};
}  // namespace detail

// ---- The generator ----

class [[nodiscard]] Coroutine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Coroutine() = default;
  Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Coroutine& operator=(Coroutine&& other) noexcept;
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  // A coroutine never started is dropped with its frame.
  ~Coroutine();

  bool IsEmpty() const { return !handle_; }
  // Gives the frame away (to the scheduler).
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Coroutine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

namespace detail {

using Instruction = std::variant<std::monostate,                   // nothing yielded yet
                                 WaitFrame,                        // nullptr: the next frame
                                 WaitForSeconds,                   //
                                 WaitForSecondsRealtime,           //
                                 WaitUntil,                        //
                                 WaitWhile,                        //
                                 WaitForEndOfFrame,                //
                                 Coroutine::Handle,                // nested: pushed and run at once
                                 std::weak_ptr<CoroutineState>,    // another started one
                                 std::shared_ptr<AsyncOperation>,  // until IsDone()
                                 std::function<bool()>>;           // until true (tasks)

// Keeps an engine object's memory alive from a member coroutine's frame.
std::shared_ptr<const void> KeepAlive(const Object& object);

// Whether a coroutine's first parameter is an engine object (a member coroutine's `this`).
// Written as a call rather than a type trait: a lambda's closure is incomplete in its own
// body, where traits may not be asked about it.
template <class Self>
concept EngineObjectParameter = requires(Self& self) {
  KeepAlive(self);
};

}  // namespace detail

struct Coroutine::promise_type {
  promise_type() = default;
  // A member coroutine: the promise receives the object first, and holds it.
  template <class Self, class... Args>
  requires detail::EngineObjectParameter<Self>
  explicit promise_type(Self& self, Args&...) : keepAlive(detail::KeepAlive(self)) {}
  template <class First, class... Args>
  requires(!detail::EngineObjectParameter<First>) explicit promise_type(First&, Args&...) {}

  Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
  // StartCoroutine takes the first step itself.
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { error = std::current_exception(); }

  std::suspend_always yield_value(std::nullptr_t) {
    instruction = detail::WaitFrame{};
    return {};
  }
  std::suspend_always yield_value(const WaitForSeconds& wait) {
    instruction = wait;
    return {};
  }
  std::suspend_always yield_value(const WaitForSecondsRealtime& wait) {
    instruction = wait;
    return {};
  }
  std::suspend_always yield_value(WaitUntil wait) {
    instruction = std::move(wait);
    return {};
  }
  std::suspend_always yield_value(WaitWhile wait) {
    instruction = std::move(wait);
    return {};
  }
  std::suspend_always yield_value(WaitForEndOfFrame wait) {
    instruction = wait;
    return {};
  }
  std::suspend_always yield_value(Coroutine&& nested) {
    instruction = nested.Release();
    return {};
  }
  std::suspend_always yield_value(const CoroutineHandle& started);
  std::suspend_always yield_value(std::shared_ptr<AsyncOperation> operation) {
    instruction = std::move(operation);
    return {};
  }
  // A task the coroutine owns from here on.
  template <class T>
  std::suspend_always yield_value(Task<T>&& task) {
    auto owned = std::make_shared<Task<T>>(std::move(task));
    instruction = std::function<bool()>([owned] { return owned->IsCompleted(); });
    return {};
  }
  // A task that lives elsewhere (a local of this coroutine, a field); it must outlive the wait.
  template <class T>
  std::suspend_always yield_value(const Task<T>& task) {
    const Task<T>* watched = &task;
    instruction = std::function<bool()>([watched] { return watched->IsCompleted(); });
    return {};
  }

  detail::Instruction instruction;
  std::exception_ptr error;
  std::shared_ptr<const void> keepAlive;
};

// ---- A started coroutine ----

// What StartCoroutine answers: StopCoroutine takes it, and a coroutine may yield it to wait
// for the other to end. Empty when the coroutine could not start.
class CoroutineHandle {
 public:
  CoroutineHandle() = default;
  // True while the coroutine has neither finished nor been stopped.
  bool IsRunning() const;

 private:
  friend class Behaviour;
  friend class CoroutineScheduler;
  friend struct Coroutine::promise_type;
  explicit CoroutineHandle(std::weak_ptr<detail::CoroutineState> state)
      : state_(std::move(state)) {}

  std::weak_ptr<detail::CoroutineState> state_;
};

inline std::suspend_always Coroutine::promise_type::yield_value(const CoroutineHandle& started) {
  instruction = started.state_;
  return {};
}

}  // namespace Engine
