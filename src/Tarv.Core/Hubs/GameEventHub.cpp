#include "Tarv.Core/Hubs/GameEventHub.h"

#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::Core {

// ---- AsyncEvent ----

Engine::EventToken AsyncEvent::Add(Handler handler) {
  if (!handler) return {};
  const Engine::EventToken token = Engine::detail::NewEventToken();
  std::lock_guard lock(mutex_);
  auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
  next->emplace_back(token, std::move(handler));
  list_ = std::move(next);
  return token;
}

void AsyncEvent::Remove(Engine::EventToken token) {
  if (!token.IsValid()) return;
  std::lock_guard lock(mutex_);
  if (!list_) return;
  for (std::size_t i = list_->size(); i-- > 0;) {
    if (!((*list_)[i].first == token)) continue;
    auto next = std::make_shared<List>(*list_);
    next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
    list_ = next->empty() ? nullptr : std::shared_ptr<const List>(std::move(next));
    return;
  }
}

bool AsyncEvent::Empty() const {
  std::lock_guard lock(mutex_);
  return !list_;
}

void AsyncEvent::Clear() {
  std::lock_guard lock(mutex_);
  list_.reset();
}

Engine::Task<void> AsyncEvent::InvokeLast() const {
  std::shared_ptr<const List> snapshot;
  {
    std::lock_guard lock(mutex_);
    snapshot = list_;
  }
  if (!snapshot || snapshot->empty()) return Engine::CompletedTask();
  Engine::Task<void> last;
  bool lastAnswered = false;
  for (const auto& [token, handler] : *snapshot) {
    // An earlier handler's task is not awaited by the raiser; it runs on unobserved.
    if (lastAnswered) {
      try {
        last.Forget();
      } catch (const Engine::NullReferenceError&) {
        // That handler answered no task: there is nothing to run on.
      }
    }
    last = handler();
    lastAnswered = true;
  }
  return last;
}

// ---- GameEventHub ----

#define TARV_GAME_EVENT_STORAGE(n, EventType) \
  EventType& GameEventHub::Event##n() {       \
    static EventType event;                   \
    return event;                             \
  }

TARV_GAME_EVENT_STORAGE(0, Engine::Event<>)
TARV_GAME_EVENT_STORAGE(1, Engine::Event<>)
TARV_GAME_EVENT_STORAGE(2, Engine::Event<>)
TARV_GAME_EVENT_STORAGE(3, Engine::Event<const Engine::Ref<Data::DataDefinition>&>)
TARV_GAME_EVENT_STORAGE(4, Engine::Event<>)
TARV_GAME_EVENT_STORAGE(5, Engine::Event<const std::string&>)
TARV_GAME_EVENT_STORAGE(6, Engine::Event<>)
TARV_GAME_EVENT_STORAGE(7, Engine::Event<>)
TARV_GAME_EVENT_STORAGE(8, Engine::Event<>)
TARV_GAME_EVENT_STORAGE(9, Engine::Event<>)
TARV_GAME_EVENT_STORAGE(10, AsyncEvent)
#undef TARV_GAME_EVENT_STORAGE

Engine::Task<void> GameEventHub::RaiseEvent10Async() {
  // Awaiting a handler that answered no task (an empty handle) fails this task with the
  // awaiting step's NullReferenceError.
  co_await Event10().InvokeLast();
}

void GameEventHub::Clear() {
  Event0().Clear();
  Event1().Clear();
  Event2().Clear();
  Event3().Clear();
  Event4().Clear();
  Event5().Clear();
  Event6().Clear();
  Event7().Clear();
  Event8().Clear();
  Event9().Clear();
  Event10().Clear();
}

ENGINE_STATIC_RESET("Tarv::Core::GameEventHub", { Tarv::Core::GameEventHub::Clear(); })

}  // namespace Tarv::Core
