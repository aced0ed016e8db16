#pragma once
// The fixture of the endpoint tests: the API client's loopback fixture with a completed key
// exchange and a fresh shared state store, plus the text form in which the tests compare an
// operation's result (records as their JSON, lists, texts, numbers, true, "done").
// Owned by: each test. Thread: main thread.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Core/Crypto/SessionCrypto.h"
#include "Tarv.Dto/Endpoints/DataModel.h"
#include "Tarv.Dto/Endpoints/TextArray.h"
#include "Tarv.Http/Endpoints/SessionStateStore.h"
#include "Tarv.Http/Endpoints/UntypedJson.h"
#include "engine/records/Record.h"
#include "engine/runtime/Task.h"
#include "tests/src/Tarv.Http/ApiTestFixture.h"
#include "tests/support/session/SessionRequest.h"

namespace Tarv::Http::Testing {

// ---- results as text
inline std::string Render(bool value) { return value ? "true" : "false"; }
inline std::string Render(std::int32_t value) { return std::to_string(value); }
// The undecoded answer of SessionViewApiB.Post1131: the envelope is opened so the test can
// compare what it carries.
inline std::string Render(const std::string& envelope) {
  return "envelope " + Core::SessionCrypto::DecryptPayload(envelope);
}
inline std::string Render(const std::optional<std::string>& text) {
  return text ? Engine::ToJson(*text) : "null";
}
inline std::string Render(const std::optional<std::vector<UntypedJson>>& list) {
  if (!list) return "null";
  std::string text = "[";
  for (std::size_t i = 0; i < list->size(); ++i) text += (i > 0 ? "," : "") + (*list)[i].Json;
  return text + "]";
}
template <class T>
std::string Render(const T& value) {
  return Engine::ToJson(value);
}

template <class T>
Engine::Task<std::string> Rendered(Engine::Task<T> task) {
  if constexpr (std::is_void_v<T>) {
    co_await task;
    co_return "done";
  } else {
    T value = co_await task;
    co_return Render(value);
  }
}

inline Dto::TextArray Texts(std::initializer_list<std::optional<std::string>> texts) {
  return std::vector<std::optional<std::string>>(texts);
}

// A player state as the backend writes it, and a state result carrying it.
inline std::string StateJson(const std::string& id, bool selected = false) {
  return R"({"id":")" + id + R"(","variant":"v","listA":["a"],"listB":[],"selected":)" +
         (selected ? "true" : "false") +
         R"(,"level":12,"progress":30,"progressMax":50,"valueA":1,"valueB":2,"valueC":3,)"
         R"("valueC2":4,"valueD":5,"valueD2":9000000000,"visualVariant":"w"})";
}
inline std::string StateResultJson(const std::string& id, bool success = true) {
  return R"({"state":)" + StateJson(id) + R"(,"success":)" + (success ? "true" : "false") + "}";
}

class EndpointFixture : public ApiTestFixture {
 protected:
  EndpointFixture() {
    KeyExchange();
    SessionStateStore::Install(std::make_shared<SessionStateStore::Store>());
  }

  static SessionStateStore::Store& Store() { return *SessionStateStore::Current(); }
  // The stored state as JSON, "null" when none is stored.
  static std::string StoredJson() {
    auto value = Store().GetValueClone();
    return value ? Engine::ToJson(*value) : "null";
  }
  static void CommitState(const std::string& id) {
    Dto::DataModel state;
    state.Id = id;
    state.Variant = "stored";
    state.ListA = std::vector<std::optional<std::string>>{"old"};
    state.ListB = std::vector<std::optional<std::string>>{};
    Store().TryCommit(Store().GetToken(), &state);
  }

  // The API requests the backend saw (key exchanges aside).
  std::vector<TestSupport::SessionRequest> Journal() const { return session_.Journal(); }
};

}  // namespace Tarv::Http::Testing
