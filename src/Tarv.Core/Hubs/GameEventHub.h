#pragma once
// The eleven events between the battle side and the interface that follows it. Raising calls
// the handlers added at that moment, in order; a handler that throws stops the rest and the
// exception reaches the raiser. Event10 is awaited: its handlers answer tasks, and
// RaiseEvent10Async completes when the last handler's task does. Events 7, 9 and 2 are raised
// together, in that order, after most battle state changes.
// Owned by: static state, emptied by the static reset. Thread: add and remove from any
// thread (each event swaps an immutable handler list under its lock); raise on the main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Tarv.Data/DataDefinition.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Ref.h"

namespace Tarv::Core {

// A multicast event whose handlers answer tasks.
class AsyncEvent {
 public:
  using Handler = std::function<Engine::Task<void>()>;

  // An empty handler adds nothing and answers an invalid token.
  Engine::EventToken Add(Handler handler);
  void Remove(Engine::EventToken token);
  bool Empty() const;
  // Calls every handler added when the call began; answers the last one's task (the other
  // tasks run on unobserved, their failures go to the log).
  Engine::Task<void> InvokeLast() const;
  void Clear();

 private:
  using List = std::vector<std::pair<Engine::EventToken, Handler>>;
  mutable std::mutex mutex_;
  std::shared_ptr<const List> list_;
};

class GameEventHub {
 public:
  GameEventHub() = delete;

  using Handler = Engine::Delegate<>;
  using DefinitionHandler = Engine::Delegate<const Engine::Ref<Data::DataDefinition>&>;
  using UnitHandler = Engine::Delegate<const std::string&>;

#define TARV_GAME_EVENT(n, HandlerType)                                            \
  static void AddEvent##n(const HandlerType& handler) { Event##n().Add(handler); } \
  static void RemoveEvent##n(const HandlerType& handler) { Event##n().Remove(handler); }

  TARV_GAME_EVENT(0, Handler)
  TARV_GAME_EVENT(1, Handler)
  TARV_GAME_EVENT(2, Handler)
  TARV_GAME_EVENT(3, DefinitionHandler)
  TARV_GAME_EVENT(4, Handler)
  TARV_GAME_EVENT(5, UnitHandler)
  TARV_GAME_EVENT(6, Handler)
  TARV_GAME_EVENT(7, Handler)
  TARV_GAME_EVENT(8, Handler)
  TARV_GAME_EVENT(9, Handler)
#undef TARV_GAME_EVENT

  static void RaiseEvent0() { Event0().Invoke(); }
  static void RaiseEvent1() { Event1().Invoke(); }
  static void RaiseEvent2() { Event2().Invoke(); }
  static void RaiseEvent3(const Engine::Ref<Data::DataDefinition>& definition) {
    Event3().Invoke(definition);
  }
  static void RaiseEvent4() { Event4().Invoke(); }
  // The id of the unit whose turn starts.
  static void RaiseEvent5(const std::string& unitId) { Event5().Invoke(unitId); }
  static void RaiseEvent6() { Event6().Invoke(); }
  static void RaiseEvent7() { Event7().Invoke(); }
  static void RaiseEvent8() { Event8().Invoke(); }
  static void RaiseEvent9() { Event9().Invoke(); }

  // Event10's handlers answer the task the battle's action flow waits for.
  static Engine::EventToken AddEvent10(AsyncEvent::Handler handler) {
    return Event10().Add(std::move(handler));
  }
  static void RemoveEvent10(Engine::EventToken token) { Event10().Remove(token); }
  // Completed at once without handlers; otherwise completes (or fails) with the last
  // handler's task. A handler that answers no task fails it with NullReferenceError.
  static Engine::Task<void> RaiseEvent10Async();

  // ---- The events themselves ----
  static Engine::Event<>& Event0();
  static Engine::Event<>& Event1();
  static Engine::Event<>& Event2();
  static Engine::Event<const Engine::Ref<Data::DataDefinition>&>& Event3();
  static Engine::Event<>& Event4();
  static Engine::Event<const std::string&>& Event5();
  static Engine::Event<>& Event6();
  static Engine::Event<>& Event7();
  static Engine::Event<>& Event8();
  static Engine::Event<>& Event9();
  static AsyncEvent& Event10();

  static void Clear();
};

}  // namespace Tarv::Core
