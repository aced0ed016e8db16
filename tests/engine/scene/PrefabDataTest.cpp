#include "engine/scene/PrefabData.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/runtime/Errors.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/engine/scene/SceneTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::SceneTests {
namespace {

using Lines = std::vector<std::string>;

// A data asset that prefabs reference by guid.
class Palette final : public Object {
 public:
  Palette() : Object("Palette") {}
  std::string TypeName() const override { return "Palette"; }
};

constexpr std::string_view kPopup = R"({
  "objects": [{
    "name": "Popup", "id": 1,
    "transform": {"id": 2, "fields": {"localPosition": [1, 2, 3], "localScale": [2, 2, 2]}},
    "components": [
      {"type": "Holder", "id": 3, "fields": {
        "target": {"ref": 10}, "other": {"ref": 11}, "targets": [{"ref": 10}, null, {"ref": 1}],
        "count": 4, "speed": 2.5, "title": "Hello", "offset": [0.5, 0, -1]}},
      {"type": "Recorder", "fields": {"label": "Popup", "enabled": false}}
    ],
    "children": [{
      "name": "Panel", "id": 10, "active": false,
      "components": [{"type": "Recorder", "id": 11, "fields": {"label": "Panel"}}]
    }]
  }]
})";

class PrefabDataTest : public testing::Test {
 protected:
  PrefabDataTest() { Journal::Clear(); }
  Orlith::Testing::TestWorld world_;
};

TEST_F(PrefabDataTest, ADocumentBuildsInertTemplatesWithTheirFieldsAndLocalReferences) {
  auto prefab = world_.LoadPrefab(kPopup);
  Ref<GameObject> root = prefab->Root();
  EXPECT_EQ(root->Name(), "Popup");
  EXPECT_FALSE(root->ActiveInHierarchy());  // a template never wakes
  EXPECT_FALSE(root->GetScene().IsValid());
  EXPECT_TRUE(Journal::Lines().empty());
  EXPECT_EQ(root->GetTransform()->LocalPosition(), Vector3(1, 2, 3));

  Ref<Holder> holder = root->GetComponent<Holder>();
  ASSERT_TRUE(holder);
  Ref<GameObject> panel = root->GetTransform()->GetChild(0)->GetGameObject();
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_EQ(holder->target_, panel);
  EXPECT_EQ(holder->other_, Ref<Component>(panel->GetComponent<Recorder>()));
  EXPECT_EQ(holder->targets_, (std::vector<Ref<GameObject>>{panel, nullptr, root}));
  EXPECT_EQ(holder->count_, 4);
  EXPECT_FLOAT_EQ(holder->speed_, 2.5f);
  EXPECT_EQ(holder->title_, "Hello");
  EXPECT_EQ(holder->offset_, Vector3(0.5f, 0, -1));
  EXPECT_FALSE(root->GetComponent<Recorder>()->Enabled());
  // Not found by the scene searches.
  EXPECT_FALSE(Object::FindAnyObjectByType<Holder>(FindObjectsInactive::Include));
}

TEST_F(PrefabDataTest, AnInstanceOfTheTemplateWakesAndItsReferencesPointIntoTheInstance) {
  Ref<GameObject> instance = world_.InstantiateJson(kPopup);
  EXPECT_TRUE(instance->ActiveInHierarchy());
  EXPECT_EQ(Journal::Lines(), (Lines{"Popup.Awake"}));  // disabled; the panel is inactive
  Ref<Holder> holder = instance->GetComponent<Holder>();
  Ref<GameObject> panel = instance->GetTransform()->GetChild(0)->GetGameObject();
  EXPECT_EQ(holder->target_, panel);
  panel->SetActive(true);
  EXPECT_EQ(Journal::Of("Panel."), (Lines{"Panel.Awake", "Panel.OnEnable"}));
}

TEST_F(PrefabDataTest, AssetReferencesResolveByGuidAndMustHaveTheFieldsType) {
  auto palette = std::make_shared<Palette>();
  Ref<GameObject> target = world_.CreateObject("Shared Target");
  auto resolver = [&](std::string_view guid) -> Ref<Object> {
    if (guid == "palette-1") return Ref<Object>(palette.get());
    if (guid == "object-1") return Ref<Object>(target);
    return nullptr;
  };
  auto ok = world_.LoadPrefab(
      R"({"objects": [{"components": [{"type": "Holder", "fields": {"target": {"guid": "object-1"}}}]}]})",
      resolver);
  EXPECT_EQ(ok->Root()->GetComponent<Holder>()->target_, target);

  try {
    world_.LoadPrefab(
        R"({"objects": [{"components": [{"type": "Holder", "fields": {"target": {"guid": "palette-1"}}}]}]})",
        resolver);
    FAIL() << "a Palette is not a GameObject";
  } catch (const FormatError& error) {
    EXPECT_NE(std::string(error.what()).find("objects[0].components[0].fields.target"),
              std::string::npos)
        << error.what();
    EXPECT_NE(std::string(error.what()).find("Palette"), std::string::npos) << error.what();
  }
  EXPECT_THROW(
      world_.LoadPrefab(
          R"({"objects": [{"components": [{"type": "Holder", "fields": {"target": {"guid": "missing"}}}]}]})",
          resolver),
      FormatError);
}

TEST_F(PrefabDataTest, BadDocumentsFailWithTheirPlaceNamed) {
  struct Case {
    const char* json;
    const char* place;
  };
  const Case cases[] = {
      {R"([1, 2])", "document"},
      {R"({"objects": [{"components": [{"type": "NoSuchType"}]}]})",
       "objects[0].components[0].type"},
      {R"({"objects": [{"components": [{"type": "Holder", "fields": {"count": "four"}}]}]})",
       "objects[0].components[0].fields.count"},
      {R"({"objects": [{"components": [{"type": "Holder", "fields": {"count": 1e20}}]}]})",
       "objects[0].components[0].fields.count"},
      {R"({"objects": [{"components": [{"type": "Holder", "fields": {"offset": [1, 2]}}]}]})",
       "objects[0].components[0].fields.offset"},
      {R"({"objects": [{"id": 1}, {"id": 1}]})", "objects[1].id"},
      {R"({"objects": [{"components": [{"type": "Holder", "fields": {"target": {"ref": 99}}}]}]})",
       "objects[0].components[0].fields.target"},
      {R"({"objects": [{"children": [{"components": [{"type": "Transform"}]}]}]})",
       "objects[0].children[0].components[0]"},
      {R"({"objects": [)", "JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      world_.LoadPrefab(c.json);
      ADD_FAILURE() << "accepted";
    } catch (const FormatError& error) {
      EXPECT_NE(std::string(error.what()).find(c.place), std::string::npos) << error.what();
    }
  }
}

TEST_F(PrefabDataTest, UnknownFieldsAreIgnoredAndMissingOnesKeepTheirDefaults) {
  auto prefab = world_.LoadPrefab(
      R"({"objects": [{"components": [{"type": "Holder", "fields": {"future": 1, "count": 2}}]}]})");
  Ref<Holder> holder = prefab->Root()->GetComponent<Holder>();
  EXPECT_EQ(holder->count_, 2);
  EXPECT_FLOAT_EQ(holder->speed_, 1.0f);
}

TEST_F(PrefabDataTest, ADumpReadsBackIntoTheSameTree) {
  auto prefab = world_.LoadPrefab(kPopup);
  const std::string dump = PrefabData::Dump(prefab->Root());
  auto again = world_.LoadPrefab(dump);
  EXPECT_EQ(PrefabData::Dump(again->Root()), dump);
  EXPECT_NE(dump.find(R"("title":"Hello")"), std::string::npos) << dump;

  const std::string component = PrefabData::DumpComponent(prefab->Root()->GetComponent<Holder>());
  EXPECT_NE(component.find(R"("target":{"name":"Panel","type":"GameObject"})"), std::string::npos)
      << component;
}

TEST_F(PrefabDataTest, ASceneDocumentBuildsEveryRootIntoTheLoadedScene) {
  auto scene = PrefabData::FromJson(R"({"objects": [
      {"name": "Camera"},
      {"name": "Canvas", "children": [{"name": "Title"}]}]})",
                                    "Arena");
  SceneManager::RegisterBuiltInScene("Arena", scene->MakeSceneBuilder());
  world_.StartPlayer();
  Scene active = SceneManager::GetActiveScene();
  ASSERT_EQ(active.RootCount(), 2);
  EXPECT_EQ(active.GetRootGameObjects()[0]->Name(), "Camera");
  EXPECT_TRUE(GameObject::Find("Canvas/Title"));
  EXPECT_THROW(scene->Root(), InvalidOperationError);
}

// A scene's entry component names a button on another root (the scene's canvas): the scene
// holds copies of both, and the reference must reach the copy, not the inert template.
TEST_F(PrefabDataTest, ReferencesBetweenASceneDocumentsRootsPointIntoTheScene) {
  auto scene = PrefabData::FromJson(R"({"objects": [
      {"name": "Entry", "components": [
        {"type": "Recorder", "fields": {"label": "Entry"}},
        {"type": "Holder", "fields": {"target": {"ref": 20}, "other": {"ref": 21},
                                      "targets": [{"ref": 10}]}}]},
      {"name": "Bar", "id": 10, "children": [{"name": "Button", "id": 20, "components": [
        {"type": "Recorder", "id": 21, "fields": {"label": "Button"}}]}]}]})",
                                    "Shop");
  SceneManager::RegisterBuiltInScene("Shop", scene->MakeSceneBuilder());
  world_.StartPlayer();
  Ref<Holder> holder = GameObject::Find("Entry")->GetComponent<Holder>();
  Ref<GameObject> button = GameObject::Find("Bar/Button");
  ASSERT_TRUE(holder && button);
  EXPECT_EQ(holder->target_, button);
  EXPECT_EQ(holder->other_, Ref<Component>(button->GetComponent<Recorder>()));
  EXPECT_EQ(holder->targets_, (std::vector<Ref<GameObject>>{GameObject::Find("Bar")}));
  EXPECT_TRUE(holder->target_->GetScene().IsValid());
  // The roots still wake one after the other, in document order, as they did one by one.
  const Lines lines = Journal::Lines();
  const auto at = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) - lines.begin();
  };
  ASSERT_LT(at("Button.Awake"), static_cast<std::ptrdiff_t>(lines.size()));
  EXPECT_LT(at("Entry.OnEnable"), at("Button.Awake"));
}

TEST_F(PrefabDataTest, ComponentTypesAreRegisteredByTheirDeclaredName) {
  EXPECT_TRUE(ComponentRegistry::Contains("Transform"));
  EXPECT_TRUE(ComponentRegistry::Contains("Recorder"));
  EXPECT_THROW(ComponentRegistry::Create("Nope"), KeyNotFoundError);
  Ref<GameObject> object = world_.CreateObject();
  Ref<Component> added = object->AddComponent("Holder");
  EXPECT_TRUE(added.As<Holder>());
}

}  // namespace
}  // namespace Engine::SceneTests
