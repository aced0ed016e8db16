#pragma once
// The object lifecycle machinery of engine/scene, internal to the area: activation and
// destruction walks over the object tree, the per-component messages, the player's update
// lists and the coroutine and invoke schedulers. Nothing outside engine/scene includes it.
// Owned by: static state of the area, torn down by its one static reset (Player.cpp).
// Thread: main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"

namespace Engine {

namespace detail {
// Aborts with a message when an engine object is touched off the main thread (debug builds).
void AssertMainThread(const char* step);
// Instance ids start again from 1 (static reset).
void ResetInstanceIds();
}  // namespace detail

#ifdef NDEBUG
#define ENGINE_ASSERT_MAIN_THREAD(step) ((void)0)
#else
#define ENGINE_ASSERT_MAIN_THREAD(step) ::Engine::detail::AssertMainThread(step)
#endif

// Calls one message with the engine's failure rule: an exception is logged with the
// component as context, and the caller carries on.
class ComponentLifecycle {
 public:
  // Awake (the first time), then OnEnable when enabled and not yet notified.
  static void Activate(Component& component);
  // Stops coroutines, then OnDisable when OnEnable had run.
  static void Deactivate(Component& component);
  // OnDestroy (once, when Awake ran), then cancels the destroy token and pending invokes.
  static void Finish(Component& component);
  static void Call(Behaviour& behaviour, void (Behaviour::*message)());
  template <class Arg>
  static void Call(Behaviour& behaviour, void (Behaviour::*message)(Arg), Arg argument);
};

// Walks of the object tree.
class ObjectTree {
 public:
  // Brings the cached activeInHierarchy of `start` and its subtree up to date after a change
  // at `start`, then sends Awake/OnEnable or OnDisable to what changed, parents first.
  static void RefreshActivation(GameObject& start);
  // The object and its descendants, parents first.
  static std::vector<std::shared_ptr<GameObject>> Subtree(GameObject& root);

  // Destroys at once (DestroyImmediate); see Object.h for the order of messages.
  static void DestroyGameObject(GameObject& object);
  static void DestroyComponent(Component& component);
  // Marks a whole tree dead without any message (static reset, a prefab's templates).
  static void ReleaseSilently(GameObject& root);

  // Removes a root or child from its scene or parent; answers the owning pointer.
  static std::shared_ptr<GameObject> Detach(GameObject& object);
  // Sets the scene of an object and its descendants.
  static void SetScene(GameObject& root, std::int32_t sceneHandle);
  static void SendParentChanged(GameObject& root);
  static void SendChildrenChanged(GameObject& parent);

  // ---- Deferred destruction and freed memory ----
  static void QueueDestroy(const std::shared_ptr<Object>& object);
  static void RunDeferredDestroys();
  // Memory of destroyed objects is released only here (end of frame, static reset), so a
  // caller that is still inside a message of an object it destroyed keeps valid memory.
  static void Bury(std::shared_ptr<Object> object);
  static void FlushGraveyard();
  static void Reset();
};

// The player's lists of behaviours that get Start, Update and LateUpdate.
class BehaviourUpdater {
 public:
  static void Add(Behaviour& behaviour);
  static void Remove(Behaviour& behaviour);
  static void RunStart();
  static void RunUpdate();
  static void RunLateUpdate();
  // OnGUI to the updating behaviours, in their order; before runs ahead of each call and
  // after behind it (also when OnGUI throws, which is then logged).
  static void RunOnGUI(const std::function<void(Behaviour&)>& before,
                       const std::function<void(Behaviour&)>& after);
  // The same with plain functions around each call (no std::function call per behaviour),
  // each run only while `*touched` is set.
  static void RunOnGUI(const bool* touched, void (*before)(Behaviour&),
                       void (*after)(Behaviour&));
  static std::size_t UpdatingCount();
  static void Reset();

 private:
  template <class Message>
  static void Walk(Message message);
  static void CompactUpdating();
};

// Coroutines and invokes waiting for their time.
class CoroutineScheduler {
 public:
  static CoroutineHandle Start(Behaviour& owner, Coroutine routine);
  // Stops it (only when it belongs to expectedOwner, when one is given).
  static void Stop(const std::shared_ptr<detail::CoroutineState>& state,
                   const Behaviour* expectedOwner = nullptr);
  static void StopAll(Behaviour& owner);
  // The coroutine phase: frame, time, predicate and operation waits that are due; invokes.
  static void RunWaiting();
  static void RunEndOfFrame();

  static void AddInvoke(Behaviour& owner, std::string member, double dueScaledTime);
  static void CancelInvokes(Behaviour& owner, std::optional<std::string_view> member);
  static bool IsInvoking(const Behaviour& owner, std::optional<std::string_view> member);
  static void Reset();

 private:
  // Runs a coroutine until its next wait, its end or its failure.
  static void Step(const std::shared_ptr<detail::CoroutineState>& state);
  static void Unlink(detail::CoroutineState& state);
  static void RunDueInvokes();
};

}  // namespace Engine
