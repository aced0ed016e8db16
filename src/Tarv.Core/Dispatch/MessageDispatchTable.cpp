#include "Tarv.Core/Dispatch/MessageDispatchTable.h"

#include <exception>

#include "Tarv.Core/CoreServiceTexts.h"
#include "engine/scene/Debug.h"

namespace Tarv::Core {

namespace T = CoreServiceTexts;

void MessageDispatchTable::Awake() {
  SingletonBehaviour::Awake();
  EnsureCollections();
}

void MessageDispatchTable::EnsureCollections() {
  if (!definitions_) definitions_.emplace();
  if (!handlers_) handlers_.emplace();
}

void MessageDispatchTable::Initialize(
    const std::vector<std::shared_ptr<DispatchMessage>>& sources) {
  if (sources.empty()) {
    Engine::Debug::LogWarning(T::kDispatchNoSources, this);
    return;
  }
  std::vector<std::shared_ptr<MessageDefinition>> definitions;
  definitions.reserve(sources.size());
  for (const auto& source : sources) {
    auto definition = std::make_shared<MessageDefinition>();
    definition->CopyFrom(source.get());
    definitions.push_back(std::move(definition));
  }
  definitions_ = std::move(definitions);
  initialized_ = true;
}

std::shared_ptr<MessageDefinition> MessageDispatchTable::Find(std::string_view type) const {
  if (!initialized_) return nullptr;
  if (type.empty()) {
    Engine::Debug::LogWarning(T::kDispatchFindNoType, this);
    return nullptr;
  }
  for (const auto& definition : *definitions_) {
    if (definition->Type == type) return definition;
  }
  return nullptr;
}

void MessageDispatchTable::Subscribe(std::string_view type, const Handler& handler) {
  if (type.empty()) {
    Engine::Debug::LogWarning(T::kDispatchSubscribeNoType, this);
    return;
  }
  if (handler.IsEmpty()) {
    Engine::Debug::LogWarning(T::kDispatchSubscribeNoHandler, this);
    return;
  }
  EnsureCollections();
  auto found = handlers_->find(type);
  if (found == handlers_->end())
    found = handlers_->emplace(std::string(type), std::vector<Handler>()).first;
  found->second.push_back(handler);
}

void MessageDispatchTable::Unsubscribe(std::string_view type, const Handler& handler) {
  if (type.empty()) {
    Engine::Debug::LogWarning(T::kDispatchUnsubscribeNoType, this);
    return;
  }
  if (handler.IsEmpty()) {
    Engine::Debug::LogWarning(T::kDispatchUnsubscribeNoHandler, this);
    return;
  }
  if (!handlers_) {
    Engine::Debug::LogWarning(T::kDispatchUnsubscribeNoTable, this);
    return;
  }
  auto found = handlers_->find(type);
  if (found == handlers_->end()) return;
  auto& list = found->second;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (*it == handler) {
      list.erase(it);
      return;
    }
  }
}

void MessageDispatchTable::Dispatch(const DispatchMessage* message) {
  if (message == nullptr) {
    Engine::Debug::LogWarning(T::kDispatchNoMessage, this);
    return;
  }
  std::shared_ptr<MessageDefinition> definition;
  if (definitions_) {
    for (const auto& candidate : *definitions_) {
      if (candidate->Type == message->Type) {
        definition = candidate;
        break;
      }
    }
  }
  if (!definition) {
    Engine::Debug::LogWarning(std::string(T::kDispatchNoDefinitionBefore) + message->Type +
                                  std::string(T::kDispatchNoDefinitionAfter),
                              this);
    return;
  }
  definition->ApplyState(*message);
  const std::vector<Handler>* list = nullptr;
  if (handlers_) {
    const auto found = handlers_->find(message->Type);
    if (found != handlers_->end()) list = &found->second;
  }
  if (list == nullptr) {
    Engine::Debug::LogWarning(std::string(T::kDispatchNoHandlersBefore) + message->Type +
                                  std::string(T::kDispatchNoHandlersAfter),
                              this);
    return;
  }
  // A snapshot: a handler that unsubscribes itself or another must not cut the walk short.
  const std::vector<Handler> snapshot = *list;
  for (const Handler& handler : snapshot) {
    try {
      handler(*definition);
    } catch (const std::exception& error) {
      Engine::Debug::LogError(std::string(T::kDispatchHandlerFailedBefore) + message->Type +
                                  std::string(T::kDispatchHandlerFailedAfter) + error.what(),
                              this);
    }
  }
}

std::size_t MessageDispatchTable::HandlerCount(std::string_view type) const {
  if (!handlers_) return 0;
  const auto found = handlers_->find(type);
  return found == handlers_->end() ? 0 : found->second.size();
}

}  // namespace Tarv::Core
