#pragma once
// What the action-set tests share: a unit object carrying one set (by type name) with a
// linked stats record, recording stand-ins of the action stage (slot 3) and the overlay
// host (slot 4), and the path of the committed value rows.
// Owned by: the test. Thread: the test's thread.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/ActionSets/ActionSetBase.h"
#include "Tarv.DataGame/Battle/EnemyStats.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "tests/support/world/TestWorld.h"

namespace Orlith::Testing::ActionSetKit {

using Tarv::DataGame::ActionSets::ActionSetBase;

// Slot 3: records what it was handed and puts it where the presenter would (at once).
class RecordingStage final : public Tarv::Core::IAnchorHandlerSlot {
 public:
  struct Call {
    std::string kind;  // "move" or "place"
    Engine::Ref<Engine::GameObject> object;
    float seconds = 0.0f;
    Engine::Vector3 offset{};
    Engine::Vector2 scale{};
  };

  explicit RecordingStage(Engine::Ref<Engine::Transform> stage) : stage_(std::move(stage)) {}

  bool Present(const Engine::Ref<Engine::GameObject>&) override { return true; }
  void AttachWithOffset(const Engine::Ref<Engine::GameObject>& object, float seconds,
                        Engine::Vector3 offset) override {
    calls.push_back({"move", object, seconds, offset, {}});
    object->GetTransform()->SetParent(stage_, true);
  }
  void Attach(const Engine::Ref<Engine::GameObject>& object, Engine::Vector2 scale) override {
    calls.push_back({"place", object, 0.0f, {}, scale});
    object->GetTransform()->SetParent(stage_, false);
    object->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    object->GetTransform()->SetLocalScale({scale.x, scale.y, 1.0f});
  }
  void AddLayer(const Engine::Ref<Engine::GameObject>&, Engine::Vector2, std::int32_t) override {}

  std::vector<Call> calls;

 private:
  Engine::Ref<Engine::Transform> stage_;
};

// Slot 4: shows one instance at a time, as the overlay host does.
class RecordingOverlayHost final : public Tarv::Core::IBattlePresentationSlot {
 public:
  explicit RecordingOverlayHost(TestWorld& world) : world_(world) {}
  Engine::Ref<Engine::GameObject> GetPanel(const std::optional<std::string>&) override {
    return {};
  }
  Engine::Ref<Engine::GameObject> ShowPrefab(
      const Engine::Ref<Engine::GameObject>& prefab) override {
    ++shows;
    if (shown) Engine::Object::DestroyImmediate(shown);
    shown = {};
    if (!prefab) return {};
    shown = world_.CreateObject("Overlay of " + prefab->Name());
    shown->SetActive(false);
    return shown;
  }

  Engine::Ref<Engine::GameObject> shown;
  std::int32_t shows = 0;

 private:
  TestWorld& world_;
};

// A unit object with the set of that type name and the children its anchors need.
struct Unit {
  Engine::Ref<Engine::GameObject> object;
  Engine::Ref<ActionSetBase> set;
  std::shared_ptr<Tarv::DataGame::EnemyStats> stats;

  const Tarv::DataGame::ContentDefinition::EntryList& Entries() const { return set->Entries(); }
};

inline std::shared_ptr<Tarv::DataGame::EnemyStats> Stats(std::uint32_t base,
                                                         std::int32_t maxHp = 1000,
                                                         std::int32_t level = 1) {
  auto stats = std::make_shared<Tarv::DataGame::EnemyStats>();
  stats->BaseValue = static_cast<std::int32_t>(base);
  stats->MaxHp = maxHp;
  stats->Level = level;
  return stats;
}

// Creates every child path the declaration's anchors name (before the set wakes), then the
// set; the registries only when asked.
inline Unit MakeUnit(TestWorld& world, std::string_view typeName, bool withRegistries = true,
                     bool withChildren = true) {
  Unit unit;
  unit.object = world.CreateObject("Unit");
  const auto component = Engine::ComponentRegistry::Create(typeName);
  const auto* made = dynamic_cast<const ActionSetBase*>(component.get());
  EXPECT_NE(made, nullptr) << typeName;
  if (made == nullptr) return unit;
  const auto& decl = made->Declaration();
  if (withChildren) {
    for (const auto& anchor : decl.Anchors) {
      if (anchor.Path.empty() || unit.object->GetTransform()->Find(anchor.Path)) continue;
      auto child = world.CreateObject(std::string(anchor.Path));
      child->GetTransform()->SetParent(unit.object->GetTransform(), false);
    }
    if (!decl.MovingPartPath.empty() && !unit.object->GetTransform()->Find(decl.MovingPartPath)) {
      auto child = world.CreateObject(std::string(decl.MovingPartPath));
      child->GetTransform()->SetParent(unit.object->GetTransform(), false);
    }
  }
  if (withRegistries) {
    unit.object->AddComponent<Tarv::DataGame::AnchorRegistryA>();
    unit.object->AddComponent<Tarv::DataGame::AnchorRegistryB>();
  }
  unit.set = unit.object->AddComponent(typeName).As<ActionSetBase>();
  return unit;
}

inline std::string DataDir() {
  // Not made from __FILE__, which may be relative to the build folder (ccache's base_dir).
  return std::string(ORLITH_SOURCE_DIR) + "/tests/data/action_sets/";
}

}  // namespace Orlith::Testing::ActionSetKit
