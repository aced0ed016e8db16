// The group panel as it ships (content/UI/Groups/GroupPanel): made from its prefab document
// over the loopback backend, with the answers written from the client's own records; what it
// shows of a group the player belongs to, the search rows and the two pending lists, and the
// tabs clicked through the event system sliding their pages, with the pages parked beside the
// screen hidden by the panel's mask; and the hosting scene's slot leading the close where the
// scene says.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Dto/Endpoints/PlayerDataRecord758.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord760.h"
#include "Tarv.UI/Social/Groups/GroupPanel.h"
#include "Tarv.UI/Social/Groups/GroupPanelCloseLink.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "engine/content/Resources.h"
#include "engine/records/Record.h"
#include "engine/scene/PrefabData.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI::Testing {
namespace {

namespace Texts = GroupTexts;
using Engine::GameObject;
using Engine::Ref;
using TestSupport::SessionAnswer;

const std::string kPath = "player/" + std::string(Texts::kActivityKey) + "/";
constexpr std::int64_t kMe = 4242;

Dto::PlayerDataRecord758 Group(std::string name, std::int64_t id, std::int64_t leader,
                               std::vector<std::string> members) {
  Dto::PlayerDataRecord758 group;
  group.name = std::move(name);
  group.groupId = id;
  group.leaderNumber = leader;
  group.leaderName = "Ayla";
  group.number = 12;
  group.members.emplace();
  for (std::string& member : members) group.members->push_back({std::move(member)});
  return group;
}

Dto::PlayerDataRecord760 Pending(std::string id, std::string first, std::string kind) {
  Dto::PlayerDataRecord760 entry;
  entry.id = std::move(id);
  entry.firstName = std::move(first);
  entry.secondName = "Second";
  entry.number = 9001;
  entry.valueText = "value";
  entry.count = 4;
  entry.kind = std::move(kind);
  return entry;
}

class GroupPanelDocumentTest : public SessionScreenFixture {
 protected:
  GroupPanelDocumentTest() {
    StartSession();
    state_->Profile->ValueH = kMe;
    state_->Profile->TextA = "Me";
    // A member (not the leader) of a group of two.
    session_.Route(
        "GET", kPath + "758",
        SessionAnswer::Json(Engine::ToJson(Group("Night Owls", 7001, 3001, {"Ayla", "Me"}))));
    session_.Route(
        "GET", kPath + "759",
        SessionAnswer::Json(Engine::ToJson(std::vector<Dto::PlayerDataRecord758>{
            Group("Night Owls", 7001, 3001, {"Ayla", "Me"}), Group("Larks", 7002, 3002, {"Bo"})})));
    session_.Route("GET", kPath + "761",
                   SessionAnswer::Json(Engine::ToJson(std::vector<Dto::PlayerDataRecord760>{
                       Pending("invite-1", "Larks", "other")})));
    session_.Route("GET", kPath + "760",
                   SessionAnswer::Json(Engine::ToJson(std::vector<Dto::PlayerDataRecord760>{})));
    Ref<GameObject> events = world_.CreateObject("Events");
    events->AddComponent<Engine::EventSystem>();
    events->AddComponent<Engine::StandaloneInputModule>();
  }

  std::string TextAt(std::string_view path) const {
    Ref<Engine::Transform> found = root_->GetTransform()->Find(path);
    Ref<Engine::Text> text =
        found ? found->GetGameObject()->GetComponent<Engine::Text>() : Ref<Engine::Text>();
    return text ? text->GetText() : "<no text at " + std::string(path) + ">";
  }
  bool Shown(std::string_view path) const {
    Ref<Engine::Transform> found = root_->GetTransform()->Find(path);
    return found && found->GetGameObject()->ActiveInHierarchy();
  }
  // Each row of a list: its three texts and which of its buttons show.
  static std::vector<std::string> RowsOf(const Ref<GameObject>& container) {
    std::vector<std::string> rows;
    for (const Ref<GroupEntryRow>& row : GroupPanel::RowsOf(container)) {
      EXPECT_TRUE(row->GetGameObject()->ActiveInHierarchy());
      std::string line = row->firstText_->GetText() + " " + row->secondText_->GetText() + " " +
                         row->thirdText_->GetText();
      for (const auto& [button, name] :
           {std::pair{row->joinButton_, " join"}, std::pair{row->acceptButton_, " accept"},
            std::pair{row->declineButton_, " decline"}}) {
        if (button->GetGameObject()->ActiveSelf()) line += name;
      }
      rows.push_back(line);
    }
    return rows;
  }
  // The layout check's off-screen findings, one line each.
  static std::vector<std::string> OffScreen() {
    std::vector<std::string> lines;
    for (const Engine::LayoutFinding& finding : Engine::LayoutCheck::Run()) {
      if (finding.kind == Engine::kLayoutOffScreen) {
        lines.push_back(Engine::LayoutCheck::Describe(finding));
      }
    }
    return lines;
  }
  float PageX(std::size_t i) const {
    return panel_->pages_[i]->GetTransform().As<Engine::RectTransform>()->AnchoredPosition().x;
  }

  Ref<GameObject> root_;
  Ref<GroupPanel> panel_;
};

TEST_F(GroupPanelDocumentTest, TheDocumentShowsTheGroupTheListsAndSlidesItsPagesByTab) {
  Ref<GameObject> prefab = Engine::Resources::Load<GameObject>("UI/Groups/GroupPanel");
  ASSERT_TRUE(prefab);
  root_ = Engine::Object::Instantiate(prefab);
  root_->SetName(prefab->Name());
  panel_ = root_->GetComponent<GroupPanel>();
  ASSERT_TRUE(panel_);
  Settle();

  // The group of a plain member: its texts, and the leave button alone.
  EXPECT_TRUE(panel_->HasGroup());
  EXPECT_FALSE(panel_->IsLeader());
  EXPECT_TRUE(panel_->IsFull()) << "two members and the document's capacity of 2";
  EXPECT_EQ(TextAt("Pages/Mine/Info/GroupName"), "Night Owls");
  EXPECT_EQ(TextAt("Pages/Mine/Info/LeaderName"), "Ayla");
  EXPECT_EQ(TextAt("Pages/Mine/Info/MemberCount"), "2");
  EXPECT_EQ(TextAt("Pages/Mine/Info/Number"), "12");
  EXPECT_TRUE(Shown("Pages/Mine/LeaveButton"));
  for (std::string_view hidden :
       {"Pages/Mine/CreateButton", "Pages/Mine/PlayerIdButton", "Pages/Mine/LeaderActionButton",
        "Pages/Mine/NoGroup"}) {
    EXPECT_FALSE(Shown(hidden)) << hidden;
  }
  // The lists: search results (no join button for a member) and the invitation.
  EXPECT_EQ(RowsOf(panel_->searchResults_),
            (std::vector<std::string>{"1 Night Owls 2", "2 Larks 1"}));
  EXPECT_EQ(RowsOf(panel_->pendingListA_), (std::vector<std::string>{"1 Larks 4 decline"}));
  EXPECT_TRUE(RowsOf(panel_->pendingListB_).empty());

  // The tabs reach the panel through the document's wiring: the search page slides in from
  // the left over the document's slide duration, the first page out to the left. The pages
  // waiting beside the screen are masked away, so nothing of them counts as off the screen.
  EXPECT_EQ(PageX(0), 0.0f);
  EXPECT_EQ(PageX(1), 1920.0f);
  EXPECT_EQ(OffScreen(), std::vector<std::string>());
  ASSERT_TRUE(world_.Click("GroupPanel/Tabs/Tab1"));
  EXPECT_EQ(panel_->CurrentTab(), 1);
  world_.StepFrames(40);  // past the document's 0.5 s
  EXPECT_EQ(PageX(0), -1920.0f);
  EXPECT_EQ(PageX(1), 0.0f);
  EXPECT_EQ(OffScreen(), std::vector<std::string>());
  EXPECT_EQ(FailuresBesideFonts(world_), 0u);
}

// The scene hosting the panel places it by a slot; the slot's close link makes the panel's close
// open the scene's own exit instead of the panel's default. A slot whose copy is no group
// panel is one error line naming the link.
struct CloseLinkCase {
  const char* name;
  const char* address;  // what the slot places
  const char* opened;   // the scene the close (or nothing) leads to; "" when nothing is pressed
  const char* error;    // the error line's fragment, "" for none
};

void PrintTo(const CloseLinkCase& c, std::ostream* out) { *out << c.name; }

class GroupPanelCloseLinkTest : public GroupPanelDocumentTest,
                                public ::testing::WithParamInterface<CloseLinkCase> {};

TEST_P(GroupPanelCloseLinkTest, TheSlotsLinkLeadsTheCloseToTheScenesExit) {
  const CloseLinkCase& c = GetParam();
  Engine::SceneManager::RegisterBuiltInScene("Home", [](Engine::Scene) {});
  std::shared_ptr<Engine::PrefabData> document =
      world_.LoadPrefab(std::string(R"({"objects": [{"name": "GroupPanelSlot", "components": [
        {"type": "BuiltinPrefabSlot", "fields": {"address": ")") +
                        c.address + R"("}},
        {"type": "GroupPanelCloseLink", "fields": {"entry": "OpenHomeScene"}}]}]})");
  Engine::SceneManager::RegisterBuiltInScene("Groups", document->MakeSceneBuilder());
  ASSERT_TRUE(world_.LoadScene("Groups", Engine::LoadSceneMode::Additive));
  world_.Step();

  if (*c.error != '\0') {
    EXPECT_TRUE(world_.Logged(Engine::LogType::Error, c.error)) << c.error;
    return;
  }
  Settle();
  ASSERT_TRUE(world_.Click("GroupPanel/CloseButton"));
  EXPECT_TRUE(world_.RunUntil(
      [&] { return Engine::SceneManager::GetActiveScene().Name() == c.opened; }, 5.0))
      << "the active scene is " << Engine::SceneManager::GetActiveScene().Name();
  EXPECT_EQ(FailuresBesideFonts(world_), 0u);
}

INSTANTIATE_TEST_SUITE_P(Hosts, GroupPanelCloseLinkTest,
                         ::testing::Values(CloseLinkCase{"TheCloseOpensTheLinkedEntry",
                                                         "UI/Groups/GroupPanel", "Home", ""},
                                           CloseLinkCase{"ASlotWithoutAGroupPanelIsOneError",
                                                         "UI/Popups/AlertPopup", "",
                                                         "its slot placed no group panel"}),
                         [](const ::testing::TestParamInfo<CloseLinkCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace Tarv::UI::Testing
