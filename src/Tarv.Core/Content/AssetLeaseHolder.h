#pragma once
// The component that carries an object's lease scope (AssetLeaseScope::ForGameObject adds
// it): when the object is destroyed the scope is disposed, releasing what it held.
// Owned by: its GameObject. Thread: main thread only.

#include <memory>

#include "engine/scene/Behaviour.h"

namespace Tarv::Core {

class AssetLeaseScope;

class AssetLeaseHolder final : public Engine::Behaviour {
  ENGINE_COMPONENT(AssetLeaseHolder, Engine::Behaviour)

 public:
  const std::shared_ptr<AssetLeaseScope>& Scope() const { return scope_; }
  void SetScope(std::shared_ptr<AssetLeaseScope> scope) { scope_ = std::move(scope); }

 protected:
  void OnDestroy() override;

 private:
  std::shared_ptr<AssetLeaseScope> scope_;
};

}  // namespace Tarv::Core
