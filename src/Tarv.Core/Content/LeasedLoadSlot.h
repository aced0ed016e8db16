#pragma once
// A slot for an owner that reloads a set of assets again and again: each reload runs inside
// a fresh lease scope, and only the latest reload's result is applied; its scope then
// replaces the previous one (released). A newer reload or the slot's disposal wins over one
// still running, whose scope is released instead.
// Owned by: its owner (a plain member). Thread: main thread; no lock (the version decides).

#include <cstdint>
#include <functional>
#include <memory>

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "engine/runtime/Task.h"

namespace Tarv::Core {

template <class T>
class LeasedLoadSlot {
 public:
  LeasedLoadSlot() : state_(std::make_shared<State>()) {}
  LeasedLoadSlot(const LeasedLoadSlot&) = delete;
  LeasedLoadSlot& operator=(const LeasedLoadSlot&) = delete;

  // Runs loader with a new scope entered, then applies its result when this is still the
  // latest reload. A failing loader fails the task (its scope is released).
  Engine::Task<void> ReloadAsync(std::function<Engine::Task<T>()> loader,
                                 std::function<void(T)> apply) {
    return Run(state_, std::move(loader), std::move(apply));
  }
  // The running reload will not apply; the current scope is released.
  void Dispose() {
    ++state_->version;
    state_->disposed = true;
    if (state_->scope) state_->scope->Dispose();
    state_->scope.reset();
  }

  const std::shared_ptr<AssetLeaseScope>& Scope() const { return state_->scope; }
  bool IsDisposed() const { return state_->disposed; }

 private:
  // Kept apart from the slot so a reload that outlives its slot touches nothing freed.
  struct State {
    std::shared_ptr<AssetLeaseScope> scope;
    std::int32_t version = 0;
    bool disposed = false;
  };

  static Engine::Task<void> Run(std::shared_ptr<State> state,
                                std::function<Engine::Task<T>()> loader,
                                std::function<void(T)> apply) {
    if (state->disposed) co_return;
    const std::int32_t version = ++state->version;
    std::shared_ptr<AssetLeaseScope> scope = AssetLeaseScope::Create();
    T result{};
    try {
      LeaseScopeRestorer restorer = scope->Enter();
      result = co_await loader();
    } catch (...) {
      scope->Dispose();
      throw;
    }
    if (!state->disposed && state->version == version) {
      apply(std::move(result));
      std::shared_ptr<AssetLeaseScope> previous = std::exchange(state->scope, scope);
      if (previous) previous->Dispose();
    } else {
      scope->Dispose();
    }
  }

  std::shared_ptr<State> state_;
};

}  // namespace Tarv::Core
