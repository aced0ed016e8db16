// The own status screen over the loopback backend, made from its document: the win percentage
// (halves to even, the fixed text without games, hidden unless both counts came), the three
// layouts with the profile's name and first number standing in, the value parents shifted once
// in the view's life, the pooled rows (grown, never shrunk, the surplus hidden), a mode it does
// not know, the event header from the event status's event (none without a key) and its
// failure kept to a warning.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Tarv.Dto/Endpoints/MessageLinkRecord882.h"
#include "Tarv.Dto/Endpoints/PooledListRecord1198.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Rewards/Events/OwnStatusScreen.h"
#include "engine/records/Record.h"
#include "engine/ui/RectTransform.h"
#include "tests/src/Tarv.UI/Shop/Lists/PooledShopFixture.h"

namespace Tarv::UI {
namespace {

using TestSupport::SessionAnswer;

// Most tests here route a made status record as the answer to a GET on kOwnStatusPath, open the
// screen, let it settle and then read the document's parts by their path. The fixture makes one
// screen per test and every Open reuses it, so a second Open checks what a new bind resets and
// what it keeps. Routes have to be set before the screen opens, including kOwnEventPath where a
// mode 3 test wants a particular event answer. The first test needs no screen and calls the two
// text functions directly.
constexpr const char* kOwnStatusPath = "message-link/882";
constexpr const char* kOwnEventPath = "pooled-list/1198";

// CountA and CountB stay unset, so a test about the win percentage has to fill them itself. Rows
// is emplaced even for 0 rows, which makes the list present but empty rather than absent.
Dto::MessageLinkRecord882 StatusRecord(std::int32_t mode, int rows = 0) {
  Dto::MessageLinkRecord882 record;
  record.Mode = mode;
  record.Id = std::string("p-1");
  record.Name = std::string("Mira");
  record.NumberA = 1;
  record.NumberB = 2;
  record.NumberC = 3;
  record.ValueName = std::string("Season points");
  record.Value = 40;
  record.NumberD = 4;
  record.NumberG = 7;
  auto& list = record.Rows.emplace();
  for (int i = 0; i < rows; ++i) {
    auto row = std::make_shared<Dto::OwnStatusRow882>();
    row->Name = "Row " + std::to_string(i);
    // The two pairs are the edge cases for the bars: a target of 0, and a current value above its
    // target.
    row->FirstCurrent = 3;
    row->FirstTarget = 0;
    row->SecondCurrent = 5;
    row->SecondTarget = 4;
    list.push_back(row);
  }
  return record;
}

class OwnStatusScreenTest : public Testing::PooledShopFixture {
 protected:
  // Failures are counted right after the screen is made, because the ClearLog at the end drops
  // them from the log. The profile gets a name and a number that differ from the record's "Mira"
  // and 40, so a text on screen shows which source it came from.
  OwnStatusScreenTest() {
    screen_ = Make<OwnStatusScreen>("UI/PooledLists/OwnStatusScreen");
    madeFailures_ = Testing::FailuresBesideFonts(world_);
    view_ = screen_->GetComponent<OwnStatusView>();
    state_->Profile->TextA = std::string("Profile Name");
    state_->Profile->WalletE = 77;
    world_.ClearLog();
  }
  // Routing comes first because opening sends the request. A repeated call gives the same screen a
  // new answer, which is how the tests rebind it.
  void Open(const Dto::MessageLinkRecord882& record) {
    session_.Route("GET", kOwnStatusPath, SessionAnswer::Json(Engine::ToJson(record)));
    screen_->Open();
    Settle();
  }
  // A missing part is recorded with its path and yields an empty reference. EXPECT is used because
  // gtest's ASSERT macros cannot be used in a function that returns a value.
  Engine::Ref<Engine::GameObject> Part(const char* path) {
    Engine::Ref<Engine::Transform> part = screen_->GetTransform()->Find(path);
    EXPECT_TRUE(part) << path;
    return part ? part->GetGameObject() : Engine::Ref<Engine::GameObject>();
  }
  std::string TextAt(const char* path) {
    Engine::Ref<Engine::GameObject> part = Part(path);
    return part ? part->GetComponent<Engine::Text>()->GetText() : std::string();
  }
  float XOf(const char* path) { return Part(path)->GetComponent<Engine::RectTransform>()->AnchoredPosition().x; }

  Engine::Ref<OwnStatusScreen> screen_;
  Engine::Ref<OwnStatusView> view_;
  std::size_t madeFailures_ = 0;
};

TEST(OwnStatusViewTest, TheWinPercentageRoundsHalvesToEven) {
  struct Case {
    std::int32_t a, b;
    const char* text;
  };
  // 1 of 8 is 12.5 and goes down to 12, while 3 of 8 is 37.5 and goes up to 38; rounding halves up
  // would give 13 for the first. The largest pair adds up to 4294967294, which does not fit in 32
  // signed bits, so the sum has to be formed in a wider type.
  for (const Case& c : {Case{1, 1, "50%"}, Case{1, 7, "12%"}, Case{3, 5, "38%"}, Case{0, 0, "-"}, Case{5, 0, "100%"},
                        Case{0, 3, "0%"}, Case{2147483647, 2147483647, "50%"}}) {
    EXPECT_EQ(OwnStatusView::WinPercentText(c.a, c.b), c.text) << c.a << " of " << c.a << "+" << c.b;
  }
  struct Pair {
    std::int32_t a, b;
    const char* text;
  };
  // The pair is printed as it stands: neither a negative current value nor a target of 0 is
  // clamped or replaced.
  for (const Pair& c : {Pair{3, 5, "3 / 5"}, Pair{-1, 0, "-1 / 0"}}) {
    EXPECT_EQ(OwnStatusRow::FormatPair(c.a, c.b), c.text);
  }
}

TEST_F(OwnStatusScreenTest, ModeOneShowsTheHeaderAndSixNumbers) {
  EXPECT_EQ(madeFailures_, 0u);
  Open(StatusRecord(1));
  EXPECT_TRUE(screen_->GetGameObject()->ActiveSelf());
  EXPECT_EQ(TextAt("Panel/Header/Name"), "Mira");
  EXPECT_TRUE(Part("Panel/Header")->ActiveSelf());
  EXPECT_EQ(TextAt("Panel/Group1/Value"), "1");
  EXPECT_EQ(TextAt("Panel/Group4/Amount/Text"), "40");
  EXPECT_FALSE(Part("Panel/Group9")->ActiveSelf());
  EXPECT_FALSE(Part("Panel/Rows")->ActiveSelf());
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(Sent("GET", kOwnEventPath), 0u) << "only mode 3 asks for the event";
}

TEST_F(OwnStatusScreenTest, ModeTwoFallsBackToTheProfileShiftsOnceAndPoolsTheRows) {
  // Read before the first Open, since that bind already moves the label by 60.
  const float before = XOf("Panel/Group4/Label");
  Dto::MessageLinkRecord882 record = StatusRecord(2, 12);
  record.ValueName = std::string();
  record.Value = 0;
  Open(record);
  EXPECT_EQ(TextAt("Panel/Group4/Label/Text"), "Profile Name");
  EXPECT_EQ(TextAt("Panel/Group4/Amount/Text"), "77");
  EXPECT_FALSE(Part("Panel/Group1")->ActiveSelf());
  EXPECT_FALSE(Part("Panel/Group5")->ActiveSelf());
  EXPECT_EQ(view_->Rows().Count(), 12u);
  EXPECT_EQ(TextAt("Panel/Rows/Count"), "12");
  EXPECT_FALSE(Part("Panel/Rows/Empty")->ActiveSelf());
  EXPECT_FLOAT_EQ(XOf("Panel/Group4/Label"), before - 60.0f);

  // This record has its own value name and value, and two rows fewer than the last one. The pool
  // keeps its 12 rows: indices 0 to 9 are shown again and 10 and 11 are only hidden.
  Open(StatusRecord(2, 10));
  EXPECT_FLOAT_EQ(XOf("Panel/Group4/Label"), before - 60.0f) << "each parent moves once";
  ASSERT_EQ(view_->Rows().Count(), 12u) << "the pool never shrinks";
  EXPECT_TRUE(view_->Rows().At(9)->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(view_->Rows().At(10)->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(view_->Rows().At(11)->GetGameObject()->ActiveSelf());
  // A target of 0 leaves this bar empty, whereas GoalBoard::ProgressOf treats such a target as
  // reached. 5 of 4 would be 1.25 and is capped at 1.
  Engine::Ref<Engine::Transform> first = view_->Rows().At(0)->GetTransform();
  EXPECT_FLOAT_EQ(first->Find("FirstBar/Fill")->GetGameObject()->GetComponent<Engine::Image>()->FillAmount(), 0.0f)
      << "3 of 0: empty";
  EXPECT_FLOAT_EQ(first->Find("SecondBar/Fill")->GetGameObject()->GetComponent<Engine::Image>()->FillAmount(), 1.0f)
      << "5 of 4: full";

  Open(StatusRecord(2, 0));
  EXPECT_TRUE(Part("Panel/Rows/Empty")->ActiveSelf());
  EXPECT_EQ(TextAt("Panel/Rows/Count"), "0");
}

TEST_F(OwnStatusScreenTest, ModeThreeShowsTheCountsAndKeepsAFailedEventHeaderToAWarning) {
  // The event request fails while the status request succeeds, so the screen has to come up
  // without its header.
  session_.Route("GET", kOwnEventPath, SessionAnswer::Error(500, "BROKEN", "down"));
  Dto::MessageLinkRecord882 record = StatusRecord(3);
  record.CountA = 1;
  record.CountB = 7;
  Open(record);
  EXPECT_TRUE(screen_->GetGameObject()->ActiveSelf());
  EXPECT_GE(Sent("GET", kOwnEventPath), 1u) << "asked (and retried as every read is)";
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "event header"));
  EXPECT_FALSE(Part("Panel/Header")->ActiveSelf());
  // 1 and 7 make 12.5 percent, which rounds to the even 12.
  EXPECT_EQ(TextAt("Panel/WinRate/Text"), "12%");
  EXPECT_TRUE(Part("Panel/CountA")->ActiveSelf());
  EXPECT_EQ(TextAt("Panel/Group9/Value"), "7");
  EXPECT_FLOAT_EQ(Part("Panel/Group5")->GetComponent<Engine::RectTransform>()->SizeDelta().y, 329.0f);

  // The same screen is bound again with only CountA left, so the percentage and CountB shown by
  // the first Open have to be hidden again.
  record.CountB.reset();
  Open(record);
  EXPECT_FALSE(Part("Panel/WinRate")->ActiveSelf()) << "one count alone shows no percentage";
  EXPECT_FALSE(Part("Panel/CountB")->ActiveSelf());
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(OwnStatusScreenTest, ModeThreeHeadsTheScreenWithTheEventTheStatusCarries) {
  struct Case {
    const char* name;
    std::optional<std::string> key;
    bool header;
  };
  // The case with a header runs first. The two after it therefore also prove that a header already
  // shown is taken away again.
  const Case cases[] = {
      {"an event with its key", std::string("festival"), true},
      {"an event without a key", std::nullopt, false},
      {"an event with a blank key", std::string(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Dto::PooledListRecord1198 status;
    status.Points = 5;
    status.Event = std::make_shared<Dto::EventInfo1198>();
    status.Event->Name = std::string("Harvest festival");
    status.Event->Key = c.key;
    status.Event->Number = 4;
    session_.Route("GET", kOwnEventPath, SessionAnswer::Json(Engine::ToJson(status)));
    Open(StatusRecord(3));
    ASSERT_TRUE(screen_->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Part("Panel/Header")->ActiveSelf(), c.header);
    if (c.header) {
      EXPECT_EQ(TextAt("Panel/Header/Name"), "Harvest festival");
      EXPECT_EQ(TextAt("Panel/Group3/Value"), "4");
      EXPECT_TRUE(Part("Panel/Group3")->ActiveSelf());
    }
    // Hidden here so that the ActiveSelf check of the next case can only pass if its own Open
    // showed the screen.
    screen_->GetGameObject()->SetActive(false);
  }
  EXPECT_FALSE(OverlayOpen());
}

// The avatar is the player's current look: the profile's variant, in the player's own colours,
// on the figure the document places beside the name.
TEST_F(OwnStatusScreenTest, TheAvatarWearsThePlayersVariantAndOwnColours) {
  // Loadout and variant are in place before Open, so the bind finds them. The colours come from
  // the loadout and the variant from the profile.
  auto loadout = std::make_shared<Managers::UnitLoadout>();
  loadout->LabelC = std::string("#3A2B1C");
  state_->SetLoadout(loadout);
  state_->Profile->VariantText = std::string("variant-of-mira");
  Engine::Ref<Engine::GameObject> figure = Part("Panel/Figure/Avatar");
  ASSERT_TRUE(figure);
  Engine::Ref<DataGame::CharacterAppearance> avatar = figure->GetComponent<DataGame::CharacterAppearance>();
  ASSERT_TRUE(avatar) << "the document's figure is the view's avatar host";
  Open(StatusRecord(1));
  EXPECT_EQ(avatar->Variant(), "variant-of-mira");
  EXPECT_EQ(avatar->BodyColours(), "#3A2B1C");
  // ActiveInHierarchy also needs every parent to be active, which ActiveSelf would not tell.
  EXPECT_TRUE(figure->ActiveInHierarchy());
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(OwnStatusScreenTest, AnUnknownModeIsLoggedAndTheScreenStillShows) {
  Open(StatusRecord(1));
  // Cleared after the mode 1 bind, so that the error found below comes from mode 9.
  world_.ClearLog();
  Open(StatusRecord(9));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "no layout for the mode 9"));
  EXPECT_TRUE(screen_->GetGameObject()->ActiveSelf());
  EXPECT_EQ(TextAt("Panel/Header/Name"), "Mira") << "the previous bind stays";
  EXPECT_FALSE(OverlayOpen());
}

}  // namespace
}  // namespace Tarv::UI
