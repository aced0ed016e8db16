#pragma once
// A lease scope for one asynchronous operation of the figure code: entered when made, so that
// what the operation loads is leased to it; on destruction the restorer is disposed first,
// then the scope, however the operation ends (completed, dropped as stale or failed).
// Owned by: the operation's coroutine frame. Thread: main thread.

#include <memory>

#include "Tarv.Core/Content/AssetLeaseScope.h"

namespace Tarv::DataGame {

class OperationLeaseScope {
 public:
  OperationLeaseScope() : scope_(Core::AssetLeaseScope::Create()), restorer_(scope_->Enter()) {}
  OperationLeaseScope(const OperationLeaseScope&) = delete;
  OperationLeaseScope& operator=(const OperationLeaseScope&) = delete;
  ~OperationLeaseScope() {
    restorer_.Dispose();
    scope_->Dispose();
  }

  const std::shared_ptr<Core::AssetLeaseScope>& Scope() const { return scope_; }

 private:
  std::shared_ptr<Core::AssetLeaseScope> scope_;
  Core::LeaseScopeRestorer restorer_;
};

}  // namespace Tarv::DataGame
