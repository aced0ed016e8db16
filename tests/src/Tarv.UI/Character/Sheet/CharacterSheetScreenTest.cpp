// The character sheet against the demo account over loopback: the budget and the derived
// stats of the loaded attributes, which stats a row change redraws, fills and raises with and
// without status A, the reset's three ways, and the close: nothing sent without a change, one
// PATCH (E, B, C, D, A) that the next state read returns, a failed save that keeps the sheet
// and sends again, and a sheet whose load failed that closes without sending.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Dto/Endpoints/AccountRequest394.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.UI/Kit/Popups/ActionPopupEntries.h"
#include "Tarv.UI/Character/Sheet/SheetNoticePopups.h"
#include "Tarv.UI/Character/Sheet/CharacterSheetScreen.h"
#include "Tarv.UI/Kit/Popups/DataScreenPopupEntries.h"
#include "Tarv.UI/Character/Sheet/SheetTexts.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "engine/records/Record.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"
#include "tests/support/demo/DemoAccount.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::UI::DataScreens {
namespace {

namespace Paths = Http::EndpointPaths;
using Attributes = std::array<std::int32_t, 5>;  // slots 1..5 (rows A..E)

// Signs in to a demo backend, writes level, attributes and status straight into the client's
// player state, and then works the sheet's rows as a player would. Enter must run first, then
// SetPlayer, then OpenSheet, because the sheet takes its values from that state when it loads. Row
// changes reach the state's attributes at once, while the backend hears of them only when the
// sheet closes. Held() therefore shows the edits, and the PATCH count shows the saves.
class CharacterSheetScreenTest : public Testing::SessionScreenFixture {
 protected:
  // The handler captures this, so it has to leave the bus before the fixture's members are
  // destroyed.
  ~CharacterSheetScreenTest() override { Core::TypeEventBus::Unsubscribe(saved_); }

  // The demo backend is set on the session before the session starts. A test that wants other
  // backend behaviour passes its settings here, since they are fixed when the account is built.
  void Enter(TestSupport::DemoAccountSettings settings = {}) {
    demo_.emplace(session_, settings);
    Http::ApiClient::SetAuthToken("");
    StartSession();
    AddDataScreenPopupEntries(*registry_);
    AddActionPopupEntries(*registry_);
    // Sign-in is sent under the account's token; the token in its answer then replaces that one
    // for the requests that follow.
    Http::ApiClient::SetAuthToken(demo_->AccountToken());
    auto signIn = Await(Http::AccountApi::PostSignIn(TestSupport::DemoTexts::kEntries[0].id));
    ASSERT_TRUE(signIn && signIn->Token);
    Http::ApiClient::SetAuthToken(*signIn->Token);
    state_->SetLoadout(std::make_shared<Managers::UnitLoadout>());
    Core::TypeEventBus::Subscribe(saved_);
    sheet_ = registry_->GetByName<CharacterSheetScreen>(PopupNames::kCharacterSheetScreen);
    ASSERT_TRUE(sheet_);
    world_.ClearLog();
  }
  // Steps the world for up to twenty seconds until the task completes, then moves the result out.
  // It uses EXPECT because gtest's ASSERT macros work only in functions that return void.
  template <class T>
  T Await(Engine::Task<T> task) {
    EXPECT_TRUE(world_.RunUntilRealTime([&] { return task.IsCompleted(); }, 20));
    return std::move(task).Result();
  }
  // Changes only the client's state and sends nothing. WalletE is the level the sheet shows and
  // takes its budget from, and the values are given in row order A to E.
  void SetPlayer(std::int64_t level, Attributes values, bool statusA) {
    state_->Profile->WalletE = level;
    state_->Attributes = std::make_shared<Managers::AttributeRecord>(
        Managers::AttributeRecord{values[0], values[1], values[2], values[3], values[4]});
    account_->Status = statusA ? std::string(Config::ProtocolTexts::kAccountStatusA) : "standard";
  }
  void OpenSheet() {
    sheet_->Open();
    Settle();
    ASSERT_TRUE(sheet_->IsLoaded());
  }
  // Reads the record the state points to now, since SetPlayer replaces the whole object.
  Attributes Held() const {
    const Managers::AttributeRecord& a = *state_->Attributes;
    return {a.Attribute0, a.Attribute1, a.Attribute2, a.Attribute3, a.Attribute4};
  }
  std::string Stat(int number) const { return sheet_->View()->StatText(number)->GetText(); }
  std::string Points() const { return sheet_->View()->PointsText()->GetText(); }
  bool SheetOpen() const { return sheet_->GetGameObject()->ActiveSelf(); }
  std::size_t Patches() const { return Sent("PATCH", Paths::kAccount394); }
  Engine::Ref<MessageDialog> Dialog() {
    return registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  }
  bool DialogOpen() {
    Engine::Ref<MessageDialog> dialog = Dialog();
    return dialog && dialog->GetGameObject()->ActiveSelf();
  }
  // True only if both parts are active, so a row counts as offering a raise when neither is
  // hidden.
  bool RowPartsShown(int row) const {
    return sheet_->Row(row).PartA()->ActiveSelf() && sheet_->Row(row).PartC()->ActiveSelf();
  }

  // Optional because it can be built only once Enter knows the settings.
  std::optional<TestSupport::DemoAccount> demo_;
  Engine::Ref<CharacterSheetScreen> sheet_;
  int savedEvents_ = 0;
  Core::TypeEventBus::Handler<AttributesSaved> saved_{[this](const AttributesSaved&) { ++savedEvents_; }};
};

TEST_F(CharacterSheetScreenTest, TheLoadedSheetShowsTheBudgetAndTheDerivedStats) {
  Enter();
  EXPECT_EQ(sheet_->Budget(), 10);  // before any load
  for (bool statusA : {false, true}) {
    SCOPED_TRACE(statusA);
    SetPlayer(12, {3, 0, 2, 4, 1}, statusA);
    // Overrides the 12 given above, so the level equals the sum of the attributes: 3 + 0 + 2 + 4 +
    // 1 = 10, which leaves no point free.
    state_->Profile->WalletE = 10;
    OpenSheet();
    EXPECT_EQ(sheet_->Budget(), 10);
    // Stat 1 is row A plus the level plus 10, here 3 + 10 + 10.
    EXPECT_EQ(Stat(1), "23");
    // Stats 2 and 5 show one number as both current and maximum. Only that part is searched for,
    // so other text around it does not matter.
    EXPECT_NE(Stat(2).find("580 / 580"), std::string::npos);
    EXPECT_NE(Stat(5).find("490 / 490"), std::string::npos);
    EXPECT_EQ(Stat(3), "5.8%");
    EXPECT_EQ(Stat(4), "6.2%");
    EXPECT_EQ(Stat(6), "1.6%");
    EXPECT_EQ(sheet_->View()->LevelText()->GetText(), "10");
    EXPECT_EQ(sheet_->View()->FlagOn()->ActiveSelf(), statusA);
    // All ten points are spent: no row offers a raise; lowering one offers them again.
    EXPECT_NE(Points().find('0'), std::string::npos);
    for (int row = 0; row < 5; ++row) EXPECT_FALSE(RowPartsShown(row)) << row;
    // Lowers row D from 4 to 3. The freed point belongs to the shared budget, so every row may
    // take it, not just D.
    sheet_->Row(3).Decrease();
    EXPECT_EQ(Held(), (Attributes{3, 0, 2, 3, 1}));
    EXPECT_NE(Points().find('1'), std::string::npos);
    for (int row = 0; row < 5; ++row) EXPECT_TRUE(RowPartsShown(row)) << row;
    EXPECT_FALSE(OverlayOpen());
    // Puts the loaded value back, so this close finds no change and the PATCH count at the end
    // stays at zero.
    sheet_->Row(3).SetValue(4);
    sheet_->Close();
    Settle();
    EXPECT_FALSE(SheetOpen());
  }
  // More loaded than the level allows: a negative remainder and no raise offered.
  SetPlayer(3, {3, 0, 2, 4, 1}, false);
  OpenSheet();
  // Level 3 minus the ten points spent gives -7; the remainder is not cut off at zero.
  EXPECT_NE(Points().find("-7"), std::string::npos);
  EXPECT_FALSE(RowPartsShown(0));
  EXPECT_EQ(Patches(), 0u);
}

TEST_F(CharacterSheetScreenTest, EachRowRedrawsOnlyTheStatsThatDependOnIt) {
  Enter();
  // Level 40 leaves 40 - 10 = 30 points, so each one-point raise below fits the budget.
  SetPlayer(40, {3, 0, 2, 4, 1}, true);
  OpenSheet();
  // A 1 means exactly one redraw and a 0 none. Row A feeds stats 1 and 4 and row D stats 2 and 6,
  // while row B feeds none of the six.
  const struct {
    int row;
    std::array<int, 6> redrawn;  // stats 1..6
  } cases[] = {{0, {1, 0, 0, 1, 0, 0}},
               {1, {0, 0, 0, 0, 0, 0}},
               {2, {0, 0, 1, 0, 0, 0}},
               {3, {0, 1, 0, 0, 0, 1}},
               {4, {0, 0, 0, 0, 1, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    std::array<int, 6> before{};
    // Draw counts keep growing, and opening the sheet has already added to them, so each row is
    // measured as a difference.
    for (int s = 1; s <= 6; ++s) before[static_cast<std::size_t>(s - 1)] = sheet_->DrawCount(s);
    sheet_->Row(c.row).SetValue(sheet_->Row(c.row).Value() + 1);
    for (int s = 1; s <= 6; ++s) {
      EXPECT_EQ(sheet_->DrawCount(s) - before[static_cast<std::size_t>(s - 1)],
                c.redrawn[static_cast<std::size_t>(s - 1)])
          << "stat " << s;
    }
  }
  // Each row was raised by one in turn and the changes add up, so every value is one above the
  // start.
  EXPECT_EQ(Held(), (Attributes{4, 1, 3, 5, 2}));
  EXPECT_EQ(Stat(1), "54");  // 4 + 40 + 10
}

TEST_F(CharacterSheetScreenTest, RaisesApplyAtOnceUnderStatusAAndAfterConfirmationOtherwise) {
  Enter();
  // Row A at 3 with 4 points left: a fill asks for 7.
  SetPlayer(10, {3, 0, 0, 0, 3}, true);
  OpenSheet();
  sheet_->Row(0).Fill();
  EXPECT_EQ(sheet_->Row(0).Value(), 7);
  EXPECT_EQ(Held()[0], 7);
  EXPECT_FALSE(DialogOpen());
  sheet_->Row(0).Fill();  // nothing left
  EXPECT_EQ(sheet_->Row(0).Value(), 7);
  sheet_->Close();
  Settle();

  // The fill above left row A at 7; a new record brings it back to 3 for the pass without status
  // A.
  SetPlayer(10, {3, 0, 0, 0, 3}, false);
  OpenSheet();
  sheet_->Row(0).Fill();
  EXPECT_TRUE(DialogOpen());
  // Closing the dialog discards the pending fill, so row A stays at 3 and its four points are
  // still there for the next raises.
  Dialog()->Close();  // dropped
  EXPECT_EQ(sheet_->Row(0).Value(), 3);
  sheet_->Row(1).Increase();
  ASSERT_TRUE(DialogOpen());
  Dialog()->Confirm();
  EXPECT_EQ(sheet_->Row(1).Value(), 1);
  EXPECT_EQ(Held(), (Attributes{3, 1, 0, 0, 3}));
  // A later dialog does not apply the earlier change again.
  sheet_->Row(2).Increase();
  Dialog()->Confirm();
  EXPECT_EQ(Held(), (Attributes{3, 1, 1, 0, 3}));
}

TEST_F(CharacterSheetScreenTest, ResetClearsUnderStatusAElseOffersOrSaysNothingIsAllocated) {
  Enter();
  // Here after is what the state holds right after the click. With points allocated and no status
  // A it equals the start, because the click only opens the paid offer.
  const struct {
    const char* name;
    Attributes values;
    bool statusA;
    Attributes after;
    bool offer;
    bool alert;
  } cases[] = {
      {"status A", {3, 0, 2, 4, 1}, true, {0, 0, 0, 0, 0}, false, false},
      {"allocated", {3, 0, 2, 4, 1}, false, {3, 0, 2, 4, 1}, true, false},
      {"nothing allocated", {0, 0, 0, 0, 0}, false, {0, 0, 0, 0, 0}, false, true},
  };
  Engine::Ref<PaidResetPopup> offer = registry_->GetByName<PaidResetPopup>(PopupNames::kPaidResetPopup);
  ASSERT_TRUE(offer);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Takes down what the previous pass left open, so that the offer and alert checks see only
    // this click.
    offer->Close();
    CloseAlert();
    SetPlayer(10, c.values, c.statusA);
    OpenSheet();
    sheet_->OnResetClicked();
    EXPECT_EQ(Held(), c.after);
    EXPECT_EQ(offer->GetGameObject()->ActiveSelf(), c.offer);
    EXPECT_EQ(AlertMessage(), c.alert ? SheetTexts::kNothingToResetMessage : std::string_view());
    if (c.statusA) {
      // With row A at 0, stat 1 is 0 + 10 + 10 = 20, so the stats were redrawn and not just the
      // stored values cleared.
      EXPECT_EQ(Stat(1), "20");  // drawn for zero attributes
      EXPECT_EQ(Stat(6), "0.0%");
    }
  }
  EXPECT_EQ(Patches(), 0u);  // the reset itself sends nothing
}

TEST_F(CharacterSheetScreenTest, ClosingSendsOnePatchOnlyForAChange) {
  Enter();
  SetPlayer(10, {3, 0, 2, 4, 1}, true);
  OpenSheet();
  sheet_->Close();
  Settle();
  EXPECT_FALSE(SheetOpen());
  OpenSheet();
  sheet_->Row(1).Increase();
  sheet_->Row(1).Decrease();
  sheet_->Close();
  Settle();
  EXPECT_FALSE(SheetOpen());
  EXPECT_EQ(Patches(), 0u);
  // The event follows a save, not a close: two closes with unchanged values leave the counter at
  // zero.
  EXPECT_EQ(savedEvents_, 0);

  OpenSheet();
  // Order matters. All ten points are spent, so lowering row D has to free one before row B can be
  // raised.
  sheet_->Row(3).Decrease();
  sheet_->Row(1).Increase();
  sheet_->Close();
  Settle();
  EXPECT_FALSE(SheetOpen());
  ASSERT_EQ(Patches(), 1u);
  EXPECT_EQ(savedEvents_, 1);
  const auto body = Engine::FromJson<Dto::AccountRequest394>(
      session_.Requests("PATCH", Paths::kAccount394)[0].Json);
  // The body carries the rows as E, B, C, D, A. The sheet holds 3, 1, 2, 3, 1 for rows A to E, so
  // a is 1 from row E and e is 3 from row A.
  EXPECT_EQ((Attributes{body.a, body.b, body.c, body.d, body.e}), (Attributes{1, 1, 2, 3, 3}));
  // Asks the backend instead of the client's state, which proves the save arrived and that the
  // swapped first and last fields end up in the right attributes again.
  auto stored = Await(Http::AccountApi::GetState());
  ASSERT_TRUE(stored && stored->attributes);
  EXPECT_EQ((Attributes{stored->attributes->attribute0, stored->attributes->attribute1,
                        stored->attributes->attribute2, stored->attributes->attribute3,
                        stored->attributes->attribute4}),
            (Attributes{3, 1, 2, 3, 1}));
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(CharacterSheetScreenTest, AFailedSaveKeepsTheSheetAndClosingAgainSendsAgain) {
  TestSupport::DemoAccountSettings settings;
  settings.SheetSaveFails = true;
  Enter(settings);
  SetPlayer(10, {3, 0, 2, 4, 1}, true);
  OpenSheet();
  // Without a change the close would send nothing and the failing save would never be reached.
  sheet_->Row(0).Decrease();
  // The client retries a server failure: each close sends the same number of requests.
  std::size_t perClose = 0;
  for (std::size_t attempt = 1; attempt <= 2; ++attempt) {
    SCOPED_TRACE(attempt);
    sheet_->Close();
    Settle();
    // The first close sets the measure. If it took three requests, the total after the second must
    // be six.
    if (attempt == 1) perClose = Patches();
    // Guards the next check, which would also hold for zero requests.
    EXPECT_GE(perClose, 1u);
    EXPECT_EQ(Patches(), attempt * perClose);
    EXPECT_TRUE(SheetOpen());
    EXPECT_FALSE(OverlayOpen());
    HideNotices();
  }
  EXPECT_EQ(savedEvents_, 0);
  // The failed save does not roll the edit back: row A keeps the lowered 2.
  EXPECT_EQ(Held(), (Attributes{2, 0, 2, 4, 1}));
}

TEST_F(CharacterSheetScreenTest, ASheetWhoseLoadFailedTakesTheOverlayDownAndClosesWithoutSending) {
  Enter();
  SetPlayer(10, {3, 0, 2, 4, 1}, true);
  state_->Attributes = nullptr;  // the load stops before the rows are filled
  // Opened directly, because OpenSheet asserts a loaded sheet and this one must not become loaded.
  sheet_->Open();
  Settle();
  EXPECT_FALSE(sheet_->IsLoaded());
  EXPECT_FALSE(OverlayOpen());
  EXPECT_TRUE(SheetOpen());
  sheet_->Close();
  Settle();
  EXPECT_FALSE(SheetOpen());
  EXPECT_EQ(Patches(), 0u);
}

}  // namespace
}  // namespace Tarv::UI::DataScreens
