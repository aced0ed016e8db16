// The entry select screen over the loopback backend, from its shipped prefab document: the
// first load (creation on a first visit without entries, the empty list when sent back, more
// entries than slots, null elements), selection and the slot cells' pointer feedback through
// the event system, delete after the confirmation (the reload never leaves for creation), the
// token retry of a refused list, the sign-out, and the enter flow's requests, catalogue lists,
// scene and failures.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Dto/Endpoints/AccountRecord387.h"
#include "Tarv.Dto/Endpoints/StateBootstrapRecord1146.h"
#include "Tarv.Dto/Endpoints/StateBootstrapRecord984.h"
#include "Tarv.Game/Catalog/SessionCatalog.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.UI/Start/EntrySelect/AnimatedLinkPanel.h"
#include "Tarv.UI/Start/EntrySelect/EntrySelectScreen.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Kit/Scenes/SessionShortcuts.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/UiDriver.h"
#include "tests/src/Tarv.UI/Start/EntrySelect/EntrySelectFixture.h"
#include "tests/support/session/StateAnswer.h"

namespace Tarv::UI {
namespace {

using Testing::Entry;
using TestSupport::SessionAnswer;
using TestSupport::SessionRequest;
namespace Paths = Http::EndpointPaths;
namespace Keys = Config::BattleKeys;

// Runs the entry select screen against routed loopback answers, using real clicks where the
// pointer matters and direct calls elsewhere. Answers, tokens and static flags are set before
// Open, because opening the screen already runs the first load. Results are read from the request
// journal, the slots, the tokens, the notice count and the scene requests found in the log. Tables
// of cases cover the first load, the refused list and the enter failures. The enter tests start
// from a constructor that routes a whole successful flow, of which a test replaces single answers.
constexpr const char* kAccountToken = "account-token";
// Neither token text ends with the other, which HasToken needs to tell the two apart.
constexpr const char* kEntryToken = "entry-token";

class EntrySelectScreenTest : public Testing::EntrySelectFixture {
 protected:
  std::optional<std::string> Authorization(const SessionRequest& request) const {
    return request.Http.Header("Authorization");
  }
  // Compares only the end of the header, so a scheme in front does not matter: "Bearer
  // entry-token" matches "entry-token". The size check comes first because the subtraction would
  // wrap around on a header shorter than the token. A request without the header has no token.
  static bool HasToken(const SessionRequest& request, const std::string& token) {
    const std::optional<std::string> value = request.Http.Header("Authorization");
    return value && value->size() >= token.size() &&
           value->compare(value->size() - token.size(), token.size(), token) == 0;
  }
};

// ---- the equipped items' content keys ----------------------------------------------------------

TEST(EntrySelectEquipmentKeysTest, SlotsABDAndCInThatOrderWithoutBlankIds) {
  struct Case {
    const char* name;
    std::optional<std::string> a, b, c, d;
    std::vector<std::string> keys;
  };
  // Each id appears twice in its key, as folder and as name: "sword" in slot A gives
  // "Items/EquipmentA/sword/sword". D comes before C, so plain alphabetical order fails the first
  // case. The second case has an absent, an empty and a whitespace id, and just D's key remains.
  const Case cases[] = {
      {"every slot",
       "sword",
       "mail",
       "ring",
       "cape",
       {"Items/EquipmentA/sword/sword", "Items/EquipmentB/mail/mail", "Items/EquipmentD/cape/cape",
        "Items/EquipmentC/ring/ring"}},
      {"absent, empty and blank ids left out",
       std::nullopt,
       "",
       " \t",
       "cape",
       {"Items/EquipmentD/cape/cape"}},
      {"nothing equipped", std::nullopt, std::nullopt, std::nullopt, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto loadout = std::make_shared<Managers::UnitLoadout>();
    loadout->CategoryAId = c.a;
    loadout->CategoryBId = c.b;
    loadout->CategoryCId = c.c;
    loadout->CategoryDId = c.d;
    EXPECT_EQ(EntrySelectScreen::EquipmentKeys(*loadout), c.keys);
  }
}

// ---- the first load ----------------------------------------------------------------------------

struct LoadCase {
  const char* name;
  std::vector<EntryRecord> entries;
  // Copied to the screen's static flag before the screen opens.
  bool returnRequested;
  bool toCreation;
  std::vector<bool> filled;
  // One name per slot, with an empty string for a slot that is not filled.
  std::vector<std::string> names;
};

class EntrySelectLoadTest : public EntrySelectScreenTest,
                            public testing::WithParamInterface<LoadCase> {};

// The first two cases get the same empty answer and differ only in the return flag, so that flag
// alone decides between creation and the empty list. The last case answers five entries for three
// slots.
const LoadCase kLoadCases[] = {
    {"FirstVisitWithoutEntriesGoesToCreation",
     {},
     false,
     true,
     {false, false, false},
     {"", "", ""}},
    {"SentBackWithoutEntriesShowsTheEmptyList",
     {},
     true,
     false,
     {false, false, false},
     {"", "", ""}},
    {"TwoEntriesFillTwoSlots",
     {Entry(11, "Ann"), Entry(12, "Bo")},
     false,
     false,
     {true, true, false},
     {"Ann", "Bo", ""}},
    {"EntriesBeyondTheSlotsAreNotShown",
     {Entry(1, "a"), Entry(2, "b"), Entry(3, "c"), Entry(4, "d"), Entry(5, "e")},
     false,
     false,
     {true, true, true},
     {"a", "b", "c"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, EntrySelectLoadTest, testing::ValuesIn(kLoadCases),
                         [](const testing::TestParamInfo<LoadCase>& info) {
                           // GoogleTest builds the test's name from this, so case names must be
                           // unique and hold only letters, digits and underscores.
                           return std::string(info.param.name);
                         });

TEST_P(EntrySelectLoadTest, TheFirstLoadFillsTheSlotsOrLeavesForCreation) {
  const LoadCase& c = GetParam();
  ServeEntries(c.entries);
  // The flag is static and would carry over from an earlier test, so it is written in each case,
  // also when false.
  EntrySelectScreen::ReturnRequested = c.returnRequested;
  // The scene entry shows the overlay before the screen's scene opens.
  Core::LoadingOverlay::Instance()->Show();
  Open();
  EXPECT_EQ(Sent("GET", ListPath()), 1u);
  // The load uses the flag up, so a later visit to the screen starts without it.
  EXPECT_FALSE(EntrySelectScreen::ReturnRequested);
  // The count covers all the entries in the answer, not just the shown ones: five entries count as
  // 5 although three slots are filled.
  EXPECT_EQ(screen_->EntryCount(), static_cast<std::int32_t>(c.entries.size()));
  EXPECT_EQ(SceneRequests("AccountCheck"), c.toCreation ? 1u : 0u);
  EXPECT_EQ(SlotsFilled(), c.filled);
  EXPECT_EQ(SlotNames(), c.names);
  // Only the shown list takes the overlay away; the creation scene takes it over.
  if (!c.toCreation) {
    EXPECT_FALSE(OverlayOpen());
  }
  // The actions stay hidden until a slot is selected.
  EXPECT_FALSE(screen_->ActionGroup()->ActiveSelf());
}

TEST_F(EntrySelectScreenTest, SlotsShowNameVariantLabelAndNumberAndNullElementsStayEmpty) {
  // The answer is written by hand because the list needs a null element and a variant text that
  // matches neither known variant.
  session_.Route(
      "GET", ListPath(),
      SessionAnswer::Json(R"([{"id388":7,"variant388":")" + std::string(Keys::VariantB) +
                          R"(","number388":42,"name388":"Kai"},null,)"
                          R"({"id388":8,"variant388":"other","number388":-3,"name388":"Lu"}])"));
  Open();
  // The null keeps its place: the third element lands in the third slot instead of moving up into
  // the second.
  EXPECT_EQ(SlotsFilled(), (std::vector<bool>{true, false, true}));
  const auto& slots = screen_->Slots();
  EXPECT_EQ(slots[0]->VariantText()->GetText(), Keys::VariantLabelB);
  EXPECT_EQ(slots[0]->NumberText()->GetText(), "42");
  EXPECT_EQ(slots[0]->GetId(), 7u);
  EXPECT_TRUE(slots[1]->EmptyState()->ActiveSelf());
  // The unknown variant "other" is shown with A's label.
  EXPECT_EQ(slots[2]->VariantText()->GetText(), Keys::VariantLabelA);
  EXPECT_EQ(slots[2]->NumberText()->GetText(), "-3");
  // The null element counts too, so the answer's three elements give 3.
  EXPECT_EQ(screen_->EntryCount(), 3);
  EXPECT_EQ(Failures(), 0u);
}

TEST_F(EntrySelectScreenTest, TheStatusLabelAndTheTwoStatusObjectsFollowTheAccountStatus) {
  for (const bool statusA : {false, true}) {
    SCOPED_TRACE(statusA);
    // The account is shared by both rounds, so its status is emptied before each of them.
    account_->Status.clear();
    if (statusA) account_->SetStatusA();
    ServeEntries({Entry(1, "a")});
    Open();
    EXPECT_EQ(screen_->StatusLabel()->GetText(), account_->GetStatusLabel());
    // The first object also depends on a build switch; the expectation reads the same switch so
    // that the test holds in either build.
    EXPECT_EQ(screen_->ObjectA()->ActiveSelf(), !statusA && BuildConfig::LinksEnabled());
    EXPECT_EQ(screen_->ObjectB()->ActiveSelf(), !statusA);
    // The old screen goes before the next round opens another root with the same name.
    Engine::Object::DestroyImmediate(root_);
  }
}

// ---- selection and the slot cells --------------------------------------------------------------

TEST_F(EntrySelectScreenTest, ClicksSelectOneFilledSlotAtATimeAndShowTheActions) {
  auto texture = Engine::Texture2D::Create(2, 2);
  auto normal = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 2, 2));
  auto highlight = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 1, 1));
  ServeEntries({Entry(1, "a"), Entry(2, "b")});
  Open();
  // Known sprites are put into the slots through their named fields, so the checks below can
  // compare by reference. The field names here must match the slot's own.
  for (const auto& slot : screen_->Slots()) {
    *slot->FindField<Engine::Ref<Engine::Sprite>>("normalSprite") = normal;
    *slot->FindField<Engine::Ref<Engine::Sprite>>("highlightSprite") = highlight;
  }
  const auto& slots = screen_->Slots();
  const auto scale = [&](int i) { return slots[i]->GetTransform()->LocalScale(); };

  // An empty slot ignores the pointer.
  ASSERT_TRUE(world_.Click(Path("Slots/Slot2")));
  EXPECT_FALSE(screen_->SelectedSlot());
  EXPECT_FALSE(screen_->ActionGroup()->ActiveSelf());
  EXPECT_EQ(scale(2), Engine::Vector3(1, 1, 1));

  // Hover grows a filled slot, the height more than the width.
  ASSERT_TRUE(world_.Hover(Path("Slots/Slot0")));
  EXPECT_EQ(scale(0), Engine::Vector3(1.04f, 1.06f, 1.04f));
  EXPECT_EQ(slots[0]->SlotImage()->Sprite(), Engine::Ref<Engine::Sprite>(highlight));

  ASSERT_TRUE(world_.Click(Path("Slots/Slot0")));
  EXPECT_EQ(screen_->SelectedSlot(), slots[0]);
  EXPECT_TRUE(slots[0]->IsSelected());
  // Selecting replaces the hover scale with an even shrink on all three axes; the two do not
  // multiply.
  EXPECT_EQ(scale(0), Engine::Vector3(0.97f, 0.97f, 0.97f));
  EXPECT_TRUE(screen_->ActionGroup()->ActiveSelf());

  // A selected slot ignores hover and exit.
  ASSERT_TRUE(world_.Hover(Path("Slots/Slot1")));
  EXPECT_EQ(scale(0), Engine::Vector3(0.97f, 0.97f, 0.97f));
  EXPECT_EQ(slots[0]->SlotImage()->Sprite(), Engine::Ref<Engine::Sprite>(highlight));

  // A second selection restores the first slot's sprite and scale.
  ASSERT_TRUE(world_.Click(Path("Slots/Slot1")));
  EXPECT_EQ(screen_->SelectedSlot(), slots[1]);
  EXPECT_FALSE(slots[0]->IsSelected());
  EXPECT_EQ(scale(0), Engine::Vector3(1, 1, 1));
  EXPECT_EQ(slots[0]->SlotImage()->Sprite(), Engine::Ref<Engine::Sprite>(normal));

  // Leaving a hovered, unselected slot takes its feedback back.
  ASSERT_TRUE(world_.Hover(Path("Slots/Slot0")));
  // The button lies outside the slots, so moving there is what raises the exit on the first slot.
  ASSERT_TRUE(world_.Hover(Path("NewEntryButton")));
  EXPECT_EQ(scale(0), Engine::Vector3(1, 1, 1));
  EXPECT_EQ(slots[0]->SlotImage()->Sprite(), Engine::Ref<Engine::Sprite>(normal));
}

TEST_F(EntrySelectScreenTest, NewEntryOpensCreationOrShowsTheLimitNotice) {
  struct Case {
    const char* name;
    bool statusA;
    std::vector<EntryRecord> entries;
    bool toCreation;
  };
  // Only an account with entries and without status A gets the notice. Status A alone, or an empty
  // list alone, is enough to reach creation.
  const Case cases[] = {
      {"status A with entries", true, {Entry(1, "a")}, true},
      {"no entries", false, {}, true},
      {"entries and no status A", false, {Entry(1, "a"), Entry(2, "b")}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    account_->Status.clear();
    if (c.statusA) account_->SetStatusA();
    ServeEntries(c.entries);
    // Without the flag the case with no entries would leave for creation during the load, before
    // the button is pressed.
    EntrySelectScreen::ReturnRequested = true;
    Open();
    // SceneRequests counts over the whole log, so it is emptied here to leave only what the click
    // causes.
    world_.ClearLog();
    ASSERT_TRUE(world_.Click(Path("NewEntryButton")));
    world_.StepFrames(5);
    EXPECT_EQ(SceneRequests("AccountCheck"), c.toCreation ? 1u : 0u);
    Engine::Ref<AnimatedLinkPanel> notice = screen_->ObjectB()->GetComponent<AnimatedLinkPanel>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->ContentObject()->ActiveSelf(), !c.toCreation);
    // The cases share one world. An overlay still open or a second root of the same name would get
    // in the way of the next case's clicks, which find their target by path.
    if (auto overlay = Core::LoadingOverlay::TryGetInstance()) overlay->Hide();
    Engine::Object::DestroyImmediate(root_);
    world_.Step();
  }
}

// ---- delete ------------------------------------------------------------------------------------

TEST_F(EntrySelectScreenTest, DeleteAfterTheConfirmationReloadsWithoutLeavingForCreation) {
  // The answers are given in order: the first load gets the one entry, the reload after the delete
  // gets an empty list.
  session_.Route(
      "GET", ListPath(),
      std::vector<SessionAnswer>{
          SessionAnswer::Json(Engine::ToJson(std::vector<EntryRecord>{Entry(41, "only")})),
          SessionAnswer::Json("[]")});
  session_.Route("DELETE", DeletePath(41), SessionAnswer::Json("true"));
  Open();

  // Without a selection the delete control does nothing.
  screen_->OnDeleteClicked();
  EXPECT_FALSE(screen_->DeleteDialog()->GetGameObject()->ActiveSelf());

  ASSERT_TRUE(world_.Click(Path("Slots/Slot0")));
  ASSERT_TRUE(world_.Click(Path("ActionGroup/DeleteButton")));
  world_.StepFrames(30);  // the dialog's pop-in
  ASSERT_TRUE(screen_->DeleteDialog()->GetGameObject()->ActiveSelf());
  // The button has only opened the dialog; nothing is sent before the confirmation.
  EXPECT_EQ(Sent("DELETE", DeletePath(41)), 0u);
  ASSERT_TRUE(world_.Click(Path("DeleteDialog/Panel/Content/OkButton")));
  Run();

  EXPECT_EQ(Sent("DELETE", DeletePath(41)), 1u);
  EXPECT_EQ(Sent("GET", ListPath()), 2u);
  EXPECT_FALSE(screen_->DeleteDialog()->GetGameObject()->ActiveSelf());
  // The list is now empty and the return flag is not set, the very state in which a first load
  // leaves for creation. A reload must stay on the screen.
  EXPECT_EQ(SceneRequests("AccountCheck"), 0u);
  EXPECT_EQ(SlotsFilled(), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(screen_->SelectedSlot());
  EXPECT_EQ(screen_->EntryCount(), 0);
  // The action group stays shown once a selection was made.
  EXPECT_TRUE(screen_->ActionGroup()->ActiveSelf());
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(Failures(), 0u);
}

TEST_F(EntrySelectScreenTest, AFailedDeleteHidesTheOverlayAndShowsTheNotice) {
  ServeEntries({Entry(41, "only")});
  session_.Route("DELETE", DeletePath(41), SessionAnswer::Error(500, "BOOM", "no"));
  Open();
  ASSERT_TRUE(world_.Click(Path("Slots/Slot0")));
  // Called directly to skip the dialog, which the test above covers.
  screen_->DeleteSelectedAsync();
  Run();
  // Only the first load: a failed delete does not fetch the list again.
  EXPECT_EQ(Sent("GET", ListPath()), 1u);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(NoticeA(), 1);
  // The entry was not deleted, so its slot stays filled.
  EXPECT_TRUE(screen_->Slots()[0]->Filled());
}

// ---- a refused list ----------------------------------------------------------------------------

struct RetryCase {
  const char* name;
  // The token the first list request is sent with.
  std::optional<std::string> session;
  // The account token kept from the sign-in; empty when none was kept.
  std::optional<std::string> kept;
  // Whether a second list request is expected, and with it a screen that stays signed in.
  bool retried;
};

class EntrySelectRetryTest : public EntrySelectScreenTest,
                             public testing::WithParamInterface<RetryCase> {};

// A retry makes sense only with another token: in the second case both are equal, so the same
// request would just be refused again.
const RetryCase kRetryCases[] = {
    {"ADifferentKeptTokenIsTriedOnce", kEntryToken, kAccountToken, true},
    {"AKeptTokenEqualToTheSessionTokenIsNotTried", kAccountToken, kAccountToken, false},
    {"NoKeptTokenSignsOut", kEntryToken, std::nullopt, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, EntrySelectRetryTest, testing::ValuesIn(kRetryCases),
                         [](const testing::TestParamInfo<RetryCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_P(EntrySelectRetryTest, A401OnTheListIsRetriedOnceWithTheKeptAccountToken) {
  const RetryCase& c = GetParam();
  SetTokens(c.session, c.kept);
  // The protected store starts with the session token, so the checks below can tell a replaced
  // value from a removed one.
  Engine::ProtectedPrefs::SetString(TokenKey(), c.session.value_or(""));
  // The backend takes only the account token, and only in the case that expects the retry to
  // work; otherwise every list is refused.
  const bool accepts = c.retried;
  // In the retry case the first request carries the entry token and gets the 401; the second
  // carries the account token and gets the list.
  session_.Route("GET", ListPath(), [accepts](const SessionRequest& request) {
    return accepts && HasToken(request, kAccountToken)
               ? SessionAnswer::Json(Engine::ToJson(std::vector<EntryRecord>{Entry(5, "e")}))
               : SessionAnswer::Error(401, "UNAUTHORIZED", "no");
  });
  Open();
  Run();  // also the sign-out's delayed navigation

  const std::size_t lists = Sent("GET", ListPath());
  if (c.retried) {
    // An assertion rather than an expectation, since the next line indexes the second request.
    ASSERT_EQ(lists, 2u);
    EXPECT_TRUE(HasToken(session_.Requests("GET", ListPath())[1], kAccountToken));
    EXPECT_EQ(Config::SessionTokens::Token(), kAccountToken);
    // The token that worked takes the place of the refused one in the protected store as well as
    // in memory.
    EXPECT_EQ(Engine::ProtectedPrefs::GetString(TokenKey()), kAccountToken);
    EXPECT_EQ(Config::SessionTokens::SignInToken(), kAccountToken);
    EXPECT_EQ(SlotsFilled(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(SceneRequests("Startup"), 0u);
    EXPECT_FALSE(OverlayOpen());
  } else {
    EXPECT_EQ(lists, 1u);
    // The failure handler's 401: the kept token forgotten and the session signed out.
    EXPECT_FALSE(Config::SessionTokens::SignInToken());
    EXPECT_FALSE(Engine::ProtectedPrefs::HasKey(TokenKey()));
    EXPECT_EQ(SceneRequests("Startup"), 1u);
    EXPECT_EQ(SlotsFilled(), (std::vector<bool>{false, false, false}));
  }
  // Neither outcome shows the notice: the retry recovers silently and the sign-out changes the
  // scene instead.
  EXPECT_EQ(NoticeA(), 0);
}

TEST_F(EntrySelectScreenTest, OtherListFailuresShowTheNoticeAndKeepTheSession) {
  // The two tokens differ, so a retry with the kept one would be possible. The checks below show
  // that a 500 does not lead to it.
  SetTokens(std::string(kEntryToken), std::string(kAccountToken));
  Engine::ProtectedPrefs::SetString(TokenKey(), kEntryToken);
  session_.Route("GET", ListPath(), SessionAnswer::Error(500, "BOOM", "no"));
  Core::LoadingOverlay::Instance()->Show();
  Open();
  Run();
  // Only a lower bound, so the test does not fix how often a server error is tried.
  EXPECT_GE(Sent("GET", ListPath()), 1u);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(NoticeA(), 1);
  EXPECT_EQ(Config::SessionTokens::SignInToken(), kAccountToken);
  // Still the entry token, so the failure neither swapped nor removed the stored one.
  EXPECT_EQ(Engine::ProtectedPrefs::GetString(TokenKey()), kEntryToken);
  EXPECT_EQ(SceneRequests("Startup"), 0u);
}

// ---- sign-out ----------------------------------------------------------------------------------

TEST_F(EntrySelectScreenTest, SignOutRunsOnceAndForgetsTheTokens) {
  SetTokens(std::string(kEntryToken), std::string(kAccountToken));
  Engine::ProtectedPrefs::SetString(TokenKey(), kEntryToken);
  // Saved first, so that the key is really in the stored data. Otherwise the check after Reload
  // would pass even if the sign-out had never written its removal.
  Engine::ProtectedPrefs::Save();
  account_->LoginName = "demo";
  account_->SetBalance(30);
  ServeEntries({Entry(1, "a")});
  Open();

  ASSERT_TRUE(world_.Click(Path("SignOutButton")));
  EXPECT_TRUE(screen_->SigningOut());
  // The sign-in scene opens 0.4 s of game time after the sign-out, not before.
  world_.StepFrames(20);
  EXPECT_EQ(SceneRequests("Startup"), 0u);
  // The frame counts bracket the delay: 20 frames must stay under 0.4 s and 30 must reach it,
  // which holds for frames between about 0.0134 s and 0.02 s. At 60 frames a second they are 0.33
  // s and 0.5 s.
  world_.StepFrames(10);
  EXPECT_EQ(SceneRequests("Startup"), 1u);
  EXPECT_FALSE(Engine::ProtectedPrefs::HasKey(TokenKey()));
  EXPECT_FALSE(Config::SessionTokens::SignInToken());
  EXPECT_EQ(account_->Balance, 0);
  EXPECT_TRUE(account_->LoginName.empty());
  EXPECT_TRUE(OverlayOpenAtLastSceneRequest());
  // The stored store agrees after a restart.
  Engine::ProtectedPrefs::Reload();
  EXPECT_FALSE(Engine::ProtectedPrefs::HasKey(TokenKey()));

  // The screen is still there because the scene request failed, so a second sign-out can be tried.
  // It must not ask for the scene again.
  screen_->OnSignOutClicked();
  world_.StepFrames(30);
  EXPECT_EQ(SceneRequests("Startup"), 1u);
}

// ---- the enter flow ----------------------------------------------------------------------------

class EntrySelectEnterTest : public EntrySelectScreenTest {
 protected:
  // Routes an answer for each request of a successful enter flow: the list, the sign-in, the state
  // and the two bootstrap lists. The session begins on the account token, and the sign-in answers
  // with the entry token, so later requests show which of the two they use.
  EntrySelectEnterTest() {
    SetTokens(std::string(kAccountToken), std::string(kAccountToken));
    ServeEntries({Entry(77, "Hero"), Entry(78, "Other")});
    Dto::AccountRecord387 signIn;
    signIn.Token = kEntryToken;
    session_.Route("POST", std::string(Paths::kAccountSignIn),
                   SessionAnswer::Json(Engine::ToJson(signIn)));
    ServeState(TestSupport::StateAnswer::Minimal());
    Dto::StateBootstrapRecord1146 entry;
    entry.key = "k1";
    entry.first = "one";
    entry.second = "two";
    session_.Route(
        "GET", std::string(Paths::kStateBootstrapB1146),
        SessionAnswer::Json(Engine::ToJson(std::vector<Dto::StateBootstrapRecord1146>{entry})));
    Dto::StateBootstrapRecord984 current;
    current.key = "c1";
    current.value = "v";
    // Only two of the slots are filled, so the test can see where each lands and that the others
    // stay empty.
    current.slots = std::make_shared<Dto::StateBootstrapSlots984>();
    current.slots->weapon = "axe";
    current.slots->relic = "ring";
    session_.Route(
        "GET", std::string(Paths::kStateBootstrap984),
        SessionAnswer::Json(Engine::ToJson(std::vector<Dto::StateBootstrapRecord984>{current})));
  }
  // Called again by a test, it replaces the state the constructor routed, as long as that happens
  // before the enter button is pressed.
  void ServeState(const Dto::StateRecord& state) {
    session_.Route("GET", std::string(Paths::kAccountState),
                   SessionAnswer::Json(Engine::ToJson(state)));
  }
  // Opens the screen, picks the first entry and presses the enter button, as a player would.
  void PickAndEnter() {
    // A failed assertion in here ends only this helper, not the test that called it.
    Open();
    ASSERT_TRUE(world_.Click(Path("Slots/Slot0")));
    ASSERT_TRUE(world_.Click(Path("ActionGroup/EnterButton")));
    Run();
    // A few frames after the network is quiet, for work that is still due once the last answer is
    // in.
    world_.StepFrames(5);
  }
};

TEST_F(EntrySelectEnterTest, SignsInWithTheEntryLoadsTheStateAndBothListsThenOpensTheHub) {
  PickAndEnter();
  const std::vector<std::string> paths = RequestPaths();
  // An assertion, because the lines below index all five requests.
  ASSERT_EQ(paths.size(), 5u);
  EXPECT_EQ(paths[0], "GET " + ListPath());
  EXPECT_EQ(paths[1], "POST " + std::string(Paths::kAccountSignIn));
  EXPECT_EQ(paths[2], "GET " + std::string(Paths::kAccountState));
  // The two bootstrap lists go out together, in either order.
  EXPECT_EQ((std::vector<std::string>{std::min(paths[3], paths[4]), std::max(paths[3], paths[4])}),
            (std::vector<std::string>{"GET " + std::string(Paths::kStateBootstrapB1146),
                                      "GET " + std::string(Paths::kStateBootstrap984)}));
  const std::vector<SessionRequest> journal = session_.Journal();
  // The sign-in's body names the picked entry by its id, 77 from the first slot.
  EXPECT_NE(journal[1].Json.find("77"), std::string::npos);
  // Index 2 is the first request after the sign-in; from there on each one must carry the new
  // token.
  for (std::size_t i = 2; i < journal.size(); ++i) EXPECT_TRUE(HasToken(journal[i], kEntryToken));

  EXPECT_EQ(SceneRequests("Home"), 1u);
  EXPECT_EQ(SceneRequests("StatePanel"), 0u);
  EXPECT_TRUE(OverlayOpenAtLastSceneRequest());
  // The entry token is the session's and is kept only in the protected store; the account
  // token stays kept.
  EXPECT_EQ(Config::SessionTokens::Token(), kEntryToken);
  EXPECT_EQ(Config::SessionTokens::SignInToken(), kAccountToken);
  EXPECT_EQ(Engine::ProtectedPrefs::GetString(TokenKey()), kEntryToken);
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(TokenKey()));

  ASSERT_EQ(Game::SessionCatalog::EntriesB().size(), 1u);
  EXPECT_EQ(Game::SessionCatalog::EntriesB()[0].Key, "k1");
  EXPECT_EQ(Game::SessionCatalog::EntriesB()[0].ValueB, "two");
  ASSERT_EQ(Game::SessionCatalog::EntriesC().size(), 1u);
  EXPECT_EQ(Game::SessionCatalog::EntriesC()[0].ValueA, "v");
  ASSERT_TRUE(Game::SessionCatalog::EntriesC()[0].SlotRecord);
  // The weapon goes to the first of the five places and the relic to the last; the three between
  // them have no value.
  EXPECT_EQ(Game::SessionCatalog::EntriesC()[0].SlotRecord->Slots,
            (std::array<std::optional<std::string>, 5>{"axe", std::nullopt, std::nullopt,
                                                       std::nullopt, "ring"}));
  // The loaded state has reached the shared state manager, not just the screen.
  EXPECT_TRUE(Managers::PlayerStateManager::Instance()->Profile);
  EXPECT_EQ(NoticeA(), 0);
}

TEST_F(EntrySelectEnterTest, AStateThatAsksForAResetOpensTheGuidedBattleInstead) {
  Dto::StateRecord state = TestSupport::StateAnswer::Minimal();
  // This one flag separates the answer from the minimal state that leads to the hub.
  state.flags->flag = true;
  ServeState(state);
  PickAndEnter();
  EXPECT_EQ(Managers::ScreenStateStore::SectionText, ScreenShortcuts::kResetContextKey);
  EXPECT_EQ(Managers::ScreenStateStore::SectionNumber, 1);
  // The target is a content scene, so the request shows in the navigator's own log line and
  // SceneRequests would not find it.
  EXPECT_TRUE(ContentSceneRequested("ReloadTarget"));
  EXPECT_EQ(SceneRequests("Home"), 0u);
}

struct EnterFailure {
  const char* name;
  const char* method;
  std::string_view path;
  int status;  // 0: the answer below
  // Null in the rows with a status, so it may be read only when the status is 0.
  const char* json;
  // True expects the sign-in scene and no notice, false the notice and no scene.
  bool signsOut;
};

// A 401 signs out at whichever step it comes. A server error, or an answer lacking a needed part,
// shows the notice and keeps the player on the screen.
const EnterFailure kEnterFailures[] = {
    {"SignInRefused", "POST", Paths::kAccountSignIn, 401, nullptr, true},
    {"SignInServerError", "POST", Paths::kAccountSignIn, 500, nullptr, false},
    {"SignInAnswerWithoutAToken", "POST", Paths::kAccountSignIn, 0, R"({"token387":null})", false},
    {"StateRefused", "GET", Paths::kAccountState, 401, nullptr, true},
    {"StateMissingItsParts", "GET", Paths::kAccountState, 0, "{}", false},
    // Once the state arrived a failure is the error handler's; a plain 401 there is the token
    // refused for good (an expired session is renewed before it reaches the screen), so the
    // handler ends the sign-in rather than telling the player the server is unreachable.
    {"BootstrapListRefused", "GET", Paths::kStateBootstrap984, 401, nullptr, true},
    {"BootstrapListServerError", "GET", Paths::kStateBootstrapB1146, 500, nullptr, false},
};

// Inherits the routes of the successful flow, so each case has to break just one of them.
class EntrySelectEnterFailureTest : public EntrySelectEnterTest,
                                    public testing::WithParamInterface<EnterFailure> {};

INSTANTIATE_TEST_SUITE_P(Cases, EntrySelectEnterFailureTest, testing::ValuesIn(kEnterFailures),
                         [](const testing::TestParamInfo<EnterFailure>& info) {
                           return std::string(info.param.name);
                         });

TEST_P(EntrySelectEnterFailureTest, AFailureStopsTheFlowOnThisScreen) {
  const EnterFailure& c = GetParam();
  // Only this route changes; the steps before it still succeed, so the flow gets as far as the
  // failing one. The status is tested first, which keeps a null text from reaching Json.
  session_.Route(
      c.method, std::string(c.path),
      c.status != 0 ? SessionAnswer::Error(c.status, "FAILED", "no") : SessionAnswer::Json(c.json));
  PickAndEnter();
  // A second run gives the sign-out's delayed scene request time to come through.
  Run();
  EXPECT_EQ(SceneRequests("Home"), 0u);
  EXPECT_EQ(SceneRequests("Startup"), c.signsOut ? 1u : 0u);
  EXPECT_EQ(NoticeA(), c.signsOut ? 0 : 1);
  if (!c.signsOut) {
    EXPECT_FALSE(OverlayOpen());
    // The account token is still kept, so the player can try again without signing in anew.
    EXPECT_EQ(Config::SessionTokens::SignInToken(), kAccountToken);
  } else {
    EXPECT_FALSE(Config::SessionTokens::SignInToken());
  }
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "entry-"));
}

TEST_F(EntrySelectEnterTest, AScreenDestroyedBeforeTheListsArriveStopsSilently) {
  // Holds back one bootstrap answer until the test sets the value, which puts the screen's end
  // between the request and its answer.
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  // Set by the route's handler while the test steps frames, hence atomic. The handler holds its
  // own share, so the flag lives as long as the handler does.
  auto asked = std::make_shared<std::atomic<bool>>(false);
  Dto::StateBootstrapRecord984 current;
  current.key = "late";
  const std::string answer = Engine::ToJson(std::vector<Dto::StateBootstrapRecord984>{current});
  session_.Route("GET", std::string(Paths::kStateBootstrap984),
                 [released, asked, answer](const SessionRequest&) {
                   asked->store(true);
                   // The time limit keeps a handler from waiting forever when the value is never
                   // set.
                   released.wait_for(std::chrono::seconds(10));
                   return SessionAnswer::Json(answer);
                 });
  Open();
  ASSERT_TRUE(world_.Click(Path("Slots/Slot0")));
  ASSERT_TRUE(world_.Click(Path("ActionGroup/EnterButton")));
  // Frames without settling the network: the list's answer is held until the screen went.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!asked->load() && std::chrono::steady_clock::now() < deadline) world_.Step();
  // The request must be under way before the screen is destroyed; otherwise the test would not
  // reach the late answer at all.
  ASSERT_TRUE(asked->load());
  Engine::Object::Destroy(root_);
  // The step lets the destruction take effect before the answer is released.
  world_.Step();
  release.set_value();
  Run();
  world_.StepFrames(5);
  EXPECT_EQ(Sent("GET", std::string(Paths::kStateBootstrap984)), 1u);
  EXPECT_EQ(SceneRequests("Home"), 0u);
  // The list with the key "late" did arrive, but with the screen gone nothing may put it into the
  // catalogue.
  EXPECT_TRUE(Game::SessionCatalog::EntriesC().empty());
  EXPECT_EQ(Failures(), 0u);
  EXPECT_EQ(NoticeA(), 0);
}

}  // namespace
}  // namespace Tarv::UI
