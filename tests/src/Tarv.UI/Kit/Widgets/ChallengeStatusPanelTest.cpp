// The challenge status panel on a controlled clock: the two countdowns against the server's
// clock (59.5 minutes shows 60 as hours, 30 s shows 1 minute, 75 s shows 01:15), the
// ten-minute refill (9 then a boundary gives 10 and the full text, nothing more later), the
// start button's conditions, the cost texts with the badge placed after the label's text,
// another mode clearing the opponent, and the buttons handing their clicks on while enabled.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Tarv.Config/ConfigColors.h"
#include "Tarv.Config/ConfigTexts.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Controls/TenMinuteCounter.h"
#include "Tarv.UI/Kit/Widgets/ChallengePanelTexts.h"
#include "Tarv.UI/Kit/Widgets/ChallengeStatusPanel.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/render/text/TestFonts.h"
#include "tests/src/Tarv.DataGame/Figures/FigureTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::DateTime;
using Engine::Ref;
using namespace Tarv::UI;
namespace Texts = ChallengePanelTexts;
namespace Keys = Tarv::Config::KeyTexts;

// A fixed day and an explicit UTC kind keep the expected texts independent of the machine that
// runs the tests.
DateTime At(int hour, int minute, int second) {
  return DateTime(2026, 6, 1, hour, minute, second, Engine::DateTimeKind::Utc);
}
// The zone-less form the backend sends.
std::string Text(DateTime t) { return t.ToString("yyyy-MM-ddTHH:mm:ss.fff"); }

// Two times run side by side here: now_ is the wall clock the panel reads, and stepped frames are
// the game time that drives its tick. Changing one does not move the other, so a test can jump the
// clock between two ticks.
class ChallengeStatusPanelTest : public testing::Test {
 protected:
  void SetUp() override {
    Engine::Clock::SetTimeZone("UTC");
    // The source reads now_ at each call, so assigning now_ is enough to move the clock.
    Engine::Clock::SetSource([this] { return now_; });
  }
  // The source holds a pointer to this fixture and has to be removed before the fixture is
  // destroyed, or a later clock read would go through a dangling pointer.
  void TearDown() override { Engine::Clock::SetSource({}); }

  Ref<Engine::Text> NewText(const char* name, const Ref<Engine::GameObject>& parent) {
    Ref<Engine::GameObject> object = world_.CreateObject(name);
    object->AddComponent<Engine::RectTransform>()->SetParent(parent->GetTransform(), false);
    return object->AddComponent<Engine::Text>();
  }
  // The size matters to the badge test: 300 by 80 puts a button's centre 150 and 40 from its lower
  // left corner.
  Ref<Engine::Button> NewButton(const char* name, const Ref<Engine::GameObject>& parent) {
    Ref<Engine::GameObject> object = world_.CreateObject(name);
    Ref<Engine::RectTransform> rect = object->AddComponent<Engine::RectTransform>();
    rect->SetParent(parent->GetTransform(), false);
    rect->SetSizeDelta(Engine::Vector2(300, 80));
    return object->AddComponent<Engine::Button>();
  }
  // The panel's fields are assigned directly while the root is inactive, and the root is activated
  // last, so the panel is enabled with its texts and buttons in place.
  Ref<ChallengeStatusPanel> Make() {
    Ref<Engine::GameObject> root = world_.CreateObject("Panel");
    root->AddComponent<Engine::RectTransform>();
    root->SetActive(false);
    Ref<ChallengeStatusPanel> p = root->AddComponent<ChallengeStatusPanel>();
    p->ownNameText_ = NewText("OwnName", root);
    p->ownFirstText_ = NewText("OwnFirst", root);
    p->ownSecondText_ = NewText("OwnSecond", root);
    p->ownRankText_ = NewText("OwnRank", root);
    p->opponentPanel_ = world_.CreateObject("Opponent");
    p->opponentNameText_ = NewText("OpponentName", root);
    p->opponentFirstText_ = NewText("OpponentFirst", root);
    p->opponentSecondText_ = NewText("OpponentSecond", root);
    p->countdownBObject_ = world_.CreateObject("CountdownB");
    p->countdownBText_ = NewText("CountdownBText", root);
    p->pointsText_ = NewText("Points", root);
    p->refillText_ = NewText("Refill", root);
    Ref<Engine::GameObject> bar = world_.CreateObject("Bar");
    p->pointsBar_ = bar->AddComponent<Engine::RectTransform>();
    p->countdownAText_ = NewText("CountdownA", root);
    p->counterText_ = NewText("Counter", root);
    // The order fixes the numbering: entry i becomes button i + 1 and its object is named to
    // match, B1 to B7.
    Ref<Engine::Button>* buttons[] = {&p->button1_, &p->button2_, &p->button3_, &p->button4_,
                                      &p->button5_, &p->button6_, &p->button7_};
    for (int i = 0; i < 7; ++i)
      *buttons[i] = NewButton(("B" + std::to_string(i + 1)).c_str(), root);
    // The label is not assigned to any field of the panel. It is only placed under button2_, and
    // CostLabel() has to find it there.
    Ref<Engine::Text> label = NewText("CostLabel", p->button2_->GetGameObject());
    // An offset other than zero lets the badge test see whether the label's own position is taken
    // into account.
    label->GetGameObject()->GetComponent<Engine::RectTransform>()->SetAnchoredPosition(
        Engine::Vector2(-20, 4));
    label->GetGameObject()->GetComponent<Engine::RectTransform>()->SetSizeDelta(
        Engine::Vector2(300, 80));
    // The label gets only a Ref to the font, so the fixture's member keeps the asset alive after
    // Make returns. The badge test needs a font that gives the text a measurable width.
    font_ = Orlith::Testing::DejaVuAsset("DejaVuSans");
    label->SetFont(Engine::Ref<Engine::FontAsset>(font_));
    label->SetFontSize(30);
    p->entriesText_ = NewText("Entries", root);
    p->costBadge_ = world_.CreateObject("Badge");
    // The badge shares button2_ as parent with the label, so its anchored position is measured
    // within the button's rectangle.
    p->costBadge_->AddComponent<Engine::RectTransform>()->SetParent(
        p->button2_->GetGameObject()->GetTransform(), false);
    root->SetActive(true);
    return p;
  }
  // Moves the wall clock a second at a time, then a little more than a second of game time,
  // so that the panel's one-second tick sees every wall-clock second at least once.
  void Wait(int seconds) {
    // The clock moves before the frames, so the tick inside them already sees the new second. In
    // the other order the last second of a wait would go unseen.
    for (int i = 0; i < seconds; ++i) {
      now_ = now_.AddSeconds(1.0);
      world_.StepFrames(61);
    }
  }
  // The server time is taken from now_ at the moment of the call, so a record has to be bound
  // before the clock moves if the offset is to be exactly one hour. The opponent is filled in and
  // the cost is present but left at its defaults; tests change what they need.
  ChallengeStatusRecord Status(std::string mode) {
    ChallengeStatusRecord status;
    status.mode = std::move(mode);
    status.serverTime = Text(now_.AddMinutes(60));  // the server runs an hour ahead
    status.opponent = std::make_shared<ChallengeOpponentRecord>();
    status.opponent->name = "Rival";
    status.opponent->firstNumber = 7;
    status.opponent->secondNumber = 8;
    status.cost = std::make_shared<ChallengeCostRecord>();
    return status;
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::FontAsset> font_;
  // From this time the next ten-minute boundary, 12:40:00, is 5 minutes and 4 seconds away, which
  // the refill test relies on.
  DateTime now_ = At(12, 34, 56);
};

// The ends are given in the server's time, an hour ahead of now_. A panel that measured them
// against the local clock would be an hour off in each row that has a future end.
TEST_F(ChallengeStatusPanelTest, CountdownsShowTheTimeLeftOnTheServersClock) {
  Ref<ChallengeStatusPanel> panel = Make();
  const DateTime server = now_.AddMinutes(60);
  struct Case {
    const char* name;
    std::optional<std::string> endA;
    std::string shownA;
    std::optional<std::string> endB;
    bool shownB;
    std::string textB;
  };
  // Countdown B rounds up, so 2.2 seconds show as 00:03. An end with a zone mark is read as the
  // same moment as one without. A past, empty, missing or unparsable end is not an error: A falls
  // back to the under-a-minute text, B is hidden.
  const std::vector<Case> cases = {
      {"59.5 minutes, 75 seconds", Text(server.AddSeconds(59.5 * 60)), "1h 0m",
       Text(server.AddSeconds(75)), true, "01:15"},
      {"30 seconds, 2.2 seconds", Text(server.AddSeconds(30)), "1m", Text(server.AddSeconds(2.2)),
       true, "00:03"},
      {"61 minutes with a zone", (server.AddMinutes(61)).ToString("yyyy-MM-ddTHH:mm:ssZ"), "1h 1m",
       std::nullopt, false, ""},
      {"past and unparsable", Text(server.AddMinutes(-5)), std::string(Texts::kUnderAMinute),
       std::string("soon"), false, ""},
      {"empty", std::string(), std::string(Texts::kUnderAMinute), std::string(), false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChallengeStatusRecord status = Status(std::string(Keys::kChallengeMode));
    status.countdownAEnd = c.endA;
    status.countdownBEnd = c.endB;
    panel->Bind(status);
    // The clock stands still between building the record and binding it, so the offset can be
    // compared to the exact tick.
    EXPECT_EQ(panel->ServerOffset().Ticks(), Engine::TimeSpan::FromMinutes(60).Ticks());
    EXPECT_EQ(panel->countdownAText_->GetText(), c.shownA);
    EXPECT_EQ(panel->countdownBObject_->ActiveSelf(), c.shownB);
    if (c.shownB) {
      EXPECT_EQ(panel->countdownBText_->GetText(), c.textB);
    }
    // A countdown B without a usable end counts as elapsed from the bind on, not as still to come.
    EXPECT_EQ(panel->CountdownBElapsed(), !c.shownB);
  }
}

// The end lies 3 seconds ahead on the server's clock. After 2 seconds one is left, shown as 00:01;
// after 5 the end has passed and the text stops at 00:00 instead of going negative.
TEST_F(ChallengeStatusPanelTest, CountdownBFiresOnceWhenTheServerReachesItsEnd) {
  Ref<ChallengeStatusPanel> panel = Make();
  int fired = 0;
  panel->countdownBElapsed = [&] { ++fired; };
  ChallengeStatusRecord status = Status(std::string(Keys::kChallengeMode));
  status.countdownBEnd = Text(now_.AddMinutes(60).AddSeconds(3));
  panel->Bind(status);
  panel->SetPoints(2);  // starts the tick
  Wait(2);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(panel->countdownBText_->GetText(), "00:01");
  Wait(3);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(panel->countdownBText_->GetText(), "00:00");
  // The end is still in the past at each of these ticks, so the panel has to remember that it has
  // already raised the callback.
  Wait(5);
  EXPECT_EQ(fired, 1);
}

// Points stay at -1 until they are first set. The refill follows the boundaries of the wall clock,
// not ten minutes counted from SetPoints: set at 12:34:56, the first point is due at 12:40:00.
TEST_F(ChallengeStatusPanelTest, PointsRefillOnePerTenMinuteBoundaryUpToTen) {
  Ref<ChallengeStatusPanel> panel = Make();
  // Never set: no refill runs.
  EXPECT_EQ(panel->Points(), -1);
  EXPECT_FALSE(panel->Refilling());
  panel->SetPoints(9);
  EXPECT_TRUE(panel->Refilling());
  EXPECT_EQ(panel->pointsText_->GetText(), "9/10");
  EXPECT_FLOAT_EQ(panel->pointsBar_->AnchorMax().x, 0.9f);
  EXPECT_EQ(panel->refillText_->GetText(), std::string(Texts::kRefillPrefix) + "05:04");
  Wait(303);  // 12:39:59
  EXPECT_EQ(panel->Points(), 9);
  Wait(2);  // past 12:40:00
  EXPECT_EQ(panel->Points(), 10);
  EXPECT_EQ(panel->pointsText_->GetText(), "10/10");
  EXPECT_EQ(panel->refillText_->GetText(), Texts::kFull);
  EXPECT_FLOAT_EQ(panel->pointsBar_->AnchorMax().x, 1.0f);
  // This wait passes the 12:50:00 boundary with the points already full, so an uncapped refill
  // would show 11.
  Wait(600);
  EXPECT_EQ(panel->Points(), 10);
  // Two boundaries between two checks give one point.
  panel->SetPoints(3);
  // The clock goes from 12:50:01 to 13:15:01 between two ticks and passes 13:00 and 13:10. The
  // check only sees that the period has changed, so 3 becomes 4, not 5.
  now_ = now_.AddMinutes(25);
  Wait(1);
  EXPECT_EQ(panel->Points(), 4);
  // Boundaries passed while disabled are not counted: a restart takes the period afresh.
  panel->SetPoints(3);
  panel->GetGameObject()->SetActive(false);
  EXPECT_FALSE(panel->Refilling());
  // This jump leads from 13:15:02 to 13:40:02 over three boundaries. The panel takes 13:40 as its
  // period when enabled, so the next tick adds nothing; the following 600 seconds pass 13:50 and
  // add one.
  now_ = now_.AddMinutes(25);
  panel->GetGameObject()->SetActive(true);
  Wait(1);
  EXPECT_EQ(panel->Points(), 3);
  Wait(600);
  EXPECT_EQ(panel->Points(), 4);
}

TEST_F(ChallengeStatusPanelTest, TheStartButtonNeedsEntriesPointsAnOpponentAndNoBlock) {
  Ref<ChallengeStatusPanel> panel = Make();
  // Without entries the button and the count are hidden.
  panel->SetPoints(0);
  EXPECT_FALSE(panel->button7_->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(panel->entriesText_->GetGameObject()->ActiveSelf());
  struct Case {
    const char* name;
    int entries;
    int points;
    bool opponent;
    bool blocked;
    bool interactable;
  };
  // Each row after the first breaks one condition and keeps the others, so a button that stays
  // usable points to the condition that was ignored.
  const Case cases[] = {{"all met", 2, 3, true, false, true},
                        {"no points", 2, 0, true, false, false},
                        {"empty list", 0, 3, true, false, false},
                        {"no opponent", 2, 3, false, false, false},
                        {"blocked", 2, 3, true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChallengeStatusRecord status = Status(std::string(Keys::kChallengeMode));
    if (!c.opponent) status.opponent = nullptr;
    // The same panel is used for all rows, so each row binds its record again; this brings the
    // opponent back after the row without one. SetEntries then supplies the other three
    // conditions.
    panel->Bind(status);
    panel->SetEntries(std::vector<std::string>(static_cast<std::size_t>(c.entries), "e"), c.points,
                      c.blocked);
    // Once a list has been given the button stays visible, even for an empty list, and is only
    // made unusable. Hiding is kept for a panel that has had no list yet.
    EXPECT_TRUE(panel->button7_->GetGameObject()->ActiveSelf());
    EXPECT_EQ(panel->button7_->Interactable(), c.interactable);
    EXPECT_EQ(panel->entriesText_->GetText(),
              std::to_string(c.entries) + std::string(Texts::kEntriesSuffix));
  }
  // Clearing counts as an empty list, so the text shows 0 rather than the last row's 2.
  panel->ClearEntries();
  EXPECT_FALSE(panel->button7_->Interactable());
  EXPECT_EQ(panel->entriesText_->GetText(), "0" + std::string(Texts::kEntriesSuffix));
}

TEST_F(ChallengeStatusPanelTest, CostTextsAndTheBadgeAfterTheLabel) {
  Ref<ChallengeStatusPanel> panel = Make();
  struct Case {
    const char* name;
    std::optional<ChallengeCostRecord> cost;
    std::string text;
    bool badge;
  };
  // A price outranks free uses: with 2 free and a price of 5 the text shows the 5. The button
  // depends on there being a record, not on its contents, so it stays usable for the record with
  // nothing left.
  const std::vector<Case> cases = {
      {"no record", std::nullopt, std::string(Texts::kNoCost), false},
      {"two free", ChallengeCostRecord{2, 0},
       std::string(Texts::kFreePrefix) + "2" + std::string(Texts::kFreeSuffix), false},
      {"nothing left", ChallengeCostRecord{0, 0}, std::string(Texts::kNoCost), false},
      {"priced", ChallengeCostRecord{2, 5}, std::string(Texts::kPricedPrefix) + "5", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    panel->SetCost(c.cost ? std::make_shared<ChallengeCostRecord>(*c.cost) : nullptr);
    Ref<Engine::Text> label = panel->CostLabel();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetText(), c.text);
    EXPECT_EQ(panel->button2_->Interactable(), c.cost.has_value());
    EXPECT_EQ(panel->costBadge_->ActiveSelf(), c.badge);
    // The margin of 76 makes room for the 68 wide badge and the gap of 8. Without a badge it has
    // to go back to zero, or the text would stay shifted.
    EXPECT_EQ(label->Margin(), c.badge ? Engine::Vector4(0, 0, 76, 0) : Engine::Vector4());
    EXPECT_FALSE(panel->BadgePending());
    if (!c.badge) continue;
    // Extents are half sizes, hence the doubling. A width of zero would make the position checks
    // below meaningless, so the test stops there.
    const float width = label->TextBounds().Extents().x * 2.0f;
    ASSERT_GT(width, 0.0f);
    Ref<Engine::RectTransform> badge = panel->costBadge_->GetComponent<Engine::RectTransform>();
    EXPECT_EQ(badge->SizeDelta(), Engine::Vector2(68, 68));
    EXPECT_EQ(badge->AnchorMin(), Engine::Vector2(0, 0));
    EXPECT_EQ(badge->AnchorMax(), Engine::Vector2(0, 0));
    // The label's centre is at 150 - 20 = 130 from the button's left edge. For a centred text the
    // margin moves the text 38 to the left; half its width, the gap of 8 and half the badge, 34,
    // then add up to (width + 8) / 2. A text 92 wide puts the badge at 180.
    EXPECT_NEAR(badge->AnchoredPosition().x, 150.0f - 20.0f + (width + 8.0f) * 0.5f, 1e-3f);
    EXPECT_NEAR(badge->AnchoredPosition().y, 40.0f + 4.0f, 1e-3f);
  }
  // Set while the panel is disabled the badge cannot be placed: it is placed a frame after
  // the panel is enabled again.
  Ref<Engine::RectTransform> badge = panel->costBadge_->GetComponent<Engine::RectTransform>();
  // The priced row has already placed the badge, so it is moved to zero to make a new placement
  // recognisable.
  badge->SetAnchoredPosition(Engine::Vector2(0, 0));
  panel->SetEnabled(false);
  panel->SetCost(std::make_shared<ChallengeCostRecord>(ChallengeCostRecord{0, 7}));
  EXPECT_TRUE(panel->BadgePending());
  EXPECT_EQ(badge->AnchoredPosition(), Engine::Vector2(0, 0));
  panel->SetEnabled(true);
  // Enabling alone does not place the badge; the request stays open until a frame has passed.
  EXPECT_TRUE(panel->BadgePending());
  world_.StepFrames(2);
  EXPECT_FALSE(panel->BadgePending());
  // The label's centre is at 130 and the text's half width comes on top, so a placed badge lies
  // beyond 130 whatever the price text measures.
  EXPECT_GT(badge->AnchoredPosition().x, 130.0f);
}

// The second bind uses the same record with its opponent and cost still filled in, so what is
// cleared is cleared because of the mode and not because data is missing.
TEST_F(ChallengeStatusPanelTest, AnotherModeClearsTheOpponentAndTheCost) {
  Ref<ChallengeStatusPanel> panel = Make();
  ChallengeStatusRecord status = Status(std::string(Keys::kChallengeMode));
  // The server is 60 minutes ahead, so this end is 10 minutes away and countdown B is shown in the
  // first bind.
  status.countdownBEnd = Text(now_.AddMinutes(70));
  status.rank = 4;
  status.firstNumber = 11;
  panel->Bind(status);
  EXPECT_TRUE(panel->OpponentBound());
  EXPECT_TRUE(panel->opponentPanel_->ActiveSelf());
  EXPECT_EQ(panel->opponentNameText_->GetText(), "Rival");
  EXPECT_EQ(panel->opponentFirstText_->GetText(), "7");
  EXPECT_TRUE(panel->countdownBObject_->ActiveSelf());
  EXPECT_TRUE(panel->button2_->Interactable());
  EXPECT_TRUE(panel->button3_->Interactable());
  EXPECT_EQ(panel->ownRankText_->GetText(), std::string(Texts::kRankPrefix) + "4");
  EXPECT_EQ(panel->ownFirstText_->GetText(), "11");

  status.mode = "other";
  // A rank of 0 stands for no rank and gives the empty text, not the prefix with a 0.
  status.rank = 0;
  panel->Bind(status);
  EXPECT_FALSE(panel->OpponentBound());
  EXPECT_FALSE(panel->opponentPanel_->ActiveSelf());
  EXPECT_EQ(panel->opponentNameText_->GetText(), Texts::kEmptyRank);
  EXPECT_EQ(panel->opponentSecondText_->GetText(), Texts::kEmptyRank);
  EXPECT_FALSE(panel->countdownBObject_->ActiveSelf());
  EXPECT_TRUE(panel->CountdownBElapsed());
  EXPECT_FALSE(panel->button2_->Interactable());
  EXPECT_FALSE(panel->button3_->Interactable());
  EXPECT_FALSE(panel->Cost());
  EXPECT_EQ(panel->ownRankText_->GetText(), Texts::kEmptyRank);
}

TEST_F(ChallengeStatusPanelTest, ValuesByKeyAndButtonsWhileEnabled) {
  Ref<ChallengeStatusPanel> panel = Make();
  EXPECT_EQ(panel->GetValueForKey(1), -1);
  ChallengeStatusRecord status = Status("other");
  status.valueTable = std::make_shared<ChallengeValueTable>();
  panel->Bind(status);
  EXPECT_EQ(panel->GetValueForKey(1), -1);  // a table without a list
  // The list is set after the bind and still found, because the panel shares the table instead of
  // copying it. Key 1 occurs twice and the first entry wins, giving 10 and not 30.
  status.valueTable->values = {{{1, 10}, {2, 20}, {1, 30}}};
  EXPECT_EQ(panel->GetValueForKey(1), 10);
  EXPECT_EQ(panel->GetValueForKey(2), 20);
  EXPECT_EQ(panel->GetValueForKey(3), -1);
  panel->SetCounter(42);
  EXPECT_EQ(panel->counterText_->GetText(), "42");

  std::string clicks;
  std::function<void()>* callbacks[] = {&panel->c1, &panel->c2, &panel->c3, &panel->c4,
                                        &panel->c5, &panel->c6, &panel->c7};
  // The digit is the number of the callback, not of the button, so the collected text shows which
  // callback each button reaches.
  for (int i = 0; i < 7; ++i) *callbacks[i] = [&clicks, i] { clicks += std::to_string(i + 1); };
  Ref<Engine::Button> buttons[] = {panel->button1_, panel->button2_, panel->button3_,
                                   panel->button4_, panel->button5_, panel->button6_,
                                   panel->button7_};
  // Invoking the event directly passes over the interactable state, which the mode "other" has
  // switched off for button2_ and button3_. Only the panel's own listeners are tested here.
  for (const Ref<Engine::Button>& button : buttons) button->OnClick().Invoke();
  EXPECT_EQ(clicks, "4561237");  // B1 -> C4, B2 -> C5, B3 -> C6, B4 -> C1 ...
  clicks.clear();
  panel->SetEnabled(false);
  for (const Ref<Engine::Button>& button : buttons) button->OnClick().Invoke();
  EXPECT_EQ(clicks, "");
  // A single "1" after enabling again also shows that the listener was not added a second time,
  // which would give "11".
  panel->SetEnabled(true);
  panel->button4_->OnClick().Invoke();
  EXPECT_EQ(clicks, "1");
}

}  // namespace

namespace {

// The player's own entry: the name in the loadout's name colour, and the own figure dressed
// as the player is (the profile's variant, the loadout's parts and body colours).
TEST_F(ChallengeStatusPanelTest, TheOwnEntryShowsThePlayersNameColourAndAppearance) {
  Tarv::DataGame::FigureTests::FigureKit kit(world_);
  Tarv::DataGame::FigureTests::HandContent content;
  Ref<ChallengeStatusPanel> panel = Make();
  panel->ownAppearance_ = kit.Figure();

  // Without a player state the own figure cannot be dressed: that is an error, not a blank.
  EXPECT_THROW(panel->LoadOwnAppearance(), Engine::NullReferenceError);

  // This has to come after the check above, because the profile and loadout set here would give
  // the figure something to be dressed from.
  Ref<Tarv::Managers::PlayerStateManager> state = Tarv::Managers::PlayerStateManager::Instance();
  state->Profile = std::make_shared<Tarv::Managers::PlayerProfile>();
  state->Profile->TextA = "Ayla";
  state->Profile->VariantText = "VariantB";
  auto loadout = std::make_shared<Tarv::Managers::UnitLoadout>();
  loadout->CategoryCId = "knight";
  loadout->CategoryEId = "cape";
  loadout->CategoryBId = "sword";
  loadout->CategoryDId = "torso";
  // The tint name is taken from the config's own table, so the test holds when that table is
  // edited.
  const std::string tint(std::get<0>(Tarv::Config::ConfigTexts::kTints[0]));
  loadout->LabelB = tint;
  loadout->LabelC = "#00FF00";
  state->SetLoadout(loadout);

  // The own entry is filled in for any mode; "other" clears only the opponent's side.
  panel->Bind(Status("other"));
  EXPECT_EQ(panel->ownNameText_->GetText(), "Ayla");
  EXPECT_EQ(panel->ownNameText_->Color(), Tarv::Config::ConfigColors::GetTint(tint));

  // The task is kept and not awaited. Variant, body colours and the prepare request have to be in
  // place as soon as the call returns, while the load is still running.
  Engine::Task<void> load = panel->LoadOwnAppearance();
  EXPECT_EQ(panel->ownAppearance_->Variant(), "VariantB");
  EXPECT_EQ(panel->ownAppearance_->BodyColours(), "#00FF00");
  // The order is part of the check: cape, sword, then the knight visual. The torso id is set in
  // the loadout but is not among the prepared keys.
  EXPECT_EQ(content.Find("prepare").keys,
            (std::vector<std::string>{"Figures/TwoSided/cape/cape", "Figures/Posed/sword/sword",
                                      "Figures/Visuals/knight/knight"}));
  // The body comes with the figure's visual, as for the opponent.
  EXPECT_FALSE(load.IsCompleted());

  // No own appearance: nothing to load.
  panel->ownAppearance_ = nullptr;
  // A panel without an own figure gets a finished task, so a caller that waits for it goes
  // straight on.
  EXPECT_TRUE(panel->LoadOwnAppearance().IsCompleted());
}

}  // namespace
