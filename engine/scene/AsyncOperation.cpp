#include "engine/scene/AsyncOperation.h"

namespace Engine {

void AsyncOperation::OnCompleted(std::function<void()> fn) {
  if (!fn) return;
  if (done_) {
    fn();
    return;
  }
  callbacks_.push_back(std::move(fn));
}

void AsyncOperation::Complete() {
  if (done_) return;
  done_ = true;
  progress_ = 1.0f;
  // A callback may add another; it then runs at once (done_ is set).
  std::vector<std::function<void()>> callbacks;
  callbacks.swap(callbacks_);
  for (const auto& callback : callbacks) callback();
}

}  // namespace Engine
