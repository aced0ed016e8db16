#include "engine/runtime/AsyncLocal.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/Dispatcher.h"
#include "engine/runtime/Task.h"

namespace {

using Engine::AsyncLocal;
using Engine::Dispatcher;
using Engine::Task;
using Engine::TaskCompletionSource;

struct AsyncLocalTest : testing::Test {
  AsyncLocal<std::string> scope;
  std::vector<std::string> seen;
};

TEST_F(AsyncLocalTest, AnUnsetValueIsTheDefault) {
  EXPECT_EQ(scope.Value(), "");
  AsyncLocal<int> number;
  EXPECT_EQ(number.Value(), 0);
}

TEST_F(AsyncLocalTest, AValueFlowsIntoAStartedTaskAndAcrossItsAwaits) {
  TaskCompletionSource<void> gate;
  scope.SetValue("outer");
  Task<void> task = [](AsyncLocalTest* t, Task<void> wait) -> Task<void> {
    t->seen.push_back(t->scope.Value());
    co_await std::move(wait);
    t->seen.push_back(t->scope.Value());
  }(this, gate.GetTask());
  scope.SetValue("changed after the start");
  gate.SetResult();
  EXPECT_EQ(seen, (std::vector<std::string>{"outer", "outer"}));
}

TEST_F(AsyncLocalTest, AChildTaskSetValueDoesNotLeakBackToItsCaller) {
  TaskCompletionSource<void> gate;
  scope.SetValue("parent");
  auto child = [](AsyncLocalTest* t, Task<void> wait) -> Task<void> {
    t->scope.SetValue("child");
    co_await std::move(wait);
    t->seen.push_back(t->scope.Value());
    t->scope.SetValue("child again");
  };
  Task<void> task = child(this, gate.GetTask());
  EXPECT_EQ(scope.Value(), "parent");  // after the child's first suspension
  gate.SetResult();                      // the child resumes inside this call...
  EXPECT_EQ(seen, (std::vector<std::string>{"child"}));
  EXPECT_EQ(scope.Value(), "parent");  // ...and its later SetValue stays its own

  Task<void> done = [](AsyncLocalTest* t) -> Task<void> {
    t->scope.SetValue("finished at once");
    co_return;
  }(this);
  EXPECT_EQ(scope.Value(), "parent");
}

TEST_F(AsyncLocalTest, SiblingFlowsNeverSeeEachOthersValues) {
  TaskCompletionSource<void> gateA, gateB;
  scope.SetValue("root");
  auto flow = [](AsyncLocalTest* t, std::string name, Task<void> wait) -> Task<void> {
    t->seen.push_back(name + " starts with " + t->scope.Value());
    t->scope.SetValue(name);
    co_await std::move(wait);
    t->seen.push_back(name + " sees " + t->scope.Value());
  };
  Task<void> a = flow(this, "a", gateA.GetTask());
  Task<void> b = flow(this, "b", gateB.GetTask());
  gateB.SetResult();
  gateA.SetResult();
  EXPECT_EQ(seen, (std::vector<std::string>{"a starts with root", "b starts with root",
                                            "b sees b", "a sees a"}));
}

TEST_F(AsyncLocalTest, AValueSetInAnAwaitedChildIsNotSeenByTheAwaitingParent) {
  TaskCompletionSource<void> gate;
  Task<void> parent = [](AsyncLocalTest* t, Task<void> wait) -> Task<void> {
    t->scope.SetValue("parent");
    co_await [](AsyncLocalTest* t2, Task<void> w) -> Task<void> {
      t2->scope.SetValue("child");
      co_await std::move(w);
    }(t, std::move(wait));
    t->seen.push_back(t->scope.Value());
  }(this, gate.GetTask());
  gate.SetResult();
  EXPECT_EQ(seen, (std::vector<std::string>{"parent"}));
}

TEST_F(AsyncLocalTest, ResumptionsAndPostedWorkLeaveThePumpingFlowAsItWas) {
  TaskCompletionSource<void> gate;
  Task<void> task = [](AsyncLocalTest* t, Task<void> wait) -> Task<void> {
    t->scope.SetValue("task");
    co_await std::move(wait);
    t->scope.SetValue("task after resume");
  }(this, gate.GetTask());
  Dispatcher::Post([this] { scope.SetValue("posted"); });
  Dispatcher::Post([this] { seen.push_back(scope.Value()); });
  scope.SetValue("pump");
  std::thread([gate] { gate.SetResult(); }).join();
  Dispatcher::RunPending();
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_EQ(seen, (std::vector<std::string>{"pump"}));
  EXPECT_EQ(scope.Value(), "pump");
}

}  // namespace
