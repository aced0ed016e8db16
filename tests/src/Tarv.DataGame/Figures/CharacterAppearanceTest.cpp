/*
 * Exercises CharacterAppearance, which copies the parts of a visual into a figure's sockets and
 * keeps a body, a two-sided and a posed part beside them. Most tests build a figure and prefabs
 * with the kit, call one setter and read back the instances, their names and their parents.
 * Version and LoadGeneration count changes, and a pending alternative is dropped once a newer
 * request or a new base visual has come in. The last tests load alternatives by hand, settling
 * each load when they choose.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Core/Rendering/SpriteGlowMember.h"
#include "Tarv.DataGame/Figures/AppearancePart.h"
#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.DataGame/Figures/SidePose.h"
#include "Tarv.DataGame/Figures/TwoSidedPart.h"
#include "engine/runtime/Errors.h"
#include "tests/src/Tarv.DataGame/Figures/FigureTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::DataGame {
namespace {

using Engine::Ref;
using FigureTests::ObjectRef;

// Shares only the world and the kit. Each test builds its own figure, since some need one without
// the fifteenth socket.
class CharacterAppearanceTest : public testing::Test {
 protected:
  CharacterAppearanceTest() : kit_(world_) {}

  // Writes "-" for an empty slot, so that one comparison covers both the order of the list and its
  // gaps.
  static std::vector<std::string> Names(const std::vector<ObjectRef>& objects) {
    std::vector<std::string> names;
    for (const ObjectRef& object : objects) names.push_back(object ? object->Name() : "-");
    return names;
  }

  Orlith::Testing::TestWorld world_;
  FigureTests::FigureKit kit_;
};

TEST_F(CharacterAppearanceTest, ARebuildPlacesFifteenNamedPartsUnderTheirSocketsInOrder) {
  Ref<CharacterAppearance> figure = kit_.Figure();
  Ref<AppearanceVisual> knight = kit_.Visual("Knight");
  figure->SetBaseVisualDirect(knight->GetGameObject());

  const std::vector<ObjectRef> instances = figure->GetPartInstances();
  ASSERT_EQ(instances.size(), 15u);
  std::vector<std::string> expected;
  // The list is not in number order: part 11 comes between 7 and 8. Part k is therefore not at
  // index k - 1 for 8 to 11; part 8 is at index 8 and part 11 at index 7.
  for (int k : {1, 2, 3, 4, 5, 6, 7, 11, 8, 9, 10, 12, 13, 14, 15}) {
    expected.push_back("Knight_Knight.A" + std::to_string(k));  // clone suffix removed
  }
  EXPECT_EQ(Names(instances), expected);
  // PartInstance and PartSocket take the part number, from 1 to 15, and not the index in the list
  // above.
  for (std::int32_t k = 1; k <= 15; ++k) {
    SCOPED_TRACE(k);
    const ObjectRef socket = figure->PartSocket(k);
    EXPECT_EQ(figure->PartInstance(k)->GetTransform()->Parent(), socket->GetTransform());
    // The placeholder is switched off but stays in the socket, so it still counts as a child
    // there.
    EXPECT_FALSE(socket->GetTransform()->Find("Placeholder")->GetGameObject()->ActiveSelf());
    // Placed sprites carry the marker the glow builders gather by.
    EXPECT_TRUE(figure->PartInstance(k)->GetComponent<Core::SpriteGlowMember>());
  }
  EXPECT_EQ(figure->DisplayName(), "Knight");
  EXPECT_EQ(figure->CurrentVisual(), knight->GetGameObject());
}

TEST_F(CharacterAppearanceTest, WithoutTheFifteenthSocketItsSlotStaysEmptyAndNothingIsWarned) {
  Ref<CharacterAppearance> figure = kit_.Figure(false);
  figure->SetBaseVisualDirect(kit_.Visual("Knight")->GetGameObject());
  const std::vector<ObjectRef> instances = figure->GetPartInstances();
  // A missing socket does not shorten the list; the last slot is there but empty.
  ASSERT_EQ(instances.size(), 15u);
  EXPECT_FALSE(instances.back().IsAssigned());
  EXPECT_TRUE(instances[13]);  // part 14
  EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 0u);
}

TEST_F(CharacterAppearanceTest, AnEmptyFigureListsFifteenEmptySlots) {
  Ref<CharacterAppearance> figure = kit_.Figure();
  // The list has its full length before any visual is set.
  EXPECT_EQ(Names(figure->GetPartInstances()), std::vector<std::string>(15, "-"));
  EXPECT_EQ(figure->Side(), "left");
}

// Only "right" selects the B parts. An unknown side such as "neither" is no error and gets the A
// parts.
TEST_F(CharacterAppearanceTest, SideBTakesTheSecondPartSetAndAnyOtherSideTheFirst) {
  struct Case {
    std::string side;
    std::string partOne;
  };
  const Case cases[] = {
      {"right", "Knight_Knight.B1"}, {"left", "Knight_Knight.A1"}, {"neither", "Knight_Knight.A1"}};
  Ref<AppearanceVisual> knight = kit_.Visual("Knight");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side);
    // A new figure for each case, with the side set before the visual, because the side is read
    // when the parts are placed.
    Ref<CharacterAppearance> figure = kit_.Figure();
    figure->SetSide(c.side);
    figure->SetBaseVisualDirect(knight->GetGameObject());
    EXPECT_EQ(figure->PartInstance(1)->Name(), c.partOne);
  }
}

TEST_F(CharacterAppearanceTest, AnAlternativeGivesThePartsButTheBaseKeepsTheName) {
  Ref<CharacterAppearance> figure = kit_.Figure();
  Ref<AppearanceVisual> knight = kit_.Visual("Knight");
  Ref<AppearanceVisual> winter = kit_.Visual("Winter");
  // The base and its alternative are set in one call, and the parts are taken from the
  // alternative.
  figure->SetBaseVisual(knight->GetGameObject(), winter->GetGameObject());
  EXPECT_TRUE(figure->AlternativeActive());
  EXPECT_EQ(figure->PartInstance(1)->Name(), "Knight_Winter.A1");
  EXPECT_EQ(figure->CurrentVisual(), winter->GetGameObject());

  // Both counters are read just before the revert, so the checks below measure that one call.
  const std::int32_t version = figure->Version();
  const std::int32_t generation = figure->LoadGeneration();
  // Reverting rebuilds the parts from the base that was kept, without loading anything.
  figure->RevertToBase();
  EXPECT_FALSE(figure->AlternativeActive());
  EXPECT_EQ(figure->PartInstance(1)->Name(), "Knight_Knight.A1");
  EXPECT_EQ(figure->Version(), version + 1);
  EXPECT_EQ(figure->LoadGeneration(), generation + 1);

  // A revert without an active alternative must leave both counters alone, otherwise it would
  // needlessly cancel work in progress.
  figure->RevertToBase();  // nothing to revert
  EXPECT_EQ(figure->Version(), version + 1);
  EXPECT_EQ(figure->LoadGeneration(), generation + 1);
}

TEST_F(CharacterAppearanceTest, ReplacedPartsAreGoneAtOnceAndTheirSlotsHoldTheNewOnes) {
  Ref<CharacterAppearance> figure = kit_.Figure();
  figure->SetBaseVisualDirect(kit_.Visual("Knight")->GetGameObject());
  const ObjectRef old = figure->PartInstance(4);
  figure->SetBaseVisualDirect(kit_.Visual("Rogue")->GetGameObject());
  // This local reference was never reassigned, so it can only test false because the old object
  // itself was destroyed, and that already happened within the call.
  EXPECT_FALSE(old);
  EXPECT_EQ(figure->PartInstance(4)->Name(), "Rogue_Rogue.A4");
  // Two children means that the old part has really left the socket and is not just hidden beside
  // the new one.
  EXPECT_EQ(figure->PartSocket(4)->GetTransform()->ChildCount(), 2);  // placeholder + part
}

TEST_F(CharacterAppearanceTest, AGroupIsReplacedAloneFromTheGivenSet) {
  Ref<CharacterAppearance> figure = kit_.Figure();
  figure->SetBaseVisualDirect(kit_.Visual("Knight")->GetGameObject());
  Ref<AppearanceVisual> rogue = kit_.Visual("Rogue");
  // Group F covers parts 8, 9 and 10. The prefix stays Knight because the base visual is
  // unchanged; only the part's own name comes from Rogue.
  figure->PlaceGroupF(rogue->PartSetForOtherSides());
  const std::vector<std::string> names = Names(figure->GetPartInstances());
  // Index 7 holds part 11 and index 11 holds part 12. They are the neighbours of the group in the
  // list and must keep their old parts.
  EXPECT_EQ(names[7], "Knight_Knight.A11");
  EXPECT_EQ(names[8], "Knight_Rogue.A8");
  EXPECT_EQ(names[9], "Knight_Rogue.A9");
  EXPECT_EQ(names[10], "Knight_Rogue.A10");
  EXPECT_EQ(names[11], "Knight_Knight.A12");

  // Group D follows the optional socket.
  Ref<CharacterAppearance> short15 = kit_.Figure(false);
  // This figure has no fifteenth socket, so the group is placed without that part and without an
  // error.
  short15->PlaceGroupD(rogue->PartSetForOtherSides());
  EXPECT_FALSE(short15->PartInstance(15).IsAssigned());
}

TEST_F(CharacterAppearanceTest, TheVariantChoosesTheBodyFormAndItsSocket) {
  Ref<CharacterAppearance> figure = kit_.Figure();
  // Choosing a form shows its child, hides the other one, and makes GetBodySocket return the
  // socket that goes with it.
  figure->SetVariant("VariantB");
  EXPECT_TRUE(figure->BodyChildB()->ActiveSelf());
  EXPECT_FALSE(figure->BodyChildA()->ActiveSelf());
  EXPECT_EQ(figure->GetBodySocket(), figure->BodySocketB());
  // Choosing this variant also switches off the socket for the second side, and the body's
  // placeholder with it.
  EXPECT_FALSE(figure->SecondSideSocket()->ActiveSelf());
  EXPECT_FALSE(
      figure->BodyRoot()->GetTransform()->Find("Placeholder")->GetGameObject()->ActiveSelf());

  // Any text other than the known name falls back to form A.
  figure->SetVariant("anything else");
  EXPECT_FALSE(figure->BodyChildB()->ActiveSelf());
  EXPECT_TRUE(figure->BodyChildA()->ActiveSelf());
  EXPECT_EQ(figure->GetBodySocket(), figure->BodySocketA());
}

TEST_F(CharacterAppearanceTest, AVariantWithoutTheBodyFormsIsANullReference) {
  Ref<CharacterAppearance> figure = kit_.Figure();
  // The form is removed from the figure before the variant asks for it. A missing form raises an
  // error, unlike a missing fifteenth socket.
  Engine::Object::DestroyImmediate(
      figure->BodyRoot()->GetTransform()->Find("BodyB")->GetGameObject());
  EXPECT_THROW(figure->SetVariant("VariantB"), Engine::NullReferenceError);
}

TEST_F(CharacterAppearanceTest, TheBodyPartTakesTheStoredColoursAndSkipsAPartWithoutColouring) {
  Ref<CharacterAppearance> figure = kit_.Figure();
  figure->SetVariant("VariantB");
  ObjectRef body = kit_.Part("Torso");
  Ref<AppearancePart> colouring = body->AddComponent<AppearancePart>();
  // Only the first primary renderer is given; the three others stay unset and are skipped when
  // colouring.
  colouring->SetRenderers(body->GetComponent<Engine::SpriteRenderer>(), {}, {}, {});
  // The colours are set before there is a body part, so they have to be stored and applied when
  // the part is placed.
  figure->SetBodyColours("#00FF00");
  figure->SetBodyPart(body);
  ASSERT_TRUE(figure->BodyPartInstance());
  EXPECT_EQ(figure->BodyPartInstance()->GetTransform()->Parent(),
            figure->BodySocketB()->GetTransform());
  // Reads the renderer of the placed copy, not that of the source part.
  EXPECT_FLOAT_EQ(figure->BodyPartInstance()->GetComponent<Engine::SpriteRenderer>()->Color().g,
                  1.0f);
  EXPECT_FLOAT_EQ(figure->BodyPartInstance()->GetComponent<Engine::SpriteRenderer>()->Color().r,
                  0.0f);

  figure->SetBodyColours("#0000FF");  // recolours the placed part, counters untouched
  EXPECT_FLOAT_EQ(figure->BodyPartInstance()->GetComponent<Engine::SpriteRenderer>()->Color().b,
                  1.0f);

  figure->SetBodyPart(kit_.Part("Plain"));  // no AppearancePart: no colouring, no failure
  EXPECT_EQ(figure->BodyPartInstance()->Name(), "Plain(Clone)");
  // An empty part clears the slot; the earlier one does not stay.
  figure->SetBodyPart({});
  EXPECT_FALSE(figure->BodyPartInstance().IsAssigned());
}

TEST_F(CharacterAppearanceTest, AOneSidedPartIsPlacedOnceAndATwoSidedOneTwiceWithOppositeSides) {
  Ref<CharacterAppearance> figure = kit_.Figure();
  ObjectRef cape = kit_.Part("Cape");
  Ref<TwoSidedPart> sides = cape->AddComponent<TwoSidedPart>();
  // The last argument decides whether the part is placed once or twice. It is false here, so only
  // a first copy appears.
  sides->Set(kit_.Child(cape, "Front"), kit_.Child(cape, "Back"), false);

  figure->SetTwoSidedPart(cape);
  EXPECT_TRUE(figure->TwoSidedFirst());
  EXPECT_FALSE(figure->TwoSidedSecond().IsAssigned());
  EXPECT_TRUE(figure->SecondSideSocket()->ActiveSelf());  // left as it was
  EXPECT_FALSE(
      figure->TwoSidedSocket()->GetTransform()->Find("Placeholder")->GetGameObject()->ActiveSelf());

  // The same source part is now marked as two-sided and set again, which replaces the single copy
  // with a pair.
  sides->Set(sides->SideAObject(), sides->SideBObject(), true);
  figure->SetTwoSidedPart(cape);
  ASSERT_TRUE(figure->TwoSidedFirst());
  ASSERT_TRUE(figure->TwoSidedSecond());
  EXPECT_TRUE(figure->SecondSideSocket()->ActiveSelf());
  Ref<TwoSidedPart> first = figure->TwoSidedFirst()->GetComponent<TwoSidedPart>();
  Ref<TwoSidedPart> second = figure->TwoSidedSecond()->GetComponent<TwoSidedPart>();
  // Each copy keeps one side: the first has lost B and the second has lost A. Together they show
  // the whole part.
  EXPECT_TRUE(first->SideAObject());
  EXPECT_FALSE(first->SideBObject());
  EXPECT_FALSE(second->SideAObject());
  EXPECT_TRUE(second->SideBObject());
}

TEST_F(CharacterAppearanceTest, APosedPartTakesThePoseOfTheSideAndASideWithoutOneLeavesIt) {
  ObjectRef sword = kit_.Part("Sword");
  ObjectRef blade = kit_.Child(sword, "Blade");
  // The scale of 3 on every axis makes it visible later whether a pose has overwritten it.
  blade->GetTransform()->SetLocalScale(Engine::Vector3(3.0f, 3.0f, 3.0f));
  SidePose::Pose left;
  left.has = true;
  left.position = Engine::Vector2(1.0f, 2.0f);
  left.scale = Engine::Vector2(2.0f, 0.5f);
  left.rotation = Engine::Vector3(0.0f, 0.0f, 90.0f);
  // The second pose is left at its defaults and so does not have its flag set, which means that
  // side B has no pose.
  sword->AddComponent<SidePose>()->SetPoses(blade, left, SidePose::Pose{});

  Ref<CharacterAppearance> figure = kit_.Figure();
  figure->SetPosedPart(sword);
  Ref<Engine::Transform> placed = figure->PosedPartInstance()->GetTransform()->Find("Blade");
  EXPECT_FLOAT_EQ(placed->LocalPosition().x, 1.0f);
  EXPECT_FLOAT_EQ(placed->LocalPosition().y, 2.0f);
  EXPECT_FLOAT_EQ(placed->LocalScale().x, 2.0f);
  EXPECT_FLOAT_EQ(placed->LocalScale().y, 0.5f);
  EXPECT_FLOAT_EQ(placed->LocalScale().z, 0.0f);  // depth scale 0, as posed
  EXPECT_NEAR(placed->LocalEulerAngles().z, 90.0f, 1e-3f);
  EXPECT_TRUE(figure->PosedPartInstance()->GetComponent<Core::SpriteGlowMember>());

  // The side alone does not move the part already placed, so the part is set again to be posed for
  // the new side.
  figure->SetSide("right");  // no pose B
  figure->SetPosedPart(sword);
  placed = figure->PosedPartInstance()->GetTransform()->Find("Blade");
  // With no pose to apply, the blade keeps the depth scale 3 and the position 0 of the source
  // part.
  EXPECT_FLOAT_EQ(placed->LocalScale().z, 3.0f);
  EXPECT_FLOAT_EQ(placed->LocalPosition().x, 0.0f);

  figure->SetPosedPart({});
  EXPECT_FALSE(figure->PosedPartInstance().IsAssigned());
}

TEST_F(CharacterAppearanceTest, PoseObjectsShowExactlyTheObjectOfTheSide) {
  struct Case {
    std::string side;
    bool aShown;
    bool bShown;
  };
  // An unknown side hides both objects. This differs from the part sets, where an unknown side
  // falls back to A.
  const Case cases[] = {{"left", true, false}, {"right", false, true}, {"up", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side);
    Ref<SidePose> pose = world_.CreateWith<SidePose>("Pose");
    ObjectRef a = kit_.Child(pose->GetGameObject(), "A");
    ObjectRef b = kit_.Child(pose->GetGameObject(), "B");
    pose->SetObjects(a, b);
    pose->Apply(c.side);
    EXPECT_EQ(a->ActiveSelf(), c.aShown);
    EXPECT_EQ(b->ActiveSelf(), c.bShown);
  }
}

TEST_F(CharacterAppearanceTest, ClearAllRemovesEverythingAndDropsRunningWork) {
  Ref<CharacterAppearance> figure = kit_.Figure();
  // The name is not "VariantB", so form A is shown, which gives the check on BodyChildA below
  // something to undo.
  figure->SetVariant("variant_a");
  figure->SetBaseVisualDirect(kit_.Visual("Knight")->GetGameObject());
  figure->SetBodyPart(kit_.Part("Torso"));
  figure->SetPosedPart(kit_.Part("Sword"));
  const std::int32_t version = figure->Version();
  const std::int32_t generation = figure->LoadGeneration();

  figure->ClearAll();
  // Clearing counts as a single change, however many parts it removes.
  EXPECT_EQ(figure->Version(), version + 1);
  EXPECT_EQ(figure->LoadGeneration(), generation + 1);
  EXPECT_FALSE(figure->BaseVisual());
  EXPECT_FALSE(figure->BodyPartInstance());
  EXPECT_FALSE(figure->PosedPartInstance());
  EXPECT_FALSE(figure->BodyChildA()->ActiveSelf());
  // The slots test false whether they are empty or refer to a destroyed part.
  for (const ObjectRef& part : figure->GetPartInstances()) EXPECT_FALSE(part);
  EXPECT_TRUE(figure->GetOwnSpriteRenderers().empty());
}

TEST_F(CharacterAppearanceTest, TheSpriteListsGrowFromTheTaggedPartsToTheBodyAndItsForms) {
  Ref<CharacterAppearance> figure = kit_.Figure();
  figure->SetVariant("variant_a");
  figure->SetBaseVisualDirect(kit_.Visual("Knight")->GetGameObject());
  // A tagged renderer without a sprite never counts.
  figure->PartInstance(2)->GetComponent<Engine::SpriteRenderer>()->SetSprite({});
  ObjectRef torso = kit_.Part("Torso");
  kit_.Child(torso, "Hidden")->AddComponent<Engine::SpriteRenderer>()->SetSprite(kit_.Sprite());
  // The hidden child has a sprite but is inactive, to show that the wider lists do not filter by
  // activity.
  torso->GetTransform()->Find("Hidden")->GetGameObject()->SetActive(false);
  figure->SetBodyPart(torso);
  // The figure shows form A, so this sprite sits under the form that is switched off.
  ObjectRef formSprite = kit_.Child(figure->BodyChildB(), "Form");
  formSprite->AddComponent<Engine::SpriteRenderer>()->SetSprite(kit_.Sprite());

  // The lists are nested. The first holds the 14 tagged parts, and the second adds the torso's own
  // renderer and its hidden child, 14 + 2 = 16.
  EXPECT_EQ(figure->GetOwnSpriteRenderers().size(), 14u);
  // The body part's renderers, inactive ones included (its active one is not tagged).
  EXPECT_EQ(figure->GetPartSpriteRenderers().size(), 16u);
  // Adds the sprite under the hidden form B, 16 + 1 = 17.
  EXPECT_EQ(figure->GetAllSpriteRenderers().size(), 17u);
}

TEST_F(CharacterAppearanceTest, PartObjectNameRemovesEveryCloneSuffix) {
  Ref<CharacterAppearance> figure = kit_.Figure();
  figure->SetBaseVisualDirect(kit_.Visual("Mage")->GetGameObject());
  // Both suffixes go, not just the last, and the base visual's name is put in front.
  EXPECT_EQ(figure->PartObjectName("Hat(Clone)(Clone)"), "Mage_Hat");
  EXPECT_EQ(figure->PartObjectName("Hat"), "Mage_Hat");
}

TEST_F(CharacterAppearanceTest, AVisualWithoutPartsWarnsAndShowsNoParts) {
  Ref<CharacterAppearance> figure = kit_.Figure();
  figure->SetBaseVisualDirect(kit_.Visual("Knight")->GetGameObject());
  // The object has no AppearanceVisual. It is reported as a warning, not an error, and the
  // Knight's parts are still removed.
  figure->SetBaseVisualDirect(kit_.Part("Bare"));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "has no AppearanceVisual"));
  for (const ObjectRef& part : figure->GetPartInstances()) EXPECT_FALSE(part);
}

// ---- Alternatives, loaded by hand ----

class AlternativeTest : public CharacterAppearanceTest {
 protected:
  // Records the load calls, so that a test decides when each one finishes and with what.
  FigureTests::HandContent content_;
};

TEST_F(AlternativeTest, AFoundAlternativeIsShownAndAMissingOneWarnsAndReverts) {
  Ref<CharacterAppearance> figure = kit_.Figure();
  Ref<AppearanceVisual> knight = kit_.Visual("Knight");
  Ref<AppearanceVisual> winter = kit_.Visual("Winter");
  figure->SetBaseVisualDirect(knight->GetGameObject());

  Engine::Task<void> found = CharacterAppearance::ApplyAlternativeAsync(figure, "winter");
  ASSERT_EQ(content_.Count("joined"), 1u);
  EXPECT_EQ(content_.Find("joined").argument, "Knight+winter");
  // Each request runs under its own lease scope. It is kept here to check that the scope is
  // disposed once the request has ended.
  std::shared_ptr<Core::AssetLeaseScope> scope = content_.Find("joined").ambient;
  ASSERT_NE(scope, nullptr);
  content_.Find("joined").load->SetResult(winter->GetGameObject());
  ASSERT_TRUE(found.IsCompleted());
  found.Result();
  EXPECT_TRUE(figure->AlternativeActive());
  EXPECT_EQ(figure->PartInstance(1)->Name(), "Knight_Winter.A1");
  EXPECT_TRUE(scope->IsDisposed());

  Engine::Task<void> missing = CharacterAppearance::ApplyAlternativeAsync(figure, "summer");
  // An empty result stands for an alternative that was not found. The request still completes
  // normally.
  content_.Find("joined", 1).load->SetResult({});
  missing.Result();
  EXPECT_TRUE(
      world_.Logged(Engine::LogType::Warning, "no alternative 'summer' for the visual 'Knight'"));
  EXPECT_FALSE(figure->AlternativeActive());
  // The winter parts from the earlier request are gone as well: a missing alternative leads back
  // to the base, not to the last one that worked.
  EXPECT_EQ(figure->PartInstance(1)->Name(), "Knight_Knight.A1");
}

TEST_F(AlternativeTest, TwoRequestsFinishingInReverseOrderApplyOnlyTheSecond) {
  Ref<CharacterAppearance> figure = kit_.Figure();
  figure->SetBaseVisualDirect(kit_.Visual("Knight")->GetGameObject());
  Ref<AppearanceVisual> winter = kit_.Visual("Winter");
  Ref<AppearanceVisual> summer = kit_.Visual("Summer");

  Engine::Task<void> first = CharacterAppearance::ApplyAlternativeAsync(figure, "winter");
  Engine::Task<void> second = CharacterAppearance::ApplyAlternativeAsync(figure, "summer");
  // The later request finishes first and is shown. The earlier one then comes in with a valid
  // object, which must not replace it.
  content_.Find("joined", 1).load->SetResult(summer->GetGameObject());
  content_.Find("joined", 0).load->SetResult(winter->GetGameObject());
  first.Result();
  second.Result();
  EXPECT_EQ(figure->PartInstance(1)->Name(), "Knight_Summer.A1");
  // The dropped request disposes its scope too, so its result is not held any longer.
  EXPECT_TRUE(content_.Find("joined", 0).ambient->IsDisposed());
}

TEST_F(AlternativeTest, AnAlternativeForAReplacedBaseIsDroppedAndABlankKeyReverts) {
  Ref<CharacterAppearance> figure = kit_.Figure();
  figure->SetBaseVisualDirect(kit_.Visual("Knight")->GetGameObject());
  Engine::Task<void> pending = CharacterAppearance::ApplyAlternativeAsync(figure, "winter");
  // The new base arrives while winter is loading. Winter was asked for as Knight's alternative, so
  // it must not be put on Rogue.
  figure->SetBaseVisualDirect(kit_.Visual("Rogue")->GetGameObject());
  content_.Find("joined").load->SetResult(kit_.Visual("Winter")->GetGameObject());
  pending.Result();
  EXPECT_EQ(figure->PartInstance(1)->Name(), "Rogue_Rogue.A1");
  EXPECT_FALSE(figure->AlternativeActive());

  // Gives the figure an active alternative without a load, so that the blank key has something to
  // revert.
  figure->SetBaseVisual(figure->BaseVisual(), kit_.Visual("Spring")->GetGameObject());
  const std::int32_t version = figure->Version();
  // Nothing has to be awaited for a blank key, so the result can be taken right away.
  CharacterAppearance::ApplyAlternativeAsync(figure, "  ").Result();
  EXPECT_EQ(content_.Count("joined"), 1u);  // nothing loaded for a blank key
  EXPECT_FALSE(figure->AlternativeActive());
  EXPECT_EQ(figure->Version(), version + 2);  // the request, then the revert
}

}  // namespace
}  // namespace Tarv::DataGame
