#pragma once
// Routes the typed messages of the second realtime channel to the handlers the session
// services registered for each type. One definition per known type (filled by Initialize);
// a received message is copied into its type's definition and every handler of that type
// receives the definition, each in its own error trap. Handlers may subscribe or unsubscribe
// during a dispatch: the dispatch goes on with the list as it stood when it began. Bad
// arguments are logged as warnings and change nothing; nothing is thrown to the caller.
// Owned by: its GameObject (a single-instance component). Thread: main thread.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Core/Dispatch/DispatchMessage.h"
#include "Tarv.Core/Dispatch/MessageDefinition.h"
#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::Core {

class MessageDispatchTable final : public SingletonBehaviour<MessageDispatchTable> {
  ENGINE_COMPONENT(MessageDispatchTable, SingletonBehaviour<MessageDispatchTable>)

 public:
  using Handler = Engine::Delegate<MessageDefinition&>;

  MessageDispatchTable() = default;

  // Replaces the definitions with one per source, in order; a missing or empty list only warns.
  void Initialize(const std::vector<std::shared_ptr<DispatchMessage>>& sources);
  bool IsInitialized() const { return initialized_; }
  // The first definition of exactly this type; nothing before Initialize.
  std::shared_ptr<MessageDefinition> Find(std::string_view type) const;
  // Before the component has awoken the collections are made on demand.
  void Subscribe(std::string_view type, const Handler& handler);
  // Removes the first occurrence; an emptied list stays, so the type dispatches silently.
  void Unsubscribe(std::string_view type, const Handler& handler);
  void Dispatch(const DispatchMessage* message);
  // Handlers registered for the type (0 when it has no list).
  std::size_t HandlerCount(std::string_view type) const;

  // Makes the two collections where they are missing.
  void EnsureCollections();

 protected:
  void Awake() override;

 private:
  bool initialized_ = false;
  std::optional<std::vector<std::shared_ptr<MessageDefinition>>> definitions_;
  std::optional<std::map<std::string, std::vector<Handler>, std::less<>>> handlers_;
};

}  // namespace Tarv::Core
