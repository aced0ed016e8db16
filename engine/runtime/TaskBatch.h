#pragma once
// Reading a batch of tasks that have usually all finished by the time they are read (content
// answered from memory, say) without WhenAll's hook on every task, which costs a shared state
// and a callback each: TryTakeAll gives WhenAll's outcome at once when every task has
// finished, and leaves the tasks alone otherwise, for the caller to await WhenAll.
// Thread: any; a task finishing on another thread meanwhile only sends the caller to WhenAll.

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/runtime/Task.h"

namespace Engine {

// Every task finished: their values in list order, taken out of the tasks; or, as WhenAll
// fails, the first fault in list order rethrown, else the first cancellation. A task still
// running: nothing, and no task is touched.
template <class T>
  requires(!std::is_void_v<T>)
std::optional<std::vector<T>> TryTakeAll(std::vector<Task<T>>& tasks) {
  for (const Task<T>& task : tasks) {
    if (!task.IsCompleted()) return std::nullopt;
  }
  for (Task<T>& task : tasks) {
    if (task.IsFaulted()) std::move(task).Result();
  }
  for (Task<T>& task : tasks) {
    if (task.IsCanceled()) std::move(task).Result();
  }
  std::vector<T> values;
  values.reserve(tasks.size());
  for (Task<T>& task : tasks) values.push_back(std::move(task).Result());
  return values;
}

}  // namespace Engine
