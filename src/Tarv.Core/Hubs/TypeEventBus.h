#pragma once
// Publish and subscribe keyed by the event's exact static type: the managers publish their
// change events here and the views that show them subscribe while they are shown. A
// publication calls the handlers subscribed when it began, in subscription order; a handler
// that throws stops the rest and the exception reaches the publisher. Nothing is queued.
// Owned by: static state (one entry per type that has subscribers), emptied by the static
// reset. Thread: main thread only (no lock).

#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/runtime/Delegate.h"

namespace Tarv::Core {

class TypeEventBus {
 public:
  TypeEventBus() = delete;

  template <class T>
  using Handler = Engine::Delegate<const T&>;

  template <class T>
  static void Publish(const T& event) {
    auto found = Entries().find(std::type_index(typeid(T)));
    if (found == Entries().end()) return;
    // The list is immutable and shared: handlers that subscribe or unsubscribe replace it,
    // so this publication goes on with the one it started with.
    const std::shared_ptr<const List<T>> snapshot =
        std::static_pointer_cast<const List<T>>(found->second);
    for (const Handler<T>& handler : *snapshot) handler(event);
  }

  // Appends the handler; the same handler subscribed twice runs twice. Empty adds nothing.
  template <class T>
  static void Subscribe(Handler<T> handler) {
    if (handler.IsEmpty()) return;
    auto& slot = Entries()[std::type_index(typeid(T))];
    auto next = slot ? std::make_shared<List<T>>(*std::static_pointer_cast<const List<T>>(slot))
                     : std::make_shared<List<T>>();
    next->push_back(std::move(handler));
    slot = std::move(next);
  }

  // Removes the last occurrence; the type's entry goes with its last handler.
  template <class T>
  static void Unsubscribe(const Handler<T>& handler) {
    auto found = Entries().find(std::type_index(typeid(T)));
    if (found == Entries().end()) return;
    const auto& current = *std::static_pointer_cast<const List<T>>(found->second);
    for (std::size_t i = current.size(); i-- > 0;) {
      if (!(current[i] == handler)) continue;
      auto next = std::make_shared<List<T>>(current);
      next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
      if (next->empty()) {
        Entries().erase(found);
      } else {
        found->second = std::move(next);
      }
      return;
    }
  }

  // Whether the type has an entry (at least one subscriber).
  template <class T>
  static bool HasEntry() {
    return Entries().count(std::type_index(typeid(T))) != 0;
  }
  static std::size_t EntryCount() { return Entries().size(); }
  static void Clear() { Entries().clear(); }

 private:
  template <class T>
  using List = std::vector<Handler<T>>;

  static std::unordered_map<std::type_index, std::shared_ptr<const void>>& Entries();
};

}  // namespace Tarv::Core
