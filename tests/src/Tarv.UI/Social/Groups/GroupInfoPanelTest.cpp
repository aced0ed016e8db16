// The info tab on its shipped document: what it shows of the session's group and which buttons
// an owner and a member get, the slots following their change messages, the delayed picture
// request, the web page address with the session token percent-encoded (and never logged), and
// leaving over the loopback backend: the hub opens and shows the notice once.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Game/Grants/ModeSessionState.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Social/Groups/GroupInfoPanel.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "Tarv.UI/Hub/PendingNoticeDisplay.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/scene/Application.h"
#include "engine/scene/PrefabData.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/UrlOpener.h"
#include "tests/src/Tarv.UI/Social/Groups/GroupTabFixture.h"

namespace Tarv::UI::Testing {
namespace {

namespace Texts = GroupTexts;
using Engine::Ref;
using TestSupport::SessionAnswer;

constexpr const char* kPanel = "Canvas/GroupInfoPanel";

class GroupInfoPanelTest : public GroupTabFixture {
 protected:
  void Open(std::int64_t owner) {
    HoldGroup(owner);
    root_ = Mount("UI/Groups/GroupInfoPanel");
    ASSERT_TRUE(root_);
    panel_ = root_->GetComponent<GroupInfoPanel>();
    ASSERT_TRUE(panel_);
    world_.Step();
    panel_->OnTabSelected();
  }
  bool ButtonShown(const Ref<Engine::Button>& button) const {
    return button->GetGameObject()->ActiveSelf();
  }

  Ref<Engine::GameObject> root_;
  Ref<GroupInfoPanel> panel_;
};

// The group's texts and facility rows (keys 1, 2, 4, 3), and by ownership either leave or the
// request list, dissolve and web page; the deposit buttons always.
TEST_F(GroupInfoPanelTest, TheOwnerAndAMemberSeeTheirButtons) {
  struct Case {
    std::int64_t owner;
    bool owns;
  };
  for (const Case& c : {Case{kPlayerNumber, true}, Case{kOtherOwner, false}}) {
    SCOPED_TRACE(c.owns);
    Open(c.owner);
    EXPECT_EQ(TextAt(root_, "Name"), "Tide");
    EXPECT_EQ(TextAt(root_, "Id"), "7001");
    EXPECT_EQ(TextAt(root_, "Owner"), c.owns ? "Me" : "Ayla");
    EXPECT_EQ(TextAt(root_, "Members"), "4 / 20");
    EXPECT_EQ(TextAt(root_, "SlotE"), "120");
    EXPECT_EQ(TextAt(root_, "SlotA"), "3000");
    EXPECT_EQ(TextAt(root_, "SlotB"), "45");
    EXPECT_EQ(TextAt(root_, "Facility1/Level"), "Level 1");
    EXPECT_EQ(TextAt(root_, "Facility3/Level"), "Level 0") << "the third row shows key 4";
    EXPECT_EQ(TextAt(root_, "Facility4/Level"), "Level 3");
    EXPECT_TRUE(Shown(root_, "Facility4/Steps/Step3"));
    EXPECT_FALSE(Shown(root_, "Facility4/Steps/Step2"));
    EXPECT_TRUE(Shown(root_, "Facility3/Steps/Step0"));
    EXPECT_EQ(ButtonShown(panel_->LeaveButton()), !c.owns);
    EXPECT_EQ(ButtonShown(panel_->DissolveButton()), c.owns);
    EXPECT_EQ(ButtonShown(panel_->RequestListButton()), c.owns);
    EXPECT_EQ(ButtonShown(panel_->WebPageButton()), c.owns);
    EXPECT_TRUE(Shown(root_, "DepositAButton"));
    EXPECT_TRUE(Shown(root_, "DepositBButton"));
    Engine::Object::Destroy(root_->GetTransform()->Parent()->GetGameObject());
    world_.Step();
  }
}

// While enabled the tab follows the three setters' messages, each rewriting its own label.
TEST_F(GroupInfoPanelTest, TheSlotsFollowTheirMessages) {
  Open(kPlayerNumber);
  const std::shared_ptr<Game::ModeStatusRecord>& group = Game::ModeSessionState::Status();
  group->SetCounter4(3500);
  EXPECT_EQ(TextAt(root_, "SlotA"), "3500");
  EXPECT_EQ(TextAt(root_, "SlotB"), "45");
  group->SetCounter5(60);
  EXPECT_EQ(TextAt(root_, "SlotB"), "60");
  group->SetCounter2(5);
  EXPECT_EQ(TextAt(root_, "Members"), "5 / 20");
  EXPECT_EQ(TextAt(root_, "SlotA"), "3500");

  root_->SetActive(false);
  group->SetCounter4(1);
  EXPECT_EQ(TextAt(root_, "SlotA"), "3500") << "not while disabled";
}

// The picture is asked for 0.8 s after the first refresh, only when the tab is still open then:
// a tab left sooner asks again at its next refresh.
TEST_F(GroupInfoPanelTest, ThePictureWaitsForTheTabToStayOpen) {
  HoldGroup(kPlayerNumber);
  Game::ModeSessionState::Status()->PictureAddress = "http://127.0.0.1:9/picture.png";
  root_ = Mount("UI/Groups/GroupInfoPanel");
  ASSERT_TRUE(root_);
  panel_ = root_->GetComponent<GroupInfoPanel>();
  world_.Step();
  panel_->OnTabSelected();
  EXPECT_TRUE(panel_->PictureRequested());
  root_->SetActive(false);
  world_.RunForSettled(1.0);
  EXPECT_FALSE(panel_->PictureRequested()) << "the tab was left before the picture was due";

  root_->SetActive(true);
  panel_->Refresh();
  EXPECT_TRUE(panel_->PictureRequested());
}

// Without an address at the first refresh the picture counts as asked for, so nothing is due.
TEST_F(GroupInfoPanelTest, NoAddressStillMarksThePictureAsked) {
  Open(kPlayerNumber);
  EXPECT_TRUE(panel_->PictureRequested());
  root_->SetActive(false);
  world_.RunForSettled(1.0);
  EXPECT_TRUE(panel_->PictureRequested()) << "no callback was scheduled to clear it";
}

// The web page gets the session token percent-encoded; the address reaches no log line.
TEST_F(GroupInfoPanelTest, TheWebPageCarriesTheTokenEncoded) {
  auto opener = std::make_shared<Engine::RecordingUrlOpener>();
  Engine::Application::SetUrlOpener(opener);
  Config::SessionTokens::SetToken("a b/c+d=é");
  Open(kPlayerNumber);
  world_.ClearLog();
  ASSERT_TRUE(world_.Click(std::string(kPanel) + "/WebPageButton"));
  EXPECT_EQ(opener->Opened(),
            (std::vector<std::string>{std::string(Texts::kWebPageAddress) + "a%20b%2Fc%2Bd%3D%C3%A9"}));
  for (const Engine::LogEntry& entry : world_.Logs()) {
    EXPECT_EQ(entry.text.find("a b/c"), std::string::npos) << entry.text;
    EXPECT_EQ(entry.text.find("a%20b"), std::string::npos) << entry.text;
  }
  EXPECT_EQ(GroupInfoPanel::WebPageAddress(""), Texts::kWebPageAddress);
  Config::SessionTokens::SetToken(std::nullopt);
}

// Leaving asks first, calls the backend, drops the group from the session and opens the hub,
// which shows the notice once; a failed leave keeps the player and the group where they were.
TEST_F(GroupInfoPanelTest, LeavingOpensTheHubWithTheNoticeOnce) {
  std::shared_ptr<Engine::PrefabData> home = world_.LoadPrefab(R"({"objects": [
      {"name": "Popups", "components": [{"type": "PopupRegistry"}, {"type": "ScenePopupEntries"}]},
      {"name": "PendingNotice", "components": [{"type": "PendingNoticeDisplay"}]}]})");
  Engine::SceneManager::RegisterBuiltInScene("Home", home->MakeSceneBuilder());
  Open(kOtherOwner);

  session_.Route("POST", "menu-actions/594", SessionAnswer::Error(500, "SERVER_ERROR", "boom"));
  panel_->ConfirmLeave();
  world_.RunForSettled(0.5);  // past the dialog's pop-in
  ASSERT_TRUE(world_.Click(std::string(kPanel) + "/ConfirmDialog/Panel/Content/OkButton"));
  Settle();
  EXPECT_TRUE(Game::ModeSessionState::Status());
  EXPECT_FALSE(Managers::ScreenStateStore::JumpPending);
  EXPECT_NE(Engine::SceneManager::GetActiveScene().Name(), "Home");
  HideNotices();

  const std::size_t failedCalls = Sent("POST", "menu-actions/594");
  session_.Route("POST", "menu-actions/594", SessionAnswer::Json("{}"));
  ASSERT_TRUE(world_.Click(std::string(kPanel) + "/LeaveButton"));
  EXPECT_EQ(panel_->ConfirmDialog()->Title()->GetText(), Texts::kInfoLeaveTitle);
  world_.RunForSettled(0.5);  // past the dialog's pop-in
  ASSERT_TRUE(world_.Click(std::string(kPanel) + "/ConfirmDialog/Panel/Content/OkButton"));
  ASSERT_TRUE(world_.RunUntilRealTime(
      [] { return Engine::SceneManager::GetActiveScene().Name() == "Home"; }, 20));
  world_.StepFrames(2);
  EXPECT_EQ(Sent("POST", "menu-actions/594"), failedCalls + 1);
  EXPECT_FALSE(Game::ModeSessionState::Status());
  EXPECT_FALSE(Game::ModeSessionState::Capacity());
  EXPECT_FALSE(Managers::ScreenStateStore::JumpPending) << "shown, so cleared";
  // The hub's own registry: the one of the scene left went with it.
  Ref<MessageDialog> dialog =
      PopupRegistry::Instance()->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->GetGameObject()->ActiveSelf());
  EXPECT_EQ(dialog->Title()->GetText(), Texts::kInfoLeaveTitle);
  EXPECT_EQ(dialog->Message()->GetText(), Texts::kInfoLeftText);

  dialog->Close();
  EXPECT_FALSE(PendingNoticeDisplay::ShowPending()) << "once";
  EXPECT_FALSE(dialog->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace Tarv::UI::Testing
