// The guided first battle on the command panel from its prefab, with the guide and spotlight
// from theirs: the six steps through real clicks (only the spotlight's hole takes them), the
// panel's filter, the opponent's HP held and capped, the hints of the guard step, and the
// limits of the avoid lists.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Hubs/GameEventHub.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "Tarv.Managers/SessionValues.h"
#include "Tarv.UI/Battle/Guide/BattleGuide.h"
#include "Tarv.UI/Battle/Guide/GuideSpotlightOverlay.h"
#include "Tarv.UI/Battle/Guide/GuideTexts.h"
#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/src/Tarv.DataGame/Battle/EnemyTestKit.h"
#include "tests/src/Tarv.DataGame/Battle/UnitTestDoubles.h"
#include "tests/src/Tarv.UI/Battle/Command/CommandPanelFixture.h"

namespace Tarv::UI::Panels::Testing {
namespace {

namespace Kit = Orlith::Testing::EnemyKit;
namespace Texts = GuideTexts;
using Managers::SessionValues;

const char* kEventSystemJson = R"({"objects": [{"name": "EventSystem",
  "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]}]})";

class BattleGuideTest : public CommandPanelTest {
 public:
  BattleGuideTest() {
    SessionValues::SetGuidedBattle(true);
    SessionValues::SetGuidedFinish(false);
  }
  ~BattleGuideTest() override {
    SessionValues::SetGuidedBattle(false);
    SessionValues::SetGuidedFinish(false);
  }

  void MakeGuide(bool withEnemy = true) {
    if (!eventSystem_) eventSystem_ = world_.InstantiateJson(kEventSystemJson);
    LoadDefault();
    panel_->GetGameObject()->SetName(std::string(T::kRootName));
    if (withEnemy) {
      enemy_ = Kit::MakeEnemy(world_, Kit::Data(100), {Kit::Entry(1)}, &random_);
      enemy_.unit->SetRawHp(100);
    }
    auto prefab = Engine::Resources::Load<Engine::GameObject>("UI/Panels/Guide/BattleGuide");
    ASSERT_TRUE(prefab);
    guide_ = Engine::Object::Instantiate(prefab)->GetComponent<BattleGuide>();
    ASSERT_TRUE(guide_);
    spotlight_ = guide_->GetGameObject()->GetComponentInChildren<GuideSpotlightOverlay>(true);
    ASSERT_TRUE(spotlight_);
    world_.Step();
  }

  // The battle says the leader may act: the guide shows its step a frame later.
  void TurnReady() {
    panel_->ShowForTurn();
    Core::GameEventHub::RaiseEvent6();
    world_.StepFrames(2);
  }
  void BattleMoved() { Core::GameEventHub::RaiseEvent7(); }

  std::string BubbleText() const { return spotlight_->BubbleText()->GetText(); }
  bool Shows(std::string_view body) const {
    return spotlight_->IsShowing() && BubbleText().find(std::string(body)) != std::string::npos;
  }
  static std::string CellPath(int index) {
    return "BattleCommandPanel/Skills/Cell" + std::to_string(index);
  }

  Kit::CountingStream random_;
  Engine::Ref<Engine::GameObject> eventSystem_;
  Kit::HeadlessEnemy enemy_;
  Engine::Ref<BattleGuide> guide_;
  Engine::Ref<GuideSpotlightOverlay> spotlight_;
};

// The whole walk: every step waits for its own action, which the spotlight's hole lets
// through, and the opponent is held up until the last step lowers it for the finish.
TEST_F(BattleGuideTest, TheSixStepsWalkThePanelAndShapeTheOpponentsHealth) {
  MakeGuide();
  const std::string skill = std::string(T::kSkillPrefix) + "s0";

  TurnReady();
  ASSERT_TRUE(Shows(Texts::kBodyIntro)) << BubbleText();
  EXPECT_EQ(guide_->CurrentStep(), 0);
  EXPECT_TRUE(spotlight_->ConfirmButton()->GetGameObject()->ActiveSelf());
  // A continue step lets no panel action through.
  panel_->OnCommandA();
  EXPECT_TRUE(controller_->performed.empty());
  EXPECT_EQ(panel_->LastRefusal(), T::kFilterText);
  spotlight_->ConfirmButton()->Press();

  // Step 1 follows at once: the first skill, through the hole; Attack is dimmed away.
  ASSERT_TRUE(Shows(Texts::kBodyUseSkill)) << BubbleText();
  EXPECT_EQ(guide_->ExpectedAction(), skill);
  world_.Step();
  const testing::AssertionResult blocked = world_.Click("BattleCommandPanel/Commands/CommandA");
  EXPECT_FALSE(blocked);
  EXPECT_NE(std::string(blocked.message()).find("Spotlight/Blocker"), std::string::npos)
      << blocked.message();
  EXPECT_TRUE(controller_->performed.empty());
  ASSERT_TRUE(world_.Click(CellPath(0)));
  EXPECT_EQ(controller_->performed, (std::vector<std::string>{std::string(T::kSkillActionKind) + "/s0"}));
  EXPECT_EQ(guide_->CurrentStep(), 2);
  EXPECT_FALSE(spotlight_->IsShowing()) << "the next step waits for the next turn";

  // The skill hit for 10; the guard holds the opponent at 1 whatever it takes meanwhile.
  enemy_.unit->SetHp(90);
  BattleMoved();
  TurnReady();
  ASSERT_TRUE(Shows(Texts::kBodyCooldown)) << BubbleText();
  EXPECT_EQ(guide_->DamageDealt(), 10);
  spotlight_->ConfirmButton()->Press();

  ASSERT_TRUE(Shows(Texts::kBodyGuard)) << BubbleText();
  world_.Step();
  ASSERT_TRUE(world_.Click("BattleCommandPanel/Commands/CommandB"));
  EXPECT_EQ(guide_->CurrentStep(), 4);
  TurnReady();
  ASSERT_TRUE(Shows(Texts::kBodyAttack)) << BubbleText();
  world_.Step();
  ASSERT_TRUE(world_.Click("BattleCommandPanel/Commands/CommandA"));
  enemy_.unit->AddHp(-1000);
  EXPECT_EQ(enemy_.unit->GetHp(), 1);
  EXPECT_FALSE(enemy_.unit->IsDefeated());

  // The skill rests two turns; then the last step sets the finish flag and caps the opponent
  // at 80 % of the first hit (8), so that the guided use wins.
  panel_->TickCooldowns();
  panel_->TickCooldowns();
  enemy_.unit->SetHp(50);
  TurnReady();
  ASSERT_TRUE(Shows(Texts::kBodyFinish)) << BubbleText();
  EXPECT_TRUE(SessionValues::GuidedFinish());
  EXPECT_EQ(enemy_.unit->GetHp(), 8);
  world_.Step();
  ASSERT_TRUE(world_.Click(CellPath(0)));
  EXPECT_EQ(guide_->CurrentStep(), BattleGuide::kFinished);
  EXPECT_FALSE(panel_->ActionFilter) << "the guide lets go of the panel's filter";
  TurnReady();
  EXPECT_FALSE(spotlight_->IsShowing());
}

TEST_F(BattleGuideTest, TheLastStepCapsTheOpponentAtFourFifthsOfTheFirstHit) {
  struct Case {
    const char* name;
    std::int64_t afterFirstHit;  // from 100
    std::int64_t beforeLastStep;
    std::int64_t expected;
  };
  const Case cases[] = {
      {"damage 10: cap 8", 90, 40, 8},
      {"already below the cap", 90, 5, 5},
      {"damage 1: cap 0, held at 1", 99, 40, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SessionValues::SetGuidedFinish(false);
    MakeGuide();
    TurnReady();
    spotlight_->ConfirmButton()->Press();
    panel_->OnSkillCellPressed(CellDefinition(0));
    enemy_.unit->SetHp(c.afterFirstHit);
    TurnReady();
    spotlight_->ConfirmButton()->Press();
    panel_->OnCommandB();
    TurnReady();
    panel_->OnCommandA();
    panel_->TickCooldowns();
    panel_->TickCooldowns();
    enemy_.unit->SetHp(c.beforeLastStep);
    TurnReady();
    EXPECT_EQ(guide_->CurrentStep(), 5);
    EXPECT_EQ(enemy_.unit->GetHp(), c.expected);
    Engine::Object::DestroyImmediate(guide_->GetGameObject());
    Engine::Object::DestroyImmediate(panel_->GetGameObject());
    Engine::Object::DestroyImmediate(enemy_.unit->GetGameObject());
    world_.Step();
  }
}

// A last step the skill cannot take (still resting) ends the guide there: the opponent it
// held may fall, so the battle can still be won.
TEST_F(BattleGuideTest, AGuideEndingWithoutItsLastStepLetsTheOpponentFall) {
  MakeGuide();
  TurnReady();
  spotlight_->ConfirmButton()->Press();
  panel_->OnSkillCellPressed(CellDefinition(0));
  enemy_.unit->SetHp(90);
  TurnReady();
  spotlight_->ConfirmButton()->Press();
  panel_->OnCommandB();
  TurnReady();
  panel_->OnCommandA();
  enemy_.unit->AddHp(-1000);
  EXPECT_EQ(enemy_.unit->GetHp(), 1) << "held while the guide runs";
  TurnReady();
  EXPECT_EQ(guide_->CurrentStep(), BattleGuide::kFinished);
  EXPECT_TRUE(SessionValues::GuidedFinish());
  enemy_.unit->AddHp(-1000);
  EXPECT_TRUE(enemy_.unit->IsDefeated());
}

TEST_F(BattleGuideTest, OnlyTheExpectedActionMovesTheGuideOn) {
  MakeGuide();
  TurnReady();
  spotlight_->ConfirmButton()->Press();
  ASSERT_EQ(guide_->CurrentStep(), 1);
  // Another key reaching the guide (a panel without its filter) changes nothing.
  guide_->OnPanelAction(std::string(T::kCommandA));
  EXPECT_EQ(guide_->CurrentStep(), 1);
  EXPECT_TRUE(guide_->AwaitingAction());
  // The continue button of a step that waits for an action does nothing either.
  guide_->OnContinue();
  EXPECT_EQ(guide_->CurrentStep(), 1);
  // A battle action hides the spotlight and drops a pending show.
  Core::GameEventHub::RaiseEvent6();
  BattleMoved();
  world_.StepFrames(2);
  EXPECT_FALSE(spotlight_->IsShowing());
}

TEST_F(BattleGuideTest, WithoutTheGuidedFlagNothingIsShown) {
  SessionValues::SetGuidedBattle(false);
  MakeGuide();
  TurnReady();
  EXPECT_FALSE(spotlight_->IsShowing());
  EXPECT_FALSE(guide_->AwaitingAction());
  EXPECT_FALSE(panel_->ActionFilter);
}

// Companions beside the party are enemy units too, on a party unit's side: not the opponent.
TEST_F(BattleGuideTest, TheWatchedOpponentIsOnTheOtherSide) {
  MakeGuide(false);
  Engine::Ref<DataGame::PartyUnit> leader = world_.CreateWith<DataGame::PartyUnit>("Leader");
  leader->SetHomeAnchor(world_.CreateObject("Home"));
  leader->SetFigure(world_.CreateObject("Figure")->AddComponent<DataGame::Testing::RecordingFigure>());
  leader->Place("front", 0);
  Kit::HeadlessEnemy companion = Kit::MakeEnemy(world_, Kit::Data(100), {Kit::Entry(1)}, &random_);
  companion.unit->Place("front", 1);
  Kit::HeadlessEnemy opponent = Kit::MakeEnemy(world_, Kit::Data(100), {Kit::Entry(1)}, &random_);
  opponent.unit->Place(Config::BattleKeys::FlipSideKey, 0);
  ASSERT_TRUE(guide_->FindEnemy());
  EXPECT_EQ(guide_->WatchedOpponent().Get(), static_cast<Engine::Behaviour*>(opponent.unit.Get()));
}

// A stage may field its opponents as party units: the player's side is the own unit's, the
// opponent on the other side is watched, held at 1 until the last step and capped there.
TEST_F(BattleGuideTest, AnOpponentFieldedAsAPartyUnitIsWatchedHeldAndCapped) {
  MakeGuide(false);
  const auto makeUnit = [this](const char* name, bool own, const std::string& side) {
    Engine::Ref<DataGame::PartyUnit> unit = world_.CreateWith<DataGame::PartyUnit>(name);
    unit->SetHomeAnchor(world_.CreateObject(std::string(name) + "Home"));
    unit->SetFigure(
        world_.CreateObject(std::string(name) + "Figure")->AddComponent<DataGame::Testing::RecordingFigure>());
    auto profile = std::make_shared<Managers::UnitProfile>();
    profile->Name = name;
    profile->MaxHp = 100;
    profile->MaxEnergy = 100;
    profile->IsOwnUnit = own;
    auto task = unit->SetProfileAsync(profile);
    EXPECT_TRUE(task.IsCompleted());
    task.Result();
    unit->Place(side, 0);
    return unit;
  };
  Engine::Ref<DataGame::PartyUnit> leader = makeUnit("Leader", true, "front");
  Engine::Ref<DataGame::PartyUnit> opponent =
      makeUnit("Opponent", false, std::string(DataGame::DataGameTexts::kFlipSideKey));
  ASSERT_TRUE(guide_->FindEnemy());
  EXPECT_EQ(guide_->WatchedOpponent().Get(), static_cast<Engine::Behaviour*>(opponent.Get()));

  TurnReady();
  ASSERT_TRUE(Shows(Texts::kBodyIntro)) << BubbleText();
  spotlight_->ConfirmButton()->Press();
  panel_->OnSkillCellPressed(CellDefinition(0));
  EXPECT_EQ(guide_->EnemyHpAtStart(), 100);
  opponent->SetHp(90);
  opponent->AddHp(-1000);
  EXPECT_EQ(opponent->GetHp(), 1) << "held until the last step";
  opponent->SetHp(90);
  TurnReady();
  EXPECT_EQ(guide_->DamageDealt(), 10);
  spotlight_->ConfirmButton()->Press();
  panel_->OnCommandB();
  TurnReady();
  panel_->OnCommandA();
  panel_->TickCooldowns();
  panel_->TickCooldowns();
  opponent->SetHp(40);
  TurnReady();
  EXPECT_EQ(guide_->CurrentStep(), 5);
  EXPECT_EQ(opponent->GetHp(), 8);
  opponent->AddHp(-8);
  EXPECT_TRUE(opponent->IsDefeated()) << "the last guided use wins";
  EXPECT_FALSE(leader->IsDefeated());
}

TEST_F(BattleGuideTest, WithoutAnOpponentTheIntroIsSkippedAndNoCapApplies) {
  MakeGuide(false);
  TurnReady();
  ASSERT_TRUE(Shows(Texts::kBodyUseSkill)) << BubbleText();
  EXPECT_EQ(guide_->EnemyHpAtStart(), 0);
  EXPECT_EQ(guide_->GetEnemyScreenRect().Width(), 0.0f);
  EXPECT_FALSE(guide_->GetEnemyBarRect());
}

// The guard step's note stands beside the hint anchor: which note depends on whether the
// first skill is affordable, and without an active anchor there is no note at all.
TEST_F(BattleGuideTest, TheGuardStepsNoteFollowsTheEnergyAndNeedsItsAnchor) {
  struct Case {
    const char* name;
    bool anchor;
    std::int64_t energy;
    std::string note;
  };
  const Case cases[] = {
      {"unaffordable skill", true, 0, std::string(Texts::kHintNoEnergy)},
      {"affordable skill", true, 1000, std::string(Texts::kHintGuard)},
      {"no anchor", false, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeGuide();
    Engine::Ref<Engine::GameObject> anchor;
    if (c.anchor) {
      anchor = world_.InstantiateJson(R"({"objects": [{"name": "Hud",
        "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
        "children": [{"name": "EnergyBar", "transform": {"type": "RectTransform", "fields": {
          "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [300, 300],
          "sizeDelta": [200, 30], "pivot": [0, 0]}},
          "components": [{"type": "GuideHintAnchor"}]}]}]})");
    }
    controller_->energy = c.energy;
    TurnReady();
    if (c.energy >= 10) {
      spotlight_->ConfirmButton()->Press();
      panel_->OnSkillCellPressed(CellDefinition(0));
      panel_->TickCooldowns();
      panel_->TickCooldowns();
      TurnReady();
    } else {
      // Without the energy for the first skill the guide goes from the intro to Guard.
      spotlight_->ConfirmButton()->Press();
    }
    ASSERT_EQ(guide_->CurrentStep(), 3);
    ASSERT_TRUE(Shows(Texts::kBodyGuard)) << BubbleText();
    const bool noted = !c.note.empty();
    EXPECT_EQ(spotlight_->Description()->GetGameObject()->ActiveSelf(), noted);
    EXPECT_EQ(spotlight_->DescriptionPlaced(), noted);
    if (noted) {
      EXPECT_EQ(spotlight_->DescriptionText()->GetText(), c.note);
      EXPECT_LE(spotlight_->Description()->SizeDelta().x, 464.0f);
      EXPECT_GE(spotlight_->Description()->SizeDelta().y, 56.0f);
    }
    Engine::Object::DestroyImmediate(guide_->GetGameObject());
    Engine::Object::DestroyImmediate(panel_->GetGameObject());
    Engine::Object::DestroyImmediate(enemy_.unit->GetGameObject());
    if (anchor) Engine::Object::DestroyImmediate(anchor);
    world_.Step();
  }
}

TEST_F(BattleGuideTest, TheAvoidListsTakeTwelveFixedTargetsAndEightWorldObjects) {
  MakeGuide();
  for (int i = 0; i < 9; ++i) Kit::MakeEnemy(world_, Kit::Data(50), {Kit::Entry(1)}, &random_);
  std::vector<Engine::Ref<Engine::RectTransform>> fixed;
  for (int i = 0; i < 14; ++i) {
    fixed.push_back(world_.CreateObject("Fixed" + std::to_string(i))
                        ->AddComponent<Engine::RectTransform>());
  }
  guide_->SetFixedTargets(fixed);
  TurnReady();
  ASSERT_TRUE(spotlight_->IsShowing());
  EXPECT_EQ(guide_->SoftTargets().size(), 12u);
  EXPECT_EQ(guide_->SoftTargets().back(), fixed[11]);
  std::size_t providers = 0;
  for (const auto& provider : guide_->SoftProviders()) providers += provider ? 1 : 0;
  EXPECT_EQ(providers, 8u);
  EXPECT_EQ(spotlight_->SoftCount(), 16) << "12 targets, then 4 providers";
  // The hard list: the four commands, then the active skill cells.
  EXPECT_EQ(spotlight_->HardCount(), 12);
}

TEST(GuideStepTableTest, ThereAreSixSteps) {
  EXPECT_EQ(GuideStepTable::Get(5).Index, 5);
  EXPECT_THROW(GuideStepTable::Get(6), Engine::ArgumentOutOfRangeError);
  EXPECT_THROW(GuideStepTable::Get(-1), Engine::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace Tarv::UI::Panels::Testing
