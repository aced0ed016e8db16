// The hub's menus: the keyed menu's router (its table, the badge of the link rewards), the keyed
// buttons (hover, click, the web key hidden with its wrappers), the shortcut menu (its targets,
// the badge, nothing after its end) and the links panel's claims over the loopback backend.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/ConfigValues.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Managers/SessionValues.h"
#include "Tarv.UI/Character/Sheet/CharacterSheetScreen.h"
#include "Tarv.UI/Kit/Popups/DataScreenPopupEntries.h"
#include "Tarv.UI/Character/Loadout/LoadoutEditorPanel.h"
#include "Tarv.UI/Hub/HubMenuTexts.h"
#include "Tarv.UI/Hub/HubStandins.h"
#include "Tarv.UI/Hub/KeyedMenuButton.h"
#include "Tarv.UI/Hub/LinksPanel.h"
#include "Tarv.UI/Hub/MenuKeyRouter.h"
#include "Tarv.UI/Hub/ShortcutMenuPanel.h"
#include "Tarv.UI/Kit/Popups/HubPopupEntries.h"
#include "Tarv.UI/Kit/UiKitTexts.h"
#include "Tarv.UI/Social/Mail/MailboxScreen.h"
#include "Tarv.UI/Character/Loadout/LoadoutEditor.h"
#include "Tarv.UI/Character/Candidates/CandidateHubPanel.h"
#include "Tarv.UI/Kit/Popups/PooledListPopupEntries.h"
#include "Tarv.UI/Social/Ranking/RankingScreen.h"
#include "Tarv.UI/Character/Roster/RosterScreen.h"
#include "Tarv.UI/Settings/SettingsScreen.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI::Testing {
namespace {

using Engine::GameObject;
using Engine::Ref;

// Shared ground for the menu tests: a started session, a registry holding the hub's popups, and
// two recorders. Instead of a browser or a real scene, a menu's requests end in urls_ and scenes_,
// so a test can check what was asked for and how often.
class HubMenusTest : public SessionScreenFixture {
 protected:
  HubMenusTest() {
    StartSession();
    AddHubPopupEntries(*registry_);
    DataScreens::AddDataScreenPopupEntries(*registry_);
    Engine::Application::SetUrlOpener(urls_);
    // The handler captures this and is stored outside the fixture, so the destructor has to clear
    // it. A call after the fixture is gone would write into a dead scenes_.
    Core::ScreenNavigator::SetUnavailableSceneHandler(
        [this](const std::string& scene) { scenes_.push_back(scene); });
  }
  // The scene handler, the config values and the time scale are global state. Without this, a test
  // that forbids external links or sets the time scale to 0 would change the tests that run after
  // it.
  ~HubMenusTest() override {
    Core::ScreenNavigator::SetUnavailableSceneHandler(nullptr);
    Config::ConfigValues::Reset();
    Engine::Time::SetTimeScale(1.0f);
  }

  // An empty parent makes a root object, which the hide-root test needs for its roots. The
  // RectTransform is added before the parent is set.
  Ref<GameObject> Child(const Ref<GameObject>& parent, const char* name) {
    Ref<GameObject> object = world_.CreateObject(name);
    object->AddComponent<Engine::RectTransform>();
    if (parent) object->GetTransform()->SetParent(parent->GetTransform(), false);
    return object;
  }
  // The object stays inactive until the badge field is filled, because the router reads the link
  // flags and updates the badge as it becomes active. A caller that wants to watch the badge
  // passes a pointer; the others leave it null.
  Ref<MenuKeyRouter> MakeRouter(Ref<GameObject>* badge = nullptr) {
    Ref<GameObject> object = Child({}, "MenuKeys");
    object->SetActive(false);
    Ref<MenuKeyRouter> router = object->AddComponent<MenuKeyRouter>();
    Ref<GameObject> mark = Child(object, "Badge");
    *router->FindField<Ref<GameObject>>("linkRewardsBadge") = mark;
    if (badge) *badge = mark;
    object->SetActive(true);
    return router;
  }
  // Gives false both for a closed popup and for a name the registry cannot resolve, so a false
  // result alone does not prove that the name is registered.
  template <class T>
  bool IsOpen(std::string_view name) {
    Ref<T> popup = registry_->GetByName<T>(name);
    return popup && popup->GetGameObject()->ActiveSelf();
  }
  // The registry caches by exact type: each stand-in is asked for as its own type.
  template <class T>
  std::int32_t Opened(std::string_view name) {
    // A missing popup counts as -1 rather than 0, so a check for 0 before the click also fails
    // when the name is not registered.
    Ref<T> popup = registry_->GetByName<T>(name);
    return popup ? popup->OpenCount() : -1;
  }

  // Built before the constructor body runs, so it is ready when the constructor hands it to
  // Application. Both sides share ownership.
  std::shared_ptr<Engine::RecordingUrlOpener> urls_ = std::make_shared<Engine::RecordingUrlOpener>();
  std::vector<std::string> scenes_;
};

// ---- The key router ---------------------------------------------------------------------------

TEST_F(HubMenusTest, TheRouterOpensWhatEachKeyNamesAndNothingForOtherKeys) {
  Ref<MenuKeyRouter> router = MakeRouter();
  const struct {
    const char* key;
    const char* scene;  // the built-in scene asked for, "" for none
    bool content;       // a content scene starts opening
    bool openRequest;
  } cases[] = {
      {"5", "HubSection1", false, false}, {"7", "HubLink1", false, false},
      {"9", "HubSection5", false, false}, {"15", "KindScene1", false, false},
      {"19", "KindScene5", false, false}, {"3", "", true, false},
      {"4", "", true, false},             {"6", "", true, true},
      {"11", "", true, false},            {"13", "", true, false},
      {"14", "", true, false},            {"22", "", true, false},
      // Keys outside the table: a near miss in spacing, padding or range does nothing.
      {" 3", "", false, false},           {"03", "", false, false},
      {"26", "", false, false},           {"0", "", false, false},
      {"", "", false, false},             {"3 ", "", false, false},
  };
  // All keys go through the same router, so what an earlier key left behind is cleared first:
  // recorded scenes, the navigator's transition and the open request. Without that, the request
  // set by "6" would still be true when "11" is checked.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    scenes_.clear();
    Core::ScreenNavigator::ResetNavigatorStatics();
    // Set again after each reset, so the recording does not depend on whether the reset keeps the
    // handler.
    Core::ScreenNavigator::SetUnavailableSceneHandler(
        [this](const std::string& scene) { scenes_.push_back(scene); });
    Managers::SessionValues::SetOpenRequest(false);
    router->Route(c.key);
    // Checked before any frame runs: a content scene must be marked as opening by the Route call
    // itself. The built-in scene's name is only looked for after two frames.
    EXPECT_EQ(Core::ScreenNavigator::ContentTransitionBusy(), c.content);
    world_.StepFrames(2);
    if (*c.scene) {
      // Comparing the whole list also catches a scene that is asked for twice.
      EXPECT_EQ(scenes_, std::vector<std::string>{c.scene});
    } else {
      EXPECT_TRUE(scenes_.empty());
    }
    EXPECT_EQ(Managers::SessionValues::OpenRequest(), c.openRequest);
  }
  // The last keys that open content would otherwise leave their transition in the navigator's
  // statics for the next test.
  Core::ScreenNavigator::ResetNavigatorStatics();
  EXPECT_TRUE(urls_->Opened().empty());
}

TEST_F(HubMenusTest, TheRouterOpensItsPopupsAndTheWebAddressOnlyWhenLinksAreAllowed) {
  Ref<MenuKeyRouter> router = MakeRouter();
  router->Route("8");
  EXPECT_TRUE(IsOpen<RouterNoticePopup>(PopupNames::kRouterNoticePopup));
  router->Route("24");
  // The account notice is the step reward screen: it reads its track under the overlay.
  EXPECT_TRUE(OverlayOpen());
  // First wait until the read has reached the backend, then settle, so that the answer to key 24
  // is dealt with before key 20 is routed.
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return Sent("GET", "account/400") == 1u; }, 10));
  Settle();
  router->Route("20");
  EXPECT_TRUE(IsOpen<LinksPanel>(PopupNames::kLinksPanel));

  router->Route(std::string(Config::KeyTexts::kMenuKeyWebLink));
  EXPECT_EQ(urls_->Opened(), std::vector<std::string>{std::string(HubMenuTexts::kMenuWebAddress)});
  Config::ConfigValues::SetExternalLinksAllowedForTesting(false);
  router->Route(std::string(Config::KeyTexts::kMenuKeyWebLink));
  // Still one address, the one from the allowed call: the second call with the same key added
  // nothing.
  EXPECT_EQ(urls_->Opened().size(), 1u);
}

// The badge is hidden only when all four flags are set. The rows try no flag set, then D, A and B
// as the single missing one, then the full set; for example {true, true, true, false} still shows
// it.
TEST_F(HubMenusTest, TheLinkRewardsBadgeShowsWhileAnyRewardIsUnclaimed) {
  const struct {
    bool a, b, c, d, shown;
  } cases[] = {
      {false, false, false, false, true}, {true, true, true, false, true},
      {false, true, true, true, true},    {true, false, true, true, true},
      {true, true, true, true, false},
  };
  Ref<GameObject> badge;
  Ref<MenuKeyRouter> router = MakeRouter(&badge);
  for (const auto& c : cases) {
    // The router is already active after MakeRouter or the previous row, so it has to be switched
    // off first; otherwise switching it on would not count as becoming active and the badge would
    // keep its old state.
    account_->LinkFlags = {c.a, c.b, c.c, c.d};
    // The badge follows the flags each time the router becomes active.
    router->GetGameObject()->SetActive(false);
    router->GetGameObject()->SetActive(true);
    EXPECT_EQ(badge->ActiveSelf(), c.shown) << c.a << c.b << c.c << c.d;
  }
}

// ---- The keyed buttons ------------------------------------------------------------------------

TEST_F(HubMenusTest, AKeyedButtonRaisesItsKeyAndScalesOnceWhileHovered) {
  Ref<GameObject> object = Child({}, "Key");
  Ref<GameObject> hover = Child(object, "Hover");
  hover->SetActive(false);
  Ref<KeyedMenuButton> button = object->AddComponent<KeyedMenuButton>();
  button->SetKey("7");
  *button->FindField<Ref<GameObject>>("hoverObject") = hover;
  std::vector<std::string> raised;
  button->OnClicked().AddListener(
      Engine::Delegate<std::string>([&](std::string key) { raised.push_back(key); }));
  Engine::PointerEventData data;

  button->OnPointerExit(data);  // an exit without an enter changes nothing
  EXPECT_FALSE(hover->ActiveSelf());
  EXPECT_EQ(object->GetTransform()->LocalScale(), (Engine::Vector3{1, 1, 1}));
  button->OnPointerEnter(data);
  // The second enter must not scale again. Scaling twice would give x = 1.05 * 1.05 = 1.1025
  // instead of the 1.05 expected below, and one exit might then not lead back to 1.
  button->OnPointerEnter(data);
  EXPECT_TRUE(button->Hovered());
  EXPECT_TRUE(hover->ActiveSelf());
  EXPECT_EQ(object->GetTransform()->LocalScale(), (Engine::Vector3{1.05f, 1.06f, 1.06f}));
  button->OnPointerExit(data);
  EXPECT_FALSE(hover->ActiveSelf());
  EXPECT_EQ(object->GetTransform()->LocalScale(), (Engine::Vector3{1, 1, 1}));

  button->OnPointerClick(data);
  EXPECT_EQ(raised, std::vector<std::string>{"7"});
}

// FindHideRoot climbs while the parent has a single child and is not a root. From Web it passes
// Inner and Wrap and stops there, since Row has two children. From LoneKey it does not climb at
// all: Lone has one child but is a root, so the key itself is the answer.
TEST_F(HubMenusTest, TheWebKeyHidesWithItsSingleChildWrappersButNeverARoot) {
  // Root > Row (two children) > Wrap (one) > Inner (one) > web key; and a lone root key.
  Ref<GameObject> root = Child({}, "Root");
  Ref<GameObject> row = Child(root, "Row");
  Ref<GameObject> sibling = Child(row, "Sibling");
  Ref<GameObject> wrap = Child(row, "Wrap");
  Ref<GameObject> inner = Child(wrap, "Inner");
  Ref<GameObject> web = Child(inner, "Web");
  Ref<GameObject> other = Child(sibling, "Other");
  Ref<GameObject> lone = Child({}, "Lone");
  Ref<GameObject> loneKey = Child(lone, "LoneKey");
  for (const Ref<GameObject>& object : {web, other, loneKey}) {
    // Switched off before the button is added, so that no button wakes without its key. They are
    // all woken together further down, once links have been forbidden.
    object->SetActive(false);
    object->AddComponent<KeyedMenuButton>()->SetKey(
        object == other ? "20" : std::string(Config::KeyTexts::kMenuKeyWebLink));
  }
  EXPECT_EQ(web->GetComponent<KeyedMenuButton>()->FindHideRoot(), wrap->GetTransform());
  EXPECT_EQ(loneKey->GetComponent<KeyedMenuButton>()->FindHideRoot(), loneKey->GetTransform());

  Config::ConfigValues::SetExternalLinksAllowedForTesting(false);
  for (const Ref<GameObject>& object : {web, other, loneKey}) object->SetActive(true);
  world_.StepFrames(2);
  // Wrap is the object switched off, and Inner and Web vanish with it. Row has to stay, because it
  // also holds Sibling with a key of its own.
  EXPECT_FALSE(wrap->ActiveSelf());
  EXPECT_TRUE(row->ActiveSelf());
  EXPECT_TRUE(sibling->ActiveSelf() && other->ActiveSelf());  // another key stays
  EXPECT_FALSE(loneKey->ActiveSelf());
  EXPECT_TRUE(lone->ActiveSelf());  // the root holding a lone key is never hidden
}

// Nothing is set here, so the test relies on links being allowed by default, the state the
// fixture's destructor restores. ActiveInHierarchy covers the wrapper as well as the key: hiding
// either one would fail the check.
TEST_F(HubMenusTest, WithLinksAllowedTheWebKeyStays) {
  Ref<GameObject> wrap = Child({}, "Wrap");
  Ref<GameObject> web = Child(wrap, "Web");
  web->AddComponent<KeyedMenuButton>()->SetKey(std::string(Config::KeyTexts::kMenuKeyWebLink));
  world_.StepFrames(2);
  EXPECT_TRUE(web->ActiveInHierarchy());
}

// ---- The shortcut menu ------------------------------------------------------------------------

class ShortcutMenuTest : public HubMenusTest {
 protected:
  // Builds the panel by hand while its object is inactive, so that all twelve buttons and the
  // badge are in place when it wakes. Every child is called "Button"; what tells them apart is the
  // field they are put in, "button1" to "button12".
  ShortcutMenuTest() {
    DataScreens::AddDataScreenPopupEntries(*registry_);
    Ref<GameObject> object = Child({}, "Shortcuts");
    object->SetActive(false);
    panel_ = object->AddComponent<ShortcutMenuPanel>();
    for (int i = 1; i <= 12; ++i) {
      Ref<GameObject> child = Child(object, "Button");
      buttons_.push_back(child->AddComponent<Engine::Button>());
      *panel_->FindField<Ref<Engine::Button>>("button" + std::to_string(i)) = buttons_.back();
    }
    badge_ = Child(object, "Badge");
    *panel_->FindField<Ref<GameObject>>("badge") = badge_;
    object->SetActive(true);
    world_.StepFrames(2);
  }
  // Takes the panel's own numbering, 1 to 12, so button 1 is buttons_[0]. Other numbers would
  // index outside the vector.
  void Click(int button) { buttons_[static_cast<std::size_t>(button - 1)]->OnClick().Invoke(); }

  Ref<ShortcutMenuPanel> panel_;
  // Kept by the test itself, so the buttons can still be clicked after the panel has been
  // destroyed.
  std::vector<Ref<Engine::Button>> buttons_;
  Ref<GameObject> badge_;
};

TEST_F(ShortcutMenuTest, EachOwnButtonOpensItsScreen) {
  const struct {
    int button;
    std::function<std::int32_t()> opened;
  } cases[] = {{1, [&] { return IsOpen<DataScreens::SettingsScreen>(PopupNames::kSettingsScreen) ? 1 : 0; }},
               {2, [&] {
                  return IsOpen<DataScreens::CharacterSheetScreen>(PopupNames::kCharacterSheetScreen)
                             ? 1
                             : 0;
                }},
               {9, [&] { return Opened<DailyPopup>(PopupNames::kDailyPopup); }},
               {10, [&] { return Opened<FollowUpPopup>(PopupNames::kFollowUpPopup); }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // The 0 beforehand shows that the click is what opened the screen, and that no earlier button
    // had opened it already.
    EXPECT_EQ(c.opened(), 0);
    Click(c.button);
    EXPECT_EQ(c.opened(), 1);
  }
  scenes_.clear();
  // The overlay has to be up as soon as the click returns, while the scene request is only
  // expected within the next two frames.
  Click(8);  // the unlock scene, behind the overlay
  EXPECT_TRUE(OverlayOpen());
  world_.StepFrames(2);
  EXPECT_EQ(scenes_, std::vector<std::string>{"HubLink2"});
}

TEST_F(ShortcutMenuTest, TheLoadoutRosterMailMenuAndRankingButtonsOpenTheirScreens) {
  AddPooledListPopupEntries(*registry_);
  // The animated menu is the one candidate panel the scene holds.
  Ref<GameObject> holder = Child({}, "CandidateHub");
  // The panel gets its root while the holder is inactive. The root starts hidden, so finding it
  // active later can only come from button 7.
  holder->SetActive(false);
  Ref<Panels::CandidateHubPanel> menu = holder->AddComponent<Panels::CandidateHubPanel>();
  Ref<GameObject> root = Child(holder, "Root");
  root->SetActive(false);
  *menu->FindField<Ref<GameObject>>("root") = root;
  holder->SetActive(true);
  // Stricter than IsOpen: the screen must also have no inactive parent, so one that is switched on
  // below a hidden object does not count as open.
  const auto shown = [](const auto& screen) { return screen && screen->GetGameObject()->ActiveInHierarchy(); };
  const struct {
    int button;
    std::function<bool()> open;
  } cases[] = {
      {4, [&] { return shown(registry_->GetByName<LoadoutEditor>(PopupNames::kLoadoutEditor)); }},
      {5, [&] { return shown(registry_->GetByName<RosterScreen>(PopupNames::kRosterScreen)); }},
      {6, [&] { return shown(registry_->GetByName<MailboxScreen>(PopupNames::kMailboxScreen)); }},
      {7, [&] { return root->ActiveSelf(); }},
      // By type: the registry's list holds the ranking screen's document.
      {12, [&] { return shown(registry_->Get<RankingScreen>()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    Click(c.button);
    world_.StepFrames(2);
    EXPECT_TRUE(c.open()) << "its name or type is registered and it opens";
  }
}

// Button 3 leads to kDataLoadoutEditorPanel, a different popup from the kLoadoutEditor that button
// 4 opens. The overlay must appear within the click itself, and the panel is checked once the
// overlay has gone.
TEST_F(ShortcutMenuTest, TheRecordsButtonShowsTheOverlayAtOnceAndTheLoadoutEditorOnceLoaded) {
  Click(3);
  EXPECT_TRUE(OverlayOpen());
  ASSERT_TRUE(world_.RunUntil([&] { return !OverlayOpen(); }, 5));
  EXPECT_TRUE(IsOpen<DataScreens::LoadoutEditorPanel>(PopupNames::kDataLoadoutEditorPanel));
}

TEST_F(ShortcutMenuTest, TheBadgeFollowsTheFlagAtEachRefreshOnly) {
  EXPECT_FALSE(badge_->ActiveSelf());
  state_->StateFlag = true;
  EXPECT_FALSE(badge_->ActiveSelf());  // no refresh yet
  panel_->RefreshBadge();
  EXPECT_TRUE(badge_->ActiveSelf());
  state_->StateFlag = false;
  // Switching the panel off and on counts as a refresh too, so the cleared flag reaches the badge
  // without a call to RefreshBadge.
  panel_->GetGameObject()->SetActive(false);
  panel_->GetGameObject()->SetActive(true);
  EXPECT_FALSE(badge_->ActiveSelf());
}

TEST_F(ShortcutMenuTest, AfterItsEndNoButtonOpensAnything) {
  // Only the panel component is destroyed; the buttons and their objects live on. A listener the
  // panel left on them would therefore still run when they are clicked below.
  Engine::Object::DestroyImmediate(Ref<Engine::Object>(panel_));
  for (int button = 1; button <= 12; ++button) Click(button);
  world_.StepFrames(3);
  EXPECT_FALSE(IsOpen<DataScreens::SettingsScreen>(PopupNames::kSettingsScreen));
  EXPECT_FALSE(OverlayOpen());
  EXPECT_TRUE(scenes_.empty());
}

// ---- The links panel --------------------------------------------------------------------------

class LinksPanelTest : public HubMenusTest {
 protected:
  static constexpr const char* kClaimPath = "account/407";

  LinksPanelTest() { panel_ = registry_->GetByName<LinksPanel>(PopupNames::kLinksPanel); }

  // Links are numbered from 1 and the panel's lists from 0, here and in LinkButton. The lists are
  // read through the field's name and type, so renaming the field in the panel breaks these
  // helpers.
  bool MarkShown(int link) {
    return (*panel_->FindField<std::vector<Ref<GameObject>>>("usedMarks"))[link - 1]->ActiveSelf();
  }
  Ref<Engine::Button> LinkButton(int link) {
    return (*panel_->FindField<std::vector<Ref<Engine::Button>>>("linkButtons"))[link - 1];
  }

  Ref<LinksPanel> panel_;
};

// The flags do not follow the order of the links: link 1 uses B, link 2 uses A and link 4 uses C,
// which leaves D for link 3. A used link shows its mark and loses its button.
TEST_F(LinksPanelTest, UsedLinksShowTheirMarks) {
  ASSERT_TRUE(panel_);
  account_->LinkFlags = {false, true, true, false};  // B and C: links 1 and 4
  panel_->Show();
  EXPECT_TRUE(MarkShown(1) && MarkShown(4));
  EXPECT_FALSE(MarkShown(2) || MarkShown(3));
  EXPECT_FALSE(LinkButton(1)->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(LinkButton(2)->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(LinkButton(3)->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(LinkButton(4)->GetGameObject()->ActiveSelf());
}

// Follows one claim in order: the click opens the address, marks the link and raises the overlay;
// the request is sent after a delay; the credit comes last, 100 + 50 = 150.
TEST_F(LinksPanelTest, AClaimCreditsFiftyAsTheOverlayGoesTwoUnscaledSecondsLater) {
  session_.Route("POST", kClaimPath, TestSupport::SessionAnswer::Json("{}"));
  account_->LinkFlags = {};
  account_->SetBalance(100);
  panel_->Show();
  // The game's time scale is 0: the claim still runs on unscaled time.
  Engine::Time::SetTimeScale(0.0f);
  LinkButton(1)->OnClick().Invoke();
  EXPECT_EQ(urls_->Opened(), std::vector<std::string>{std::string(UiKitTexts::kLinkAddresses[0])});
  EXPECT_TRUE(account_->LinkFlags.LinkB);  // marked used at once
  EXPECT_TRUE(OverlayOpen());
  // Inside the delay: after 0.9 seconds the claim must not have been sent yet.
  ASSERT_TRUE(world_.RunForSettled(0.9));
  EXPECT_EQ(Sent("POST", kClaimPath), 0u);
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return Sent("POST", kClaimPath) == 1; }, 10));
  EXPECT_TRUE(OverlayOpen());
  // The request has arrived but nothing is credited yet. The balance changes only as the claim
  // finishes, not when it is sent.
  EXPECT_EQ(account_->Balance, 100);
  Settle();
  EXPECT_EQ(account_->Balance, 150);
  // The body must carry the key that belongs to link 1, entry 0 of the list, so a claim sent for
  // the wrong link would fail here.
  EXPECT_NE(session_.Requests("POST", kClaimPath)[0].Json.find(Config::KeyTexts::kLinkClaimKeys[0]),
            std::string::npos);
  EXPECT_TRUE(MarkShown(1));
}

// What the player sees depends on the answer: a 400 with the fixed code raises the alert, a 500
// raises a notice, and a 400 with another code or an unreadable body shows neither. In each case
// the balance stays at 10 and the link stays marked.
TEST_F(LinksPanelTest, ARefusedClaimCreditsNothingAndKeepsTheLinkUsed) {
  const struct {
    const char* name;
    TestSupport::SessionAnswer answer;
    bool alert, notice;
  } cases[] = {
      {"the fixed code", TestSupport::SessionAnswer::Error(400, std::string(Config::KeyTexts::kLinkClaimedCode), "claimed"), true, false},
      {"another code", TestSupport::SessionAnswer::Error(400, "OTHER", "other"), false, false},
      {"not json", TestSupport::SessionAnswer::Json("nope", 400), false, false},
      {"a server failure", TestSupport::SessionAnswer::Error(500, "BROKEN", "broken"), false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    session_.Route("POST", kClaimPath, c.answer);
    // The previous case left link 2 used, which hides its button. The flags are cleared before
    // Show so that the link is offered again.
    account_->LinkFlags = {};
    account_->SetBalance(10);
    // An alert or notice still standing from the previous case would be taken for this one's, so
    // both are cleared before the click.
    HideNotices();
    CloseAlert();
    panel_->Show();
    LinkButton(2)->OnClick().Invoke();
    Settle();
    EXPECT_EQ(account_->Balance, 10);
    EXPECT_EQ(!AlertMessage().empty(), c.alert);
    EXPECT_EQ(NoticeA() > 0, c.notice);
    EXPECT_TRUE(account_->LinkFlags.LinkA);
    panel_->Show();  // until the account is loaded again the link shows as used
    EXPECT_TRUE(MarkShown(2));
  }
}

}  // namespace
}  // namespace Tarv::UI::Testing
