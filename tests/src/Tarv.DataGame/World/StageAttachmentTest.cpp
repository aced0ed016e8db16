#include "Tarv.DataGame/World/StageLayerGroups.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "Tarv.DataGame/Figures/ActionCutIn.h"
#include "Tarv.DataGame/World/StagePresenter.h"
#include "Tarv.DataGame/World/StageScaledList.h"
#include "Tarv.DataGame/World/StageScaledPair.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Transform.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::DataGame {
namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

// The stage's focus object as the components see it: it takes every object under its own
// stage root (as the real one re-parents them) and records each call.
class RecordingStage final : public Tarv::Core::IAnchorHandlerSlot {
 public:
  struct Call {
    std::string what;
    Ref<GameObject> object;
    Vector2 scale;
    std::int32_t index = 0;
    float factor = 0.0f;
    Vector3 offset;
  };

  explicit RecordingStage(Ref<GameObject> root) : root_(std::move(root)) {}

  bool Present(const Ref<GameObject>& object) override {
    calls.push_back({"Present", object, {}, 0, 0.0f, {}});
    return true;
  }
  void AttachWithOffset(const Ref<GameObject>& object, float factor, Vector3 offset) override {
    Take(object);
    calls.push_back({"AttachWithOffset", object, {}, 0, factor, offset});
  }
  void Attach(const Ref<GameObject>& object, Vector2 scale) override {
    Take(object);
    calls.push_back({"Attach", object, scale, 0, 0.0f, {}});
  }
  void AddLayer(const Ref<GameObject>& group, Vector2 scale, std::int32_t index) override {
    Take(group);
    calls.push_back({"AddLayer", group, scale, index, 0.0f, {}});
  }

  std::vector<Call> calls;

 private:
  void Take(const Ref<GameObject>& object) {
    object->GetTransform()->SetParent(root_->GetTransform(), true);
  }
  Ref<GameObject> root_;
};

class StageAttachmentTest : public testing::Test {
 protected:
  StageAttachmentTest() {
    stage_ = std::make_shared<RecordingStage>(world_.CreateObject("Stage"));
    Tarv::Core::SceneReferenceRegistry::SetSlot3(stage_);
  }
  ~StageAttachmentTest() override { Tarv::Core::SceneReferenceRegistry::SetSlot3(nullptr); }

  // A component on an object scaled (2, 2); built inactive so that the scene-start messages
  // do not run unless a test steps the world.
  template <class T>
  Ref<T> Make() {
    Ref<GameObject> object = world_.CreateObject(std::string(T::StaticTypeName()));
    object->GetTransform()->SetLocalScale(Vector3(2.0f, 2.0f, 3.0f));
    return object->AddComponent<T>();
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<RecordingStage> stage_;
};

TEST_F(StageAttachmentTest, ALayerGroupIsPlacedAgainstItsOffsetTimesTheComponentsScale) {
  Ref<StageLayerGroups> layers = Make<StageLayerGroups>();
  Ref<GameObject> a = world_.CreateObject("A");
  Ref<GameObject> b = world_.CreateObject("B");
  a->GetTransform()->SetLocalPosition(Vector3(4.0f, 0.0f, 0.0f));
  auto group = std::make_shared<StageLayerGroup>();
  group->Index = 2;
  group->Offset = Vector2(1.0f, 0.5f);
  group->Objects = {a, nullptr, b};
  layers->Groups() = {group};

  layers->Build();

  ASSERT_EQ(stage_->calls.size(), 1u);
  const RecordingStage::Call& call = stage_->calls[0];
  EXPECT_EQ(call.what, "AddLayer");
  EXPECT_EQ(call.scale, Vector2(2.0f, 2.0f));
  EXPECT_EQ(call.index, 2);
  Ref<GameObject> layer = call.object;
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->Name(), "LayerGroup2");
  EXPECT_EQ(layer->GetTransform()->LocalPosition(), Vector3(-2.0f, -1.0f, 0.0f));
  EXPECT_EQ(a->GetTransform()->Parent(), layer->GetTransform());
  EXPECT_EQ(a->GetTransform()->LocalPosition(), Vector3(4.0f, 0.0f, 0.0f));  // local values kept
  EXPECT_EQ(b->GetTransform()->Parent(), layer->GetTransform());
  ASSERT_EQ(layers->Spawned().size(), 1u);
  EXPECT_EQ(layers->Spawned()[0], layer);
}

TEST_F(StageAttachmentTest, MissingAndEmptyGroupsAreSkipped) {
  Ref<StageLayerGroups> layers = Make<StageLayerGroups>();
  auto empty = std::make_shared<StageLayerGroup>();
  auto full = std::make_shared<StageLayerGroup>();
  full->Index = 7;
  full->Objects = {world_.CreateObject("X")};
  layers->Groups() = {nullptr, empty, full};
  layers->Build();
  ASSERT_EQ(stage_->calls.size(), 1u);
  EXPECT_EQ(stage_->calls[0].index, 7);
}

TEST_F(StageAttachmentTest, WithoutAStageFocusObjectBuildWarnsAndBuildsNothing) {
  Tarv::Core::SceneReferenceRegistry::SetSlot3(nullptr);
  Ref<StageLayerGroups> layers = Make<StageLayerGroups>();
  auto group = std::make_shared<StageLayerGroup>();
  group->Objects = {world_.CreateObject("X")};
  layers->Groups() = {group};
  layers->Build();
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning,
                            std::string(DataGameTexts::kNoStageFocusLead) + "StageLayerGroups" +
                                std::string(DataGameTexts::kNoStageFocusTail)));
  EXPECT_TRUE(layers->Spawned().empty());
}

TEST_F(StageAttachmentTest, TheLayerGroupsAreBuiltWhenTheSceneStartsAndGoWithTheComponent) {
  Ref<StageLayerGroups> layers = Make<StageLayerGroups>();
  auto group = std::make_shared<StageLayerGroup>();
  Ref<GameObject> prop = world_.CreateObject("Prop");
  group->Objects = {prop};
  layers->Groups() = {group};
  world_.Step();
  ASSERT_EQ(layers->Spawned().size(), 1u);
  Ref<GameObject> layer = layers->Spawned()[0];
  Engine::Object::Destroy(layers);
  world_.Step();
  EXPECT_FALSE(layer);
  EXPECT_FALSE(prop);  // it lived under the layer
}

TEST_F(StageAttachmentTest, AListAttachesEachObjectOnceWithItsOwnScaleOrTheComponents) {
  Ref<StageScaledList> list = Make<StageScaledList>();
  Ref<GameObject> main = world_.CreateObject("Main");
  Ref<GameObject> own = world_.CreateObject("Own");
  list->SetMain(main, Vector2(5.0f, 5.0f), false);
  auto scaled = std::make_shared<StageScaledEntry>();
  scaled->Object = own;
  scaled->Scale = Vector2(0.5f, 0.25f);
  scaled->UsesScale = true;
  auto missing = std::make_shared<StageScaledEntry>();
  auto again = std::make_shared<StageScaledEntry>();
  again->Object = main;
  list->Entries() = {scaled, missing, nullptr, again};

  list->AttachAll();

  ASSERT_EQ(stage_->calls.size(), 3u);
  EXPECT_EQ(stage_->calls[0].object, main);
  EXPECT_EQ(stage_->calls[0].scale, Vector2(2.0f, 2.0f));
  EXPECT_EQ(stage_->calls[1].object, own);
  EXPECT_EQ(stage_->calls[1].scale, Vector2(0.5f, 0.25f));
  EXPECT_EQ(stage_->calls[2].object, main);
  ASSERT_EQ(list->Spawned().size(), 2u);  // main joined once
  EXPECT_EQ(list->Spawned()[0], main);
  EXPECT_EQ(list->Spawned()[1], own);
}

TEST_F(StageAttachmentTest, APairAttachesWithItsWeightAndOffsetAndSetsTheScale) {
  Ref<StageScaledPair> pair = Make<StageScaledPair>();
  Ref<GameObject> first = world_.CreateObject("First");
  Ref<GameObject> second = world_.CreateObject("Second");
  pair->SetFirst(first, Vector2(9.0f, 9.0f), false);
  pair->SetSecond(second, Vector2(0.5f, 1.5f), true);
  pair->SetFocus(Vector2(1.0f, -1.0f), StageScaledPair::kDefaultFocusWeight);

  pair->AttachFirst();
  pair->AttachFirst();
  pair->AttachSecond();

  ASSERT_EQ(stage_->calls.size(), 3u);
  EXPECT_EQ(stage_->calls[0].what, "AttachWithOffset");
  EXPECT_FLOAT_EQ(stage_->calls[0].factor, 0.4f);
  EXPECT_EQ(stage_->calls[0].offset, Vector3(1.0f, -1.0f, 0.0f));
  // Without its own scale the object takes the component's, with a depth scale of 1.
  EXPECT_EQ(first->GetTransform()->LocalScale(), Vector3(2.0f, 2.0f, 1.0f));
  EXPECT_EQ(second->GetTransform()->LocalScale(), Vector3(0.5f, 1.5f, 1.0f));
  ASSERT_EQ(pair->Spawned().size(), 3u);  // no duplicate check
  EXPECT_EQ(pair->Spawned()[0], first);
  EXPECT_EQ(pair->Spawned()[1], first);
  EXPECT_EQ(pair->Spawned()[2], second);
}

TEST_F(StageAttachmentTest, AttachingWithoutAStageFocusObjectIsANullReference) {
  Tarv::Core::SceneReferenceRegistry::SetSlot3(nullptr);
  Ref<StageScaledPair> pair = Make<StageScaledPair>();
  pair->SetFirst(world_.CreateObject("First"), Vector2(1.0f, 1.0f), true);
  EXPECT_THROW(pair->AttachFirst(), Engine::NullReferenceError);
  Ref<StageScaledList> list = Make<StageScaledList>();
  EXPECT_THROW(list->Attach(world_.CreateObject("X"), Vector2(1.0f, 1.0f), true),
               Engine::NullReferenceError);
  list->Attach(nullptr, Vector2(1.0f, 1.0f), true);  // a missing object: nothing at all
  EXPECT_THROW(StagePresenter::Present(list), Engine::NullReferenceError);
}

TEST_F(StageAttachmentTest, DestroySpawnedRemovesEveryHandedOverObject) {
  Ref<StageScaledList> list = Make<StageScaledList>();
  Ref<GameObject> a = world_.CreateObject("A");
  Ref<GameObject> b = world_.CreateObject("B");
  list->Attach(a, Vector2(1.0f, 1.0f), true);
  list->Attach(b, Vector2(1.0f, 1.0f), true);
  list->DestroySpawned();
  EXPECT_TRUE(list->Spawned().empty());
  world_.Step();
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  list->DestroySpawned();  // an empty list: nothing
}

TEST_F(StageAttachmentTest, PresentHandsTheComponentsObjectOverAndAnswersTheStage) {
  Ref<StagePresenter> presenter = Make<StagePresenter>();
  EXPECT_TRUE(StagePresenter::Present(presenter));
  ASSERT_EQ(stage_->calls.size(), 1u);
  EXPECT_EQ(stage_->calls[0].object, presenter->GetGameObject());
}

TEST_F(StageAttachmentTest, InitFindsTheCutInOfItsOwnObjectOnly) {
  Ref<StagePresenter> bare = Make<StagePresenter>();
  EXPECT_FALSE(bare->OwnComponent());
  Ref<GameObject> object = world_.CreateObject("WithCutIn");
  object->SetActive(false);
  Ref<ActionCutIn> cutIn = object->AddComponent<ActionCutIn>();
  Ref<StagePresenter> presenter = object->AddComponent<StagePresenter>();
  presenter->Init();
  EXPECT_EQ(presenter->OwnComponent(), cutIn);
}

}  // namespace
}  // namespace Tarv::DataGame
