#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/ActionSets/ActionSetBase.h"
#include "Tarv.DataGame/ActionSets/ActionSetKeys.h"
#include "Tarv.DataGame/ActionSets/ActionSetMembers.h"
#include "Tarv.DataGame/ActionSets/AnchorRegistry.h"
#include "engine/runtime/Errors.h"
#include "tests/src/Tarv.DataGame/ActionSets/ActionSetKit.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Orlith::Testing::TestWorld;

namespace K = Tarv::DataGame::ActionSetKeys;
namespace M = Tarv::DataGame::ActionSetMembers;
namespace Kit = Orlith::Testing::ActionSetKit;
using Tarv::DataGame::AnchorPoint;
using Tarv::DataGame::AnchorRegistryA;
using Tarv::DataGame::AnchorRegistryB;
using Tarv::DataGame::EnemyTrait;

class ActionSetBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stageObject = world.CreateObject("Stage");
    stage = std::make_shared<Kit::RecordingStage>(stageObject->GetTransform());
    overlays = std::make_shared<Kit::RecordingOverlayHost>(world);
    Tarv::Core::SceneReferenceRegistry::SetSlot3(stage);
    Tarv::Core::SceneReferenceRegistry::SetSlot4(overlays);
  }

  Engine::Ref<Engine::GameObject> Child(const Kit::Unit& unit, std::string_view path) {
    return unit.object->GetTransform()->Find(path)->GetGameObject();
  }

  TestWorld world;
  Engine::Ref<Engine::GameObject> stageObject;
  std::shared_ptr<Kit::RecordingStage> stage;
  std::shared_ptr<Kit::RecordingOverlayHost> overlays;
};

// ---- the builder ----------------------------------------------------------------------------

// Without stats the build fails at its first read; what it leaves depends on when the set
// stores its new list.
TEST_F(ActionSetBaseTest, AFailedBuildLeavesWhatItsStoringRuleSays) {
  struct Case {
    const char* type;
    bool keepsOldList;
  };
  for (const Case c :
       {Case{"ActionSet001", false}, Case{"ActionSet014", true}, Case{"ActionSet026", true},
        Case{"ActionSet045", true}, Case{"ActionSet044", false}}) {
    SCOPED_TRACE(c.type);
    Kit::Unit unit = Kit::MakeUnit(world, c.type);
    unit.set->SetStats(Kit::Stats(100));
    unit.set->BuildEntries();
    const auto old = unit.Entries();
    ASSERT_FALSE(old.empty());
    unit.set->SetStats(nullptr);
    EXPECT_THROW(unit.set->BuildEntries(), Engine::NullReferenceError);
    if (c.keepsOldList) {
      EXPECT_EQ(unit.Entries(), old);
    } else {
      EXPECT_TRUE(unit.Entries().empty());
    }
  }
}

TEST_F(ActionSetBaseTest, ASetOfFixedValuesBuildsWithoutStats) {
  Kit::Unit unit = Kit::MakeUnit(world, "ActionSet003");
  unit.set->BuildEntries();
  ASSERT_EQ(unit.Entries().size(), 1u);
  EXPECT_EQ(unit.Entries()[0]->Id, 0);
  EXPECT_EQ(unit.Entries()[0]->Value, 0);
  EXPECT_EQ(unit.Entries()[0]->Weight, 100);
}

TEST_F(ActionSetBaseTest, ScaledBaseReadsTheLinkedBaseAsItIsNow) {
  Kit::Unit unit = Kit::MakeUnit(world, "ActionSet008");
  EXPECT_THROW(unit.set->ScaledBase(1.0f), Engine::NullReferenceError);
  auto stats = Kit::Stats(16777217u);
  unit.set->SetStats(stats);
  EXPECT_EQ(unit.set->ScaledBase(1.0f), 16777216);
  stats->BaseValue = -1;  // the signed field's bits: 4294967295
  EXPECT_EQ(unit.set->ScaledBase(1.0f), 4294967296);
  unit.set->BuildEntries();
  EXPECT_EQ(unit.Entries()[0]->Value, 4294967295);  // the plain copy
}

TEST_F(ActionSetBaseTest, BaseStepsOverwriteOrDefaultTheLinkedBase) {
  struct Case {
    const char* type;
    std::uint32_t linked;
    std::uint32_t after;
  };
  for (const Case c :
       {Case{"ActionSet001", 500, 120}, Case{"ActionSet013", 0, 250},
        Case{"ActionSet013", 200, 200}, Case{"ActionSet033", 0, 180}, Case{"ActionSet033", 30, 30},
        Case{"ActionSet039", 0, 671}, Case{"ActionSet008", 0, 0}}) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.linked));
    Kit::Unit unit = Kit::MakeUnit(world, c.type);
    auto stats = Kit::Stats(c.linked);
    unit.set->SetStats(stats);
    unit.set->BuildEntries();
    EXPECT_EQ(static_cast<std::uint32_t>(stats->BaseValue), c.after);
  }
}

TEST_F(ActionSetBaseTest, RecordsGoOnlyToAUnitWithoutAList) {
  Kit::Unit unit = Kit::MakeUnit(world, "ActionSet013");
  auto stats = Kit::Stats(100);
  unit.set->SetStats(stats);
  unit.set->BuildEntries();
  unit.set->BuildEntries();
  ASSERT_TRUE(stats->Traits.has_value());
  ASSERT_EQ(stats->Traits->size(), 2u);
  EXPECT_EQ((*stats->Traits)[0].Key, K::StatusStun);
  EXPECT_EQ((*stats->Traits)[0].Chance, 45);
  EXPECT_EQ((*stats->Traits)[1].Key, K::StatusDot01);
  EXPECT_EQ((*stats->Traits)[1].Chance, 19);

  // A list of the unit's own, even an empty one, gets nothing.
  for (const char* type : {"ActionSet010", "ActionSet024"}) {
    Kit::Unit other = Kit::MakeUnit(world, type);
    auto own = Kit::Stats(100);
    own->Traits = std::vector<EnemyTrait>{};
    other.set->SetStats(own);
    other.set->BuildEntries();
    EXPECT_TRUE(own->Traits->empty()) << type;
  }
}

TEST_F(ActionSetBaseTest, BuildingAgainGivesFreshEntriesAndAppendsTheTriggerAgain) {
  Kit::Unit unit = Kit::MakeUnit(world, "ActionSet043");
  unit.set->SetStats(Kit::Stats(100));
  unit.set->BuildEntries();
  const auto first = unit.Entries();
  first[1]->CooldownLeft = 5;
  unit.set->BuildEntries();
  ASSERT_EQ(unit.Entries().size(), first.size());
  EXPECT_NE(unit.Entries()[1], first[1]);
  EXPECT_EQ(unit.Entries()[1]->CooldownLeft, 0);
  // The set's trigger is registered already fired, so the turn step never runs it.
  ASSERT_EQ(unit.set->Triggers().size(), 2u);
  for (const auto& trigger : unit.set->Triggers()) EXPECT_TRUE(trigger->Fired);
  // Its unappended sixth entry stays out: ids 1 to 5 and 7.
  std::vector<std::int32_t> ids;
  for (const auto& e : unit.Entries()) ids.push_back(e->Id);
  EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 7}));
}

TEST_F(ActionSetBaseTest, EntriesCarryEveryDeclaredField) {
  Kit::Unit unit = Kit::MakeUnit(world, "ActionSet013");
  unit.set->SetStats(Kit::Stats(0));
  unit.set->BuildEntries();
  const auto& heal = *unit.Entries()[9];
  EXPECT_EQ(heal.Id, 10);
  EXPECT_EQ(heal.Order, 3);
  EXPECT_EQ(heal.NameKey, K::Name030);
  EXPECT_EQ(heal.KindKey, K::KindSelf);
  EXPECT_EQ(heal.AnimKey, K::Anim10);
  EXPECT_EQ(heal.TargetKey, K::TargetStyle05);
  EXPECT_EQ(heal.Value, 2500);
  EXPECT_EQ(heal.UpperValue, 5000);
  EXPECT_EQ(heal.Cooldown, 5);
  EXPECT_EQ(heal.TagKey, K::TagSelf);
  EXPECT_TRUE(heal.MarkA);
  EXPECT_FALSE(heal.Basic);
  ASSERT_TRUE(heal.Effects.has_value());
  ASSERT_EQ(heal.Effects->size(), 1u);
  EXPECT_EQ((*heal.Effects)[0].Key, K::EffectHealSelf);
  // "-" is no list at all.
  EXPECT_FALSE(unit.Entries()[0]->Effects.has_value());
  EXPECT_TRUE(unit.Entries()[0]->Basic);
  // ActionSet011's first entry is both restricted and basic.
  Kit::Unit other = Kit::MakeUnit(world, "ActionSet011");
  other.set->SetStats(Kit::Stats(100));
  other.set->BuildEntries();
  EXPECT_TRUE(other.Entries()[0]->Restricted);
  EXPECT_TRUE(other.Entries()[0]->Basic);
}

// ---- anchors --------------------------------------------------------------------------------

TEST_F(ActionSetBaseTest, BindingBuildsTheRegistryListInTableOrderWhenTheSetWakes) {
  Kit::Unit unit = Kit::MakeUnit(world, "ActionSet011");
  const auto& anchors = unit.set->RegistryB()->Anchors();
  ASSERT_TRUE(anchors.has_value());
  ASSERT_EQ(anchors->size(), 3u);
  EXPECT_EQ((*anchors)[0].Key, K::Anim03);
  EXPECT_EQ((*anchors)[0].Target, Child(unit, K::Path49));
  EXPECT_FLOAT_EQ((*anchors)[0].Offset.x, -0.5f);
  EXPECT_FLOAT_EQ((*anchors)[0].Offset.y, 2.0f);
  EXPECT_EQ((*anchors)[2].Key, K::Anim05);
  EXPECT_EQ((*anchors)[2].Target, Child(unit, K::Path53));
}

TEST_F(ActionSetBaseTest, AMissingChildKeepsTheRegistrysOldList) {
  Kit::Unit unit = Kit::MakeUnit(world, "ActionSet002");
  const auto before = unit.set->RegistryB()->Anchors();
  Engine::Object::DestroyImmediate(Child(unit, K::Path51));
  EXPECT_THROW(unit.set->BindAnchors(), Engine::NullReferenceError);
  ASSERT_TRUE(unit.set->RegistryB()->Anchors().has_value());
  EXPECT_EQ(unit.set->RegistryB()->Anchors()->size(), before->size());
}

TEST_F(ActionSetBaseTest, AMissingRegistryLeavesTheFieldEmptyAndItsMembersFail) {
  Kit::Unit unit = Kit::MakeUnit(world, "ActionSet001", /*withRegistries=*/false);
  EXPECT_THROW(unit.set->BindAnchors(), Engine::NullReferenceError);
  EXPECT_FALSE(unit.set->RegistryB());
  EXPECT_THROW(unit.set->CallMember(M::GetAnchorAnim06), Engine::NullReferenceError);
  EXPECT_THROW(unit.set->CallMember(M::AttachTarget), Engine::NullReferenceError);
}

TEST_F(ActionSetBaseTest, UseAnchorHandsTheFirstPointOfTheKeyWithTheRegistrysScale) {
  Kit::Unit unit = Kit::MakeUnit(world, "ActionSet001");
  auto registry = unit.set->RegistryB();
  registry->GetTransform()->SetLocalScale({2.0f, 2.0f, 2.0f});
  auto other = world.CreateObject("Second");
  auto points = *registry->Anchors();
  AnchorPoint duplicate;
  duplicate.Key = std::string(K::Anim06);
  duplicate.Target = other;
  points.push_back(duplicate);
  registry->SetAnchors(points);

  const auto target = Child(unit, K::Path58);
  ASSERT_TRUE(unit.set->CallMember(M::GetAnchorAnim06));
  ASSERT_EQ(stage->calls.size(), 1u);
  EXPECT_EQ(stage->calls[0].object, target);
  EXPECT_FLOAT_EQ(stage->calls[0].scale.x, 2.0f);
  EXPECT_FLOAT_EQ(stage->calls[0].scale.y, 2.0f);
  EXPECT_EQ(registry->Current(), target);
  const auto scale = target->GetTransform()->LocalScale();
  EXPECT_FLOAT_EQ(scale.z, 1.0f);

  // Back under the unit, keeping its local placement.
  ASSERT_TRUE(unit.set->CallMember(M::AttachTarget));
  EXPECT_EQ(target->GetTransform()->Parent(), registry->GetTransform());
}

TEST_F(ActionSetBaseTest, AScaleCloseToZeroCountsAsNone) {
  using Tarv::DataGame::AnchorRegistry;
  EXPECT_TRUE(AnchorRegistry::IsZero({0.00001f, 0.0f}));
  EXPECT_TRUE(AnchorRegistry::IsZero({0.0f, 0.0f}));
  EXPECT_FALSE(AnchorRegistry::IsZero({0.0001f, 0.0f}));
  EXPECT_FALSE(AnchorRegistry::IsZero({0.8f, 0.8f}));
}

TEST_F(ActionSetBaseTest, MoveToAnchorGivesThePointsOwnScaleWhateverTheUnitsScale) {
  auto unit = world.CreateObject("Unit");
  unit->GetTransform()->SetLocalScale({3.0f, 3.0f, 3.0f});
  auto registry = unit->AddComponent<AnchorRegistryA>();
  auto target = world.CreateObject("Target");
  AnchorPoint point;
  point.Key = "k";
  point.Target = target;
  point.Scale = {0.8f, 0.8f};
  point.Offset = {1.0f, 1.2f};
  point.MoveTime = 0.0f;
  registry->SetAnchors({point});
  registry->MoveToAnchor("k");
  registry->MoveToAnchor("k");
  const auto scale = target->GetTransform()->LocalScale();
  EXPECT_FLOAT_EQ(scale.x, 0.8f);
  EXPECT_FLOAT_EQ(scale.y, 0.8f);
  EXPECT_FLOAT_EQ(scale.z, 1.0f);
  ASSERT_EQ(stage->calls.size(), 2u);
  EXPECT_FLOAT_EQ(stage->calls[0].offset.x, 1.0f);
  EXPECT_FLOAT_EQ(stage->calls[0].offset.y, 1.2f);
  // Handed twice, destroyed harmlessly twice.
  ASSERT_EQ(registry->Spawned().size(), 2u);
  registry->DestroySpawned();
  world.Step();
  EXPECT_FALSE(target);
  EXPECT_TRUE(registry->Spawned().empty());
}

TEST_F(ActionSetBaseTest, LookupsFailWithoutAPointOrAStageButHandTheTargetFirst) {
  Kit::Unit unit = Kit::MakeUnit(world, "ActionSet001");
  const auto target = Child(unit, K::Path58);
  EXPECT_THROW(unit.set->UseAnchor("unknown"), Engine::NullReferenceError);
  EXPECT_THROW(unit.set->RegistryB()->AttachCurrent(), Engine::NullReferenceError);
  Tarv::Core::SceneReferenceRegistry::SetSlot3(nullptr);
  EXPECT_THROW(unit.set->CallMember(M::GetAnchorAnim06), Engine::NullReferenceError);
  EXPECT_EQ(unit.set->RegistryB()->Current(), target);
  EXPECT_EQ(unit.set->RegistryB()->Spawned().size(), 1u);
}

TEST_F(ActionSetBaseTest, PlaceAtAnchorPutsTheSharedTargetAtEachStartBeforeItsMove) {
  Kit::Unit unit = Kit::MakeUnit(world, "ActionSet057");
  const auto target = Child(unit, K::Path09);
  ASSERT_TRUE(unit.set->CallMember(M::PlaceAtAnchor1));
  ASSERT_EQ(stage->calls.size(), 1u);
  EXPECT_FLOAT_EQ(stage->calls[0].seconds, 0.65f);
  // The stage keeps the world position: the start position is where the move began.
  ASSERT_TRUE(unit.set->CallMember(M::PlaceAtAnchor2));
  ASSERT_EQ(stage->calls.size(), 2u);
  EXPECT_EQ(stage->calls[1].object, target);
  EXPECT_EQ(unit.set->RegistryA()->Current(), target);
  EXPECT_THROW(unit.set->PlaceAtAnchor(K::Anim04), Engine::NullReferenceError);
  EXPECT_EQ(stage->calls.size(), 2u);
}

TEST_F(ActionSetBaseTest, TheMovingPartGoesBackWhereTheLatestBindingFoundIt) {
  Kit::Unit unit = Kit::MakeUnit(world, "ActionSet039");
  auto part = unit.object->GetTransform()->Find(K::Path31);
  auto sibling = world.CreateObject("Sibling");
  sibling->GetTransform()->SetParent(unit.object->GetTransform(), false);
  part->SetLocalPosition({1.0f, 2.0f, 0.0f});
  part->SetLocalScale({0.5f, 0.5f, 1.0f});
  unit.set->BindAnchors();
  const auto index = part->GetSiblingIndex();
  for (const auto& point : *unit.set->RegistryB()->Anchors()) {
    EXPECT_EQ(point.Target, part->GetGameObject());
  }

  ASSERT_TRUE(unit.set->CallMember(M::GetAnchorAnim05));
  EXPECT_EQ(part->Parent(), stageObject->GetTransform());
  ASSERT_TRUE(unit.set->CallMember(M::RestoreMovingPart));
  EXPECT_EQ(part->Parent(), unit.object->GetTransform());
  EXPECT_EQ(part->GetSiblingIndex(), index);
  EXPECT_FLOAT_EQ(part->LocalPosition().x, 1.0f);
  EXPECT_FLOAT_EQ(part->LocalPosition().y, 2.0f);
  EXPECT_FLOAT_EQ(part->LocalScale().x, 0.5f);
}

TEST_F(ActionSetBaseTest, RestoringAMovingPartBeforeAnyBindingFails) {
  Kit::Unit unit = Kit::MakeUnit(world, "ActionSet040", true, /*withChildren=*/false);
  EXPECT_THROW(unit.set->RestoreMovingPart(), Engine::NullReferenceError);
}

// ---- overlays -------------------------------------------------------------------------------

TEST_F(ActionSetBaseTest, TheOverlayHostHoldsOnlyTheLatestShow) {
  Kit::Unit unit = Kit::MakeUnit(world, "ActionSet050");
  auto first = world.CreateObject("First");
  auto second = world.CreateObject("Second");
  using ObjectRef = Engine::Ref<Engine::GameObject>;
  ASSERT_NE(unit.set->FindField<ObjectRef>(M::OverlayPrefab), nullptr);
  *unit.set->FindField<ObjectRef>(M::OverlayPrefab) = first;
  *unit.set->FindField<ObjectRef>(M::OverlayPrefab2) = second;
  ASSERT_TRUE(unit.set->CallMember(M::ShowOverlay));
  auto shownFirst = overlays->shown;
  ASSERT_TRUE(shownFirst);
  EXPECT_TRUE(shownFirst->ActiveSelf());
  ASSERT_TRUE(unit.set->CallMember(M::ShowOverlay2));
  EXPECT_FALSE(shownFirst);
  EXPECT_EQ(overlays->shown->Name(), "Overlay of Second");
  ASSERT_TRUE(unit.set->CallMember(M::ClearOverlay2));
  EXPECT_FALSE(overlays->shown);
  ASSERT_TRUE(unit.set->CallMember(M::ClearOverlay));
  EXPECT_FALSE(overlays->shown);
}

TEST_F(ActionSetBaseTest, AnEmptyPrefabFieldFailsAfterTheHostDroppedItsOverlay) {
  Kit::Unit unit = Kit::MakeUnit(world, "ActionSet012");
  auto prefab = world.CreateObject("Prefab");
  *unit.set->FindField<Engine::Ref<Engine::GameObject>>(M::OverlayPrefab) = prefab;
  ASSERT_TRUE(unit.set->CallMember(M::ShowOverlay));
  auto shown = overlays->shown;
  *unit.set->FindField<Engine::Ref<Engine::GameObject>>(M::OverlayPrefab) = {};
  EXPECT_THROW(unit.set->CallMember(M::ShowOverlay), Engine::NullReferenceError);
  EXPECT_FALSE(shown);
  Tarv::Core::SceneReferenceRegistry::SetSlot4(nullptr);
  EXPECT_THROW(unit.set->CallMember(M::ClearOverlay), Engine::NullReferenceError);
}

// ---- members by name ------------------------------------------------------------------------

TEST_F(ActionSetBaseTest, OnlyDeclaredMembersAreCalledByName) {
  Kit::Unit unit = Kit::MakeUnit(world, "ActionSet001");
  EXPECT_FALSE(unit.set->CallMember(M::GetAnchorAnim05));
  EXPECT_FALSE(unit.set->CallMember(M::RestoreMovingPart));
  EXPECT_FALSE(unit.set->CallMember("NoSuchMember"));
  EXPECT_TRUE(stage->calls.empty());
  // A member without argument ignores the one an event carries.
  EXPECT_TRUE(unit.set->CallMember(M::GetAnchorAnim06, std::string("text")));
  EXPECT_EQ(stage->calls.size(), 1u);
}

}  // namespace
