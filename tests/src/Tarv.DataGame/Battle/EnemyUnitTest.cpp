/*
 * Drives EnemyUnit through a headless world and checks pools, widgets, popups, action timing and
 * content loading by their outcomes. Most tests build an enemy with MakeEnemy, which hands the
 * unit a scripted random stream, and then call the unit directly or raise events on its
 * UnitBehaviour, as an animation would. Timed tests step the world by frames and compare a
 * Timeline's stamps with the expected waits. The last tests serve small prefabs from a packaged
 * bundle and load them by key instead. Session flags and registry slot 2 are shared by the whole
 * process, so TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Data/DataTexts.h"
#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "Tarv.DataGame/Battle/UnitWidgets.h"
#include "Tarv.Managers/SessionValues.h"
#include "engine/content/ContentPackager.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Transform.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"
#include "tests/src/Tarv.DataGame/Battle/EnemyTestKit.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using Orlith::Testing::TestWorld;
using Orlith::Testing::EnemyKit::CountingStream;
using Orlith::Testing::EnemyKit::Data;
using Orlith::Testing::EnemyKit::Entry;
using Orlith::Testing::EnemyKit::ExpectAbout;
using Orlith::Testing::EnemyKit::HeadlessEnemy;
using Orlith::Testing::EnemyKit::MakeEnemy;
using Orlith::Testing::EnemyKit::Timeline;
using Tarv::DataGame::DefinitionEntry;
using Tarv::DataGame::EnemyStats;
using Tarv::DataGame::EnemyStatsData;
using Tarv::DataGame::EnemyUnit;
using Tarv::Managers::SessionValues;
namespace Keys = Tarv::Config::BattleKeys;
// Keys and content addresses below are built from this constant, so they follow it if its text
// changes.
constexpr std::string_view kAffix = Tarv::Data::DataTexts::kFixedAffixPrefix;

// Stands in for the popup presenter in registry slot 2. The three methods write to one list, so a
// test can check the order of mixed calls as well as their arguments.
class RecordingPopups final : public Tarv::Core::IUnitPopupPresenterSlot {
 public:
  void ShowText(const Ref<Engine::Transform>& anchor, const std::string& text,
                const std::string& style) override {
    shown.push_back({"text", anchor, text, style});
  }
  void ShowNumber(const Ref<Engine::Transform>& anchor, const std::string& number,
                  const std::string& style) override {
    shown.push_back({"number", anchor, number, style});
  }
  void ShowCriticalNumber(const Ref<Engine::Transform>& anchor, const std::string& number,
                          const std::string& style) override {
    shown.push_back({"critical", anchor, number, style});
  }
  struct Shown {
    // Which method was called: "text", "number" or "critical". The other fields look the same for
    // all three.
    std::string kind;
    Ref<Engine::Transform> anchor;
    std::string text;
    std::string style;
  };
  std::vector<Shown> shown;
};

// Owns the world and the scripted stream. MakeEnemy passes the stream on as a plain pointer, so
// the enemy draws from this very object and a test can script its answers or read its draw count
// after the enemy is made.
class EnemyUnitTest : public ::testing::Test {
 protected:
  // The default set has two entries with ids 1 and 2 and orders 1 and 2. A test that depends on
  // cooldowns or on which entry is picked passes its own.
  HeadlessEnemy Make(EnemyStatsData data, std::vector<std::shared_ptr<DefinitionEntry>> entries = {
                                              Entry(1), Entry(2, 2)}) {
    return MakeEnemy(world_, data, entries, &random_);
  }
  // The tests leave the flags of their last case set. Without this reset a later test could find
  // its units held at 1 HP, or popups going to a presenter it did not install.
  void TearDown() override {
    SessionValues::SetKeepUnitsAlive(false);
    SessionValues::SetLetOpponentsFall(false);
    SessionValues::SetGuidedBattle(false);
    SessionValues::SetGuidedFinish(false);
    Tarv::Core::SceneReferenceRegistry::SetSlot2(nullptr);
  }

  TestWorld world_;
  CountingStream random_;
};

// ---- pools --------------------------------------------------------------------------------

TEST_F(EnemyUnitTest, HpChangesStayWithinTheMaximumAndTheKeepAliveRule) {
  struct Case {
    const char* name;
    std::int32_t max;
    std::int64_t start;
    std::int64_t delta;
    bool keepAlive;
    bool letFall;
    std::int64_t hp;
    bool defeated;
    float fill;
  };
  // The keep-alive rule turns a fall into 1 HP, and the let-fall flag cancels that rule: 50 - 1000
  // gives 1 with the first flag alone and 0 with both. One HP of 200 fills 0.005 of the bar.
  // INT64_MIN is listed because it has no positive counterpart in 64 bits, so negating the delta
  // would overflow.
  const Case cases[] = {
      {"plain fall", 200, 50, -1000, false, false, 0, true, 0.0f},
      {"kept alive", 200, 50, -1000, true, false, 1, false, 0.005f},
      {"opponents let fall", 200, 50, -1000, true, true, 0, true, 0.0f},
      {"override alone", 200, 50, -1000, false, true, 0, true, 0.0f},
      {"gain capped", 200, 50, 500, false, false, 200, false, 1.0f},
      {"to exactly 1", 200, 50, -49, false, false, 1, false, 0.005f},
      {"lowest delta", 200, 50, INT64_MIN, false, false, 0, true, 0.0f},
      // A maximum of 0: capped to 0, and falls rather than standing at 0 HP.
      {"maximum of 0", 0, 0, 10, false, false, 0, true, 0.0f},
  };
  for (const auto& c : cases) {
    auto bar = std::make_shared<Tarv::DataGame::RecordingUnitBar>();
    HeadlessEnemy enemy = Make(Data(c.max));
    // The bar is handed over after the enemy was loaded, so the fill checked at the end comes from
    // the HP calls below and not from the load.
    Tarv::DataGame::UnitWidgets widgets;
    widgets.HpBar = bar;
    enemy.unit->SetWidgets(widgets);
    // Both flags are written in each round, false included, so no case inherits the flags of the
    // one before it.
    SessionValues::SetKeepUnitsAlive(c.keepAlive);
    SessionValues::SetLetOpponentsFall(c.letFall);
    enemy.unit->SetRawHp(c.start);
    enemy.unit->AddHp(c.delta);
    EXPECT_EQ(c.hp, enemy.unit->GetHp()) << c.name;
    EXPECT_EQ(c.defeated, enemy.unit->IsDefeated()) << c.name;
    EXPECT_FLOAT_EQ(c.fill, bar->Fill) << c.name;
  }
}

// The guided first battle holds the opponent up until its guide reaches the last step; the
// stage scripts' guarded pair is the same two flags.
TEST_F(EnemyUnitTest, TheGuidedBattleHoldsTheOpponentAtOneUntilTheGuideFinishes) {
  struct Case {
    const char* name;
    bool guided;
    bool finished;
    std::int64_t hp;
  };
  // Only guided and not finished holds the opponent: 50 - 1000 then stops at 1. The finish flag
  // lifts the hold and does nothing by itself.
  const Case cases[] = {
      {"guided", true, false, 1},
      {"guide finished", true, true, 0},
      {"finish flag alone", false, true, 0},
  };
  for (const auto& c : cases) {
    HeadlessEnemy enemy = Make(Data(200));
    // Written under the guarded names and read back under the guided ones. The two checks that
    // follow fail if the pairs ever stop sharing their storage.
    SessionValues::SetGuardedBattle(c.guided);
    SessionValues::SetGuardReleased(c.finished);
    EXPECT_EQ(SessionValues::GuidedBattle(), c.guided) << c.name;
    EXPECT_EQ(SessionValues::GuidedFinish(), c.finished) << c.name;
    enemy.unit->SetRawHp(50);
    enemy.unit->AddHp(-1000);
    EXPECT_EQ(c.hp, enemy.unit->GetHp()) << c.name;
    EXPECT_EQ(c.hp == 0, enemy.unit->IsDefeated()) << c.name;
  }
}

TEST_F(EnemyUnitTest, EnergyStaysWithinZeroAndItsMaximum) {
  struct Case {
    std::int64_t start;
    std::int64_t delta;
    std::int64_t expected;
  };
  // The sum is clamped at both ends: 3 - 5 gives 0 and 30 + 50 gives 40. 10 + INT64_MAX does not
  // fit in 64 bits, so the limit has to be applied without forming that sum.
  const Case cases[] = {{3, -5, 0}, {30, 50, 40}, {10, 5, 15}, {10, INT64_MAX, 40}};
  for (const auto& c : cases) {
    HeadlessEnemy enemy = Make(Data(100, 40));
    enemy.unit->SetEnergy(c.start);
    enemy.unit->AddEnergy(c.delta);
    EXPECT_EQ(c.expected, enemy.unit->GetEnergy()) << c.start << " + " << c.delta;
  }
}

TEST_F(EnemyUnitTest, LoadingFillsThePoolsAndTheWidgetsFromTheStats) {
  // Maxima and stats all differ from one another, so a value that lands in the wrong getter shows
  // up.
  EnemyStatsData data = Data(250, 60);
  data.StatA = 11;  // recovery
  data.StatB = 22;  // reflect
  data.StatC = 33;  // evasion
  data.StatD = 44;  // critical
  data.StatE = 55;  // accuracy
  auto label = std::make_shared<Tarv::DataGame::RecordingUnitLabel>();
  auto bar = std::make_shared<Tarv::DataGame::RecordingUnitBar>();
  // Built by hand instead of with Make, because the test needs the unit before its load and the
  // widgets in place when the load fills them.
  auto enemy = world_.CreateWith<EnemyUnit>("Enemy");
  Tarv::DataGame::UnitWidgets widgets;
  widgets.NameLabel = label;
  widgets.HpBar = bar;
  enemy->SetWidgets(widgets);
  // A unit without stats still answers an HP of 100, but its maximum lives in the stats, so asking
  // for that throws instead of giving a default.
  EXPECT_EQ(100, enemy->GetHp());  // before any load
  EXPECT_THROW(enemy->GetMaxHp(), Engine::NullReferenceError);
  EXPECT_EQ(nullptr, enemy->GetDefinition());

  auto visual = world_.CreateObject("Visual");
  auto behaviour = visual->AddComponent<Tarv::DataGame::UnitBehaviour>();
  // Two different factors, so that x and y cannot be swapped unnoticed when the attach scales the
  // visual.
  behaviour->SetDisplayScale(0.5f, 0.75f);
  visual->AddComponent<Tarv::DataGame::ContentDefinition>()->EntryTemplates() = {Entry(1)};
  // The unit keeps what this function returns. The stats passed in are ignored here, and the
  // display name set on the new ones has to reach the label.
  enemy->AttachVisual(visual, [data](auto) {
    auto stats = EnemyStats::FromData(data);
    stats->DisplayName = "Goblin Chief";
    return stats;
  });

  EXPECT_TRUE(enemy->Active());
  EXPECT_EQ(250, enemy->GetHp());
  EXPECT_EQ(60, enemy->GetEnergy());
  EXPECT_EQ(250, enemy->GetMaxHp());
  EXPECT_EQ(60, enemy->GetMaxEnergy());
  EXPECT_EQ(120, enemy->GetSpeed());
  EXPECT_FLOAT_EQ(11.0f, enemy->GetCleanseChance());
  EXPECT_FLOAT_EQ(22.0f, enemy->GetReflectChance());
  EXPECT_FLOAT_EQ(33.0f, enemy->GetEvasionChance());
  EXPECT_FLOAT_EQ(44.0f, enemy->GetCritChance());
  EXPECT_FLOAT_EQ(55.0f, enemy->GetAccuracy());
  // The label reads as every unit's does, not the prefix's key.
  EXPECT_EQ(std::string(Tarv::DataGame::DataGameTexts::kLevelLabelPrefix) + "3" +
                std::string(Tarv::DataGame::DataGameTexts::kLevelLabelSeparator) + "Goblin Chief",
            label->Text);
  EXPECT_EQ(1, label->FitCount);
  EXPECT_FLOAT_EQ(1.0f, bar->Fill);
  EXPECT_EQ(visual, enemy->GetVisualObject());
  EXPECT_EQ(enemy->GetTransform(), visual->GetTransform()->Parent());  // no visual root: the unit
  EXPECT_FLOAT_EQ(0.5f, visual->GetTransform()->LocalScale().x);
  EXPECT_FLOAT_EQ(0.75f, visual->GetTransform()->LocalScale().y);

  // A maximum of 0 shows an empty bar, not a NaN.
  enemy->GetDefinition()->MaxHp = 0;
  // The line above changes only the stats field. Setting the HP is what makes the unit work out
  // the fill again, now with a divisor of 0.
  enemy->SetHp(5);
  EXPECT_FLOAT_EQ(0.0f, bar->Fill);

  // An object with neither a UnitBehaviour nor a ContentDefinition is refused as a visual with an
  // ArgumentError.
  auto plain = world_.CreateObject("Plain");
  EXPECT_THROW(enemy->AttachVisual(plain), Engine::ArgumentError);
}

TEST_F(EnemyUnitTest, StatsFromDataKeepTheirOrderAndOptionalParts) {
  EnemyStatsData data = Data(10);
  data.StatC = 3;
  data.StatD = 4;
  // The trait list is optional, which is why the test checks that it is present before it reads
  // the size and the first element.
  data.Traits = std::vector<Tarv::DataGame::EnemyTraitData>{{"Stun", 25}, {"Burn", 75}};
  auto stats = EnemyStats::FromData(data);
  EXPECT_EQ("Goblin", stats->Key);
  EXPECT_EQ(3, stats->EvasionChance);
  EXPECT_EQ(4, stats->CritChance);
  ASSERT_TRUE(stats->Traits);
  ASSERT_EQ(2u, stats->Traits->size());
  EXPECT_EQ("Stun", (*stats->Traits)[0].Key);
  EXPECT_EQ(25, (*stats->Traits)[0].Chance);

  // ApplyFrom copies onto existing stats. Here the key differs and both the speed and the trait
  // list are absent, so the checks tell apart what is overwritten (MaxHp becomes 20), what is left
  // alone by rule (the key) and what is kept for want of a value.
  EnemyStatsData update = Data(20);
  update.Key = "Other";
  update.Speed.reset();
  stats->ApplyFrom(update);
  EXPECT_EQ("Goblin", stats->Key);  // only FromData sets the key
  EXPECT_EQ(120, stats->Speed);     // no speed in the data: kept
  EXPECT_EQ(20, stats->MaxHp);
  EXPECT_EQ(2u, stats->Traits->size());  // no trait list: kept

  Tarv::DataGame::EnemyStatsSource source;
  source.Texts = {std::make_shared<Tarv::DataGame::EnemyStatsText>(
                      Tarv::DataGame::EnemyStatsText{"Title", "  "}),
                  // U+3000 and U+00A0 are white space too: blank, so passed over.
                  std::make_shared<Tarv::DataGame::EnemyStatsText>(
                      Tarv::DataGame::EnemyStatsText{"Title", "\xE3\x80\x80\xC2\xA0"}),
                  std::make_shared<Tarv::DataGame::EnemyStatsText>(
                      Tarv::DataGame::EnemyStatsText{"Title", "Warlord"})};
  // Three texts share the title, and the first two are blank. The search goes on past them to the
  // first with visible content; the fallback is returned only when no entry fits.
  EXPECT_EQ("Warlord", source.FindText("Title", "none"));
  EXPECT_EQ("none", source.FindText("Motto", "none"));
}

// ---- place, sorting, widgets ---------------------------------------------------------------

TEST_F(EnemyUnitTest, PlacingMirrorsTheVisualRootOnTheFlippedSide) {
  struct Case {
    std::string_view side;
    std::int32_t position;
    std::string_view facing;
    float scaleX;
  };
  // The root starts at x = -1.5, already mirrored. The flipped side keeps -1.5 and the other side
  // gives 1.5, so the sign is set from the side and the size is kept; simply negating x would get
  // both cases wrong.
  const Case cases[] = {
      {Keys::FlipSideKey, 2, Keys::FacingTextA, -1.5f},
      {"AnotherSide", 3, Keys::FacingTextB, 1.5f},
  };
  for (const auto& c : cases) {
    auto enemy = world_.CreateWith<EnemyUnit>("Enemy");
    auto root = world_.CreateObject("Root")->GetTransform();
    root->SetParent(enemy->GetTransform(), false);
    root->SetLocalScale(Engine::Vector3(-1.5f, 2.0f, 1.0f));
    enemy->SetVisualRoot(root);
    enemy->Place(c.side, c.position);
    EXPECT_EQ(std::string(c.facing), enemy->GetSideKey());
    EXPECT_EQ(c.position, enemy->GetSlotNumber());
    // The slot number counts from 1 and the index from 0.
    EXPECT_EQ(c.position - 1, enemy->GetSlotIndex());
    EXPECT_FLOAT_EQ(c.scaleX, root->LocalScale().x);
    EXPECT_FLOAT_EQ(2.0f, root->LocalScale().y);
  }
}

TEST_F(EnemyUnitTest, SortingMarkerAndStatusViewGoThroughTheWidgets) {
  HeadlessEnemy enemy = Make(Data(100, 20));
  // 7 is the order the widget starts with. InitSorting has to store it before SetSortingOrder
  // overwrites it, or the restore would have nothing to go back to.
  auto sorting = std::make_shared<Tarv::DataGame::RecordingUnitSorting>(7);
  auto marker = std::make_shared<Tarv::DataGame::RecordingUnitToggle>();
  auto view = std::make_shared<Tarv::DataGame::RecordingUnitStatusView>();
  view->Answer = {"shown", nullptr};
  Tarv::DataGame::UnitWidgets widgets;
  widgets.Sorting = sorting;
  widgets.TargetMarker = marker;
  widgets.StatusView = view;
  enemy.unit->SetWidgets(widgets);

  enemy.unit->InitSorting();
  enemy.unit->SetSortingOrder(30);
  EXPECT_EQ(30, sorting->OrderValue);
  enemy.unit->RestoreSortingOrder();
  EXPECT_EQ(7, sorting->OrderValue);
  // One entry for each of the three calls above: storing, setting and restoring the order each
  // sync the child canvases with an offset of 2.
  EXPECT_EQ((std::vector<std::int32_t>{2, 2, 2}), sorting->SyncOffsets);

  enemy.unit->ShowSelectionMark();
  EXPECT_TRUE(marker->Shown);
  enemy.unit->HideTargetMarker();
  EXPECT_FALSE(marker->Shown);

  EXPECT_EQ("shown", enemy.unit->ShowStatusView().first);
  // Current and maximum HP come first, then current and maximum energy.
  EXPECT_EQ((std::vector<std::int64_t>{100, 100, 20, 20}), view->Pools);
  EXPECT_TRUE(enemy.unit->HideStatusView());

  // The unit was given the whole set of widgets, so one is removed by changing the local set and
  // handing it over again.
  widgets.StatusView = nullptr;  // no status view: neutral answers
  enemy.unit->SetWidgets(widgets);
  EXPECT_EQ("", enemy.unit->ShowStatusView().first);
  EXPECT_FALSE(enemy.unit->HideStatusView());

  // Despawning clears the unit's own active flag and also switches its game object off; the two
  // are checked apart.
  enemy.unit->Despawn();
  EXPECT_FALSE(enemy.unit->Active());
  EXPECT_FALSE(enemy.unit->GetGameObject()->ActiveSelf());
}

TEST_F(EnemyUnitTest, PopupsGoToTheirAnchorsAndAreSkippedWithoutAPresenter) {
  HeadlessEnemy enemy = Make(Data(100));
  auto textAnchor = world_.CreateObject("Text")->GetTransform();
  auto numberAnchor = world_.CreateObject("Number")->GetTransform();
  enemy.unit->SetPopupAnchor(textAnchor);
  enemy.unit->SetNumberAnchor(numberAnchor);

  enemy.unit->ShowPopup("ignored", "StyleDefault");  // slot 2 empty: nothing, no error

  auto popups = std::make_shared<RecordingPopups>();
  // From here on the unit finds the presenter through the registry. It was not handed one
  // directly, so installing it after the enemy was made is enough.
  Tarv::Core::SceneReferenceRegistry::SetSlot2(popups);
  enemy.unit->ShowPopup("Poisoned", "StyleDefault");
  enemy.unit->ShowDamageNumber("80");
  enemy.unit->ShowCriticalNumber("160");
  ASSERT_EQ(3u, popups->shown.size());
  EXPECT_EQ("text", popups->shown[0].kind);
  EXPECT_EQ(textAnchor, popups->shown[0].anchor);
  EXPECT_EQ("StyleDefault", popups->shown[0].style);
  EXPECT_EQ("number", popups->shown[1].kind);
  EXPECT_EQ(numberAnchor, popups->shown[1].anchor);
  // ShowDamageNumber and ShowCriticalNumber take no style, so the unit supplies this one;
  // ShowPopup passes on the caller's.
  EXPECT_EQ(std::string(Keys::EnemyNumberStyle), popups->shown[1].style);
  EXPECT_EQ("critical", popups->shown[2].kind);
  EXPECT_EQ("160", popups->shown[2].text);
  EXPECT_EQ(std::string(Keys::EnemyNumberStyle), popups->shown[2].style);
}

// ---- cooldowns and actions -----------------------------------------------------------------

TEST_F(EnemyUnitTest, ExtendCooldownsReachesTheActionSetOnlyForAnyGroup) {
  HeadlessEnemy enemy = Make(Data(100), {Entry(1), Entry(2)});
  // The scripted 1 is meant for the second call, where it picks the second entry. If the first
  // call drew, it would use up this value, and the draw count below would no longer be 0.
  random_.ints = {1};
  enemy.unit->ExtendCooldowns(2, 3);
  EXPECT_EQ(0, enemy.Entries()[0]->CooldownLeft);
  EXPECT_EQ(0, enemy.Entries()[1]->CooldownLeft);
  EXPECT_EQ(0, random_.draws);
  // Group -1 means any group: one entry is drawn and gets 2 more turns. With group 3, above, the
  // action set is not touched.
  enemy.unit->ExtendCooldowns(2, -1);
  EXPECT_EQ(0, enemy.Entries()[0]->CooldownLeft);
  EXPECT_EQ(2, enemy.Entries()[1]->CooldownLeft);

  enemy.unit->OnTurnStart();  // ticks them down
  EXPECT_EQ(1, enemy.Entries()[1]->CooldownLeft);
}

TEST_F(EnemyUnitTest, ChosenActionStartsItsCooldownAndPlaysOnce) {
  auto basic = Entry(1);
  basic->Cooldown = 2;
  auto other = Entry(2, 2);
  other->Cooldown = 4;
  HeadlessEnemy enemy = Make(Data(100), {basic, other});
  Timeline timeline;
  enemy.unit->SetHitCallback(timeline.Mark("hit"));
  timeline.Start();

  // The cooldown starts when the action is chosen, not when it is played: the 2 is already on the
  // entry before PlayAction is called.
  const auto chosen = enemy.unit->ChooseAction(true);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(1, chosen->Id);
  EXPECT_EQ(2, enemy.Entries()[0]->CooldownLeft);
  // The controller then hands its end callback through PlayAction: still one hit, one end.
  world_.StepFrames(12);
  timeline.Start();
  // The clock was restarted after 12 idle frames (0.2 s). A play begun by the choice itself would
  // hit at 0.6 s on this clock, so the 0.8 s below shows that PlayAction starts it.
  enemy.unit->PlayAction(timeline.Mark("end"));
  world_.StepFrames(150);
  EXPECT_EQ(1, timeline.Count("hit"));
  EXPECT_EQ(1, timeline.Count("end"));
  ExpectAbout(0.8, timeline.At("hit"), "hit");
  // The end is the second wait in the chain, after the hit, so it may be late by two frames.
  ExpectAbout(1.6, timeline.At("end"), "end", 2);

  // The basic entry cools down: no basic action; the general choice takes the other one.
  EXPECT_EQ(nullptr, enemy.unit->ChooseAction(true));
  // This choice puts entry 2 on its own cooldown of 4, which leaves no entry ready: the next
  // general choice returns null instead of repeating one.
  EXPECT_EQ(2, enemy.unit->ChooseAction(false)->Id);
  EXPECT_EQ(4, enemy.Entries()[1]->CooldownLeft);
  EXPECT_EQ(nullptr, enemy.unit->ChooseAction(false));
}

TEST_F(EnemyUnitTest, PlayActionWithoutAChoiceIsAClearError) {
  HeadlessEnemy enemy = Make(Data(100));
  EXPECT_THROW(enemy.unit->PlayAction([] {}), Engine::InvalidOperationError);
}

TEST_F(EnemyUnitTest, ACompletionCallbackSetLaterStillReplacesTheContinuation) {
  HeadlessEnemy enemy = Make(Data(100));
  std::vector<std::string> heard;
  enemy.unit->SetActionEndCallback([&heard] { heard.push_back("continuation"); });
  enemy.behaviour->RaiseActionEnd();
  // While a completion callback is set it takes the place of the continuation instead of running
  // beside it. Setting an empty one gives the end back to the continuation, which was not lost.
  enemy.unit->SetCompletionCallback([&heard] { heard.push_back("completion"); });
  enemy.behaviour->RaiseActionEnd();
  enemy.unit->SetCompletionCallback({});
  enemy.behaviour->RaiseActionEnd();
  EXPECT_EQ((std::vector<std::string>{"continuation", "completion", "continuation"}), heard);
}

TEST_F(EnemyUnitTest, ReactionsAndTheDefeatEndThroughTheActionEnd) {
  HeadlessEnemy enemy = Make(Data(100));
  Timeline timeline;
  enemy.unit->SetActionEndCallback(timeline.Mark("end"));
  timeline.Start();
  enemy.unit->PlayDefeat();
  // 60 frames are 1 s, long enough for the end at 0.7 s and for a wrong second one shortly after
  // it to be counted.
  world_.StepFrames(60);
  ExpectAbout(0.7, timeline.At("end"), "defeat");
  EXPECT_EQ(1, timeline.Count("end"));
}

// ---- the readiness wait --------------------------------------------------------------------

TEST_F(EnemyUnitTest, RunWhenIdleWaitsForTheFirstCheckAfterBusyClears) {
  HeadlessEnemy enemy = Make(Data(100));
  Timeline timeline;

  enemy.unit->RunWhenIdle(timeline.Mark("at once"));
  EXPECT_EQ(1, timeline.Count("at once"));  // not busy: inside the call

  enemy.behaviour->SetBusy(true);
  timeline.Start();
  enemy.unit->RunWhenIdle(timeline.Mark("idle"));
  // The small allowance keeps rounding in the summed frame times from costing one more frame; 1.0
  // is the limit on the wait.
  world_.RunUntil([&] { return Engine::Time::ScaledTimeAsDouble() >= 0.5 - 1e-9; }, 1.0);
  enemy.behaviour->SetBusy(false);  // cleared after 0.5 s: the check at 0.6 s sees it
  world_.StepFrames(60);
  EXPECT_EQ(1, timeline.Count("idle"));
  // The checks fall at 0.2, 0.4 and 0.6 s after the call. Busy clears at 0.5 s, so the third is
  // the first to find the unit idle, and each may be a frame late.
  ExpectAbout(0.6, timeline.At("idle"), "idle", 3);  // three chained checks
}

TEST_F(EnemyUnitTest, ClicksAreForwardedExceptForTheAlternativeFamily) {
  for (const bool alternative : {false, true}) {
    auto enemy = world_.CreateWith<EnemyUnit>("Enemy");
    auto visual = world_.CreateObject("Visual");
    auto behaviour = visual->AddComponent<Tarv::DataGame::UnitBehaviour>();
    visual->AddComponent<Tarv::DataGame::ContentDefinition>();
    // The empty modifier leaves the stats alone. The last argument marks the alternative family,
    // and it alone decides whether the click reaches OnClicked.
    enemy->AttachVisual(visual, {}, alternative);
    std::int32_t clicks = 0;
    enemy->OnClicked = [&clicks] { ++clicks; };
    behaviour->RaiseClicked();
    EXPECT_EQ(alternative ? 0 : 1, clicks) << alternative;
  }
  EXPECT_TRUE(Tarv::DataGame::UnitBehaviour::HasFixedAffix(std::string(kAffix) + "Goblin"));
  // The affix counts only at the start of a key; at the end it is ordinary text.
  EXPECT_FALSE(Tarv::DataGame::UnitBehaviour::HasFixedAffix("Goblin" + std::string(kAffix)));
  EXPECT_FALSE(Tarv::DataGame::UnitBehaviour::HasFixedAffix("Goblin"));
}

}  // namespace

// ---- loading from served content ---------------------------------------------------------

namespace {

// Builds a prefab with both components an enemy visual needs. The second entry has a null
// UpperValue and no Effects, to cover a null and an absent optional field. The load test checks
// these numbers one by one, so change them together.
std::string UnitPrefab(const std::string& name) {
  return R"({"objects":[{"name":")" + name +
         R"(","components":[)"
         R"({"type":"UnitBehaviour","fields":{"displayScaleX":0.5,"useRotation":true}},)"
         R"({"type":"ContentDefinition","fields":{"baseValue":9,"entryTemplates":[)"
         R"({"Id":4,"AnimKey":"Bite","Order":1,"Cooldown":2,"KindKey":"Offence","Value":30,)"
         R"("UpperValue":45,"Effects":[{"Key":"Bleed","Chance":50.0,"Turns":2}]},)"
         R"({"Id":5,"AnimKey":"Howl","Order":2,"UpperValue":null}]}}]}]})";
}

// Serves two prefabs with the same content under different names, so a test can tell by the
// visual's name which address a key led to.
class EnemyUnitContentTest : public ContentFixtures::ContentTest {
 protected:
  EnemyUnitContentTest() {
    Engine::ContentPackager packager;
    packager.AddBundle("units");
    const std::string alt = std::string(kAffix) + "wolf";
    packager.AddTextFile("units", "wolf.prefab.json", UnitPrefab("Wolf"), "Units/wolf/wolf");
    packager.AddTextFile("units", "alt.prefab.json", UnitPrefab("AltWolf"),
                         "Enemies/Alt/" + alt + "/" + alt);
    // Serving comes last, when the bundle holds both files.
    Serve(packager);
  }
  // Builds new stats with 180 HP and 30 energy and ignores those it is given, so the pools in
  // these tests do not depend on the prefab.
  static EnemyUnit::StatsModifier FromData() {
    return [](auto) { return EnemyStats::FromData(Data(180, 30)); };
  }
};

TEST_F(EnemyUnitContentTest, TheLoadPlacesTheVisualAndBuildsItsEntriesFromContent) {
  auto enemy = world_.CreateWith<EnemyUnit>("Enemy");
  auto task = enemy->LoadVisualAsync("wolf", FromData());
  ASSERT_TRUE(Await(task));
  ASSERT_FALSE(task.IsFaulted());
  ASSERT_TRUE(enemy->Visual());
  EXPECT_EQ(enemy->GetTransform(), enemy->Visual()->GetTransform()->Parent());
  EXPECT_FLOAT_EQ(0.5f, enemy->Visual()->GetTransform()->LocalScale().x);
  EXPECT_TRUE(enemy->Active());
  EXPECT_EQ(180, enemy->GetHp());
  EXPECT_EQ(30, enemy->GetEnergy());
  // The modifier's new stats do not set a base value, so the 9 must be carried over from the
  // prefab's ContentDefinition after the modifier has run.
  EXPECT_EQ(9, enemy->GetDefinition()->BaseValue);

  const auto& entries = enemy->GetBehaviour()->ActionSet()->Entries();
  ASSERT_EQ(2u, entries.size());
  EXPECT_EQ(4, entries[0]->Id);
  EXPECT_EQ("Offence", entries[0]->KindKey);
  EXPECT_EQ(30, entries[0]->Value);
  EXPECT_EQ(std::optional<std::int64_t>(45), entries[0]->UpperValue);
  ASSERT_TRUE(entries[0]->Effects);
  EXPECT_EQ("Bleed", (*entries[0]->Effects)[0].Key);
  EXPECT_FLOAT_EQ(50.0f, (*entries[0]->Effects)[0].Chance);
  // A null in the content and a field that is not there both read as an empty optional, not as 0
  // or an empty list.
  EXPECT_FALSE(entries[1]->UpperValue);
  EXPECT_FALSE(entries[1]->Effects);

  std::int32_t clicks = 0;
  enemy->OnClicked = [&clicks] { ++clicks; };
  enemy->GetBehaviour()->RaiseClicked();
  EXPECT_EQ(1, clicks);

  // A second load replaces the visual; the unit's HP starts over.
  enemy->AddHp(-100);
  auto again = enemy->LoadVisualAsync("wolf", FromData());
  ASSERT_TRUE(Await(again));
  EXPECT_EQ(180, enemy->GetHp());
  // One frame passes before the count, so that the replaced visual is gone and only the new one is
  // left under the unit.
  world_.Step();
  EXPECT_EQ(1u, enemy->GetTransform()->ChildCount());
}

TEST_F(EnemyUnitContentTest, AKeyWithTheAffixLoadsTheAlternativeFamilyWithoutClicks) {
  auto enemy = world_.CreateWith<EnemyUnit>("Enemy");
  auto task = enemy->LoadVisualAsync(std::string(kAffix) + "wolf", FromData());
  ASSERT_TRUE(Await(task));
  ASSERT_FALSE(task.IsFaulted());
  ASSERT_TRUE(enemy->Visual());
  // The key was "wolf" with the affix, and the prefab from the alternative address was made, not
  // the plain one.
  EXPECT_EQ("AltWolf(Clone)", enemy->Visual()->Name());
  std::int32_t clicks = 0;
  enemy->OnClicked = [&clicks] { ++clicks; };
  enemy->GetBehaviour()->RaiseClicked();
  EXPECT_EQ(0, clicks);
}

TEST_F(EnemyUnitContentTest, AMissingPrefabFailsClearlyAndADestroyedUnitEndsQuietly) {
  auto enemy = world_.CreateWith<EnemyUnit>("Enemy");
  auto missing = enemy->LoadVisualAsync("bat", FromData());
  ASSERT_TRUE(Await(missing));
  ASSERT_TRUE(missing.IsFaulted());
  // A missing prefab does not throw from the call: the task completes as faulted, and the error
  // comes out when its result is taken.
  EXPECT_THROW(std::move(missing).Result(), Engine::InvalidOperationError);
  EXPECT_FALSE(enemy->Active());

  auto doomed = world_.CreateWith<EnemyUnit>("Doomed");
  auto task = doomed->LoadVisualAsync("wolf", FromData());
  // Destroyed while its load is still under way. The load has to notice that its unit is gone and
  // finish without a fault and without a failure logged by the world.
  Engine::Object::Destroy(doomed->GetGameObject());
  ASSERT_TRUE(Await(task));
  EXPECT_FALSE(task.IsFaulted());
  EXPECT_EQ(0u, world_.FailureCount());
}

}  // namespace
