#pragma once
// One derived load that only its newest request may apply: every request and the release
// bump the slot's version; a request applies its result only when no newer one started
// meanwhile and the slot was not released. Each request loads inside its own lease scope,
// which the slot keeps for the result applied last; a replaced scope is disposed only after
// the new result is in place, and a stale or failed request's scope at once.
// Owned by: its holder (std::shared_ptr, also held by the loads in flight).
// Thread: main thread; loads resume on it.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Task.h"

namespace Tarv::Managers {

template <class T>
class LatestLoadSlot {
 public:
  using Loader = std::function<Engine::Task<T>()>;
  using Apply = std::function<void(T result)>;

  const std::shared_ptr<Core::AssetLeaseScope>& Scope() const { return scope_; }
  std::int32_t Version() const { return version_; }
  bool Released() const { return released_; }

  // Nothing applies afterwards; the held scope is disposed.
  void Release() {
    Bump();
    released_ = true;
    std::shared_ptr<Core::AssetLeaseScope> held = std::exchange(scope_, nullptr);
    if (held) held->Dispose();
  }

  // A released slot does not call the loader. A failed load fails the task and changes
  // nothing of the slot. NullReferenceError for no slot.
  static Engine::Task<void> LoadLatestAsync(std::shared_ptr<LatestLoadSlot> slot, Loader loader,
                                            Apply apply) {
    if (!slot) throw Engine::NullReferenceError("LatestLoadSlot.LoadLatestAsync: no slot");
    if (slot->released_) co_return;
    const std::int32_t mine = slot->Bump();
    std::shared_ptr<Core::AssetLeaseScope> scope = Core::AssetLeaseScope::Create();
    T result{};
    try {
      Core::LeaseScopeRestorer restorer = scope->Enter();
      result = co_await loader();
    } catch (...) {
      scope->Dispose();
      throw;
    }
    if (slot->released_ || slot->version_ != mine) {
      scope->Dispose();
      co_return;
    }
    apply(std::move(result));
    std::shared_ptr<Core::AssetLeaseScope> previous = std::exchange(slot->scope_, std::move(scope));
    if (previous) previous->Dispose();
  }

 private:
  // Wraps around instead of overflowing; only equality is ever asked.
  std::int32_t Bump() {
    version_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(version_) + 1u);
    return version_;
  }

  std::shared_ptr<Core::AssetLeaseScope> scope_;
  std::int32_t version_ = 0;
  bool released_ = false;
};

}  // namespace Tarv::Managers
