#pragma once
// Shows one prefab at a time under its host (the battle rules clear it by showing none) and
// exposes the rules' table of extra damage percents by debuff key. It stores itself in
// registry slot 4 when it wakes and clears the slot when it goes.
// Owned by: its GameObject (single instance). Thread: main thread.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "Tarv.Core/Registry/SceneSlotInterfaces.h"
#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tarv::Game::BattleView {

class PrefabStage final : public Core::SingletonBehaviour<PrefabStage>,
                          public Core::IBattlePresentationSlot {
  ENGINE_COMPONENT(PrefabStage, Core::SingletonBehaviour<PrefabStage>)
  ENGINE_FIELDS(host_)

 public:
  PrefabStage() = default;

  // The rules' table (two entries: 40 and 80), read-only.
  static const std::map<std::string, std::int32_t>& ValueTable();

  // Destroys the shown instance when it lives; an absent prefab answers absent, any other
  // becomes a new instance under the host (this object's transform when no host is set) and
  // is answered.
  Engine::Ref<Engine::GameObject> ShowPrefab(
      const Engine::Ref<Engine::GameObject>& prefab) override;
  // The stage hands out no panels.
  Engine::Ref<Engine::GameObject> GetPanel(const std::optional<std::string>& key) override;

  const Engine::Ref<Engine::GameObject>& Shown() const { return shown_; }
  void SetHost(const Engine::Ref<Engine::Transform>& host) { host_ = host; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::Transform> host_;
  Engine::Ref<Engine::GameObject> shown_;
};

}  // namespace Tarv::Game::BattleView
