#pragma once
// What AssetLeaseScope::Enter answers: disposing it (or letting it go) makes the scope that
// was ambient before the Enter ambient again.
// Owned by: the block that entered the scope (a local, move-only). Thread: the flow that
// entered the scope.

#include <memory>
#include <utility>

namespace Tarv::Core {

class AssetLeaseScope;

class LeaseScopeRestorer {
 public:
  LeaseScopeRestorer() = default;
  explicit LeaseScopeRestorer(std::shared_ptr<AssetLeaseScope> previous)
      : previous_(std::move(previous)), active_(true) {}
  LeaseScopeRestorer(LeaseScopeRestorer&& other) noexcept
      : previous_(std::move(other.previous_)), active_(std::exchange(other.active_, false)) {}
  LeaseScopeRestorer& operator=(LeaseScopeRestorer&& other) noexcept {
    if (this != &other) {
      Dispose();
      previous_ = std::move(other.previous_);
      active_ = std::exchange(other.active_, false);
    }
    return *this;
  }
  LeaseScopeRestorer(const LeaseScopeRestorer&) = delete;
  LeaseScopeRestorer& operator=(const LeaseScopeRestorer&) = delete;
  ~LeaseScopeRestorer() { Dispose(); }

  // Makes the remembered scope ambient again (first call only).
  void Dispose();

 private:
  std::shared_ptr<AssetLeaseScope> previous_;
  bool active_ = false;
};

}  // namespace Tarv::Core
