// The candidate hub from its prefab document over the loopback backend: the list's paging
// (what each page size shows), the select checks made before any request, one dismiss per
// confirmation, a page answer that arrives after the player moved on, the summary pages and
// their actions, the 400 translations of the summaries and the id entry, the id parse, and
// the commit of the listed candidates, and the document's share-code button.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Dto/Endpoints/AccountRequest397.h"
#include "Tarv.Dto/Endpoints/ActionPanelRecord943.h"
#include "Tarv.Dto/Endpoints/ActionPanelRecord949.h"
#include "Tarv.Dto/Endpoints/ActionPanelRequest954.h"
#include "Tarv.Dto/Endpoints/ActionPopupRequest718.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Managers/ManagerTexts.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Character/Candidates/CandidateHubPanel.h"
#include "Tarv.UI/Character/Candidates/CandidateTexts.h"
#include "Tarv.UI/Kit/Popups/OverlayShopPopupEntries.h"
#include "Tarv.UI/Shop/KindShop/ShareCodePopup.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "tests/src/Tarv.UI/Rewards/Activities/ActivityFixture.h"

namespace Tarv::UI::Panels {
namespace {

namespace Texts = CandidateTexts;
using TestSupport::SessionAnswer;

// Runs the hub prefab against routed answers and checks what the player sees, what was sent and
// what the session state holds afterwards. The fixture routes default answers and creates the hub
// unopened; a test opens the page it needs, replaces a route where it wants another answer, acts,
// and waits with Quiet or Settle before it looks. The pick list and the wallet values in state_
// are shared between hub and test, so tests set them directly to arrange a case and read them back
// to see local effects. Journal clears mark the point from which requests are counted.
constexpr const char* kPagePath = "action-panel/943";
constexpr const char* kSelectPath = "action-panel/944";
constexpr const char* kCommitPath = "action-panel/947";
constexpr const char* kIdPath = "action-panel/948";
constexpr const char* kSummaryPath = "action-panel/949";
constexpr const char* kConfirmPath = "action-panel/950";
constexpr const char* kConfirmAllPath = "action-panel/951";
constexpr const char* kDismissPath = "action-panel/954";

// A page of count candidates with ids first, first + 1, ... (required level 1).
SessionAnswer PageOf(std::int32_t count, std::int64_t first = 1) {
  std::vector<Dto::ActionPanelRecord943> page;
  for (std::int32_t i = 0; i < count; ++i) {
    Dto::ActionPanelRecord943 record;
    record.id = first + i;
    record.required = 1;
    record.name = "Candidate " + std::to_string(first + i);
    page.push_back(record);
  }
  return SessionAnswer::Json(Engine::ToJson(page));
}

// The total is independent of the number of records sent: six records with a total of 7 stand for
// the first of two pages. Ids start at 500, so the record at index 2 is 502. Without the flag the
// records lack a part that the load requires.
SessionAnswer SummariesOf(std::int32_t count, std::int64_t total, bool withFlag = true) {
  Dto::ActionPanelRecord949 answer;
  answer.total = total;
  // The record list is optional on the wire; emplacing it sends an empty list rather than none
  // when count is 0.
  answer.records.emplace();
  for (std::int32_t i = 0; i < count; ++i) {
    Dto::SummaryRecord949 record;
    record.id = 500 + i;
    record.name = "Summary " + std::to_string(i);
    record.number = i;
    if (withFlag) record.flag.emplace().value = i % 2;
    answer.records->push_back(record);
  }
  return SessionAnswer::Json(Engine::ToJson(answer));
}

// Creates the hub but does not open it. Use OpenList for tests about the list; the summary, id
// entry and commit also work without the list page.
class CandidateHubTest : public Testing::ActivityFixture {
 protected:
  CandidateHubTest() {
    // The pick list is optional, so it starts as a present but empty list.
    state_->PickList = std::vector<std::int64_t>{};
    // This wallet value is the level that the select check compares with a candidate's required
    // level; 10 passes the level 1 that PageOf gives.
    state_->SetWalletValueE(10);
    session_.Route("POST", kPagePath, PageOf(8));
    session_.Route("POST", kSummaryPath, SummariesOf(6, 7));
    // The confirm-all path is not among these, so a test that uses it has to route its own answer.
    for (const char* path : {kSelectPath, kCommitPath, kIdPath, kConfirmPath, kDismissPath}) {
      session_.Route("POST", path, SessionAnswer::Empty());
    }
    hub_ = Instantiate<CandidateHubPanel>("UI/Panels/Candidates/CandidateHubPanel");
    world_.Step();
  }

  // The hub opened on its list page, the first page loaded, the journal emptied.
  void OpenList() {
    hub_->Open();
    hub_->ShowListPage();
    Quiet();
    // Drops the first page's request, so PagesAsked lists just the loads a test causes afterwards.
    session_.ClearJournal();
  }
  // Until the list's load has ended (the hub's cover goes down with it) and the wire is quiet.
  void Quiet() {
    // Two waits: the cover going down ends the list's own load, then half a second of quiet
    // catches requests that follow from it.
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return !hub_->LoadingCover()->ActiveSelf(); }, 20));
    ASSERT_TRUE(world_.RunForSettled(0.5));
  }
  Engine::Ref<CandidateListPanel> List() { return hub_->ListPanel(); }
  // The page numbers in the order the requests were made, read from their bodies; a repeated load
  // shows up as a repeated number.
  std::vector<std::int32_t> PagesAsked() {
    std::vector<std::int32_t> pages;
    for (const auto& request : session_.Requests("POST", kPagePath)) {
      pages.push_back(Engine::FromJson<Dto::ActionPopupRequest718>(request.Json).number);
    }
    return pages;
  }
  static bool Shown(const Engine::Ref<Engine::Button>& button) {
    return button->GetGameObject()->ActiveSelf();
  }
  // Counts the visible cells without telling which they are.
  static int ActiveCells(const std::vector<Engine::Ref<CandidateRowCell>>& cells) {
    int active = 0;
    for (const auto& cell : cells) active += cell->GetGameObject()->ActiveSelf() ? 1 : 0;
    return active;
  }

  Engine::Ref<CandidateHubPanel> hub_;
};

TEST_F(CandidateHubTest, EachPageSizeShowsItsCellsAndPagingButtons) {
  struct Case {
    const char* name;
    std::int32_t page;
    std::int32_t count;
    bool placeholder, next, previous;
    int top, rows;
  };
  // Page 1 fills three top cells and then five rows, so 8 records make it full; later pages use
  // the five rows alone, so 5 do. A full page shows the next button. Previous shows on page 2 and
  // also on a full page 1, but not on a short one.
  const std::vector<Case> cases = {
      {"page 1 empty", 1, 0, true, false, false, 0, 0},
      {"page 1 of 3", 1, 3, false, false, false, 3, 0},
      {"page 1 full", 1, 8, false, true, true, 3, 5},
      // Later pages leave the top cells as the first page drew them.
      {"page 2 full", 2, 5, false, true, true, 3, 5},
      {"page 2 of 4", 2, 4, false, false, true, 3, 4},
      // More than the cells hold: bind what fits.
      {"page 2 of 9", 2, 9, false, true, true, 3, 5},
  };
  OpenList();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The route answers both pages of a page 2 case with the same count. With 4 records page 1
    // draws three top cells and one row, then page 2 draws four rows and the top cells stay.
    session_.Route("POST", kPagePath, PageOf(c.count));
    List()->ResetToFirstPage();
    if (c.page == 2) {
      // Page 1 has to arrive before moving on, because it draws the top cells; an answer still on
      // its way would be dropped after NextPage.
      Quiet();
      // Called directly, not through the button, which is hidden when page 1 got just 4 records.
      List()->NextPage();
    }
    Quiet();
    EXPECT_EQ(List()->EmptyPlaceholder()->ActiveSelf(), c.placeholder);
    EXPECT_EQ(Shown(List()->NextButton()), c.next);
    EXPECT_EQ(Shown(List()->PreviousButton()), c.previous);
    EXPECT_EQ(ActiveCells(List()->TopCells()), c.top);
    EXPECT_EQ(ActiveCells(List()->RowCells()), c.rows);
    EXPECT_FALSE(hub_->LoadingCover()->ActiveSelf());
    EXPECT_FALSE(OverlayOpen());
  }
}

TEST_F(CandidateHubTest, SelectChecksAnswerWithAlertsBeforeAnyRequest) {
  struct Case {
    const char* name;
    std::int64_t level;
    std::vector<std::int64_t> listed;
    const char* alert;  // none: the select is sent
  };
  // The list holds two, so {1, 2} is full for candidate 3, while {3} leaves a place and meets the
  // duplicate check. Level 5 equals the required 5 and passes.
  const std::vector<Case> cases = {
      {"level below", 4, {}, Texts::kRequiredMessage.data()},
      {"level equal passes", 5, {}, nullptr},
      {"list full", 10, {1, 2}, Texts::kFullMessage.data()},
      {"already listed", 10, {3}, Texts::kListedMessage.data()},
  };
  Dto::ActionPanelRecord943 wire;
  wire.id = 3;
  wire.required = 5;
  const CandidateRecord record(wire);
  OpenList();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CloseAlert();
    session_.ClearJournal();
    state_->SetWalletValueE(c.level);
    state_->PickList = c.listed;
    Engine::Ref<CandidateRowCell> cell = List()->RowCells()[0];
    // Binding the record puts candidate 3 with level 5 into the cell, whatever the page load drew
    // there.
    cell->Bind(record);
    cell->SelectButton()->Press();
    Settle();
    if (c.alert) {
      EXPECT_EQ(AlertMessage(), c.alert);
      EXPECT_EQ(Sent("POST", kSelectPath), 0u);
      // A refused select leaves the list exactly as the case set it.
      EXPECT_EQ(*state_->PickList, c.listed);
    } else {
      const auto sent = session_.Requests("POST", kSelectPath);
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(Engine::FromJson<Dto::AccountRequest397>(sent[0].Json).value, 3);
      // The answer is empty, so the hub itself adds the id after the request and redraws the
      // count.
      EXPECT_EQ(*state_->PickList, std::vector<std::int64_t>{3});
      EXPECT_EQ(hub_->CountLabel()->GetText(), "Listed: 1 / 2");
    }
    EXPECT_FALSE(OverlayOpen());
  }
}

// A row's Duel is the duel against that candidate: its id is stored for the duel scene, which
// opens; the collection shop (the other scene of that content entry number) is not asked for.
TEST_F(CandidateHubTest, ARowsDuelStoresItsIdAndOpensTheDuelNotTheCollectionShop) {
  OpenList();
  // Looks for a navigator line that names the scene. The quotes around the name keep a longer
  // scene name that begins the same way from matching.
  const auto opened = [&](std::string_view scene) {
    const std::string fragment = "'" + std::string(scene) + "'";
    for (const auto& entry : world_.Logs()) {
      if (entry.text.find("ScreenNavigator") != std::string::npos &&
          entry.text.find(fragment) != std::string::npos) {
        return true;
      }
    }
    return false;
  };
  for (std::size_t row : {std::size_t{0}, std::size_t{3}}) {
    SCOPED_TRACE(row);
    // Static state, zeroed per row so that the id stored by the first press cannot satisfy the
    // second.
    Managers::ScreenStateStore::PendingId = 0;
    world_.ClearLog();
    Engine::Ref<CandidateRowCell> cell = List()->RowCells()[row];
    ASSERT_TRUE(cell->DetailButtonA());
    // Read before the press, while the cell surely still shows the candidate being pressed.
    const std::int64_t id = cell->Record().id;
    cell->DetailButtonA()->Press();
    world_.StepFrames(10);
    EXPECT_EQ(Managers::ScreenStateStore::PendingId, id);
    EXPECT_TRUE(opened("SessionTab1"));
    EXPECT_FALSE(opened("PanelDetail"));
    // Takes down an overlay left by the scene request before the next row is pressed.
    if (auto overlay = Core::LoadingOverlay::TryGetInstance()) overlay->Hide();
  }
  // The id would otherwise outlive this test and reach whatever reads it next.
  Managers::ScreenStateStore::PendingId = 0;
}

TEST_F(CandidateHubTest, OneConfirmationDismissesOnceAndAnUnconfirmedDialogNothing) {
  OpenList();
  // The page starts at id 1, so the second top cell is candidate 2.
  Engine::Ref<CandidateRowCell> cell = List()->TopCells()[1];
  cell->DismissButton()->Press();
  ASSERT_TRUE(DialogOpen());
  Dialog()->Close();
  // Another screen's question confirmed later must not dismiss the candidate.
  Dialog()->ShowWithConfirm("Other", "Something else?", [] {});
  // The dialog is shared between screens: if closing it left the dismiss callback in place, this
  // confirmation would run it.
  Dialog()->Confirm();
  Quiet();
  EXPECT_EQ(Sent("POST", kDismissPath), 0u);

  cell->DismissButton()->Press();
  Dialog()->Confirm();
  Quiet();
  const auto sent = session_.Requests("POST", kDismissPath);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Engine::FromJson<Dto::ActionPanelRequest954>(sent[0].Json).id, 2);
  // The list reloads its page after the dismiss.
  EXPECT_EQ(PagesAsked(), std::vector<std::int32_t>{1});
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(CandidateHubTest, APageAnswerArrivingAfterTheNextPageIsDropped) {
  OpenList();
  // Answers are served in request order: page 2 gets the slow ids from 200, page 3 the quick ones
  // from 300. The older answer therefore arrives last and would overwrite the newer page if it
  // were taken.
  session_.Route("POST", kPagePath,
                 std::vector<SessionAnswer>{PageOf(5, 200).WithDelay(1.0), PageOf(5, 300)});
  List()->NextPage();
  List()->NextPage();
  // Waits until both requests are out, so that neither answer can be overlooked by the quiet wait
  // below.
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return Sent("POST", kPagePath) == 2; }, 10));
  // Settling waits for the network, the slow answer of the older page included.
  Quiet();
  EXPECT_EQ(List()->Page(), 3);
  ASSERT_FALSE(List()->Records().empty());
  EXPECT_EQ(List()->Records()[0].id, 300);

  // A change elsewhere sends the list back to its first page.
  session_.ClearJournal();
  // Stands for a change made outside the list; from page 3 it has to come back to page 1 with a
  // single request.
  Core::TypeEventBus::Publish(CandidatesChangedEvent{});
  Quiet();
  EXPECT_EQ(PagesAsked(), std::vector<std::int32_t>{1});
  EXPECT_EQ(List()->Page(), 1);
}

TEST_F(CandidateHubTest, SummaryPagesAndActions) {
  // Six summaries to a page, rounded up: 0 gives no page, 6 one, and 7 a second one for the last
  // record.
  EXPECT_EQ(SummaryPagePopup::PageCount(0), 0);
  EXPECT_EQ(SummaryPagePopup::PageCount(6), 1);
  EXPECT_EQ(SummaryPagePopup::PageCount(7), 2);

  OpenList();
  Engine::Ref<SummaryPagePopup> popup = hub_->Summary();
  hub_->OpenSummary();
  Settle();
  EXPECT_EQ(popup->Records().size(), 6u);
  // The pager goes by the answer's total of 7, not by the six records received.
  EXPECT_EQ(popup->Pager()->Total(), 2);

  // Without a selection: its alert, no request, no overlay.
  popup->ConfirmSelected();
  world_.Step();
  EXPECT_EQ(AlertMessage(), Texts::kConfirmNeedsSelection);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(Sent("POST", kConfirmPath), 0u);
  CloseAlert();

  // Selected and confirmed: one point, the list back on its first page.
  popup->Views()[2]->Click();
  popup->ConfirmSelected();
  Settle();
  const auto confirmed = session_.Requests("POST", kConfirmPath);
  ASSERT_EQ(confirmed.size(), 1u);
  // The view at index 2 carries id 500 + 2, and that id is what goes over the wire.
  EXPECT_EQ(Engine::FromJson<Dto::AccountRequest397>(confirmed[0].Json).value, 502);
  EXPECT_EQ(AlertMessage(), Texts::kConfirmDone);
  EXPECT_EQ(state_->WalletValueF(), 1);
  EXPECT_EQ(hub_->ValueLabel()->GetText(), "Points: 1");
  // A confirmed summary does not stay selected, so another confirm needs a new choice.
  EXPECT_FALSE(popup->SelectedView());

  // Confirm all answering 3: three more points, and the list asked for page 1 again.
  CloseAlert();
  session_.ClearJournal();
  // The answer's count is what is added to the points: 1 from the single confirm plus 3 makes 4.
  session_.Route("POST", kConfirmAllPath, SessionAnswer::Json(R"({"count951":3})"));
  popup->ConfirmAll();
  Settle();
  EXPECT_EQ(state_->WalletValueF(), 4);
  EXPECT_EQ(PagesAsked(), std::vector<std::int32_t>{1});
  EXPECT_EQ(popup->Page(), 1);
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(CandidateHubTest, SummaryWithoutItsFlagPartFailsTheLoadAndIsReported) {
  session_.Route("POST", kSummaryPath, SummariesOf(2, 2, false));
  const int notices = NoticeA();
  hub_->OpenSummary();
  Settle();
  EXPECT_EQ(NoticeA(), notices + 1);
  // One part absent fails the load as a whole: neither record is kept, and a single notice tells
  // of it.
  EXPECT_TRUE(hub_->Summary()->Records().empty());
}

TEST_F(CandidateHubTest, RejectionsShowTheirCodesMessageAndOthersAreReported) {
  struct Case {
    const char* name;
    bool idEntry;
    SessionAnswer answer;
    const char* message;  // none: reported
  };
  // A message needs status 400 and a code known to the screen that asked. X is known to both, W to
  // the id entry alone, so a summary answered with W is reported, as is W with status 500. A 400
  // whose body is an array has no code to look up and is reported too.
  const std::vector<Case> cases = {
      {"summary X", false, SessionAnswer::Error(400, std::string(Texts::kErrorCodeX), "x"),
       Texts::kErrorMessageX.data()},
      {"summary Z", false, SessionAnswer::Error(400, std::string(Texts::kErrorCodeZ), "z"),
       Texts::kErrorMessageZ.data()},
      {"summary W is not its code", false,
       SessionAnswer::Error(400, std::string(Texts::kErrorCodeW), "w"), nullptr},
      {"id W", true, SessionAnswer::Error(400, std::string(Texts::kErrorCodeW), "w"),
       Texts::kErrorMessageW.data()},
      {"id X as for summaries", true,
       SessionAnswer::Error(400, std::string(Texts::kErrorCodeX), "x"),
       Texts::kErrorMessageX.data()},
      {"id unlisted", true, SessionAnswer::Error(400, "SOMETHING_ELSE", "s"), nullptr},
      {"id unparsable 400", true, SessionAnswer::Json("[1, 2]", 400), nullptr},
      {"id 500", true, SessionAnswer::Error(500, std::string(Texts::kErrorCodeW), "w"), nullptr},
  };
  OpenList();
  hub_->OpenSummary();
  Settle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CloseAlert();
    HideNotices();
    // Taken per case after the notices are hidden, so the comparison covers this case's answer
    // alone.
    const int notices = NoticeA();
    if (c.idEntry) {
      session_.Route("POST", kIdPath, c.answer);
      hub_->OpenIdEntry();
      // A number that parses, so that the entry really sends it and the routed rejection comes
      // back.
      hub_->IdEntry()->Input()->SetText("42");
      hub_->IdEntry()->Submit();
    } else {
      session_.Route("POST", kConfirmPath, c.answer);
      hub_->Summary()->Views()[0]->Click();
      hub_->Summary()->ConfirmSelected();
    }
    Settle();
    if (c.message) {
      EXPECT_EQ(AlertMessage(), c.message);
      EXPECT_EQ(NoticeA(), notices);
    } else {
      EXPECT_EQ(NoticeA(), notices + 1);
    }
    // No rejection grants a point, whether it is translated or reported.
    EXPECT_EQ(state_->WalletValueF(), 0);
    if (c.idEntry) {
      // A rejected id stays in the input; an accepted one empties it.
      EXPECT_EQ(hub_->IdEntry()->Input()->Text(), "42");
    }
    EXPECT_FALSE(OverlayOpen());
  }
}

TEST_F(CandidateHubTest, IdEntryParsesAWholeNumberWithinThirtyTwoBits) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> id;
  };
  // Whitespace around the number is trimmed, a newline included, but not inside it; one sign is
  // allowed and hex is not. The range ends are tried one past each limit: 2147483648 and
  // -2147483649 give nothing. The last text is written as two literals because "\x011" would be
  // read as a single escape.
  const std::vector<Case> cases = {
      {" 42 ", 42},     {"-7", -7},        {"+5", 5},           {"2147483647", 2147483647},
      {"2147483648", {}}, {"-2147483649", {}}, {"abc", {}},      {"", {}},
      {"   ", {}},      {"4 2", {}},       {"--1", {}},         {"+-1", {}},
      {"0x10", {}},     {"1\n", 1},        {"\x01" "1", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IdEntryPopup::ParseId(c.text), c.id);
  }

  // Refused input: the alert, and nothing is sent.
  hub_->OpenIdEntry();
  hub_->IdEntry()->Input()->SetText("twelve");
  hub_->IdEntry()->Submit();
  // One step is enough, since a refused text starts no request to wait for.
  world_.Step();
  EXPECT_EQ(AlertMessage(), Texts::kInvalidIdMessage);
  EXPECT_EQ(Sent("POST", kIdPath), 0u);
  EXPECT_FALSE(OverlayOpen());

  // Accepted: the done alert, the input emptied.
  CloseAlert();
  // Spaces and sign pass through the same parse, so " -7 " is sent as -7.
  hub_->IdEntry()->Input()->SetText(" -7 ");
  hub_->IdEntry()->Submit();
  Settle();
  const auto sent = session_.Requests("POST", kIdPath);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Engine::FromJson<Dto::AccountRequest397>(sent[0].Json).value, -7);
  EXPECT_EQ(AlertMessage(), Texts::kIdDoneMessage);
  EXPECT_EQ(hub_->IdEntry()->Input()->Text(), "");
}

TEST_F(CandidateHubTest, CommitSendsTheListedAndEmptiesTheList) {
  // The list page is never shown here; committing works from the pick list alone.
  hub_->Open();
  // Nothing listed: the alert only.
  hub_->CommitList();
  world_.Step();
  EXPECT_EQ(AlertMessage(), Texts::kCommitEmptyMessage);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(Sent("POST", kCommitPath), 0u);
  CloseAlert();

  // A failed commit keeps the list.
  state_->PickList = std::vector<std::int64_t>{4, 9};
  // The test wrote the pick list behind the hub's back, so the label has to be refreshed by hand.
  hub_->RefreshListCountText();
  EXPECT_EQ(hub_->CountLabel()->GetText(), "Listed: 2 / 2");
  session_.Route("POST", kCommitPath, SessionAnswer::Error(500, "FAILED", "x"));
  hub_->CommitList();
  Settle();
  // The list is emptied on success alone, so after a failure the same two can be committed again.
  EXPECT_EQ(state_->PickList->size(), 2u);
  HideNotices();

  // Forgets the failed commit, so the count of one below is the second attempt.
  session_.ClearJournal();
  session_.Route("POST", kCommitPath, SessionAnswer::Empty());
  hub_->CommitList();
  Settle();
  EXPECT_EQ(Sent("POST", kCommitPath), 1u);
  EXPECT_TRUE(state_->PickList->empty());
  EXPECT_EQ(hub_->CountLabel()->GetText(), "Listed: 0 / 2");

  // The hide button takes the frame down (no hide animation in the document).
  hub_->PlayHideAnimation();
  // Checked without a step in between: with no animation to play, the frame goes down within the
  // call.
  EXPECT_FALSE(hub_->Root()->ActiveSelf());
}

TEST_F(CandidateHubTest, TheShareCodeButtonOpensTheRegisteredPopupOrSaysThereIsNone) {
  // Found by its path in the prefab, so moving or renaming the button there fails the assert
  // below.
  Engine::Ref<Engine::Button> share = hub_->GetTransform()
                                          ->Find("Frame/Panel/ShareCodeButton")
                                          ->GetGameObject()
                                          ->GetComponent<Engine::Button>();
  ASSERT_TRUE(share);
  OpenList();
  // Without the popup in the registry the press is logged and nothing opens.
  share->OnClick().Invoke();
  EXPECT_GE(world_.LogCount(Engine::LogType::Error), 1u);
  // Inactive objects are included, so a popup that was created but left hidden would fail this
  // too.
  EXPECT_FALSE(Engine::Object::FindAnyObjectByType<ShareCodePopup>(Engine::FindObjectsInactive::Include));
  world_.ClearLog();
  // The same button is pressed again with nothing but the registry changed, so the registry is
  // looked up at each press and not remembered from the first.
  AddOverlayShopPopupEntries(*registry_);
  share->OnClick().Invoke();
  Engine::Ref<ShareCodePopup> popup = registry_->Get<ShareCodePopup>();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->GetGameObject()->ActiveInHierarchy());
}

}  // namespace
}  // namespace Tarv::UI::Panels
