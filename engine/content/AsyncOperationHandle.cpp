#include "engine/content/AsyncOperationHandle.h"

namespace Engine::detail {

void OperationState::Finish(AsyncOperationStatus result, std::exception_ptr failure) {
  if (done) return;
  done = true;
  status = result;
  error = std::move(failure);
  percent = 1.0f;
  download.IsDone = true;
  if (released && onRelease && !releaseRan_) {
    releaseRan_ = true;
    auto hook = std::move(onRelease);
    hook();
  }
  // A callback may add callbacks or release the handle: walk a taken list.
  auto callbacks = std::move(callbacks_);
  callbacks_.clear();
  for (auto& callback : callbacks) callback();
  finished.TrySetResult();
}

std::string OperationState::ErrorText() const {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

void OperationState::Release() {
  if (released) return;
  released = true;
  if (done && onRelease && !releaseRan_) {
    releaseRan_ = true;
    auto hook = std::move(onRelease);
    hook();
  }
}

void OperationState::AddCompletion(std::function<void()> callback) {
  if (done) {
    callback();
    return;
  }
  callbacks_.push_back(std::move(callback));
}

void OperationState::ThrowInvalid(const char* step) const {
  throw InvalidOperationError(std::string("AsyncOperationHandle::") + step + ": the handle of '" +
                              name + "' was released and is no longer valid");
}

}  // namespace Engine::detail
