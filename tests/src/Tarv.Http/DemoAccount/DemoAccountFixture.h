#pragma once
// The demo account tests' fixture: the API client fixture's loopback session backend with a
// demo account on it, started by each test with the settings it needs, and helpers that run
// one endpoint call to its end and hand back its value or its ApiException.
// Owned by: each test. Thread: main thread.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/ApiException.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "tests/src/Tarv.Http/ApiTestFixture.h"
#include "tests/support/demo/DemoAccount.h"

namespace Tarv::Http::Testing {

class DemoAccountFixture : public ApiTestFixture {
 protected:
  // Installs the account and runs the key exchange (the account's settings may script it).
  TestSupport::DemoAccount& Start(TestSupport::DemoAccountSettings settings = {}) {
    demo_.emplace(session_, std::move(settings));
    ApiClient::SetAuthToken("");
    KeyExchange();
    return *demo_;
  }

  // Signs in by name and password, then with the first entry: the entry token is set.
  void EnterFirstEntry() {
    ApiClient::SetAuthToken(demo_->AccountToken());
    auto signIn = Await(AccountApi::PostSignIn(TestSupport::DemoTexts::kEntries[0].id));
    ASSERT_TRUE(signIn && signIn->Token);
    ApiClient::SetAuthToken(*signIn->Token);
  }

  // The failure of a call; none when it succeeded.
  template <class T>
  static std::optional<ApiException> FailureOf(Engine::Task<T> task) {
    Drive(task);
    try {
      if constexpr (std::is_void_v<T>) {
        std::move(task).Result();
      } else {
        (void)std::move(task).Result();
      }
    } catch (const ApiException& failure) {
      return failure;
    }
    return std::nullopt;
  }

  // "status code" of the failure, or "ok" when the call succeeded.
  template <class T>
  static std::string OutcomeOf(Engine::Task<T> task) {
    const std::optional<ApiException> failure = FailureOf(std::move(task));
    if (!failure) return "ok";
    const std::string code =
        failure->ErrorBody() ? failure->ErrorBody()->Code.value_or(std::string()) : std::string();
    return std::to_string(failure->StatusCode()) + " " + code;
  }

  std::optional<TestSupport::DemoAccount> demo_;
};

}  // namespace Tarv::Http::Testing
