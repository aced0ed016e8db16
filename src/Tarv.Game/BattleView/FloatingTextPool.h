#pragma once
// Two pools of ready text objects: pool A from the normal prefab, pool B from the second
// style's. Both are made once (30 each unless told otherwise) under one container; a text is
// free while its object is inactive. With a container that already holds texts (a scene
// saved with its pool) those are taken instead, sorted by their names' prefab B prefix.
// Owned by: its GameObject (the texts live under the container). Thread: main thread.

#include <cstdint>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace Tarv::Game::BattleView {

class FloatingText;

class FloatingTextPool final : public Engine::Behaviour {
  ENGINE_COMPONENT(FloatingTextPool, Engine::Behaviour)
  ENGINE_FIELDS(prefabA_, prefabB_, size_, container_)

 public:
  static constexpr std::int32_t kDefaultSize = 30;

  FloatingTextPool() = default;

  // ---- Set-up (before the pool is first ensured) ----
  void SetPrefabs(Engine::Ref<Engine::GameObject> prefabA,
                  Engine::Ref<Engine::GameObject> prefabB) {
    prefabA_ = std::move(prefabA);
    prefabB_ = std::move(prefabB);
  }
  std::int32_t Size() const { return size_; }
  void SetSize(std::int32_t size) { size_ = size; }
  Engine::Ref<Engine::Transform> Container() const { return container_; }
  void SetContainer(Engine::Ref<Engine::Transform> container) { container_ = std::move(container); }

  // A container, and at least one text in each pool.
  bool IsReady() const;
  // Fills both pools (see the top); without a size or both prefabs (each with its text
  // component) an error is logged and the pool stays unready.
  void EnsurePool();
  // The first free text of pool A (kind 0) or pool B (any other kind), or empty.
  Engine::Ref<FloatingText> GetFree(std::int32_t kind) const;
  Engine::Ref<Engine::GameObject> GetFreeObject(std::int32_t kind) const;

  const std::vector<Engine::Ref<FloatingText>>& PoolA() const { return poolA_; }
  const std::vector<Engine::Ref<FloatingText>>& PoolB() const { return poolB_; }

 protected:
  void Awake() override { EnsurePool(); }

 private:
  void Spawn(const Engine::Ref<Engine::GameObject>& prefab,
             std::vector<Engine::Ref<FloatingText>>& pool);

  Engine::Ref<Engine::GameObject> prefabA_;
  Engine::Ref<Engine::GameObject> prefabB_;
  std::int32_t size_ = kDefaultSize;
  std::vector<Engine::Ref<FloatingText>> poolA_;
  std::vector<Engine::Ref<FloatingText>> poolB_;
  Engine::Ref<Engine::Transform> container_;
};

}  // namespace Tarv::Game::BattleView
