#include "Tarv.DataGame/World/UnitHighlight.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Tarv.Core/Rendering/SpriteGlowHighlight.h"
#include "Tarv.Core/Rendering/SpriteGlowSettings.h"
#include "Tarv.Core/Rendering/SpriteGlowTargets.h"
#include "Tarv.Core/Rendering/SpriteMeshBuilder.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.DataGame/World/ChildReparenter.h"
#include "Tarv.DataGame/World/HighlightRelay.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Application.h"
#include "engine/scene/Transform.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::DataGame {
namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;
using Tarv::Core::SpriteGlowHighlight;
using Tarv::Core::SpriteGlowTargets;
using Tarv::Core::SpriteMeshBuilder;

// Unit objects built in code, and the built-in resources holding (or lacking) the glow
// settings asset.
class UnitHighlightTest : public testing::Test {
 protected:
  UnitHighlightTest() {
    resources_ = std::filesystem::path(Engine::Application::TemporaryCachePath()) / "resources";
    std::filesystem::remove_all(resources_);
    std::filesystem::create_directories(resources_);
    Engine::Resources::SetRoot(resources_);
  }

  void WriteSettings() {
    const std::filesystem::path file =
        resources_ / (std::string(DataGameTexts::kHighlightSettingsPath) + ".asset.json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << R"({"type":"SpriteGlowSettings","fields":{}})";
  }

  Ref<GameObject> Child(const Ref<GameObject>& parent, std::string name) {
    Ref<GameObject> object = world_.CreateObject(std::move(name));
    object->GetTransform()->SetParent(parent->GetTransform(), false);
    return object;
  }

  // A unit whose figure (a child) has every socket set.
  Ref<GameObject> UnitWithFigure() {
    Ref<GameObject> unit = world_.CreateObject("Unit");
    Ref<GameObject> figure = Child(unit, "Figure");
    appearance_ = figure->AddComponent<CharacterAppearance>();
    Ref<GameObject> body = Child(figure, "Body");
    appearance_->SetBodySockets(body, Child(body, "SocketA"), Child(body, "SocketB"));
    appearance_->SetPosedSocket(Child(figure, "Posed"));
    appearance_->SetTwoSidedSockets(Child(figure, "SideA"), Child(figure, "SideB"));
    for (std::int32_t k = 1; k <= 15; ++k)
      appearance_->SetPartSocket(k, Child(figure, "Part" + std::to_string(k)));
    return unit;
  }

  Orlith::Testing::TestWorld world_;
  std::filesystem::path resources_;
  Ref<CharacterAppearance> appearance_;
};

TEST_F(UnitHighlightTest, TheFirstTargetCallSetsTheFigureUpWithEverySocketAndTheGlowSettings) {
  WriteSettings();
  Ref<GameObject> unit = UnitWithFigure();
  UnitHighlight::Set(unit, false, true);

  Ref<GameObject> figure = appearance_->GetGameObject();
  Ref<SpriteGlowTargets> roots = figure->GetComponent<SpriteGlowTargets>();
  Ref<SpriteMeshBuilder> builder = figure->GetComponent<SpriteMeshBuilder>();
  Ref<SpriteGlowHighlight> toggle = figure->GetComponent<SpriteGlowHighlight>();
  ASSERT_TRUE(roots);
  ASSERT_TRUE(builder);
  ASSERT_TRUE(toggle);
  EXPECT_TRUE(roots->UseGroups());
  std::vector<std::string> names;
  for (const auto& root : roots->TargetGroups()) names.push_back(root->Name());
  const std::vector<std::string> expected = {
      "Body",  "SocketB", "SocketA", "Posed",  "SideA",  "SideB",  "Part1",
      "Part2", "Part3",   "Part4",   "Part5",  "Part6",  "Part7",  "Part11",
      "Part8", "Part9",   "Part10",  "Part12", "Part13", "Part14", "Part15"};
  EXPECT_EQ(names, expected);  // 21 root transforms

  EXPECT_FLOAT_EQ(builder->Strength(), 0.0f);
  EXPECT_FLOAT_EQ(builder->Opacity(), 0.9f);
  EXPECT_FLOAT_EQ(builder->CompositeFactor(), 5.0f);
  EXPECT_FLOAT_EQ(builder->Margin(), 0.1f);
  EXPECT_FLOAT_EQ(builder->CompositeLevel(), 0.8f);
  // The settings' flag bytes off, on, off, off are the resolution 256 (0x00000100); the last
  // flag off is the timed refresh.
  EXPECT_EQ(builder->Resolution(), 256);
  EXPECT_FALSE(builder->AutoRefresh());

  EXPECT_FALSE(toggle->PrimaryMode());
  EXPECT_FALSE(toggle->PrimaryActive());
  EXPECT_TRUE(toggle->SecondaryActive());

  // A second call adds nothing.
  const std::size_t components = figure->ComponentCount();
  UnitHighlight::Set(unit, false, true);
  EXPECT_EQ(figure->ComponentCount(), components);
  EXPECT_EQ(unit->ComponentCount(), 1u);
}

TEST_F(UnitHighlightTest, TheFlagsFollowEachCallAndSelectedWinsOverTarget) {
  WriteSettings();
  Ref<GameObject> unit = UnitWithFigure();
  struct Case {
    bool selected;
    bool targeted;
    bool primary;
    bool secondary;
  };
  for (const Case& c : {Case{true, true, true, false}, Case{false, true, false, true},
                        Case{true, false, true, false}, Case{false, false, false, false}}) {
    UnitHighlight::Set(unit, c.selected, c.targeted);
    Ref<SpriteGlowHighlight> toggle = unit->GetComponentInChildren<SpriteGlowHighlight>(true);
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->PrimaryMode(), c.selected);
    EXPECT_EQ(toggle->PrimaryActive(), c.primary) << c.selected << c.targeted;
    EXPECT_EQ(toggle->SecondaryActive(), c.secondary) << c.selected << c.targeted;
    EXPECT_EQ(toggle->IsActive(), c.primary || c.secondary);
  }
}

TEST_F(UnitHighlightTest, SwitchingOffAUnitThatNeverHadAHighlightAddsNothing) {
  WriteSettings();
  Ref<GameObject> unit = UnitWithFigure();
  const std::size_t components = appearance_->GetGameObject()->ComponentCount();
  UnitHighlight::Set(unit, false, false);
  EXPECT_EQ(appearance_->GetGameObject()->ComponentCount(), components);
  UnitHighlight::Set(nullptr, true, true);
  Engine::Object::DestroyImmediate(unit);
  UnitHighlight::Set(unit, true, true);  // destroyed: ignored
}

TEST_F(UnitHighlightTest, ASocketThatIsMissingOrDestroyedIsLeftOut) {
  WriteSettings();
  Ref<GameObject> unit = UnitWithFigure();
  appearance_->SetPosedSocket(nullptr);
  Engine::Object::DestroyImmediate(appearance_->PartSocket(15));
  UnitHighlight::Set(unit, true, false);
  Ref<SpriteGlowTargets> roots = appearance_->GetComponent<SpriteGlowTargets>();
  ASSERT_TRUE(roots);
  EXPECT_EQ(roots->TargetGroups().size(), 19u);
}

TEST_F(UnitHighlightTest, AFiguresPreconfiguredTargetsAreFilledAgainFromItsSockets) {
  WriteSettings();
  Ref<GameObject> unit = UnitWithFigure();
  Ref<SpriteGlowTargets> roots = appearance_->GetGameObject()->AddComponent<SpriteGlowTargets>();
  roots->SetUseGroups(true);
  roots->TargetGroups() = {unit->GetTransform()};
  UnitHighlight::Set(unit, false, true);
  EXPECT_EQ(appearance_->GetComponents<SpriteGlowTargets>().size(), 1u);
  EXPECT_EQ(roots->TargetGroups().size(), 21u);
  EXPECT_TRUE(appearance_->GetComponent<SpriteGlowHighlight>());
}

TEST_F(UnitHighlightTest, WithoutAFigureOnlyUnconfiguredTargetsGetAHighlight) {
  WriteSettings();
  Ref<GameObject> bare = world_.CreateObject("Bare");
  UnitHighlight::Set(bare, true, false);
  EXPECT_EQ(bare->ComponentCount(), 1u);

  Ref<GameObject> configured = world_.CreateObject("Configured");
  Ref<GameObject> holder = Child(configured, "Holder");
  holder->AddComponent<SpriteGlowTargets>()->SetUseGroups(true);
  UnitHighlight::Set(configured, false, true);
  EXPECT_FALSE(configured->GetComponentInChildren<SpriteGlowHighlight>(true));
  EXPECT_FALSE(configured->GetComponentInChildren<SpriteMeshBuilder>(true));

  Ref<GameObject> open = world_.CreateObject("Open");
  Ref<GameObject> openHolder = Child(open, "Holder");
  Ref<SpriteGlowTargets> openRoots = openHolder->AddComponent<SpriteGlowTargets>();
  openHolder->SetActive(false);  // inactive objects are searched too
  UnitHighlight::Set(open, false, true);
  EXPECT_FALSE(openRoots->UseGroups());
  EXPECT_TRUE(openRoots->TargetGroups().empty());
  Ref<SpriteGlowHighlight> toggle = openHolder->GetComponent<SpriteGlowHighlight>();
  ASSERT_TRUE(toggle);
  EXPECT_TRUE(toggle->SecondaryActive());
  EXPECT_TRUE(openHolder->GetComponent<SpriteMeshBuilder>());
}

TEST_F(UnitHighlightTest, MissingSettingsAreLoggedAndALaterCallTriesAgain) {
  Ref<GameObject> unit = UnitWithFigure();
  UnitHighlight::Set(unit, true, false);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, DataGameTexts::kHighlightSettingsMissingError));
  EXPECT_FALSE(unit->GetComponentInChildren<SpriteGlowTargets>(true));
  EXPECT_FALSE(unit->GetComponentInChildren<SpriteMeshBuilder>(true));
  EXPECT_FALSE(unit->GetComponentInChildren<SpriteGlowHighlight>(true));
  world_.ClearLog();

  // The engine remembers a missing resource for the run; setting the root again forgets it.
  WriteSettings();
  Engine::Resources::SetRoot(resources_);
  UnitHighlight::Set(unit, true, false);
  EXPECT_EQ(world_.FailureCount(), 0u);
  Ref<SpriteGlowHighlight> toggle = unit->GetComponentInChildren<SpriteGlowHighlight>(true);
  ASSERT_TRUE(toggle);
  EXPECT_TRUE(toggle->PrimaryActive());
}

TEST_F(UnitHighlightTest, TheRelayCallsTheSwitchOnItsOwnObject) {
  WriteSettings();
  struct Case {
    const char* operation;
    bool primary;
    bool secondary;
  };
  Ref<GameObject> unit = UnitWithFigure();
  Ref<HighlightRelay> relay = unit->AddComponent<HighlightRelay>();
  // On a unit that never had a highlight, switching it off adds nothing.
  for (const char* off : {"ClearA", "ClearB", "ClearC", "ClearD"}) ASSERT_TRUE(relay->CallMember(off));
  EXPECT_FALSE(unit->GetComponentInChildren<SpriteGlowHighlight>(true));
  for (const Case& c : {Case{"ShowTargeted", false, true}, Case{"ClearA", false, false},
                        Case{"ShowSelected", true, false}, Case{"ClearB", false, false},
                        Case{"ShowSelected", true, false}, Case{"ClearC", false, false},
                        Case{"ShowTargeted", false, true}, Case{"ClearD", false, false}}) {
    ASSERT_TRUE(relay->CallMember(c.operation));
    Ref<SpriteGlowHighlight> toggle = unit->GetComponentInChildren<SpriteGlowHighlight>(true);
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->PrimaryActive(), c.primary) << c.operation;
    EXPECT_EQ(toggle->SecondaryActive(), c.secondary) << c.operation;
  }
}

class ChildReparenterTest : public testing::Test {
 protected:
  ChildReparenterTest() {
    source_ = world_.CreateObject("Source");
    source_->GetTransform()->SetPosition(Vector3(1.0f, 0.0f, 0.0f));
    target_ = world_.CreateObject("Target");
    target_->GetTransform()->SetPosition(Vector3(0.0f, 5.0f, 0.0f));
    target_->GetTransform()->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
    reparenter_ = world_.CreateWith<ChildReparenter>("Reparenter");
    reparenter_->SetRoots(source_, target_);
  }

  Ref<GameObject> AddProp(const char* name) {
    Ref<GameObject> prop = world_.CreateObject(name);
    prop->GetTransform()->SetParent(source_->GetTransform(), false);
    prop->GetTransform()->SetLocalPosition(Vector3(3.0f, 3.0f, 0.0f));
    prop->GetTransform()->SetLocalEulerAngles(Vector3(0.0f, 0.0f, 45.0f));
    return prop;
  }

  Orlith::Testing::TestWorld world_;
  Ref<GameObject> source_;
  Ref<GameObject> target_;
  Ref<ChildReparenter> reparenter_;
};

TEST_F(ChildReparenterTest, AttachSeatsTheFirstChildAtTheTargetAndDetachBringsItBackLast) {
  Ref<GameObject> prop = AddProp("Prop");
  Ref<GameObject> other = AddProp("Other");
  reparenter_->Detach();  // before any attach: nothing
  EXPECT_EQ(prop->GetTransform()->Parent(), source_->GetTransform());

  ASSERT_TRUE(reparenter_->CallMember("Attach"));
  EXPECT_EQ(reparenter_->Attached(), prop);
  Ref<Engine::Transform> moved = prop->GetTransform();
  EXPECT_EQ(moved->Parent(), target_->GetTransform());
  EXPECT_EQ(moved->LocalPosition(), Vector3::Zero());
  EXPECT_EQ(moved->LocalRotation(), Engine::Quaternion::Identity());
  // The world placement was kept through the move, so the scale was recomputed.
  EXPECT_EQ(moved->LocalScale(), Vector3(0.5f, 0.5f, 0.5f));

  ASSERT_TRUE(reparenter_->CallMember("Detach"));
  EXPECT_FALSE(reparenter_->Attached().IsAssigned());
  EXPECT_EQ(moved->Parent(), source_->GetTransform());
  EXPECT_EQ(moved->GetSiblingIndex(), 1);  // behind Other
  EXPECT_EQ(moved->LocalPosition(), Vector3::Zero());
  EXPECT_EQ(moved->LocalRotation(), Engine::Quaternion::Identity());
  EXPECT_EQ(source_->GetTransform()->GetChild(0), other->GetTransform());
}

TEST_F(ChildReparenterTest, ASecondAttachMovesTheNextFirstChildAndRemembersOnlyThatOne) {
  Ref<GameObject> first = AddProp("First");
  Ref<GameObject> second = AddProp("Second");
  reparenter_->Attach();
  reparenter_->Attach();
  EXPECT_EQ(reparenter_->Attached(), second);
  EXPECT_EQ(first->GetTransform()->Parent(), target_->GetTransform());
  EXPECT_EQ(second->GetTransform()->Parent(), target_->GetTransform());
  reparenter_->Detach();
  EXPECT_EQ(second->GetTransform()->Parent(), source_->GetTransform());
  EXPECT_EQ(first->GetTransform()->Parent(), target_->GetTransform());
}

TEST_F(ChildReparenterTest, MissingHoldersOrChildrenFailBeforeAnythingChanges) {
  EXPECT_THROW(reparenter_->Attach(), Engine::IndexOutOfRangeError);
  EXPECT_FALSE(reparenter_->Attached().IsAssigned());
  Ref<GameObject> prop = AddProp("Prop");
  reparenter_->SetRoots(source_, nullptr);
  EXPECT_THROW(reparenter_->Attach(), Engine::NullReferenceError);
  EXPECT_FALSE(reparenter_->Attached().IsAssigned());
  EXPECT_EQ(prop->GetTransform()->Parent(), source_->GetTransform());
  reparenter_->SetRoots(nullptr, target_);
  EXPECT_THROW(reparenter_->Attach(), Engine::NullReferenceError);

  reparenter_->SetRoots(source_, target_);
  reparenter_->Attach();
  reparenter_->SetRoots(nullptr, target_);
  EXPECT_THROW(reparenter_->Detach(), Engine::NullReferenceError);
  EXPECT_EQ(reparenter_->Attached(), prop);
}

}  // namespace
}  // namespace Tarv::DataGame
