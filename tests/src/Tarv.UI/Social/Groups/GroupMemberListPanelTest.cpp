// The member tab on its shipped document over the loopback backend, served by a small stateful
// member list: pages of ten (0, 10 and 11 members), the owner's pick, remove and transfer with
// their confirmations, a page change dropping the pick (so an action never reaches whoever
// took the picked row), a member who is not the owner, and a list that fails to load.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/AccountRequest397.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord596.h"
#include "Tarv.Dto/MenuActionsRequest591.h"
#include "Tarv.Game/Grants/ModeSessionState.h"
#include "Tarv.UI/Social/Groups/GroupMemberListPanel.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "engine/records/Record.h"
#include "tests/src/Tarv.UI/Social/Groups/GroupTabFixture.h"

namespace Tarv::UI::Testing {
namespace {

namespace Texts = GroupTexts;
using Engine::Ref;
using TestSupport::SessionAnswer;
using TestSupport::SessionRequest;

constexpr const char* kMembers = "menu-actions/596";
constexpr const char* kRemove = "menu-actions/597";
constexpr const char* kTransfer = "menu-actions/601";
constexpr const char* kCells = "Rows/Cell";

class GroupMemberListPanelTest : public GroupTabFixture {
 protected:
  GroupMemberListPanelTest() {
    session_.Route("GET", kMembers, [this](const SessionRequest&) {
      std::lock_guard lock(mutex_);
      return SessionAnswer::Json(Engine::ToJson(members_));
    });
    session_.Route("POST", kRemove, [this](const SessionRequest& request) {
      const auto body = Engine::FromJson<Dto::MenuActionsRequest591>(request.Json);
      std::lock_guard lock(mutex_);
      std::erase_if(members_, [&](const Dto::MenuActionsRecord596& m) { return m.id == body.value; });
      return SessionAnswer::Json("{}");
    });
    session_.Route("POST", kTransfer, [](const SessionRequest&) { return SessionAnswer::Json("{}"); });
  }

  // The owner (the player, id kPlayerNumber) first, then count - 1 others, ids 1, 2, ...; every
  // third one flagged.
  void Serve(int count) {
    std::lock_guard lock(mutex_);
    members_.clear();
    for (int i = 0; i < count; ++i) {
      Dto::MenuActionsRecord596 member;
      member.id = i == 0 ? kPlayerNumber : i;
      member.name = i == 0 ? "Me" : "Member " + std::to_string(i);
      member.value = 10 + i;
      member.number1 = i;
      member.number4 = -i;
      member.flag = i % 3 == 0;
      members_.push_back(member);
    }
  }
  void Open(std::int64_t owner) {
    HoldGroup(owner);
    root_ = Mount("UI/Groups/GroupMemberListPanel");
    ASSERT_TRUE(root_);
    panel_ = root_->GetComponent<GroupMemberListPanel>();
    ASSERT_TRUE(panel_);
    world_.Step();
    panel_->OnTabSelected();
    Settle();
  }
  std::string Cell(int i) const { return "Canvas/GroupMemberListPanel/" + std::string(kCells) + std::to_string(i); }
  int ShownRows() const {
    int shown = 0;
    for (const Ref<GroupMemberCell>& cell : panel_->Cells()) shown += cell->GetGameObject()->ActiveSelf();
    return shown;
  }
  void ConfirmDialog() {
    ASSERT_TRUE(panel_->ConfirmDialog()->GetGameObject()->ActiveSelf());
    // Past the dialog's pop-in: a click while it grows lets its button slide from under the pointer.
    world_.RunForSettled(0.5);
    ASSERT_TRUE(world_.Click("Canvas/GroupMemberListPanel/ConfirmDialog/Panel/Content/OkButton"));
    Settle();
  }
  std::string InfoText() const {
    const Ref<MessageDialog>& info = panel_->InfoDialog();
    return info->GetGameObject()->ActiveSelf() ? info->Message()->GetText() : "";
  }
  // The member ids the removes (one body record) and the transfers (another) sent.
  std::vector<std::int64_t> SentIds(const char* path) const {
    std::vector<std::int64_t> ids;
    for (const SessionRequest& request : session_.Requests("POST", path)) {
      ids.push_back(path == std::string_view(kRemove)
                        ? Engine::FromJson<Dto::MenuActionsRequest591>(request.Json).value
                        : Engine::FromJson<Dto::AccountRequest397>(request.Json).value);
    }
    return ids;
  }

  std::mutex mutex_;
  std::vector<Dto::MenuActionsRecord596> members_;
  Ref<Engine::GameObject> root_;
  Ref<GroupMemberListPanel> panel_;
};

// Ten to a page: 0 members give no page and no row, 10 one full page, 11 a second page with one
// row; the counts name every member and the flagged ones.
TEST_F(GroupMemberListPanelTest, PagesOfTen) {
  struct Case {
    int members;
    std::int32_t pages;
    int firstPageRows;
    int lastPageRows;
    const char* count;
    const char* flagged;
  };
  for (const Case& c : {Case{0, 0, 0, 0, "Members: 0", "0"}, Case{10, 1, 10, 10, "Members: 10", "4"},
                        Case{11, 2, 10, 1, "Members: 11", "4"}}) {
    SCOPED_TRACE(c.members);
    Serve(c.members);
    Open(kPlayerNumber);
    EXPECT_EQ(panel_->Pager()->Total(), c.pages);
    EXPECT_EQ(panel_->Page(), 1);
    EXPECT_EQ(ShownRows(), c.firstPageRows);
    EXPECT_EQ(panel_->CountLabel()->GetText(), c.count);
    EXPECT_EQ(panel_->FlagCountLabel()->GetText(), c.flagged);
    if (c.pages > 1) {
      panel_->Pager()->NextPage();
      EXPECT_EQ(panel_->Page(), c.pages);
      EXPECT_EQ(ShownRows(), c.lastPageRows);
      EXPECT_EQ(panel_->Cells()[0]->NameLabel()->GetText(), "Member 10");
    }
    EXPECT_FALSE(OverlayOpen());
    Engine::Object::Destroy(root_->GetTransform()->Parent()->GetGameObject());
    world_.Step();
  }
}

// The owner's row cannot be picked; another is picked by a click, dropped by a second click;
// the remove asks first and reaches the picked member, the list reloads without it, the notice
// says so and the next remove asks for a new pick.
TEST_F(GroupMemberListPanelTest, TheOwnerRemovesThePickedMember) {
  Serve(4);
  Open(kPlayerNumber);
  ASSERT_TRUE(panel_->CanManage());
  EXPECT_TRUE(panel_->RemoveButton()->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(panel_->Cells()[0]->OwnerMarker()->ActiveSelf());
  EXPECT_FALSE(panel_->Cells()[1]->OwnerMarker()->ActiveSelf());

  ASSERT_TRUE(world_.Click(Cell(0)));
  EXPECT_FALSE(panel_->Selected()) << "the owner's own row";
  ASSERT_TRUE(world_.Click(Cell(2)));
  ASSERT_TRUE(world_.Click(Cell(2)));
  EXPECT_FALSE(panel_->Selected()) << "a second click drops the pick";
  ASSERT_TRUE(world_.Click(Cell(2)));
  ASSERT_EQ(panel_->Selected(), panel_->Cells()[2]);
  EXPECT_FLOAT_EQ(panel_->Cells()[2]->RowImage()->Color().a, GroupMemberCell::kHighlightAlpha);
  EXPECT_FLOAT_EQ(panel_->Cells()[1]->RowImage()->Color().a, GroupMemberCell::kDimAlpha);

  ASSERT_TRUE(world_.Click("Canvas/GroupMemberListPanel/RemoveButton"));
  EXPECT_EQ(panel_->ConfirmDialog()->Message()->GetText(), Texts::kRemoveQuestion);
  ConfirmDialog();
  EXPECT_EQ(SentIds(kRemove), (std::vector<std::int64_t>{2}));
  EXPECT_EQ(panel_->Entries().size(), 3u);
  EXPECT_EQ(panel_->CountLabel()->GetText(), "Members: 3");
  EXPECT_EQ(InfoText(), Texts::kRemovedText);
  EXPECT_FALSE(panel_->Selected());
  EXPECT_FALSE(OverlayOpen());

  panel_->InfoDialog()->Close();
  panel_->ConfirmRemove();
  EXPECT_EQ(InfoText(), Texts::kRemoveSelectText);
  EXPECT_EQ(SentIds(kRemove).size(), 1u);
  EXPECT_EQ(FailuresBesideFonts(world_), 0u);
}

// A pick on page 1 does not survive a page change: the row it was on now shows another member.
TEST_F(GroupMemberListPanelTest, APageChangeDropsThePick) {
  Serve(12);
  Open(kPlayerNumber);
  ASSERT_TRUE(world_.Click(Cell(1)));
  ASSERT_TRUE(panel_->Selected());
  ASSERT_TRUE(world_.Click("Canvas/GroupMemberListPanel/Pager/Next"));
  EXPECT_EQ(panel_->Page(), 2);
  EXPECT_FALSE(panel_->Selected());
  EXPECT_FLOAT_EQ(panel_->Cells()[1]->RowImage()->Color().a, GroupMemberCell::kDimAlpha);

  panel_->ConfirmRemove();
  EXPECT_EQ(InfoText(), Texts::kRemoveSelectText);
  EXPECT_FALSE(panel_->ConfirmDialog()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Sent("POST", kRemove), 0u);
}

// The hand-over names the picked member, reaches the backend with the id, makes that member the
// owner in the session's group, and the former owner's buttons and picking go.
TEST_F(GroupMemberListPanelTest, TheTransferHandsTheGroupOverAndTheOwnerButtonsVanish) {
  Serve(3);
  Open(kPlayerNumber);
  ASSERT_TRUE(world_.Click(Cell(1)));
  ASSERT_TRUE(world_.Click("Canvas/GroupMemberListPanel/TransferButton"));
  EXPECT_EQ(panel_->ConfirmDialog()->Message()->GetText(),
            std::string(Texts::kTransferQuestionPrefix) + "Member 1" +
                std::string(Texts::kTransferQuestionSuffix));
  ConfirmDialog();

  EXPECT_EQ(SentIds(kTransfer), (std::vector<std::int64_t>{1}));
  EXPECT_EQ(Game::ModeSessionState::Status()->Value2, 1);
  EXPECT_EQ(Game::ModeSessionState::Status()->Text2, "Member 1");
  EXPECT_FALSE(panel_->CanManage());
  EXPECT_FALSE(panel_->RemoveButton()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(panel_->TransferButton()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(InfoText(), Texts::kTransferredText);
  EXPECT_TRUE(panel_->Cells()[1]->OwnerMarker()->ActiveSelf());
  EXPECT_FALSE(OverlayOpen());

  panel_->InfoDialog()->Close();
  ASSERT_TRUE(world_.Click(Cell(2)));
  EXPECT_FALSE(panel_->Selected()) << "rows take no pick once the player is not the owner";
}

// A member who is not the owner sees the list without the two buttons and cannot pick.
TEST_F(GroupMemberListPanelTest, AMemberOnlySeesTheList) {
  Serve(3);
  Open(kOtherOwner);
  EXPECT_FALSE(panel_->CanManage());
  EXPECT_FALSE(panel_->RemoveButton()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(panel_->TransferButton()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(ShownRows(), 3);
  ASSERT_TRUE(world_.Click(Cell(1)));
  EXPECT_FALSE(panel_->Selected());
}

// A reload that fails keeps the rows of the last load and takes the overlay down with a notice;
// a failed remove changes nothing and keeps the pick.
TEST_F(GroupMemberListPanelTest, FailuresKeepWhatIsShown) {
  Serve(3);
  Open(kPlayerNumber);
  ASSERT_TRUE(world_.Click(Cell(2)));
  session_.Route("POST", kRemove, SessionAnswer::Error(500, "SERVER_ERROR", "boom"));
  panel_->RemoveAsync();
  Settle();
  EXPECT_EQ(panel_->Selected(), panel_->Cells()[2]);
  EXPECT_EQ(panel_->Entries().size(), 3u);
  EXPECT_EQ(Sent("GET", kMembers), 1u) << "no reload after a failed remove";

  session_.Route("GET", kMembers, SessionAnswer::Error(500, "SERVER_ERROR", "boom"));
  panel_->Open();
  Settle();
  EXPECT_EQ(panel_->Entries().size(), 3u);
  EXPECT_EQ(ShownRows(), 3);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_GE(NoticeA(), 1);
}

}  // namespace
}  // namespace Tarv::UI::Testing
