// A board unit spawned from code-built visual prefabs: what a spawn checks and sets up, the
// state updates (a defeated summon stays defeated), the finish relay, the side flip, action
// resolution and the staging of an action above its target.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.DataGame/Battle/EnemyStats.h"
#include "Tarv.DataGame/Battle/SummonActionView.h"
#include "Tarv.DataGame/Battle/SummonDefinition.h"
#include "Tarv.DataGame/Battle/UnitBehaviour.h"
#include "Tarv.DataGame/Board/BoardUnit.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "engine/render/SortingGroup.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Transform.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::DataGame {
namespace {

namespace Keys = Config::BattleKeys;
using Engine::Ref;
using ObjectRef = Ref<Engine::GameObject>;

// Each test gets a new fixture, so unit_ starts without a visual and both prefabs are untouched.
// One prefab carries a UnitBehaviour for a fighter, the other a SummonActionView for a summon, and
// Spawn has to tell them apart by these components.
class BoardUnitTest : public ::testing::Test {
 protected:
  BoardUnitTest() {
    ObjectRef object = world_.CreateObject("BoardUnit");
    ObjectRef root = world_.CreateObject("Root");
    root->GetTransform()->SetParent(object->GetTransform(), false);
    label_ = world_.CreateObject("Label")->AddComponent<Engine::Text>();
    label_->GetTransform()->SetParent(object->GetTransform(), false);
    marker_ = world_.CreateObject("Marker");
    marker_->GetTransform()->SetParent(object->GetTransform(), false);
    unit_ = object->AddComponent<BoardUnit>();
    // Three of the six references stay null on purpose, so the tests also show that a unit works
    // without them.
    unit_->SetReferences({root, label_, nullptr, nullptr, nullptr, marker_});

    unitPrefab_ = world_.CreateObject("Imp");
    Ref<UnitBehaviour> behaviour = unitPrefab_->AddComponent<UnitBehaviour>();
    // The x and y scales differ so that swapped axes would show in the checks of the visual's
    // scale.
    behaviour->SetDisplayScale(0.5f, 0.75f);
    settings_ = std::make_shared<EnemyStatsSource>();
    settings_->Key = "imp";
    // The behaviour gets a Ref made from the raw pointer, while settings_ holds the object for the
    // whole test. The action test later adds its texts through settings_.
    behaviour->SetSettings(Ref<EnemyStatsSource>(settings_.get()));

    summonPrefab_ = world_.CreateObject("Wisp");
    summonPrefab_->AddComponent<SummonActionView>();
    definition_ = std::make_shared<SummonDefinition>();
    definition_->Id = "wisp";
  }

  // Builds a request that is valid for a fighter: the default key matches the key in settings_.
  // Fill and both counters are filled in for any kind, so a test can show that a fighter's spawn
  // leaves them out.
  static BoardSpawnRequest Request(std::string kind, std::string key = "imp") {
    BoardSpawnRequest request;
    request.Name = "Imp";
    request.Level = 7;
    request.UnitId = "u1";
    request.Kind = std::move(kind);
    request.ContentKey = std::move(key);
    request.Fill = 0.4f;
    request.CounterA = 2;
    request.CounterB = 3;
    return request;
  }

  Ref<SummonDefinition> Definition() const { return Ref<SummonDefinition>(definition_.get()); }

  // The key "wisp" must equal the Id in definition_, because a summon whose request names another
  // key is refused.
  void SpawnSummon() {
    unit_->Spawn(Request(std::string(Keys::SummonKind), "wisp"), true, Definition(), summonPrefab_);
  }

  Orlith::Testing::TestWorld world_;
  Ref<BoardUnit> unit_;
  Ref<Engine::Text> label_;
  ObjectRef marker_;
  ObjectRef unitPrefab_;
  ObjectRef summonPrefab_;
  std::shared_ptr<EnemyStatsSource> settings_;
  std::shared_ptr<SummonDefinition> definition_;
};

TEST_F(BoardUnitTest, SpawningAUnitSeatsItsVisualUnderTheRootWithItsLabelAndAFullBar) {
  // Switched on first, so that finding it inactive later proves that Spawn hid it.
  marker_->SetActive(true);
  unit_->Spawn(Request(std::string(Keys::StandardKind)), true, nullptr, unitPrefab_);
  ASSERT_TRUE(unit_->Behaviour());
  EXPECT_FALSE(unit_->SummonView());
  Ref<Engine::Transform> visual = unit_->VisualObject()->GetTransform();
  EXPECT_EQ(visual->Parent(), unit_->RootTransform());
  EXPECT_EQ(visual->LocalScale(), Engine::Vector3(0.5f, 0.75f, 1.0f));
  EXPECT_EQ(label_->GetText(), std::string(DataGameTexts::kLevelLabelPrefix) + "7" +
                                   std::string(DataGameTexts::kLevelLabelSeparator) + "Imp");
  // The request asked for 0.4, but a fighter starts full. A summon spawned with the same request
  // value starts at 0.4.
  EXPECT_FLOAT_EQ(unit_->FillValue(), 1.0f);
  EXPECT_FALSE(marker_->ActiveSelf());
  EXPECT_TRUE(unit_->VisualReady());
  // Counters are a summon's: a fighter's request does not set them.
  EXPECT_EQ(unit_->CounterA(), std::nullopt);

  // The same valid request now fails with a different error type than a bad request does, because
  // the unit already has its visual.
  EXPECT_THROW(unit_->Spawn(Request(std::string(Keys::StandardKind)), true, nullptr, unitPrefab_),
               Engine::InvalidOperationError);
}

// Each case in the table has one thing wrong. All cases share one unit, which only works because a
// refused spawn leaves no visual behind; a leftover would make the later cases fail for another
// reason.
TEST_F(BoardUnitTest, SpawnRefusesBadRequestsAndPrefabsThatDoNotMatch) {
  struct Case {
    const char* what;
    BoardSpawnRequest request;
    bool summonDefinition;
    bool summonPrefab;
  };
  BoardSpawnRequest noId = Request(std::string(Keys::StandardKind));
  noId.UnitId.clear();
  BoardSpawnRequest noKey = Request(std::string(Keys::StandardKind), "");
  const Case cases[] = {
      {"no unit id", noId, false, false},
      {"no content key", noKey, false, false},
      {"an unknown kind", Request("Dragon"), false, false},
      {"a fighter's request with a summon prefab", Request(std::string(Keys::StandardKind)), false,
       true},
      {"a summon without a definition", Request(std::string(Keys::SummonKind), "wisp"), false,
       true},
      {"a summon whose definition is another's", Request(std::string(Keys::SummonKind), "ghost"),
       true, true},
      {"a summon with a fighter's prefab", Request(std::string(Keys::SummonKind), "wisp"), true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW(unit_->Spawn(c.request, false, c.summonDefinition ? Definition() : nullptr,
                              c.summonPrefab ? summonPrefab_ : unitPrefab_),
                 Engine::ArgumentError);
    EXPECT_FALSE(unit_->HasVisual());
  }
  // A null prefab is kept out of the table because it raises InvalidOperationError, not
  // ArgumentError.
  EXPECT_THROW(unit_->Spawn(Request(std::string(Keys::StandardKind)), false, nullptr, nullptr),
               Engine::InvalidOperationError);
}

TEST_F(BoardUnitTest, ADefeatedSummonStaysDefeatedWhileOtherUnitsFollowTheLatestState) {
  SpawnSummon();
  EXPECT_FLOAT_EQ(unit_->FillValue(), 0.4f);
  EXPECT_EQ(unit_->CounterA(), 2);
  // The defeated flag wins over the fill in the same state: 0.8 comes in and the bar goes to 0.
  // The counters are still taken over, so the second one becomes 6.
  unit_->UpdateFromState({"u1", 0.8f, true, 5, 6});
  EXPECT_TRUE(unit_->Defeated());
  EXPECT_FLOAT_EQ(unit_->FillValue(), 0.0f);
  EXPECT_EQ(unit_->CounterB(), 6);
  // A later state that says "not defeated" must not revive a summon, and setting the fill directly
  // must not raise its bar either.
  unit_->UpdateFromState({"u1", 0.8f, false, 5, 6});
  EXPECT_TRUE(unit_->Defeated());
  unit_->SetFill(0.9f);
  EXPECT_FLOAT_EQ(unit_->FillValue(), 0.0f);
  // A state for another unit id is rejected and not applied to this unit.
  EXPECT_THROW(unit_->UpdateFromState({"u2", 1.0f, false, 0, 0}), Engine::ArgumentError);

  Ref<BoardUnit> fighter = world_.CreateObject("Fighter")->AddComponent<BoardUnit>();
  fighter->SetReferences(
      {world_.CreateObject("Root2"), nullptr, nullptr, nullptr, nullptr, nullptr});
  // This unit has only a root, so the spawn also has to cope with a missing label and marker.
  fighter->Spawn(Request(std::string(Keys::StandardKind)), false, nullptr, unitPrefab_);
  fighter->UpdateFromState({"u1", 0.3f, true, 1, 1});
  // A fighter follows the latest state, so the defeat from the line before is undone. The fill is
  // limited to the top of its range: 1.7 becomes 1.0.
  fighter->UpdateFromState({"u1", 1.7f, false, 1, 1});
  EXPECT_FALSE(fighter->Defeated());
  EXPECT_FLOAT_EQ(fighter->FillValue(), 1.0f);
  EXPECT_EQ(fighter->CounterA(), std::nullopt);
}

TEST_F(BoardUnitTest, OneFinishIsSwallowedWhileSkipNextFinishedIsSet) {
  unit_->Spawn(Request(std::string(Keys::StandardKind)), false, nullptr, unitPrefab_);
  int finishes = 0;
  unit_->SetOnFinished([&] { ++finishes; });
  // The flag works once. The first action end uses it up and clears it without calling the
  // callback, and the second one gets through.
  unit_->SetSkipNextFinished(true);
  unit_->Behaviour()->RaiseActionEnd();
  EXPECT_EQ(finishes, 0);
  EXPECT_FALSE(unit_->SkipNextFinished());
  unit_->Behaviour()->RaiseActionEnd();
  EXPECT_EQ(finishes, 1);

  int clicks = 0;
  // The behaviour raises the click, and the unit passes it on through its own event.
  unit_->VisualEvent().Add([&] { ++clicks; });
  unit_->Behaviour()->RaiseClicked();
  EXPECT_EQ(clicks, 1);
}

// The text is set before any spawn, so the mirroring acts on the root and needs no visual. The
// second call must set x back to 1, not just leave the flip in place.
TEST_F(BoardUnitTest, TheFlipSideTextMirrorsTheRootOnXOnly) {
  unit_->SetSideText(std::string(DataGameTexts::kFlipSideKey));
  EXPECT_EQ(unit_->RootTransform()->LocalScale(), Engine::Vector3(-1.0f, 1.0f, 1.0f));
  EXPECT_EQ(unit_->SideKey(), DataGameTexts::kFacingTextA);
  unit_->SetSideText("left");
  EXPECT_EQ(unit_->RootTransform()->LocalScale(), Engine::Vector3(1.0f, 1.0f, 1.0f));
  EXPECT_EQ(unit_->SideKey(), DataGameTexts::kFacingTextB);
}

TEST_F(BoardUnitTest, ActionsResolveFromTheCatalogTheSummonsSkillsOrNotAtAll) {
  // The catalogue goes on the prefab before Spawn, so the unit finds it through the visual it
  // spawns.
  Ref<ActionCatalog> catalog = unitPrefab_->AddComponent<ActionCatalog>();
  ActionSpec slash;
  slash.Key = "slash";
  slash.Name = "Slash";
  slash.AnimationState = "Attack1";
  // Copied from slash and then stripped of its animation state, so the missing state is what keeps
  // it from resolving.
  ActionSpec silent = slash;
  silent.Key = "silent";
  silent.AnimationState.clear();
  catalog->Actions = {silent, slash};
  auto text = std::make_shared<EnemyStatsText>();
  text->Key = "slash";
  text->Text = "Claw";
  // A settings text with the same key replaces the catalogue's name, so "Slash" comes back as
  // "Claw" while the animation state stays as the catalogue has it.
  settings_->Texts = {text};
  unit_->Spawn(Request(std::string(Keys::StandardKind)), false, nullptr, unitPrefab_);

  std::optional<ActionSpec> found = unit_->ResolveAction("slash");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->Name, "Claw");
  EXPECT_EQ(found->AnimationState, "Attack1");
  // No catalogue entry with a state, and no animator to derive one from a skill id.
  EXPECT_FALSE(unit_->ResolveAction("silent"));
  // The id itself is well formed: 3 maps to an animation key ending in 04. The miss comes from the
  // visual, not from the id.
  EXPECT_FALSE(unit_->ResolveAction(std::string(Keys::SkillIdPrefix) + "3"));
}

// The key is the number after the prefix plus one, padded to two digits: 0 gives 01 and 11 gives
// 12. The largest 32-bit signed number still gives 2147483648, so the addition needs a wider type,
// while a number beyond 32 bits gives no key. An empty id, another prefix, and missing or
// non-numeric digits give none either.
TEST(ActionCatalogTest, SkillIdsGiveTheirAnimationKeys) {
  const std::string prefix(Keys::SkillIdPrefix);
  struct Case {
    std::string id;
    std::optional<std::string> key;
  };
  const Case cases[] = {
      {prefix + "0", std::string(Keys::SkillAnimationPrefix) + "01"},
      {prefix + "11", std::string(Keys::SkillAnimationPrefix) + "12"},
      {prefix + "2147483647", std::string(Keys::SkillAnimationPrefix) + "2147483648"},
      {"", std::nullopt},
      {"other3", std::nullopt},
      {prefix, std::nullopt},
      {prefix + "x", std::nullopt},
      {prefix + "99999999999", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(ActionCatalog::AnimationKeyForSkillId(c.id), c.key);
  }
}

TEST_F(BoardUnitTest, AStagedActionSortsAboveItsTargetAndReturningHomePutsItBack) {
  unit_->Spawn(Request(std::string(Keys::StandardKind)), false, nullptr, unitPrefab_);
  ObjectRef stage = world_.CreateObject("Stage");
  Ref<Engine::SortingGroup> targetGroup = stage->AddComponent<Engine::SortingGroup>();
  targetGroup->SetSortingOrder(40);
  ObjectRef target = world_.CreateObject("Target");
  target->GetTransform()->SetParent(stage->GetTransform(), false);

  // The sorting group sits on the target's parent, so the order has to be looked up through the
  // hierarchy. The visual then sorts one above it, 40 + 1 = 41.
  unit_->PrepareAction(ActionSpec{}, target);
  Ref<Engine::SortingGroup> group = unit_->VisualObject()->GetComponent<Engine::SortingGroup>();
  ASSERT_TRUE(group);
  EXPECT_TRUE(group->Enabled());
  EXPECT_TRUE(group->SortAtRoot());
  EXPECT_EQ(group->SortingOrder(), 41);

  // Lent to a parent twice as large, the visual keeps its world size.
  stage->GetTransform()->SetLocalScale(Engine::Vector3(2.0f, 2.0f, 1.0f));
  // Under a parent scaled by 2, the visual's local scale has to become 0.25 by 0.375 to keep its
  // world scale of 0.5 by 0.75. KeepWorldScale comes after the attach because it depends on the
  // new parent.
  unit_->AttachVisualTo(stage->GetTransform());
  unit_->KeepWorldScale();
  EXPECT_EQ(unit_->VisualObject()->GetTransform()->LossyScale(),
            Engine::Vector3(0.5f, 0.75f, 1.0f));

  // Going home switches the group off and resets its order but does not remove it, so the Ref
  // taken earlier can still be read.
  unit_->ReturnHome();
  EXPECT_EQ(unit_->VisualObject()->GetTransform()->Parent(), unit_->RootTransform());
  EXPECT_FALSE(group->Enabled());
  EXPECT_EQ(group->SortingOrder(), 0);
  EXPECT_THROW(unit_->PrepareAction(ActionSpec{}, nullptr), Engine::ArgumentNullError);
}

}  // namespace
}  // namespace Tarv::DataGame
