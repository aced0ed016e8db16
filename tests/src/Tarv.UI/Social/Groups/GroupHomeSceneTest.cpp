// The group scene end to end on its built document (content/UI/Groups/GroupHome) against the
// demo account over the loopback backend, played with clicks through the event system: no group
// at first, the join panel's client-side refusals (balance, name lengths) sending nothing, a
// group founded ("Tide": the balance less 400, the home loaded again, the notice shown once, the
// fifth tab only for the owner), and the way back to the hub; the backend's refusals and
// failures (the 400 codes, an unknown code, a 500, a body that is not JSON); the value popup's
// compact number; a failed notice acknowledgement only logged; and a home opened without a load
// request reporting nothing.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/SceneLoader.h"
#include "Tarv.Game/Grants/ModeSessionState.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Libs/NumberFormat.h"
#include "Tarv.UI/Social/Groups/GroupHome.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "Tarv.UI/Social/Groups/GroupUtil.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "engine/content/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/src/Tarv.UI/Social/Groups/HalfHourClearClock.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"
#include "tests/support/demo/DemoAccount.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::UI::Testing {
namespace {

namespace Texts = GroupTexts;
namespace Paths = Http::EndpointPaths;
namespace Demo = TestSupport::DemoTexts;
using Engine::GameObject;
using Engine::Ref;
using Fault = TestSupport::DemoAccountSettings::GroupFault;

// What a missing tab document of another screen family logs until that family ships it, and the
// runner's line for a 400 answer the screen handles itself (no group, a refused name): the
// runner's screen form always logs one.
bool Expected(const Engine::LogEntry& entry) {
  const bool handled400 = (entry.text.find(Texts::kLoadActionId) != std::string::npos ||
                           entry.text.find(Texts::kCreateActionId) != std::string::npos) &&
                          entry.text.find("status 400") != std::string::npos;
  return entry.text.find("UI/Groups/GroupInfoPanel") != std::string::npos ||
         entry.text.find("UI/Groups/GroupMemberListPanel") != std::string::npos || handled400;
}

class GroupHomeSceneTest : public SessionScreenFixture {
 protected:
  void Start(TestSupport::DemoAccountSettings settings = {}) {
    GroupTesting::KeepClockClearOfTheHalfHour();
    demo_.emplace(session_, std::move(settings));
    Http::ApiClient::SetAuthToken("");
    StartSession();
    Http::ApiClient::SetAuthToken(demo_->AccountToken());
    auto signIn = Http::AccountApi::PostSignIn(Demo::kEntries[0].id);
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return signIn.IsCompleted(); }, 10));
    auto record = std::move(signIn).Result();
    ASSERT_TRUE(record && record->Token);
    Http::ApiClient::SetAuthToken(*record->Token);
    state_->Profile->ValueH = static_cast<std::int64_t>(Demo::kEntries[0].id);
    state_->Profile->TextA = std::string(Demo::kDisplayName);
    account_->Balance = demo_->Balance();
    Ref<GameObject> events = world_.CreateObject("Events");
    events->AddComponent<Engine::EventSystem>();
    events->AddComponent<Engine::StandaloneInputModule>();
    world_.ClearLog();
  }
  void Open() {
    Ref<GameObject> prefab = Engine::Resources::Load<GameObject>("UI/Groups/GroupHome");
    ASSERT_TRUE(prefab);
    root_ = Engine::Object::Instantiate(prefab);
    root_->SetName(prefab->Name());
    home_ = root_->GetComponent<GroupHomeScreen>();
    ASSERT_TRUE(home_);
    world_.StepFrames(1);
    Settle();
    world_.StepFrames(2);
  }
  bool Shown(std::string_view path) const {
    Ref<Engine::Transform> found = root_->GetTransform()->Find(path);
    return found && found->GetGameObject()->ActiveInHierarchy();
  }
  std::string TextAt(std::string_view path) const {
    Ref<Engine::Transform> found = root_->GetTransform()->Find(path);
    Ref<Engine::Text> text =
        found ? found->GetGameObject()->GetComponent<Engine::Text>() : Ref<Engine::Text>();
    return text ? text->GetText() : "<no text at " + std::string(path) + ">";
  }
  // A group starts with its notice pending: the popup over the home is closed first.
  void CloseNotice() {
    if (Shown("NoticePopup/Window")) {
      ASSERT_TRUE(world_.Click(Path("NoticePopup/Window/Panel/CloseButton")));
      world_.StepFrames(2);
    }
  }
  static std::string Path(std::string_view rest) { return "GroupHome/" + std::string(rest); }
  // The kit dialog's message while it is open, else "".
  std::string DialogMessage() {
    auto dialog = registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog);
    if (!dialog || !dialog->GetGameObject()->ActiveInHierarchy()) return {};
    return dialog->Message()->GetText();
  }
  void CloseDialog() {
    if (auto dialog = registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog)) {
      dialog->Close();
    }
    world_.StepFrames(2);
  }
  void TypeName(const std::string& name) {
    ASSERT_TRUE(world_.Click(Path("NoGroupView/Frame/NameField")));
    home_->GetComponentInChildren<GroupJoinPanel>(true)->NameField()->SetText(name);
  }
  std::size_t Failures() const {
    std::size_t count = 0;
    for (const Engine::LogEntry& entry : world_.Logs()) {
      const bool failure = entry.type == Engine::LogType::Error ||
                           entry.type == Engine::LogType::Assert ||
                           entry.type == Engine::LogType::Exception;
      if (failure && entry.text.find("BuiltinFonts") == std::string::npos && !Expected(entry)) {
        ++count;
      }
    }
    return count;
  }

  std::optional<TestSupport::DemoAccount> demo_;
  Ref<GameObject> root_;
  Ref<GroupHomeScreen> home_;
};

// No group: the no-group view. The client refuses a name too short or too long (as typed)
// without a request; "  ab  " goes out as "ab" and is refused; "  Tide  " is founded as "Tide" for
// 400 of the balance, the home loads the group (the notice shown once), the owner sees all five
// tabs; back leads to the hub.
TEST_F(GroupHomeSceneTest, AGroupIsFoundedAndTheHomeShowsIt) {
  Start();
  Open();
  EXPECT_TRUE(Shown("NoGroupView"));
  EXPECT_FALSE(Shown("MainViewA"));
  EXPECT_FALSE(OverlayOpen());

  struct Case {
    std::string name;
    std::string_view message;
  };
  for (const Case& c :
       {Case{"ab", Texts::kCreateShortText}, Case{std::string(21, 'x'), Texts::kCreateLongText}}) {
    SCOPED_TRACE(c.name);
    TypeName(c.name);
    ASSERT_TRUE(world_.Click(Path("NoGroupView/Frame/CreateButton")));
    EXPECT_EQ(DialogMessage(), c.message);
    CloseDialog();
  }
  EXPECT_EQ(Sent("POST", Paths::kMenuActions575), 0u);

  // Two letters between blanks pass the length check as typed and go out trimmed, which the
  // backend refuses (creation code 2): its message, nothing paid, the overlay gone.
  TypeName("  ab  ");
  ASSERT_TRUE(world_.Click(Path("NoGroupView/Frame/CreateButton")));
  Settle();
  EXPECT_EQ(Sent("POST", Paths::kMenuActions575), 1u);
  EXPECT_EQ(DialogMessage(), Texts::kCreateRefusedText);
  EXPECT_EQ(account_->Balance, Demo::kStartingBalance);
  EXPECT_FALSE(OverlayOpen());
  CloseDialog();

  TypeName("  Tide  ");
  ASSERT_TRUE(world_.Click(Path("NoGroupView/Frame/CreateButton")));
  Settle();
  world_.StepFrames(3);
  EXPECT_EQ(Sent("POST", Paths::kMenuActions575), 2u);
  EXPECT_EQ(account_->Balance, Demo::kStartingBalance - Demo::kGroupCreationCost);
  EXPECT_EQ(demo_->Balance(), Demo::kStartingBalance - Demo::kGroupCreationCost);
  EXPECT_EQ(Sent("GET", Paths::kMenuActions573), 2u);
  EXPECT_FALSE(Shown("NoGroupView"));
  ASSERT_TRUE(Shown("MainViewA"));
  EXPECT_EQ(TextAt("MainViewA/Summary/GroupName"),
            "Tide" + std::string(Texts::kNameSeparator) + std::to_string(Demo::kOwnGroupNumber1));
  EXPECT_EQ(TextAt("MainViewA/MemberCard/Energy/Value"),
            std::to_string(Demo::kGroupEnergy) + std::string(Texts::kFractionSeparator) +
                std::to_string(Demo::kGroupEnergyCap));
  // The notice: shown with the group's text, acknowledged once.
  EXPECT_TRUE(Shown("NoticePopup/Window"));
  EXPECT_EQ(TextAt("NoticePopup/Window/Panel/Text"), std::string(Demo::kOwnGroupNotice));
  world_.RunForSettled(0.5);
  EXPECT_EQ(Sent("POST", Paths::kMenuActions589), 1u);
  ASSERT_TRUE(world_.Click(Path("NoticePopup/Window/Panel/CloseButton")));
  world_.StepFrames(2);

  ASSERT_TRUE(world_.Click(Path("MainViewA/TabsButton")));
  Settle();
  EXPECT_TRUE(Shown("TabsView"));
  EXPECT_FALSE(Shown("MainViewA"));
  EXPECT_TRUE(Shown("TabsView/Tab5"));
  EXPECT_EQ(home_->TabsPanel()->CurrentTab(), Config::KeyTexts::kGroupTabInfo);
  ASSERT_TRUE(world_.Click(Path("TabsView/Tab4")));
  // The tab's panel loads its log under the overlay.
  Settle();
  EXPECT_EQ(home_->TabsPanel()->CurrentTab(), Config::KeyTexts::kGroupTabHistory);
  EXPECT_TRUE(Shown("TabsView/Content4"));
  EXPECT_FALSE(Shown("TabsView/Content1"));
  // The history tab loads under the overlay; whatever its answer, it is over before the back.
  Settle();
  HideNotices();
  ASSERT_TRUE(world_.Click(Path("TabsView/BackButton")));
  world_.StepFrames(2);
  EXPECT_FALSE(Shown("TabsView"));
  EXPECT_TRUE(Shown("MainViewA"));

  // A second load (as after a reload) shows the notice no more: it was acknowledged.
  home_->ReloadAsync();
  Settle();
  EXPECT_FALSE(Shown("NoticePopup/Window"));
  EXPECT_EQ(Sent("POST", Paths::kMenuActions589), 1u);
  EXPECT_EQ(Failures(), 0u);
}

// A member who is not the owner does not see the fifth tab's button.
TEST_F(GroupHomeSceneTest, OnlyTheOwnerSeesTheFifthTab) {
  TestSupport::DemoAccountSettings settings;
  settings.StartInGroup = true;
  Start(settings);
  state_->Profile->ValueH = 1;  // someone else
  Open();
  CloseNotice();
  ASSERT_TRUE(Shown("MainViewA"));
  EXPECT_FALSE(GroupUtil::IsOwner());
  ASSERT_TRUE(world_.Click(Path("MainViewA/TabsButton")));
  Settle();
  EXPECT_TRUE(Shown("TabsView/Tab4"));
  EXPECT_FALSE(Shown("TabsView/Tab5"));
}

// The balance check is the client's: 399 sends nothing; the backend's creation codes show their
// own messages and leave the balance; a join request answers with its dialogs.
TEST_F(GroupHomeSceneTest, RefusalsShowTheirMessages) {
  TestSupport::DemoAccountSettings settings;
  settings.GroupFaults = Fault::CreateRefused;
  Start(settings);
  Open();
  account_->Balance = 399;
  TypeName("Tide");
  ASSERT_TRUE(world_.Click(Path("NoGroupView/Frame/CreateButton")));
  EXPECT_EQ(DialogMessage(), Texts::kCreateFundsText);
  CloseDialog();
  EXPECT_EQ(Sent("POST", Paths::kMenuActions575), 0u);

  account_->Balance = 400;
  ASSERT_TRUE(world_.Click(Path("NoGroupView/Frame/CreateButton")));
  Settle();
  EXPECT_EQ(Sent("POST", Paths::kMenuActions575), 1u);
  EXPECT_EQ(DialogMessage(), Texts::kCreateRefusedText);
  EXPECT_EQ(account_->Balance, 400);
  EXPECT_FALSE(OverlayOpen());
  CloseDialog();

  // Join: the list, a pick, the request sent; asked again, the refusal.
  GroupJoinPanel* join = home_->GetComponentInChildren<GroupJoinPanel>(true).Get();
  join->JoinAsync(Demo::kListedGroups[1].id);
  Settle();
  EXPECT_EQ(DialogMessage(), Texts::kJoinDoneText);
  CloseDialog();
  join->JoinAsync(Demo::kListedGroups[1].id);
  Settle();
  EXPECT_EQ(DialogMessage(), Texts::kJoinRefusedText);
  CloseDialog();
  EXPECT_EQ(NoticeA(), 0);
  EXPECT_TRUE(Shown("NoGroupView"));
}

// Browsing lists the groups in the picker; a pick sends the join request.
TEST_F(GroupHomeSceneTest, BrowsingListsTheGroupsAndAPickAsksToJoin) {
  Start();
  Open();
  ASSERT_TRUE(world_.Click(Path("NoGroupView/Frame/BrowseButton")));
  Settle();
  GroupJoinPanel* join = home_->GetComponentInChildren<GroupJoinPanel>(true).Get();
  ASSERT_NE(join->ListView(), nullptr);
  EXPECT_EQ(join->ListView()->AllRecords().size(), Demo::kListedGroups.size());
  EXPECT_TRUE(Shown("NoGroupView/GroupList"));
  // Listed twice, one join handler: one request per pick.
  join->BrowseAsync();
  Settle();
  join->ListView()->IdPicked().Invoke(Demo::kListedGroups[0].id);
  Settle();
  EXPECT_EQ(Sent("POST", Paths::kMenuActions577), 1u);
  EXPECT_EQ(DialogMessage(), Texts::kJoinDoneText);
}

// The home's failures: home code 2 is the no-group view; an unknown 400 code, a 500 and a body
// that is not JSON are one notice each, the overlay hidden, the views left as they were.
TEST_F(GroupHomeSceneTest, TheHomesLoadFailuresAreHandled) {
  struct Case {
    Fault fault;
    bool noGroup;
    int notices;
  };
  for (const Case& c :
       {Case{Fault::HomeGone, true, 0}, Case{Fault::HomeUnknownCode, false, 1},
        Case{Fault::HomeServerError, false, 1}, Case{Fault::HomeNotJson, false, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.fault));
    TestSupport::DemoAccountSettings settings;
    settings.GroupFaults = c.fault;
    Start(settings);
    const int before = NoticeA();
    Open();
    EXPECT_EQ(Shown("NoGroupView"), c.noGroup);
    EXPECT_FALSE(Shown("MainViewA"));
    EXPECT_FALSE(OverlayOpen());
    EXPECT_EQ(NoticeA() - before, c.notices);
    HideNotices();
    Engine::Object::DestroyImmediate(root_);
  }
}

// The notice is shown before its acknowledgement answers; a failed acknowledgement is only
// logged: the popup stays open with its text and the player is told nothing.
TEST_F(GroupHomeSceneTest, AFailedAcknowledgementLeavesTheNoticeUp) {
  TestSupport::DemoAccountSettings settings;
  settings.StartInGroup = true;
  Start(settings);
  session_.Route("POST", std::string(Paths::kMenuActions589),
                 TestSupport::SessionAnswer::Error(500, "SERVER_ERROR", "down"));
  Open();
  world_.RunForSettled(0.5);
  // Sent, and retried as the endpoint retries.
  EXPECT_GE(Sent("POST", Paths::kMenuActions589), 1u);
  EXPECT_TRUE(Shown("NoticePopup/Window"));
  EXPECT_EQ(TextAt("NoticePopup/Window/Panel/Text"), std::string(Demo::kOwnGroupNotice));
  EXPECT_EQ(NoticeA(), 0);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, Texts::kNoticeAckActionId));
}

// The value popup opens with the backend's value in compact form.
TEST_F(GroupHomeSceneTest, TheValuePopupShowsTheCompactValue) {
  TestSupport::DemoAccountSettings settings;
  settings.StartInGroup = true;
  Start(settings);
  Open();
  CloseNotice();
  ASSERT_TRUE(world_.Click(Path("MainViewA/ValueButton")));
  Settle();
  EXPECT_TRUE(Shown("ValuePopup/Window"));
  EXPECT_EQ(TextAt("ValuePopup/Window/Panel/Text"),
            Libs::NumberFormat::Compact(Demo::kGroupDisplayValue));
  EXPECT_NE(TextAt("ValuePopup/Window/Panel/Text"), "1500");
}

// Opened without a load request of the scene loader, the home owes it nothing: it raised the
// overlay itself and reports nothing.
TEST_F(GroupHomeSceneTest, WithoutALoadRequestNothingIsReported) {
  Start();
  Open();
  EXPECT_FALSE(home_->RequestPending());
  EXPECT_FALSE(home_->FinishStarted());
}

}  // namespace
}  // namespace Tarv::UI::Testing
