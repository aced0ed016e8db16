#include "engine/runtime/TaskBatch.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "engine/runtime/Errors.h"

namespace {

using Engine::Task;
using Engine::TaskCompletionSource;

// Values held in the handle and values in a finished shared state come out alike, in order.
TEST(TryTakeAll, GivesEveryFinishedValueInListOrder) {
  TaskCompletionSource<std::string> shared;
  shared.SetResult(std::string(40, 's'));  // too large for the handle: a shared state
  std::vector<Task<std::string>> tasks;
  tasks.push_back(Engine::FromResult(std::string("a")));
  tasks.push_back(shared.GetTask());
  tasks.push_back(Engine::FromResult(std::string("c")));
  EXPECT_EQ(Engine::TryTakeAll(tasks),
            (std::vector<std::string>{"a", std::string(40, 's'), "c"}));

  std::vector<Task<int>> none;
  EXPECT_EQ(Engine::TryTakeAll(none), std::vector<int>{});
}

// One task still running: nothing is taken, and WhenAll over the same tasks still gives all.
TEST(TryTakeAll, LeavesTheTasksAloneWhileOneRuns) {
  TaskCompletionSource<int> later;
  std::vector<Task<int>> tasks;
  tasks.push_back(Engine::FromResult(1));
  tasks.push_back(later.GetTask());
  EXPECT_EQ(Engine::TryTakeAll(tasks), std::nullopt);
  Task<std::vector<int>> all = Engine::WhenAll(std::move(tasks));
  later.SetResult(2);
  ASSERT_TRUE(all.IsCompleted());
  EXPECT_EQ(all.Result(), (std::vector<int>{1, 2}));
}

// As WhenAll: the first fault in list order wins over an earlier cancellation; with no fault,
// the cancellation.
TEST(TryTakeAll, RethrowsTheFirstFaultBeforeAnyCancellation) {
  TaskCompletionSource<int> canceled, first, second;
  canceled.SetCanceled();
  first.SetException(std::make_exception_ptr(Engine::FormatError("first")));
  second.SetException(std::make_exception_ptr(Engine::TimeoutError("second")));
  std::vector<Task<int>> tasks;
  tasks.push_back(Engine::FromResult(0));
  tasks.push_back(canceled.GetTask());
  tasks.push_back(first.GetTask());
  tasks.push_back(second.GetTask());
  EXPECT_THROW(Engine::TryTakeAll(tasks), Engine::FormatError);

  TaskCompletionSource<int> onlyCanceled;
  onlyCanceled.SetCanceled();
  std::vector<Task<int>> more;
  more.push_back(Engine::FromResult(0));
  more.push_back(onlyCanceled.GetTask());
  EXPECT_THROW(Engine::TryTakeAll(more), Engine::OperationCanceledError);
}

}  // namespace
