// The entry removal popup over the loopback backend: the picked ids (previewed up to three),
// the fee check before the typed confirmation, the one removal call with the picked ids, and
// the local removal, fee, callback and delayed close after it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Http/Endpoints/WidgetEndpoints.h"
#include "Tarv.UI/Character/Roster/EntryRemovalPopup.h"
#include "Tarv.UI/Character/Roster/RosterTexts.h"
#include "Tarv.UI/Kit/Controls/EntryPreviewSource.h"
#include "Tarv.UI/Kit/Popups/ChoicePopups.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/UiKitTexts.h"
#include "engine/render/Texture2D.h"
#include "tests/src/Tarv.UI/Character/Profile/ActionPopupFixture.h"

namespace Tarv::UI {
namespace {

namespace Texts = RosterTexts;
namespace Paths = Http::WidgetPaths;
using TestSupport::SessionAnswer;

// Every test starts from the popup out of the registry, five entries e1 to e5 and a removal route
// that answers with an empty success; a test that needs something else sets it again before
// showing the popup.
class EntryRemovalPopupTest : public Testing::ActionPopupFixture {
 protected:
  // The base fixture is built first, so its registry, session and state can already be used here.
  EntryRemovalPopupTest() {
    popup_ = registry_->GetByName<EntryRemovalPopup>(PopupNames::kEntryRemovalPopup);
    session_.Route("POST", std::string(Paths::kRemoveEntries), SessionAnswer::Empty());
    SetRoster({"e1", "e2", "e3", "e4", "e5"});
  }

  // Replaces the whole roster instead of adding to it, so a table row can restore entries that the
  // row before it removed. Only the id is filled in.
  void SetRoster(const std::vector<std::string>& ids) {
    Managers::PlayerStateManager::RosterList roster;
    for (const std::string& id : ids) {
      auto entry = std::make_shared<Managers::RosterEntry>();
      entry->Id = id;
      roster.push_back(entry);
    }
    state_->Roster = roster;
  }
  // Keeps the roster's order, so a comparison also catches entries that were moved. The roster is
  // dereferenced unchecked, which relies on the constructor having set one.
  std::vector<std::string> RosterIds() const {
    std::vector<std::string> ids;
    for (const auto& entry : *state_->Roster) ids.push_back(entry->Id);
    return ids;
  }
  // Toggles the card, so a second call with the same index takes the pick back. Indexes count from
  // zero: Pick(1) is e2.
  void Pick(std::size_t card) { popup_->Cells()[card]->Toggle(); }
  std::vector<bool> PreviewsShown() const {
    std::vector<bool> shown;
    for (const auto& image : popup_->PreviewImages())
      shown.push_back(image->GetGameObject()->ActiveSelf());
    return shown;
  }
  Engine::Ref<TypedConfirmPopup> Confirm() {
    return registry_->GetByName<TypedConfirmPopup>(PopupNames::kTypedConfirmPopup);
  }
  // A link popup the registry does not return counts as not shown.
  bool FeeLinkShown() {
    auto link = registry_->GetByName<ContentLinkPopupC>(PopupNames::kContentLinkPopupC);
    return link && link->GetGameObject()->ActiveSelf();
  }

  Engine::Ref<EntryRemovalPopup> popup_;
};

TEST_F(EntryRemovalPopupTest, CardsShowTheRosterAndCollectThePickedIdsOnce) {
  SetRoster({"e1", "e2", "e3"});
  popup_->Show();
  const auto& cells = popup_->Cells();
  // The cards are a fixed set of six; with three entries, cards 0 to 2 are active and 3 to 5 stay
  // hidden.
  ASSERT_EQ(cells.size(), 6u);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cells[i]->GetGameObject()->ActiveSelf(), i < 3);
  }
  EXPECT_EQ(cells[1]->Key(), "e2");
  Pick(1);
  Pick(2);
  popup_->OnCellSelected(cells[1]);  // a second selected callback for the same key
  EXPECT_EQ(popup_->SelectedIds(), (std::vector<std::string>{"e2", "e3"}));
  Pick(1);
  EXPECT_EQ(popup_->SelectedIds(), (std::vector<std::string>{"e3"}));
  popup_->Show();  // a new showing starts with nothing picked
  EXPECT_TRUE(popup_->SelectedIds().empty());
  // e3 on this card was still picked when the popup was shown again, so the card's own mark must
  // be reset along with the id list.
  EXPECT_FALSE(cells[2]->IsSelected());
}

TEST_F(EntryRemovalPopupTest, AtMostThreePickedEntriesArePreviewed) {
  auto texture = Engine::Texture2D::Create(2, 2);
  auto sprite = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 2, 2));
  std::vector<std::string> loaded;
  // Replaces the picture source with one that notes each requested id and answers with the same
  // sprite, so the test can tell which entries were loaded.
  Standins::EntryPreviewSource::Current() =
      [&](std::string id) -> Engine::Task<Engine::Ref<Engine::Sprite>> {
    loaded.push_back(id);
    co_return sprite;
  };
  popup_->Show();
  // The cards load their own pictures through the same source; only the previews count here.
  world_.StepFrames(1);
  loaded.clear();
  for (std::size_t i = 0; i < 5; ++i) Pick(i);
  world_.StepFrames(1);
  EXPECT_EQ(PreviewsShown(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(popup_->PreviewImages()[2]->Sprite(), sprite);
  EXPECT_EQ(std::count(loaded.begin(), loaded.end(), "e4"), 0);  // fourth and fifth: not previewed
  EXPECT_EQ(std::count(loaded.begin(), loaded.end(), "e5"), 0);
  // Toggling cards 1 to 4 again unpicks e2 to e5. Only e1 is left, so one preview stays and the
  // other two are hidden.
  for (std::size_t i = 1; i < 5; ++i) Pick(i);
  world_.StepFrames(1);
  EXPECT_EQ(PreviewsShown(), (std::vector<bool>{true, false, false}));
}

// Each row ends in exactly one outcome: the alert, the fee link or the typed confirmation. The
// rows sit on both sides of the fee limit: 4 and 5 owned without status A, 0 and 1 with it. The
// first row owns 10, so its alert can only come from the missing pick.
TEST_F(EntryRemovalPopupTest, SubmitChecksThePickAndTheFeeBeforeTheTypedConfirmation) {
  struct Case {
    const char* name;
    bool pick;
    bool statusA;
    std::int64_t owned;
    std::string_view alert;
    bool feeLink;
    bool confirm;
  };
  const std::vector<Case> cases = {
      {"nothing picked", false, false, 10, Texts::kNothingPicked, false, false},
      {"no status, 4 owned", true, false, 4, "", true, false},
      {"no status, 5 owned", true, false, 5, "", false, true},
      {"status A, 1 owned", true, true, 1, "", false, true},
      {"status A, none owned", true, true, 0, "", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one set of popups and one account, so whatever the previous row opened or set
    // is undone first. Otherwise a leftover link popup or status would count for this row.
    CloseAlert();
    Confirm()->Cancel();
    if (auto link = registry_->GetByName<ContentLinkPopupC>(PopupNames::kContentLinkPopupC))
      link->Close();
    account_->Status.clear();
    if (c.statusA) account_->SetStatusA();
    SetFeeItems(c.owned);
    popup_->Show();
    // The status decides which of the two submit buttons is offered, and never both. The test then
    // calls Submit() directly, so one path serves both kinds of row.
    EXPECT_EQ(popup_->SubmitButtonB()->GetGameObject()->ActiveSelf(), c.statusA);
    EXPECT_EQ(popup_->SubmitButtonA()->GetGameObject()->ActiveSelf(), !c.statusA);
    if (c.pick) Pick(0);
    popup_->Submit();
    EXPECT_EQ(AlertMessage(), c.alert);
    EXPECT_EQ(FeeLinkShown(), c.feeLink);
    EXPECT_EQ(Confirm()->Window()->GetGameObject()->ActiveInHierarchy(), c.confirm);
    // Lets pending work finish before counting, so a request sent too early would be seen. Even
    // the rows that reach the confirmation must send nothing until it is confirmed.
    Settle();
    EXPECT_EQ(Sent("POST", Paths::kRemoveEntries), 0u);
  }
}

TEST_F(EntryRemovalPopupTest, TheConfirmedRemovalSendsThePickedIdsAndRemovesThemLocally) {
  struct Case {
    const char* name;
    SessionAnswer answer;
    std::vector<std::string> roster;
    std::int64_t fee;
    int done;
    int noticeA;
    bool closes;
  };
  // Accepted: e2 and e4 go, the fee takes 5 - 5 = 0 and the callback runs once. Refused: roster
  // and fee stay as they were, one notice appears and the popup stays open.
  const std::vector<Case> cases = {
      {"accepted", SessionAnswer::Empty(), {"e1", "e3", "e5"}, 0, 1, 0, true},
      {"refused",
       SessionAnswer::Error(400, "BOOM", "x"),
       {"e1", "e2", "e3", "e4", "e5"},
       5,
       0,
       1,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HideNotices();
    SetRoster({"e1", "e2", "e3", "e4", "e5"});
    SetFeeItems(5);
    session_.Route("POST", std::string(Paths::kRemoveEntries), c.answer);
    int done = 0;
    // Set again for each row, because the counter it refers to lives only as long as that row.
    popup_->onDone = [&done] { ++done; };
    const int notices = NoticeA();
    // Sent requests add up over the rows, so only the difference from this point belongs to the
    // current one.
    const std::size_t before = Sent("POST", Paths::kRemoveEntries);
    popup_->Show();
    Pick(1);
    Pick(3);
    popup_->Submit();
    ASSERT_TRUE(Confirm()->GetGameObject()->ActiveSelf());
    Confirm()->Input()->SetText(UiKitTexts::kConfirmKeyword);
    Confirm()->Confirm();
    Settle();
    // This has to stop the test on failure, since the next check reads the last recorded request
    // and needs one to exist.
    ASSERT_EQ(Sent("POST", Paths::kRemoveEntries) - before, 1u);
    // Looks for the id array as text, which fixes the ids and their order but leaves the rest of
    // the body open.
    EXPECT_NE(session_.Requests("POST", Paths::kRemoveEntries).back().Json.find(R"(["e2","e4"])"),
              std::string::npos)
        << session_.Requests("POST", Paths::kRemoveEntries).back().Json;
    EXPECT_EQ(RosterIds(), c.roster);
    EXPECT_EQ(FeeItems(), c.fee);
    EXPECT_EQ(done, c.done);
    EXPECT_EQ(NoticeA() - notices, c.noticeA);
    EXPECT_FALSE(OverlayOpen());
    EXPECT_TRUE(popup_->GetGameObject()->ActiveSelf());  // the close waits 0.5 s
    // These frames carry the world past the 0.5 s wait. The refused row runs them too, which shows
    // that no close was pending there.
    world_.StepFrames(31);
    EXPECT_EQ(popup_->GetGameObject()->ActiveSelf(), !c.closes);
  }
}

// The window's own close button closes after the same 0.5 s, without any request.
TEST_F(EntryRemovalPopupTest, TheWindowsCloseButtonClosesAfterHalfASecond) {
  popup_->Show();
  // With an entry picked, closing the window could be mistaken for a submit; the request count at
  // the end rules that out.
  Pick(0);
  popup_->Window()->Hide();
  // 25 frames still lie inside the wait, and 6 more make 31, the same count the removal test uses
  // to get past it.
  world_.StepFrames(25);
  EXPECT_TRUE(popup_->GetGameObject()->ActiveSelf());
  world_.StepFrames(6);
  EXPECT_FALSE(popup_->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Sent("POST", Paths::kRemoveEntries), 0u);
}

}  // namespace
}  // namespace Tarv::UI
