#include "engine/runtime/Event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"

namespace {

using Engine::Delegate;
using Engine::Event;

struct Recorder {
  std::string name;
  std::vector<std::string>* log;
  void OnValue(int value) { log->push_back(name + std::to_string(value)); }
  void OnOther(int value) { log->push_back(name + "other" + std::to_string(value)); }
  void OnConst(int value) const { log->push_back(name + "const" + std::to_string(value)); }
};

std::vector<std::string>* freeLog = nullptr;
void FreeHandler(int value) { freeLog->push_back("free" + std::to_string(value)); }

struct EventTest : testing::Test {
  Event<int> event;
  std::vector<std::string> log;
  Recorder a{"a", &log};
  Recorder b{"b", &log};
};

TEST_F(EventTest, HandlersRunInTheOrderAddedAndTwiceWhenAddedTwice) {
  event.Add(Delegate<int>::Bind(&a, &Recorder::OnValue));
  event.Add([this](int v) { log.push_back("lambda" + std::to_string(v)); });
  event.Add(Delegate<int>::Bind(&a, &Recorder::OnValue));
  event.Invoke(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "lambda1", "a1"}));
}

TEST_F(EventTest, RemoveTakesOutTheLastEqualHandler) {
  auto handlerA = Delegate<int>::Bind(&a, &Recorder::OnValue);
  event.Add(handlerA);
  event.Add(Delegate<int>::Bind(&b, &Recorder::OnValue));
  event.Add(Delegate<int>::Bind(&a, &Recorder::OnValue));
  event.Remove(handlerA);
  event.Invoke(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2"}));  // not "b2", "a2"
  event.Remove(Delegate<int>::Bind(&a, &Recorder::OnOther));  // never added: no change
  EXPECT_EQ(event.Count(), 2u);
}

TEST_F(EventTest, LambdasAreRemovedByTheTokenTheirAddReturned) {
  auto first = event.Add([this](int) { log.push_back("first"); });
  auto second = event.Add([this](int) { log.push_back("second"); });
  EXPECT_NE(first, second);
  event.Remove(first);
  event.Remove(first);
  event.Remove(Engine::EventToken{});
  event.Invoke(0);
  EXPECT_EQ(log, (std::vector<std::string>{"second"}));
  event.Remove(second);
  EXPECT_TRUE(event.Empty());
  EXPECT_FALSE(event.Add(std::function<void(int)>{}).IsValid());
  EXPECT_TRUE(event.Empty());
}

TEST_F(EventTest, AHandlerRemovingItselfDuringInvocationLetsTheOthersRunThisTime) {
  Event<int>::Token self;
  self = event.Add([&](int) {
    log.push_back("self");
    event.Remove(self);
  });
  event.Add([&](int) { log.push_back("after"); });
  event.Invoke(0);
  event.Invoke(0);
  EXPECT_EQ(log, (std::vector<std::string>{"self", "after", "after"}));
}

TEST_F(EventTest, ChangesDuringInvocationApplyFromTheNextInvocation) {
  event.Add([&](int) {
    log.push_back("adds");
    event.Add([&](int) { log.push_back("added"); });
    event.Remove(Delegate<int>::Bind(&b, &Recorder::OnValue));
  });
  event.Add(Delegate<int>::Bind(&b, &Recorder::OnValue));
  event.Invoke(3);
  EXPECT_EQ(log, (std::vector<std::string>{"adds", "b3"}));
  log.clear();
  event.Invoke(4);
  EXPECT_EQ(log, (std::vector<std::string>{"adds", "added"}));
}

TEST_F(EventTest, AThrowingHandlerStopsTheLaterOnesAndTheErrorPropagates) {
  event.Add([&](int) { log.push_back("before"); });
  event.Add([](int) { throw Engine::InvalidOperationError("handler failed"); });
  event.Add([&](int) { log.push_back("after"); });
  EXPECT_THROW(event.Invoke(0), Engine::InvalidOperationError);
  EXPECT_EQ(log, (std::vector<std::string>{"before"}));
}

TEST_F(EventTest, ClearAndEmpty) {
  EXPECT_TRUE(event.Empty());
  EXPECT_NO_THROW(event.Invoke(1));
  event.Add(Delegate<int>::Bind(&a, &Recorder::OnValue));
  EXPECT_FALSE(event.Empty());
  event.Clear();
  EXPECT_TRUE(event.Empty());
  event.Invoke(1);
  EXPECT_TRUE(log.empty());
}

TEST_F(EventTest, AddAndRemoveFromManyThreadsLoseNothing) {
  constexpr int kThreads = 8;
  constexpr int kRounds = 500;
  std::atomic<int> calls{0};
  event.Add([&](int) { ++calls; });  // stays throughout
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < kRounds; ++i) {
        auto token = event.Add([](int) {});
        event.Remove(token);
      }
      event.Add([](int) {});  // one each stays
    });
  }
  for (int i = 0; i < 200; ++i) event.Invoke(i);
  for (auto& t : threads) t.join();
  EXPECT_EQ(calls.load(), 200);
  EXPECT_EQ(event.Count(), 1u + kThreads);
}

TEST(Delegate, BindingsAreEqualForTheSameObjectAndMemberOnly) {
  std::vector<std::string> log;
  Recorder a{"a", &log};
  Recorder b{"b", &log};
  using D = Delegate<int>;
  EXPECT_EQ(D::Bind(&a, &Recorder::OnValue), D::Bind(&a, &Recorder::OnValue));
  EXPECT_FALSE(D::Bind(&a, &Recorder::OnValue) == D::Bind(&b, &Recorder::OnValue));
  EXPECT_FALSE(D::Bind(&a, &Recorder::OnValue) == D::Bind(&a, &Recorder::OnOther));
  EXPECT_EQ(D::Bind(&a, &Recorder::OnConst), D::Bind(&a, &Recorder::OnConst));
  EXPECT_EQ(D(&FreeHandler), D(&FreeHandler));
  EXPECT_FALSE(D(&FreeHandler) == D::Bind(&a, &Recorder::OnValue));

  D lambda([](int) {});
  D copy = lambda;
  EXPECT_EQ(lambda, copy);
  EXPECT_FALSE(lambda == D([](int) {}));

  auto shared = std::make_shared<Recorder>(Recorder{"s", &log});
  EXPECT_EQ(D::Bind(shared, &Recorder::OnValue), D::Bind(shared.get(), &Recorder::OnValue));
  EXPECT_THROW(D::Bind(static_cast<Recorder*>(nullptr), &Recorder::OnValue),
               Engine::ArgumentNullError);
  EXPECT_THROW(D()(1), Engine::NullReferenceError);
}

TEST(Delegate, ASharedBindingKeepsItsObjectAliveAndFreeFunctionsRemoveByValue) {
  std::vector<std::string> log;
  freeLog = &log;
  Event<int> event;
  std::weak_ptr<Recorder> watch;
  {
    auto owner = std::make_shared<Recorder>(Recorder{"kept", &log});
    watch = owner;
    event.Add(Delegate<int>::Bind(owner, &Recorder::OnValue));
  }
  event.Add(Delegate<int>(&FreeHandler));
  event.Invoke(5);
  EXPECT_EQ(log, (std::vector<std::string>{"kept5", "free5"}));
  event.Remove(Delegate<int>::Bind(watch.lock().get(), &Recorder::OnValue));
  EXPECT_TRUE(watch.expired());
  event.Remove(Delegate<int>(&FreeHandler));
  EXPECT_TRUE(event.Empty());
  freeLog = nullptr;
}

}  // namespace
