// The group panel over the loopback backend: what a refresh shows for no group, a member and
// the leader; the rows of the search and of the two pending lists; the player-number input;
// the panel's own messages for the known error codes and the error handler for the rest; which
// reload follows each action; and the tabs with their sliding pages and marker fades.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Social/Groups/GroupPanel.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/InputDialog.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI {
namespace {

namespace Texts = GroupTexts;
using TestSupport::SessionAnswer;

// The activity key is turned into a std::string first so that it can be joined with the literals
// around it. The constants below build on this one, so it has to stay above them: namespace-scope
// objects in one file are initialised from top to bottom.
const std::string kPath = "player/" + std::string(Texts::kActivityKey) + "/";
// One path per kind of request, told apart by the number at the end. The star on the last one lets
// a single route answer the row actions, whose real paths go on after 767, for example with
// /primary/ or /secondary/.
const std::string kGroup = kPath + "758", kSearch = kPath + "759", kListB = kPath + "760",
                  kListA = kPath + "761", kCreate = kPath + "762", kLeave = kPath + "763",
                  kInvite = kPath + "765", kJoin = kPath + "766", kRowAction = kPath + "767*";
// The player's own number. A group answer with this leader number makes the player its leader, and
// any other number makes the player a plain member.
constexpr std::int64_t kMe = 4242;

// Builds the group answer from the parts the tests vary. GroupJson(77, 2) is a group led by
// somebody else with two members, while the number 7 and the group id 31 stay the same. The name
// goes in unescaped, so it must not contain quotes or backslashes.
std::string GroupJson(std::int64_t leader, int members, const std::string& name = "Wolves") {
  std::string list;
  // A comma goes before each member but the first, so 0 members give an empty list and 2 give two
  // objects with one comma between them. All are named "m", which never matches the player's name
  // "Me".
  for (int i = 0; i < members; ++i) list += (i ? "," : "") + std::string(R"({"name":"m"})");
  return R"({"name758":")" + name + R"(","leaderNumber758":)" + std::to_string(leader) +
         R"(,"leaderName758":"Boss","members758":[)" + list + R"(],"number758":7,"groupId758":31})";
}
// Works the id into the texts, so a row on screen can be traced to its entry: id "a" gives "First
// a", "Second a" and "va". The number 9001 and the count 5 are the same for every entry.
std::string PendingJson(const std::string& id, const std::string& kind) {
  return R"({"id760":")" + id + R"(","firstName760":"First )" + id + R"(","number760":9001,)" +
         R"("secondName760":"Second )" + id + R"(","valueText760":"v)" + id +
         R"(","count760":5,"kind760":")" + kind + R"("})";
}
// Has to be defined before kTwoPending, which reads it during initialisation.
const std::string kK(Texts::kEntryKindK);
// One entry of each kind, the K entry first. Both pending lists are answered with this same text,
// so any difference between their rows comes from the panel and not from the data.
const std::string kTwoPending = "[" + PendingJson("a", kK) + "," + PendingJson("b", "other") + "]";
// The member objects are empty because the search rows only show how many there are: 2 for Alpha
// and 0 for Beta.
const std::string kTwoGroups = R"([{"name758":"Alpha","groupId758":11,"members758":[{},{}]},)"
                               R"({"name758":"Beta","groupId758":12,"members758":[]}])";

// Sets up a signed-in player and an answer for every request the panel makes. A test overrides the
// group answer with Route, calls Build, acts on panel_, lets the requests finish, and then reads
// the widgets, the dialog or the count of requests sent.
class GroupPanelTest : public Testing::SessionScreenFixture {
 protected:
  // The default state is a player without a group, with two search results and two entries in each
  // pending list. All of it is in place before a panel exists, because the panel sends its first
  // requests as soon as Build activates it.
  GroupPanelTest() {
    StartSession();
    // The panel recognises the player by two values: this number is compared with the leader's
    // number, and the name below is what gets left out of the other members' text.
    state_->Profile->ValueH = kMe;
    state_->Profile->TextA = "Me";
    Route(SessionAnswer::Json("null"));
    session_.Route("GET", kSearch, SessionAnswer::Json(kTwoGroups));
    session_.Route("GET", kListA, SessionAnswer::Json(kTwoPending));
    session_.Route("GET", kListB, SessionAnswer::Json(kTwoPending));
    for (const std::string& path : {kLeave, kInvite, kJoin, kRowAction}) {
      session_.Route("POST", path, SessionAnswer::Json(R"("ok")"));
    }
    // Creating a group and the leader's action share one path and differ only in the method, POST
    // for the first and DELETE for the second.
    session_.Route("POST", kCreate, SessionAnswer::Json(GroupJson(kMe, 1, "Owls")));
    session_.Route("DELETE", kCreate, SessionAnswer::Json(R"("ok")"));
    world_.ClearLog();
  }
  // Replaces the answer to the group request. A panel already on screen doesn't notice until its
  // next refresh, so a test that routes after Build must call RefreshAsync as well.
  void Route(SessionAnswer group) { session_.Route("GET", kGroup, std::move(group)); }

  Engine::Ref<Engine::GameObject> Node(const Engine::Ref<Engine::GameObject>& parent,
                                       std::string name) {
    Engine::Ref<Engine::GameObject> child = world_.CreateObject(std::move(name));
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    return child;
  }
  Engine::Ref<Engine::Button> NodeButton(const Engine::Ref<Engine::GameObject>& parent,
                                         std::string name) {
    return Node(parent, std::move(name))->AddComponent<Engine::Button>();
  }
  Engine::Ref<Engine::Text> NodeText(const Engine::Ref<Engine::GameObject>& parent,
                                     std::string name) {
    return Node(parent, std::move(name))->AddComponent<Engine::Text>();
  }

  // Wires a whole panel by hand in place of the prefab document. The root stays inactive until the
  // last field is set, so the panel starts with all its widgets in place. A test that calls this
  // twice must destroy the first root itself, since root_ and panel_ are simply overwritten.
  void Build() {
    root_ = world_.CreateObject("GroupPanel");
    root_->SetActive(false);
    panel_ = root_->AddComponent<GroupPanel>();
    panel_->closeButton_ = NodeButton(root_, "Close");
    // Tabs and pages are paired by their position in the two vectors, so both are filled in the
    // same pass.
    for (int i = 0; i < 3; ++i) {
      Engine::Ref<Engine::GameObject> tab = Node(root_, "Tab" + std::to_string(i));
      Engine::Ref<GroupPanelTab> component = tab->AddComponent<GroupPanelTab>();
      component->marker_ = Node(tab, "Marker")->AddComponent<Engine::Image>();
      panel_->tabs_.push_back(component);
      Engine::Ref<Engine::GameObject> page = Node(root_, "Page" + std::to_string(i));
      // An odd starting place on purpose: the panel is expected to replace the x of 5 with its own
      // page positions and to leave the y of 3 alone, which the tab test checks at its end.
      page->AddComponent<Engine::RectTransform>()->SetAnchoredPosition({5.0f, 3.0f});
      panel_->pages_.push_back(page);
    }
    panel_->searchResults_ = Node(root_, "Search");
    panel_->pendingListA_ = Node(root_, "ListA");
    panel_->pendingListB_ = Node(root_, "ListB");
    // The row template lives under an inactive parent, outside the three list containers, so it is
    // never counted as a row. Its own active flag stays on.
    Engine::Ref<Engine::GameObject> templates = world_.CreateObject("Templates");
    templates->SetActive(false);
    Engine::Ref<Engine::GameObject> row = Node(templates, "Row");
    Engine::Ref<GroupEntryRow> rowComponent = row->AddComponent<GroupEntryRow>();
    rowComponent->firstText_ = NodeText(row, "First");
    rowComponent->secondText_ = NodeText(row, "Second");
    rowComponent->thirdText_ = NodeText(row, "Third");
    // Hidden in the template. Rows reads only the text, so the checks in this file don't depend on
    // whether it shows.
    rowComponent->thirdText_->GetGameObject()->SetActive(false);
    rowComponent->joinButton_ = NodeButton(row, "Join");
    rowComponent->acceptButton_ = NodeButton(row, "Accept");
    rowComponent->declineButton_ = NodeButton(row, "Decline");
    panel_->rowPrefab_ = row;
    panel_->searchField_ = Node(root_, "Field")->AddComponent<Engine::InputField>();
    panel_->groupNameText_ = NodeText(root_, "Name");
    panel_->leaderNameText_ = NodeText(root_, "Leader");
    panel_->memberCountText_ = NodeText(root_, "Members");
    panel_->numberText_ = NodeText(root_, "Number");
    panel_->otherMembersText_ = NodeText(root_, "Others");
    panel_->createButton_ = NodeButton(root_, "Create");
    panel_->playerIdButton_ = NodeButton(root_, "Invite");
    panel_->leaderActionButton_ = NodeButton(root_, "Disband");
    panel_->leaveButton_ = NodeButton(root_, "Leave");
    // Activation sets off the opening refresh of the group and the lists, and Settle waits for its
    // answers, so tests begin with a filled panel.
    root_->SetActive(true);
    Settle();
  }
  // Reads each button's own flag, in the order create, player number, leader action, leave. The
  // expected vectors in the tests rely on that order.
  std::vector<bool> Shown() const {
    return {panel_->createButton_->GetGameObject()->ActiveSelf(),
            panel_->playerIdButton_->GetGameObject()->ActiveSelf(),
            panel_->leaderActionButton_->GetGameObject()->ActiveSelf(),
            panel_->leaveButton_->GetGameObject()->ActiveSelf()};
  }
  // Looked up afresh on each call, and may be null as long as no message has been shown.
  Engine::Ref<MessageDialog> Dialog() {
    return registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  }
  // Gives "title | message", or an empty string when the dialog is missing or hidden. Tests close
  // the dialog between cases so that text from an earlier case can't satisfy a later check.
  std::string DialogText() {
    auto dialog = Dialog();
    if (!dialog || !dialog->GetGameObject()->ActiveSelf()) return {};
    return dialog->Title()->GetText() + " | " + dialog->Message()->GetText();
  }
  // One list row as plain values. The defaulted comparison lets a test compare whole lists at
  // once, order and length included.
  struct RowTexts {
    std::string first, second, third;
    bool join, accept, decline;
    bool operator==(const RowTexts&) const = default;
  };
  static std::vector<RowTexts> Rows(const Engine::Ref<Engine::GameObject>& container) {
    std::vector<RowTexts> rows;
    for (const auto& row : GroupPanel::RowsOf(container)) {
      rows.push_back({row->firstText_->GetText(), row->secondText_->GetText(),
                      row->thirdText_->GetText(), row->joinButton_->GetGameObject()->ActiveSelf(),
                      row->acceptButton_->GetGameObject()->ActiveSelf(),
                      row->declineButton_->GetGameObject()->ActiveSelf()});
    }
    return rows;
  }

  // Set by Build, or by a test that wires its own smaller panel.
  Engine::Ref<Engine::GameObject> root_;
  Engine::Ref<GroupPanel> panel_;
};

// The same panel passes through all five states, so each case also shows that nothing is left over
// from the one before, such as the leader's buttons once the player is a plain member again. For a
// leader the name shown is the player's own, "Me", although the answer says "Boss". Two members
// count as full; one and three do not.
TEST_F(GroupPanelTest, ARefreshShowsTheButtonsAndTextsOfTheGroupState) {
  struct Case {
    const char* name;
    std::string answer;
    std::vector<bool> shown;  // create, player number, leader action, leave
    std::string group, leader, members;
    bool full;
  };
  const Case cases[] = {
      {"no group", "null", {true, false, false, false}, "", "", "", false},
      {"a member", GroupJson(77, 2), {false, false, false, true}, "Wolves", "Boss", "2", true},
      {"the leader, full", GroupJson(kMe, 2), {false, true, true, true}, "Wolves", "Me", "2", true},
      {"the leader, over the capacity",
       GroupJson(kMe, 3),
       {false, true, true, true},
       "Wolves",
       "Me",
       "3",
       false},
      {"a member again after leading",
       GroupJson(78, 1),
       {false, false, false, true},
       "Wolves",
       "Boss",
       "1",
       false},
  };
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Route(SessionAnswer::Json(c.answer));
    // With false only the group is requested again, not the search or the pending lists.
    panel_->RefreshAsync(false);
    // Checked before any frame runs, so the buttons must be hidden by the call itself and not when
    // the answer arrives. That way no button of the old state can be pressed during the reload.
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false})) << "all hidden meanwhile";
    ASSERT_TRUE(world_.RunForSettled(0.5));
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(panel_->groupNameText_->GetText(), c.group);
    EXPECT_EQ(panel_->leaderNameText_->GetText(), c.leader);
    EXPECT_EQ(panel_->memberCountText_->GetText(), c.members);
    EXPECT_EQ(panel_->numberText_->GetText(), c.group.empty() ? "" : "7");
    EXPECT_EQ(panel_->IsFull(), c.full);
  }
  // The one search request comes from Build; the five refreshes above add none.
  EXPECT_EQ(Sent("GET", kSearch), 1u) << "only the opening refresh reloads the lists";
}

// The members other than the player, in the group's order; alone, the placeholder.
TEST_F(GroupPanelTest, TheOtherMembersTextNamesEveryoneButThePlayer) {
  struct Case {
    const char* members;
    std::string shown;
  };
  // The player is left out by name, not by position. With the player missing from the list, "Ann"
  // still shows alone, and an empty list gives the same placeholder as a list holding just the
  // player.
  const Case cases[] = {
      {R"([{"name":"Me"}])", std::string(Texts::kNoOtherMembers)},
      {R"([{"name":"Ann"},{"name":"Me"},{"name":"Bo"}])", "Ann, Bo"},
      {R"([{"name":"Ann"}])", "Ann"},
      {R"([])", std::string(Texts::kNoOtherMembers)},
  };
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.members);
    Route(SessionAnswer::Json(R"({"name758":"Wolves","leaderNumber758":77,"leaderName758":"Boss",)"
                              R"("members758":)" + std::string(c.members) + R"(,"number758":7})"));
    panel_->RefreshAsync(false);
    ASSERT_TRUE(world_.RunForSettled(0.5));
    EXPECT_EQ(panel_->otherMembersText_->GetText(), c.shown);
  }
}

TEST_F(GroupPanelTest, AFailedRefreshReportsHidesTheOverlayAndKeepsWhatItHadSet) {
  // Routed before Build, so it is the opening refresh that fails.
  Route(SessionAnswer::Error(500, "DOWN", "down"));
  Build();
  EXPECT_FALSE(OverlayOpen());
  // The refresh hides the buttons before it sends, and the failure comes before any is shown
  // again.
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(NoticeA(), 1);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, Texts::kErrorTitle));

  // A record without its member list fails after the leave button was shown.
  Route(SessionAnswer::Json(R"({"name758":"NoList","leaderNumber758":1})"));
  panel_->RefreshAsync(false);
  ASSERT_TRUE(world_.RunForSettled(0.5));
  // The answer arrives but can't be fully shown: the leave button is already on when the missing
  // member list stops the refresh, and the name is not yet written. The notice count runs on from
  // the first failure, hence 2.
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(panel_->groupNameText_->GetText(), "");
  EXPECT_EQ(NoticeA(), 2);
}

TEST_F(GroupPanelTest, RowsAreNumberedFromOneAndShowTheirButtonsByTheGroupState) {
  // What a row shows depends on the entry's kind. Kind K gives the entry's number, second name and
  // value text; the other kind gives the row's position, first name and count. Entry "b" is second
  // in its list, hence the "2". The accept and join flags here are placeholders that each case
  // overwrites.
  const RowTexts kindK{"9001", "Second a", "va", false, true, true};
  const RowTexts kindO{"2", "First b", "5", false, true, true};
  struct Case {
    const char* name;
    std::string group;
    bool searchJoin, acceptA_K, acceptA_O, acceptB_K, acceptB_O;
  };
  // Without a group the player may join or accept anything. A leader with room left may accept
  // only the K entries of list B; a full group or plain membership leaves no accept button at all.
  // Decline stays visible in every case.
  const Case cases[] = {
      {"no group: every accept", "null", true, true, true, true, true},
      {"leader, not full: kind K of list B", GroupJson(kMe, 1), false, false, false, true, false},
      {"leader, full: none", GroupJson(kMe, 2), false, false, false, false, false},
      {"member: none", GroupJson(5, 1), false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Route(SessionAnswer::Json(c.group));
    // A fresh panel for each case, since the rows are filled by the opening refresh, after the
    // group's state is known from the answer routed just above.
    Build();
    EXPECT_EQ(Rows(panel_->searchResults_),
              (std::vector<RowTexts>{{"1", "Alpha", "2", c.searchJoin, false, false},
                                     {"2", "Beta", "0", c.searchJoin, false, false}}));
    RowTexts a1 = kindK, a2 = kindO, b1 = kindK, b2 = kindO;
    a1.accept = c.acceptA_K;
    a2.accept = c.acceptA_O;
    b1.accept = c.acceptB_K;
    b2.accept = c.acceptB_O;
    // The join button keeps the prefab's state in pending rows.
    for (RowTexts* r : {&a1, &a2, &b1, &b2}) r->join = true;
    EXPECT_EQ(Rows(panel_->pendingListA_), (std::vector<RowTexts>{a1, a2}));
    EXPECT_EQ(Rows(panel_->pendingListB_), (std::vector<RowTexts>{b1, b2}));
    // Removes the panel at once, so the next Build doesn't start beside an old one.
    Engine::Object::DestroyImmediate(root_);
  }
}

TEST_F(GroupPanelTest, ThePlayerNumberIsParsedAsASigned64BitDecimalAndOwnNumbersSendNothing) {
  // An empty optional means that no request may be sent. Blanks around the number, a sign and
  // leading zeros are accepted, so " 0012 " sends 12. A value one past the 64-bit maximum is
  // refused, not wrapped or clamped.
  const struct {
    const char* text;
    std::optional<std::int64_t> sent;
  } cases[] = {{" 0012 ", 12},
               {"+7", 7},
               {"\t-3\n", -3},
               {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
               {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
               {"9223372036854775808", std::nullopt},
               {"12a", std::nullopt},
               {"1.5", std::nullopt},
               {"", std::nullopt},
               {"- 3", std::nullopt},
               {"4242", std::nullopt}};  // the player's own number
  Route(SessionAnswer::Json(GroupJson(kMe, 1)));
  Build();
  std::size_t expected = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("'") + c.text + "'");
    // Both sides fall back to the player's own number, so one comparison serves all cases. For
    // "12a" the parser gives nothing and both sides are 4242; for "4242" the parser succeeds, and
    // the refusal to send is left to the action.
    EXPECT_EQ(GroupPanel::ParsePlayerNumber(c.text).value_or(kMe), c.sent.value_or(kMe));
    panel_->PlayerIdActionAsync(c.text);
    Settle();
    if (c.sent) ++expected;
    // The count runs over all cases, so a refused text must leave it where the last accepted one
    // put it.
    ASSERT_EQ(Sent("POST", kInvite), expected);
    if (c.sent) {
      // Compares the exact digits, which would show any loss of precision at the two 64-bit
      // limits.
      EXPECT_EQ(session_.Requests("POST", kInvite).back().Json,
                R"({"value397":)" + std::to_string(*c.sent) + "}");
      EXPECT_EQ(DialogText(), std::string(Texts::kPlayerIdDoneTitle) + " | " +
                                  std::string(Texts::kPlayerIdDoneText));
      Dialog()->Close();
    }
  }
}

TEST_F(GroupPanelTest, KnownErrorCodesShowThePanelsMessageAndEverythingElseTheHandler) {
  // Each table entry is a pair: the code first, then the message shown for it.
  const std::string known(Texts::kErrorMessages[11][0]);
  // The panel speaks for itself only when the status is 400 and the code is in its table. The same
  // code with status 409 goes to the general error handler.
  const struct {
    const char* name;
    SessionAnswer answer;
    bool panelMessage;
  } cases[] = {
      {"400, a known code", SessionAnswer::Error(400, known, "x"), true},
      {"400, the last known code",
       SessionAnswer::Error(400, std::string(Texts::kErrorMessages[25][0]), "x"), true},
      {"400, an unknown code", SessionAnswer::Error(400, "GROUP_SOMETHING_NEW", "x"), false},
      {"400, an empty code", SessionAnswer::Error(400, "", "x"), false},
      {"409, a known code", SessionAnswer::Error(409, known, "x"), false},
  };
  Route(SessionAnswer::Json("null"));
  Build();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    session_.Route("POST", kJoin, c.answer);
    // The count is never reset between cases, so each one compares with its own starting value.
    const int notices = NoticeA();
    panel_->JoinAsync(31);
    Settle();
    EXPECT_FALSE(OverlayOpen());
    if (c.panelMessage) {
      // Searching backwards from position 0 can only match at the start, so this checks that the
      // dialog text begins with the error title.
      EXPECT_EQ(DialogText().rfind(std::string(Texts::kErrorTitle) + " | ", 0), 0u) << DialogText();
      // A failure is reported once: by the panel's dialog or by the handler's notice, never by
      // both.
      EXPECT_EQ(NoticeA(), notices);
      Dialog()->Close();
    } else {
      EXPECT_EQ(DialogText(), "");
      EXPECT_EQ(NoticeA(), notices + 1);
    }
  }
  EXPECT_EQ(GroupPanel::ErrorMessage(known), Texts::kErrorMessages[11][1]);
}

TEST_F(GroupPanelTest, EachActionReloadsWhatItChanged) {
  // This answer stays routed throughout, so even after leaving or the leader's action a reload
  // finds the same group and every case starts from the same state.
  Route(SessionAnswer::Json(GroupJson(kMe, 1)));
  Build();
  auto counts = [&] {
    return std::vector<std::size_t>{Sent("GET", kGroup), Sent("GET", kSearch), Sent("GET", kListA),
                                    Sent("GET", kListB)};
  };
  auto pending = [](const std::string& kind) {
    auto entry = std::make_shared<PendingGroupEntry>();
    entry->id = "e1";
    entry->kind = kind;
    return entry;
  };
  // Accepting reloads everything, since both the group and the lists may have changed. Declining
  // reloads only the list for the entry's kind: B for kind K, A for the other. Create, leave and
  // the leader's action reload the group alone, and a join request, which is merely sent, reloads
  // nothing.
  const struct {
    const char* name;
    std::function<void(GroupPanel&)> act;
    std::vector<std::size_t> added;  // group, search, list A, list B
    std::string dialog;
  } cases[] = {
      {"accept kind K",
       [&](GroupPanel& p) { p.AcceptAsync(pending(kK)); },
       {1, 1, 1, 1},
       std::string(Texts::kAcceptTitleK)},
      {"accept kind O",
       [&](GroupPanel& p) { p.AcceptAsync(pending("other")); },
       {1, 1, 1, 1},
       std::string(Texts::kAcceptTitleO)},
      {"decline kind K",
       [&](GroupPanel& p) { p.DeclineAsync(pending(kK)); },
       {0, 0, 0, 1},
       std::string(Texts::kDeclineTitleK)},
      {"decline kind O",
       [&](GroupPanel& p) { p.DeclineAsync(pending("other")); },
       {0, 0, 1, 0},
       std::string(Texts::kDeclineTitleO)},
      {"create",
       [](GroupPanel& p) { p.CreateAsync("Owls"); },
       {1, 0, 0, 0},
       std::string(Texts::kCreateDoneTitle)},
      {"create without a name", [](GroupPanel& p) { p.CreateAsync(""); }, {0, 0, 0, 0}, ""},
      {"leave",
       [](GroupPanel& p) { p.LeaveAsync(); },
       {1, 0, 0, 0},
       std::string(Texts::kLeaveDoneTitle)},
      {"leader action",
       [](GroupPanel& p) { p.LeaderActionAsync(); },
       {1, 0, 0, 0},
       std::string(Texts::kLeaderActionDoneTitle)},
      {"join",
       [](GroupPanel& p) { p.JoinAsync(31); },
       {0, 0, 0, 0},
       std::string(Texts::kJoinSentTitle)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::size_t> before = counts();
    c.act(*panel_);
    Settle();
    const std::vector<std::size_t> after = counts();
    // Compares the growth and not the totals, because the opening refresh and the earlier cases
    // have already been counted.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(after[i] - before[i], c.added[i]) << i;
    EXPECT_EQ(DialogText().substr(0, c.dialog.size()), c.dialog);
    if (Dialog()) Dialog()->Close();
  }
  std::vector<TestSupport::SessionRequest> rows;
  // Picks the row actions out of everything sent, in order: accept K, accept other, decline K,
  // decline other. The checks below index into that order, so moving cases in the table above
  // means changing them too.
  for (const auto& request : session_.Journal()) {
    if (request.Path.find("/767/") != std::string::npos) rows.push_back(request);
  }
  ASSERT_EQ(rows.size(), 4u);
  // The kind chooses the path, primary for K and secondary for the other, while accept or decline
  // travels in the body.
  EXPECT_NE(rows[0].Path.find("/primary/"), std::string::npos);
  EXPECT_NE(rows[1].Path.find("/secondary/"), std::string::npos);
  EXPECT_EQ(rows[0].Json, R"({"a767":"e1","b767":"accept"})");
  EXPECT_EQ(rows[2].Json, R"({"a767":"e1","b767":"decline"})");
  EXPECT_EQ(Sent("DELETE", kCreate), 1u);
}

TEST_F(GroupPanelTest, TheLeaveConfirmationNamesTheLastMemberOnlyForExactlyOne) {
  // A plain member alone in the group gets the special text. Two members, or no group at all, get
  // the usual one.
  const struct {
    std::string group;
    std::string_view text;
  } cases[] = {{GroupJson(5, 1), Texts::kLeaveTextLast},
               {GroupJson(5, 2), Texts::kLeaveText},
               {"null", Texts::kLeaveText}};
  Route(SessionAnswer::Json("null"));
  Build();
  for (const auto& c : cases) {
    Route(SessionAnswer::Json(c.group));
    panel_->RefreshAsync(false);
    ASSERT_TRUE(world_.RunForSettled(0.5));
    // Opens the question only. Closing the dialog below must not count as a yes, which the request
    // count at the end confirms.
    panel_->OnLeaveClicked();
    EXPECT_EQ(Dialog()->Message()->GetText(), c.text) << c.group;
    Dialog()->Close();
  }
  EXPECT_EQ(Sent("POST", kLeave), 0u) << "only the confirmation sends";
}

TEST_F(GroupPanelTest, TabsSlideThePagesAndIgnoreTheCurrentOrOutOfRangeIndices) {
  Build();
  auto x = [&](int page) {
    return panel_->pages_[static_cast<std::size_t>(page)]
        ->GetComponent<Engine::RectTransform>()
        ->AnchoredPosition()
        .x;
  };
  EXPECT_EQ(panel_->CurrentTab(), 0);
  // The opening layout: the current page in view and the next one a full 1920 to the right.
  EXPECT_EQ(x(0), 0.0f);
  EXPECT_EQ(x(1), 1920.0f);
  EXPECT_TRUE(panel_->tabs_[0]->marker_->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(panel_->tabs_[1]->marker_->GetGameObject()->ActiveSelf());
  // The current tab, one below the range and one past the last index, 2.
  for (int ignored : {0, -1, 3}) {
    panel_->SelectTab(ignored);
    EXPECT_EQ(panel_->CurrentTab(), 0) << ignored;
  }
  panel_->tabs_[2]->OnClick();
  EXPECT_EQ(panel_->CurrentTab(), 2);
  // The page waited on the right but is moved to the left edge before it slides in. The bound is
  // loose because the slide may already have taken its first step within the click.
  EXPECT_LT(x(2), -1800.0f) << "the new page enters from the left";
  EXPECT_TRUE(panel_->tabs_[2]->marker_->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(panel_->tabs_[0]->marker_->GetGameObject()->ActiveSelf());
  world_.StepFrames(3, 0.1);
  panel_->SelectTab(1);  // before the slide ended: new slides start from where the pages are
  // Far longer than a slide takes, so the pages are at rest when they are read.
  world_.StepFrames(120, 0.1);
  // Both pages that were left end on the left side, including page 0, whose slide out was still
  // running when the tab changed again.
  EXPECT_EQ(x(0), -1920.0f);
  EXPECT_EQ(x(1), 0.0f);
  EXPECT_EQ(x(2), -1920.0f);
  EXPECT_EQ(panel_->pages_[1]->GetComponent<Engine::RectTransform>()->AnchoredPosition().y, 3.0f);
}

TEST_F(GroupPanelTest, MarkerFadesStartWhereTheySayAndEndOnTheirFinalAlpha) {
  Build();
  Engine::Ref<GroupPanelTab> tab = panel_->tabs_[0];
  auto alpha = [&] { return tab->marker_->Color().a; };
  // A duration of zero or less must not be divided by: the fade lands on its final alpha at once,
  // before StartCoroutine returns.
  for (float duration : {0.0f, -1.0f}) {
    tab->StartCoroutine(tab->FadeIn(duration));
    EXPECT_EQ(alpha(), 1.0f);
    tab->StartCoroutine(tab->FadeOut(duration));
    EXPECT_EQ(alpha(), 0.0f);
  }
  tab->SetMarkerAlpha(1.0f);
  world_.StepFrames(1, 0.25);  // the frame delta the first step of a fade adds
  // Read back from the engine and not assumed to be 0.25, since this is the value the fade adds in
  // its first step. With a delta of 0.25 and a duration of 1, fading out shows 0.75 straight away
  // and fading in shows 0.25.
  const float delta = Engine::Time::DeltaTime();
  ASSERT_GT(delta, 0.0f);
  tab->StartCoroutine(tab->FadeOut(1.0f));
  EXPECT_NEAR(alpha(), 1.0f - delta, 1e-5) << "1 - the first frame's delta over the duration";
  world_.StepFrames(200, 0.25);
  EXPECT_EQ(alpha(), 0.0f);
  tab->StartCoroutine(tab->FadeIn(1.0f));
  EXPECT_NEAR(alpha(), delta, 1e-5) << "from 0, one delta in";
  world_.StepFrames(200, 0.25);
  EXPECT_EQ(alpha(), 1.0f);
}

TEST_F(GroupPanelTest, WithACloseActionTheCloseButtonNeverNavigates) {
  Build();
  int closed = 0;
  // Set after the panel has started, so the button has to look the action up when it is pressed.
  panel_->CloseAction = [&] { ++closed; };
  panel_->closeButton_->Press();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(OverlayOpen());
}

// The back and exit buttons: each is optional, its action or scene when set, else Home.
TEST_F(GroupPanelTest, BackRunsItsActionOrOpensHomeAndExitLoadsItsSceneOrHome) {
  struct Case {
    const char* name;
    bool exit;        // the exit button, else the back button
    bool withAction;  // the back action is set
    std::string exitScene;
    std::string scene;  // the scene asked for; empty: none
  };
  // The exit case without a scene also sets a back action, to show that the exit button never runs
  // it.
  const Case cases[] = {
      {"BackWithItsAction", false, true, "", ""},
      {"BackWithoutAnAction", false, false, "", "Home"},
      {"ExitWithoutAScene", true, true, "", "Home"},
      {"ExitToItsScene", true, false, "StartupLink3", "StartupLink3"},
  };
  // A scene request is seen through the error line that names the scene, as this test registers
  // none of them. Counting the lines also catches a scene asked for twice.
  const auto sceneRequests = [&](const std::string& scene) {
    std::size_t count = 0;
    for (const auto& entry : world_.Logs()) {
      if (entry.type == Engine::LogType::Error &&
          entry.text.find("Scene '" + scene + "'") != std::string::npos)
        ++count;
    }
    return count;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world_.ClearLog();
    // Wired by hand with only the two buttons, so the panel must also start with its other fields
    // unset. The exit scene is set while the root is still inactive.
    root_ = world_.CreateObject("GroupPanel");
    root_->SetActive(false);
    panel_ = root_->AddComponent<GroupPanel>();
    panel_->backButton_ = NodeButton(root_, "Back");
    panel_->exitButton_ = NodeButton(root_, "Exit");
    panel_->exitScene_ = c.exitScene;
    root_->SetActive(true);
    Settle();
    int backs = 0;
    if (c.withAction) panel_->BackAction = [&] { ++backs; };
    int closes = 0;
    panel_->CloseAction = [&] { ++closes; };
    (c.exit ? panel_->exitButton_ : panel_->backButton_)->Press();
    world_.StepFrames(2);
    EXPECT_EQ(backs, !c.exit && c.withAction ? 1 : 0);
    EXPECT_EQ(closes, 0);
    // All three names are checked each time, so a case fails if the panel asks for another of
    // these scenes as well as the expected one.
    for (const std::string scene : {"Home", "StartupLink3", "HubSection5"}) {
      EXPECT_EQ(sceneRequests(scene), scene == c.scene ? 1u : 0u) << scene;
    }
    // The step after this lets the removal happen before the next case creates a panel of the same
    // name.
    Engine::Object::Destroy(root_);
    world_.Step();
  }
}

}  // namespace
}  // namespace Tarv::UI
