/*
 * Checks the parts of GameObject that scripts lean on: tags and layers, their way through prefab
 * data and copies, TryGetComponent, and the delivery of dimension-change messages. The fixture
 * gives each test its own world, which also counts failures and logged errors. In the dimension
 * tests a probe journals its calls and can send the same message again from inside its handler,
 * which shows that repeats wait for the handler to return instead of nesting.
 */
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Errors.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/PrefabData.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::SceneTests {
namespace {

// Journals its dimension-change messages ("begin n" / "end n") and runs an action inside.
class DimensionProbe final : public Behaviour {
  ENGINE_COMPONENT(DimensionProbe, Behaviour)

 public:
  std::vector<std::string> lines;
  // Runs between the "begin" and "end" lines, so a nested delivery would show as "begin 1", "begin
  // 2" with no "end 1" between them. When empty, the probe only journals.
  std::function<void(DimensionProbe&)> inside;
  int calls = 0;

 protected:
  void OnRectTransformDimensionsChange() override {
    const std::string n = std::to_string(++calls);
    lines.push_back("begin " + n);
    if (inside) inside(*this);
    lines.push_back("end " + n);
  }
};

class GameObjectTest : public testing::Test {
 protected:
  Orlith::Testing::TestWorld world_;
};

TEST_F(GameObjectTest, TagsAndLayersAreCheckedAndFoundOnActiveObjectsInHierarchyOrder) {
  Ref<GameObject> first = world_.CreateObject("First");
  Ref<GameObject> hidden = world_.CreateObject("Hidden");
  Ref<GameObject> second = world_.CreateObject("Second");
  EXPECT_EQ(first->Tag(), "Untagged");
  EXPECT_EQ(first->Layer(), 0);
  for (const Ref<GameObject>& object : {first, hidden, second}) object->SetTag("Player");
  // The tag stays on the hidden object, so the searches below must leave it out for being
  // inactive, not for lacking the tag.
  hidden->SetActive(false);

  EXPECT_TRUE(second->CompareTag("Player"));
  EXPECT_FALSE(second->CompareTag("player"));
  EXPECT_TRUE(second->GetTransform()->CompareTag("Player"));
  EXPECT_EQ(GameObject::FindWithTag("Player"), first);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"),
            (std::vector<Ref<GameObject>>{first, second}));
  EXPECT_FALSE(GameObject::FindWithTag("MainCamera"));

  // 31 is the highest layer accepted and 0 the lowest. The rejected calls that follow throw before
  // they change anything, so layer 31 and "Player" are still there at the end.
  second->SetLayer(31);
  EXPECT_EQ(second->Layer(), 31);
  EXPECT_THROW(second->SetLayer(32), ArgumentOutOfRangeError);
  EXPECT_THROW(second->SetLayer(-1), ArgumentOutOfRangeError);
  EXPECT_THROW(second->SetTag(""), ArgumentError);
  EXPECT_EQ(second->Layer(), 31);
  EXPECT_EQ(second->Tag(), "Player");
}

TEST_F(GameObjectTest, LayerAndTagAreReadFromDataDumpedWhenSetAndCopied) {
  Ref<GameObject> root = world_.InstantiateJson(R"({"objects": [{"name": "Cam", "tag": "MainCamera",
      "layer": 5, "children": [{"name": "Plain"}]}]})");
  EXPECT_EQ(root->Tag(), "MainCamera");
  EXPECT_EQ(root->Layer(), 5);
  const std::string dump = PrefabData::Dump(root);
  // Matches the dumped characters exactly, so key order and the lack of spaces count too.
  EXPECT_NE(dump.find(R"("layer":5,"tag":"MainCamera")"), std::string::npos) << dump;
  // An untagged object on layer 0 dumps as it always did.
  const Ref<GameObject> plain = root->GetTransform()->Find("Plain")->GetGameObject();
  EXPECT_EQ(PrefabData::Dump(plain).find("tag"), std::string::npos);

  Ref<GameObject> copy = Object::Instantiate(root);
  EXPECT_EQ(copy->Tag(), "MainCamera");
  EXPECT_EQ(copy->Layer(), 5);

  EXPECT_THROW(world_.LoadPrefab(R"({"objects": [{"layer": 40}]})"), FormatError);
  // Caught by hand because the message is checked as well: it must give the path of the bad value,
  // here the tag of the first object.
  try {
    world_.LoadPrefab(R"({"objects": [{"name": "A", "tag": ""}]})");
    FAIL() << "an empty tag was read";
  } catch (const FormatError& error) {
    EXPECT_NE(std::string(error.what()).find("objects[0].tag"), std::string::npos) << error.what();
  }
}

TEST_F(GameObjectTest, TryGetComponentAnswersWhetherThereIsOneAndHandsItOver) {
  Ref<DimensionProbe> probe = world_.CreateWith<DimensionProbe>();
  Ref<DimensionProbe> found;
  EXPECT_TRUE(probe->GetGameObject()->TryGetComponent(found));
  EXPECT_EQ(found, probe);
  Ref<Transform> transform;
  EXPECT_TRUE(probe->TryGetComponent(transform));
  EXPECT_EQ(transform, probe->GetTransform());

  // Starts out assigned to show that a failed lookup clears the reference it was given, so a
  // caller is not left with an older component.
  Ref<DimensionProbe> missing = probe;
  EXPECT_FALSE(world_.CreateObject("Bare")->TryGetComponent(missing));
  EXPECT_FALSE(missing.IsAssigned());
  // Destroys the component only. Its object and transform live on, and a lookup through the
  // transform no longer finds the probe.
  Object::DestroyImmediate(probe);
  EXPECT_FALSE(transform->TryGetComponent(found));
}

TEST_F(GameObjectTest, ADimensionChangeInsideItsOwnHandlerIsReportedOnceMoreAfterItReturns) {
  Ref<DimensionProbe> probe = world_.CreateWith<DimensionProbe>();
  probe->inside = [](DimensionProbe& self) {
    // Call 1 sends twice, which folds into one further round; call 2 sends once more; call 3 sends
    // nothing. Together with the send from outside, four sends give three calls, one after the
    // other.
    if (self.calls < 3) self.GetGameObject()->SendRectTransformDimensionsChange();
    if (self.calls == 1) self.GetGameObject()->SendRectTransformDimensionsChange();  // folded
  };
  probe->GetGameObject()->SendRectTransformDimensionsChange();
  EXPECT_EQ(probe->lines,
            (std::vector<std::string>{"begin 1", "end 1", "begin 2", "end 2", "begin 3", "end 3"}));
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(GameObjectTest, AHandlerThatNeverSettlesIsCutWithAnErrorNamingTheObject) {
  Ref<DimensionProbe> probe = world_.CreateWith<DimensionProbe>("Restless");
  // Sends again on every call, so only the limit ends it: the probe is called kMaxDimensionRounds
  // times and one error is logged for the whole run, not one per round.
  probe->inside = [](DimensionProbe& self) {
    self.GetGameObject()->SendRectTransformDimensionsChange();
  };
  probe->GetGameObject()->SendRectTransformDimensionsChange();
  EXPECT_EQ(probe->calls, GameObject::kMaxDimensionRounds);
  EXPECT_EQ(world_.LogCount(LogType::Error), 1u);
  EXPECT_TRUE(world_.Logged(LogType::Error, "'Restless' did not settle after"));

  // The guard is per component and released afterwards: the next change is delivered.
  probe->inside = nullptr;
  probe->GetGameObject()->SendRectTransformDimensionsChange();
  EXPECT_EQ(probe->calls, GameObject::kMaxDimensionRounds + 1);
}

TEST_F(GameObjectTest, DimensionChangesReachOnlyAwakeBehavioursOfActiveObjects) {
  Ref<DimensionProbe> probe = world_.CreateWith<DimensionProbe>();
  probe->GetGameObject()->SetActive(false);
  // A message to an inactive object is dropped, not kept: after reactivation the count reaches 1
  // from the later send alone.
  probe->GetGameObject()->SendRectTransformDimensionsChange();
  EXPECT_EQ(probe->calls, 0);
  probe->GetGameObject()->SetActive(true);
  probe->SetEnabled(false);  // disabled but awake: still told, as the engine does
  probe->GetGameObject()->SendRectTransformDimensionsChange();
  EXPECT_EQ(probe->calls, 1);
}

}  // namespace
}  // namespace Engine::SceneTests
