// The request list and the two log tabs on their built documents over the loopback backend:
// nine requests on two pages, admit and decline acting on the request picked (a page change
// drops the pick, so nothing acts on the request the row shows next), the member count raised
// on admit, the reload taking the overlay down; the log rows in the backend's order, a reopen
// replacing the rows, and a failed load hiding the overlay.

#include <gtest/gtest.h>

#include <string>

#include "Tarv.UI/Kit/Controls/StatSummaryView.h"
#include "Tarv.UI/Social/Groups/GroupLogPanels.h"
#include "Tarv.UI/Social/Groups/GroupRequestList.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "tests/src/Tarv.UI/Kit/Popups/GroupPanelsFixture.h"

namespace Tarv::UI {
namespace {

using TestSupport::SessionAnswer;
namespace RequestTexts = GroupTexts::Requests;

std::string Requests(int count, int firstId = 1) {
  std::string list = "[";
  for (int i = 0; i < count; ++i) {
    const int id = firstId + i;
    list += (i ? "," : "") + std::string(R"({"id590":)") + std::to_string(id) + R"(,"name590":"Player )" +
            std::to_string(id) + R"(","value590":)" + std::to_string(10 + i) + R"(,"flag590":)" +
            (i % 2 ? "true" : "false") + R"(,"tagA590":"v2"})";
  }
  return list + "]";
}

class RequestListTest : public Testing::GroupPanelsFixture {
 protected:
  RequestListTest() {
    panel_ = Build<RecordActionListPanel>("UI/Groups/GroupRequestList");
    SetGroup(0, 0);
    session_.Route("POST", "menu-actions/591", SessionAnswer::Empty());
    session_.Route("POST", "menu-actions/592", SessionAnswer::Empty());
    session_.Route("POST", "menu-actions/593", SessionAnswer::Empty());
  }
  void Open(const std::string& list) {
    session_.Route("GET", "menu-actions/590", SessionAnswer::Json(list));
    panel_->Reload();
    Settle();
  }
  std::string Row(int i, const char* part) const {
    return Label("Window/Frame/Row" + std::to_string(i) + "/" + part);
  }
  std::string SentId(const char* path, std::size_t n) const {
    return session_.Requests("POST", path)[n].Json;
  }
  Engine::Ref<PagerControl> Pager() const { return Find("Window/Frame/Pager")->GetComponent<PagerControl>(); }
  Engine::Ref<RecordActionListPanel> panel_;
};

TEST_F(RequestListTest, NineRequestsFillTwoPages) {
  Open(Requests(9));
  EXPECT_TRUE(Active("Window"));
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(Pager()->Total(), 2);
  EXPECT_EQ(Label("Window/Frame/Pager/Label"), "1 / 2");
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(Active("Window/Frame/Row" + std::to_string(i)));
  EXPECT_EQ(Row(0, "Name"), "Player 1");
  EXPECT_EQ(Row(0, "Number"), "1");
  EXPECT_EQ(Row(7, "Level"), "17");
  EXPECT_TRUE(Active("Window/Frame/Row1/Flag"));
  EXPECT_FALSE(Active("Window/Frame/Row0/Flag"));
  EXPECT_FALSE(Active("Window/Frame/Row0/Tags/v2"));
  EXPECT_TRUE(Active("Window/Frame/Row0/Tags/v1"));
  Pager()->NextPage();
  EXPECT_EQ(Row(0, "Name"), "Player 9");
  for (int i = 1; i < 8; ++i) EXPECT_FALSE(Active("Window/Frame/Row" + std::to_string(i)));

  // An empty list: every row hidden, page 1 of 0.
  Open("[]");
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(Active("Window/Frame/Row" + std::to_string(i)));
  EXPECT_EQ(Pager()->Total(), 0);
  EXPECT_EQ(RecordActionListPanel::PageCount(9), 2);
  EXPECT_EQ(RecordActionListPanel::PageCount(8), 1);
}

// Without a pick admit and decline only notice. A pick on page 1 followed by a page change is
// dropped: the row now shows request 9, and admitting must not take it. Picked on the page
// shown, admit sends that request's id, raises the member count, reloads (hiding the overlay)
// and drops the pick; decline across pages likewise.
TEST_F(RequestListTest, ActionsTakeTheRequestPickedOnThePageShown) {
  Open(Requests(9));
  panel_->Admit();
  EXPECT_EQ(DialogText("InfoDialog"), RequestTexts::kNothingSelectedA);
  Dialog("InfoDialog")->Close();
  panel_->Decline();
  EXPECT_EQ(DialogText("InfoDialog"), RequestTexts::kNothingSelectedB);
  Dialog("InfoDialog")->Close();

  panel_->Views()[0]->Click();
  Pager()->NextPage();
  EXPECT_FALSE(panel_->Selected());
  panel_->Admit();
  EXPECT_EQ(DialogText("InfoDialog"), RequestTexts::kNothingSelectedA);
  Dialog("InfoDialog")->Close();
  world_.RunForSettled(0.2);
  EXPECT_EQ(Sent("POST", "menu-actions/591"), 0u);

  panel_->Views()[0]->Click();
  panel_->Admit();
  Settle();
  ASSERT_EQ(Sent("POST", "menu-actions/591"), 1u);
  EXPECT_EQ(SentId("menu-actions/591", 0), R"({"value591":9})");
  EXPECT_EQ(Group().Counter2, 6);
  EXPECT_EQ(DialogText("InfoDialog"), RequestTexts::kAdmitted);
  EXPECT_FALSE(panel_->Selected());
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(Sent("GET", "menu-actions/590"), 2u);
  Dialog("InfoDialog")->Close();

  // The reload is back on page 1: pick the third row, go to page 2 and back, pick again.
  panel_->Views()[2]->Click();
  Pager()->NextPage();
  Pager()->PreviousPage();
  panel_->Views()[1]->Click();
  panel_->Decline();
  Settle();
  ASSERT_EQ(Sent("POST", "menu-actions/592"), 1u);
  EXPECT_EQ(SentId("menu-actions/592", 0), R"({"value591":2})");
  EXPECT_EQ(DialogText("InfoDialog"), RequestTexts::kDeclined);
  EXPECT_EQ(Group().Counter2, 6);
  Dialog("InfoDialog")->Close();

  panel_->ClearAll();
  Settle();
  EXPECT_EQ(Sent("POST", "menu-actions/593"), 1u);
  EXPECT_EQ(DialogText("InfoDialog"), RequestTexts::kCleared);
}

// A failed admit: the error handler, the overlay down, the pick dropped, no reload, no count.
TEST_F(RequestListTest, AFailedActionDropsThePickAndReloadsNothing) {
  Open(Requests(3));
  session_.Route("POST", "menu-actions/591", SessionAnswer::Error(500, "BROKEN", "down"));
  panel_->Views()[1]->Click();
  panel_->Admit();
  Settle();
  EXPECT_EQ(NoticeA(), 1);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_FALSE(panel_->Selected());
  EXPECT_EQ(Group().Counter2, 5);
  EXPECT_EQ(Sent("GET", "menu-actions/590"), 1u);

  // A failed load likewise takes the overlay down.
  session_.Route("GET", "menu-actions/590", SessionAnswer::Raw(500, "oops"));
  panel_->Reload();
  Settle();
  EXPECT_EQ(NoticeA(), 2);
}

class GroupLogPanelTest : public Testing::GroupPanelsFixture {
 protected:
  std::vector<std::string> Lines(const Engine::Ref<LogListPanel>& panel) const {
    std::vector<std::string> lines;
    auto container = panel->RowContainer();
    for (std::int32_t i = 0; i < container->ChildCount(); ++i) {
      auto line = container->GetChild(i)->Find("Line");
      lines.push_back(line ? line->GetGameObject()->GetComponent<Engine::Text>()->GetText() : "<none>");
    }
    return lines;
  }
};

TEST_F(GroupLogPanelTest, TheHistoryRowsFollowTheBackendAndAReopenReplacesThem) {
  auto panel = Build<GroupHistoryLogPanel>("UI/Groups/GroupHistoryLogPanel");
  SetGroup(0, 0);
  session_.Route("GET", "menu-actions/599",
                 SessionAnswer::Json(R"([{"groupId599":31,"detailText599":"Hall","amount599":2,"memberName599":"Ann",)"
                                     R"("secondAmount599":5,"time599":"2031-03-21T09:05:00"},)"
                                     R"({"groupId599":8,"groupText599":"Reef","memberName599":"Bo","time599":"soon"}])"));
  panel->OnTabSelected();
  Settle();
  EXPECT_EQ(Lines(panel), (std::vector<std::string>{"Ann raised Hall: 2 for 5 funds", "Bo fought the group Reef: 8"}));
  EXPECT_EQ(panel->Entries().size(), 2u);

  session_.Route("GET", "menu-actions/599", SessionAnswer::Json(R"([{"groupId599":31,"memberName599":"Cy"}])"));
  panel->Open();
  Settle();
  EXPECT_EQ(Lines(panel), (std::vector<std::string>{"Cy gave to : 0"}));

  session_.Route("GET", "menu-actions/599", SessionAnswer::Json("[]"));
  panel->Open();
  Settle();
  EXPECT_TRUE(Lines(panel).empty());
}

TEST_F(GroupLogPanelTest, TheContributionLogShowsItsRowsAndAFailedLoadHidesTheOverlay) {
  auto panel = Build<GroupContributionLogPanel>("UI/Groups/GroupContributionLogPanel");
  session_.Route("GET", "menu-actions/598",
                 SessionAnswer::Json(R"([{"kind598":"gem","amount598":{"value598":40},"time598":"2031-03-21 18:30"},)"
                                     R"({"kind598":"odd","time598":"2031-03-22 08:00"}])"));
  panel->OnTabSelected();
  Settle();
  EXPECT_EQ(Lines(panel), (std::vector<std::string>{"Gave 40 to the stores", ""}));

  for (SessionAnswer answer : {SessionAnswer::Error(500, "BROKEN", "down"), SessionAnswer::Raw(200, "not json")}) {
    HideNotices();
    const int before = NoticeA();
    session_.Route("GET", "menu-actions/598", answer);
    panel->Open();
    Settle();
    EXPECT_EQ(NoticeA() - before, 1);
    EXPECT_FALSE(OverlayOpen());
    EXPECT_TRUE(Lines(panel).empty());
  }
}

// Every panel document loads and starts without a failure beside the missing fonts.
TEST_F(GroupLogPanelTest, EveryPanelDocumentLoads) {
  for (const char* address : {"UI/Groups/LevelUpgradePanel", "UI/Groups/EnergyRefillPanel", "UI/Groups/DepositPanel",
                              "UI/Groups/NoticeEditorPanel", "UI/Groups/GroupRequestList",
                              "UI/Groups/GroupHistoryLogPanel", "UI/Groups/GroupContributionLogPanel",
                              "UI/Groups/IdSearchPickerPanel", "UI/Groups/DualSelectPanel"}) {
    SCOPED_TRACE(address);
    auto prefab = Engine::Resources::Load<Engine::GameObject>(address);
    ASSERT_TRUE(prefab);
    // The panels that open over a screen start inactive: shown, they wake and start.
    Engine::Object::Instantiate(prefab)->SetActive(true);
    world_.StepFrames(2);
    EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
  }
}

}  // namespace
}  // namespace Tarv::UI
