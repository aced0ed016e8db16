#pragma once
// What the stage script tests share: a battle controller for slot 0 that records the stage
// hooks and lists the units a test gives it, and a stage prefab for any script type with every
// visual, marker and setting the type's declaration names.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/StageScripts/DeclaredChoiceScript.h"
#include "Tarv.DataGame/StageScripts/RotatingSectionScript.h"
#include "engine/content/ScriptableObject.h"
#include "tests/support/world/TestWorld.h"

namespace Orlith::Testing {

class FakeBattleController final : public Tarv::Core::IBattleControllerSlot {
 public:
  std::vector<std::shared_ptr<Tarv::Core::IBattleUnitHandle>> ListUnitHandles() override {
    ++listed;
    return units;
  }
  void StageHookA() override {
    calls.push_back("hookA");
    if (onHook) onHook();
  }
  void StageHookB() override {
    calls.push_back("hookB");
    if (onHook) onHook();
  }

  std::vector<std::shared_ptr<Tarv::Core::IBattleUnitHandle>> units;
  std::vector<std::string> calls;
  std::function<void()> onHook;
  int listed = 0;
};

// One stage prefab: the script component (by its registered type name) and what it refers to.
struct StagePrefab {
  Engine::Ref<Engine::GameObject> stage;
  Engine::Ref<Tarv::DataGame::DeclaredChoiceScript> script;
  std::shared_ptr<Tarv::DataGame::ScriptSettings> settings;
  Engine::Ref<Engine::GameObject> defaultVisual;
  std::vector<Engine::Ref<Engine::GameObject>> visuals;  // Visual1 ...
  std::vector<Engine::Ref<Engine::GameObject>> markers;  // Marker1 ...

  // "D", "V1" ... for an entry's visual, "?" for anything else; then "/layout".
  std::string Describe(const Tarv::DataGame::ChoiceOption& entry) const {
    std::string label = "?";
    if (entry.Visual == defaultVisual) label = "D";
    for (std::size_t i = 0; i < visuals.size(); ++i) {
      if (entry.Visual == visuals[i]) label = "V" + std::to_string(i + 1);
    }
    return label + "/" + std::to_string(entry.Layout);
  }
  std::string MarkerStates() const {
    if (markers.empty()) return "-";
    std::string line;
    for (std::size_t i = 0; i < markers.size(); ++i) {
      line += (i ? " M" : "M") + std::to_string(i + 1) + "=" +
              (markers[i]->ActiveSelf() ? "on" : "off");
    }
    return line;
  }
};

// Every field the declaration counts is set (markers start shown); the rotating script gets
// two rotation objects.
inline StagePrefab MakeStagePrefab(TestWorld& world, std::string_view typeName) {
  StagePrefab prefab;
  prefab.stage = world.CreateObject("Stage " + std::string(typeName));
  Engine::Ref<Engine::Component> added = prefab.stage->AddComponent(typeName);
  prefab.script = added.As<Tarv::DataGame::DeclaredChoiceScript>();
  EXPECT_TRUE(prefab.script) << typeName << " is no declared stage script";
  if (!prefab.script) return prefab;
  const Tarv::DataGame::StageScriptDeclaration& declaration = prefab.script->Declaration();
  prefab.settings = Engine::ScriptableObject::CreateInstance<Tarv::DataGame::ScriptSettings>();
  prefab.script->Settings = prefab.settings;
  prefab.defaultVisual = world.CreateObject("Default visual");
  prefab.script->DefaultVisual = prefab.defaultVisual;
  Engine::Ref<Engine::GameObject>* visualFields[] = {
      &prefab.script->Visual1, &prefab.script->Visual2, &prefab.script->Visual3,
      &prefab.script->Visual4, &prefab.script->Visual5, &prefab.script->Visual6,
      &prefab.script->Visual7, &prefab.script->Visual8, &prefab.script->Visual9};
  for (int i = 0; i < declaration.VisualCount; ++i) {
    prefab.visuals.push_back(world.CreateObject("Visual" + std::to_string(i + 1)));
    *visualFields[i] = prefab.visuals.back();
  }
  Engine::Ref<Engine::GameObject>* markerFields[] = {
      &prefab.script->Marker1, &prefab.script->Marker2, &prefab.script->Marker3};
  for (int i = 0; i < declaration.MarkerCount; ++i) {
    prefab.markers.push_back(world.CreateObject("Marker" + std::to_string(i + 1)));
    *markerFields[i] = prefab.markers.back();
  }
  if (auto rotating = prefab.script.As<Tarv::DataGame::RotatingSectionScript>()) {
    rotating->RotationObjects = {world.CreateObject("Rotation A"),
                                 world.CreateObject("Rotation B")};
  }
  return prefab;
}

}  // namespace Orlith::Testing
