// The menu bars over the loopback backend: each configured bar loads its own entry and runs its
// actions; the records of a load reach the panels of the scene, a scene name wins over its
// panel, and a panel the scene lacks leaves the player where they are; the active objects and
// countdowns follow the entry; a pending bundle offer opens once, before OnLoaded; a failed
// load keeps what the last one gave and runs no OnLoaded. The link setup hands its values on.
// The bars configured by the hub and the group activity are tested here beside the kit's bar,
// in one table, as each is the kit's bar with its entry's values.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Hub/HubMenuBars.h"
#include "Tarv.UI/Hub/HubMenuTexts.h"
#include "Tarv.UI/Kit/MenuBar/MenuTexts.h"
#include "Tarv.UI/Kit/Controls/EndTimeCountdownLabel.h"
#include "Tarv.UI/Kit/MenuBar/MenuBars.h"
#include "Tarv.UI/Social/Groups/GroupMenuBars.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "Tarv.UI/Kit/Widgets/CountdownView.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Rewards/Activities/ActivityFixture.h"

namespace Tarv::UI {
namespace {

namespace Texts = HubMenuTexts;
using TestSupport::SessionAnswer;

// One panel of every kind: records what the bar handed it, in order.
struct FakePanel final : public Engine::Behaviour,
                         public EntryDetailTarget,
                         public BundleOfferTarget,
                         public EntryPanelTarget,
                         public RankingTarget {
  ENGINE_COMPONENT(FakePanel, Engine::Behaviour)
 public:
  void SetPrefix(std::string p) override { prefix = std::move(p); }
  void SetPrimaryAction(std::function<void()> a) override { primary = std::move(a); }
  void SetFallbackAction(std::function<void()> a) override { fallback = std::move(a); }
  void Open(const OptionalEntry& e, const OptionalStatus& s, const OptionalStanding& st) override {
    Record(e, s, st);
  }
  void SetBundles(BundlePair p) override { pair = std::move(p); }
  void Show(const OptionalEntry& e, const OptionalStatus& s) override { Record(e, s, {}); }
  void Show(const OptionalEntry& e, const OptionalStatus& s, const OptionalStanding& st) override {
    Record(e, s, st);
  }
  void Record(const OptionalEntry& e, const OptionalStatus& s, const OptionalStanding& st) {
    ++opened;
    entry = e;
    status = s;
    standing = st;
    if (onOpen) onOpen();
  }
  int opened = 0;
  OptionalEntry entry;
  OptionalStatus status;
  OptionalStanding standing;
  std::string prefix;
  std::function<void()> primary, fallback, onOpen;
  std::optional<BundlePair> pair;
};

// A bar of the plain kind, configured by the test before its first frame.
struct PlainBar final : public MenuButtonBar {
  ENGINE_COMPONENT(PlainBar, MenuButtonBar)
 public:
  void Init() override {
    MenuButtonBar::Init();
    EntryKey = "ev";
    if (configure) configure(*this);
  }
  std::function<void(PlainBar&)> configure;
};

constexpr const char* kEntryAnswer = R"({"info733":{"id733":"ev","open733":true,
  "endTime733":"12/30/2026 10:10:20","furtherReference733":"running"},
  "state733":{"remaining735":3,"numberA735":120,"numberB735":21},
  "grant733":{"number733":2},
  "standing733":{"score733":55,"rank733":4}})";

class MenuBarsTest : public Testing::ActivityFixture {
 public:
  template <class Bar>
  Engine::Ref<Bar> Make(std::size_t buttons = MenuButtonBar::kButtons) {
    Engine::Ref<Bar> bar = world_.CreateWith<Bar>("Bar");
    auto& list = *bar->template FindField<std::vector<Engine::Ref<Engine::Button>>>("buttons");
    for (std::size_t i = 0; i < buttons; ++i) {
      list.push_back(world_.CreateWith<Engine::Button>("Button" + std::to_string(i)));
    }
    return bar;
  }
  template <class T, class Bar>
  void Set(const Engine::Ref<Bar>& bar, const char* field, T value) {
    *bar->template FindField<T>(field) = std::move(value);
  }
  Engine::Ref<FakePanel> PanelFor(const Engine::Ref<PlainBar>& bar, const char* field) {
    Engine::Ref<FakePanel> panel = world_.CreateWith<FakePanel>(field);
    Set(bar, field, Engine::Ref<Engine::Behaviour>(panel.Get()));
    return panel;
  }
  // Starts the bar and waits out its load.
  void Load() {
    world_.Step();
    Settle();
  }
};

TEST_F(MenuBarsTest, EachBarLoadsItsEntryAndRunsItsActions) {
  struct Case {
    const char* name;
    std::function<Engine::Ref<MenuButtonBar>(MenuBarsTest&)> make;
    std::string key;
    const char* first;   // the scene the first action opens
    const char* second;  // the scene the second action opens, or none
    std::string prefix;
    const char* stage;  // the scene the detail panel's stages open, or none
  };
  const std::vector<Case> cases = {
      // The hub's stages are team battles (the team battle reads the key the panel stores).
      {"hub", [](MenuBarsTest& t) -> Engine::Ref<MenuButtonBar> { return t.Make<HubMenuBar>(); },
       std::string(Texts::kHubActivityKey), "StartupLink2", nullptr, "event-stage", "HubLink3"},
      {"bar A",
       [](MenuBarsTest& t) -> Engine::Ref<MenuButtonBar> { return t.Make<ActivityMenuBarA>(); },
       std::string(GroupTexts::kActivityKey), "StartupLink2", "StartupLink3", "guild-bar",
       "HubSection6"},
      {"bar B",
       [](MenuBarsTest& t) -> Engine::Ref<MenuButtonBar> { return t.Make<ActivityMenuBarB>(); },
       std::string(Texts::kBarBActivityKey), "HubSection4", nullptr, "arena-bar", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = "player/" + c.key;
    session_.Route("GET", path, SessionAnswer::Json(kEntryAnswer));
    Engine::Ref<MenuButtonBar> bar = c.make(*this);
    world_.Step();
    Settle();
    EXPECT_EQ(Sent("GET", path), 1u);
    ASSERT_TRUE(bar->Entry);
    EXPECT_EQ(bar->Entry->Id, "ev");
    EXPECT_EQ(bar->Prefix(), c.prefix);
    world_.ClearLog();
    bar->Buttons()[MenuButtonBar::kFirstAction]->Press();
    EXPECT_TRUE(Opened(c.first));
    bar->Buttons()[MenuButtonBar::kSecondAction]->Press();
    if (c.second) {
      EXPECT_TRUE(Opened(c.second));
    } else {
      // No second action: the button does nothing at all.
      world_.StepFrames(10);
      EXPECT_FALSE(world_.Logged(Engine::LogType::Error, "Scene '"));
    }
    bar->Buttons()[MenuButtonBar::kHome]->Press();
    EXPECT_TRUE(Opened("Home"));
    EXPECT_EQ(static_cast<bool>(bar->SubPanelData()), c.stage != nullptr);
    if (bar->SubPanelData() && c.stage) {
      bar->SubPanelData()();
      EXPECT_TRUE(Opened(c.stage));
    }
    Engine::Object::Destroy(bar->GetGameObject());
    world_.Step();
  }
}

TEST_F(MenuBarsTest, TheConfiguredBundlePairsHoldTheirIds) {
  session_.Route("GET", "player/hub", SessionAnswer::Json("{}"));
  Engine::Ref<HubMenuBar> bar = Make<HubMenuBar>();
  Load();
  ASSERT_TRUE(bar->SubPanelRecord());
  const BundlePair& pair = *bar->SubPanelRecord();
  EXPECT_EQ(pair.BalanceBundle.OwnedContentId, std::optional<std::string>("bundle_emblem"));
  ASSERT_TRUE(pair.BalanceBundle.AlternateBundle);
  EXPECT_EQ(pair.BalanceBundle.AlternateBundle->OutfitId, std::optional<std::string>("bundle_fox"));
  EXPECT_FALSE(pair.BalanceBundle.AlternateBundle->SecondOutfitId);
  EXPECT_EQ(pair.WalletBundle.FourthItemId, std::optional<std::string>("bundle_storm_shield"));
  EXPECT_EQ(pair.WalletBundle.FifthItemId, std::optional<std::string>("bundle_obsidian_frame"));
  EXPECT_FALSE(pair.WalletBundle.OwnedContentId);
  EXPECT_FALSE(pair.WalletBundle.AlternateBundle);
  EXPECT_FALSE(bar->SecondAction);
}

// OnLoaded runs once the load has ended and the overlay is hidden, and only when it succeeded;
// a failed load keeps the records of the last good one. A bar without an animator skips its
// highlight.
TEST_F(MenuBarsTest, OnLoadedFollowsOnlyASuccessfulLoad) {
  session_.Route("GET", "player/arena",
                 std::vector<SessionAnswer>{SessionAnswer::Json(kEntryAnswer),
                                            SessionAnswer::Error(500, "BOOM", "x")});
  Engine::Ref<ActivityMenuBarB> bar = Make<ActivityMenuBarB>();
  bool overlayAtLoaded = true;
  int loaded = 0;
  world_.Step();  // Init runs here and sets the bar's own highlight
  ASSERT_TRUE(bar->OnLoaded);
  auto original = bar->OnLoaded;
  bar->OnLoaded = [&, original] {
    overlayAtLoaded = OverlayOpen();
    ++loaded;
    original();  // no animator: nothing plays, nothing fails
  };
  Settle();
  EXPECT_EQ(loaded, 1);
  EXPECT_FALSE(overlayAtLoaded);
  ASSERT_TRUE(bar->Status);
  EXPECT_EQ(bar->Status->CounterA, 3);

  Core::LoadingOverlay::ShowShared();
  world_.ClearLog();
  bar->LoadStatusAsync();
  Settle();
  EXPECT_EQ(loaded, 1);
  EXPECT_FALSE(OverlayOpen());
  // The failure's error line names the bar's load.
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, std::string(MenuTexts::kMenuBarLoadId)));
  ASSERT_TRUE(bar->Status);
  EXPECT_EQ(bar->Status->CounterA, 3);
  ASSERT_TRUE(bar->Standing);
  EXPECT_EQ(bar->Standing->Rank, std::optional<std::int32_t>(4));
}

// Every routed button: its scene when the name is set (whatever the panel), else its panel
// with the loaded records; without the panel one warning and no move.
TEST_F(MenuBarsTest, RoutedButtonsPreferTheirSceneThenTheirPanel) {
  struct Case {
    const char* name;
    MenuButtonBar::ButtonIndex button;
    const char* panelField;
    const char* sceneField;
    bool standing;  // the panel receives the standing
  };
  const std::vector<Case> cases = {
      {"detail", MenuButtonBar::kDetail, "detailPanel", "detailScene", true},
      {"offer", MenuButtonBar::kOffer, "offerPanel", "offerScene", false},
      {"gift", MenuButtonBar::kGift, "giftPanel", "giftScene", false},
      {"ranking", MenuButtonBar::kRanking, "rankingPanel", "rankingScene", true},
      {"claim track", MenuButtonBar::kClaimTrack, "claimTrackPanel", "claimTrackScene", false},
  };
  session_.Route("GET", "player/ev", SessionAnswer::Json(kEntryAnswer));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int form = 0; form < 3; ++form) {  // 0 panel, 1 scene and panel, 2 neither
      SCOPED_TRACE(form);
      Engine::Ref<PlainBar> bar = Make<PlainBar>();
      Engine::Ref<FakePanel> panel;
      if (form < 2) panel = PanelFor(bar, c.panelField);
      if (form == 1) Set(bar, c.sceneField, std::string("Elsewhere"));
      Load();
      world_.ClearLog();
      bar->Buttons()[c.button]->Press();
      if (form == 0) {
        EXPECT_EQ(panel->opened, 1);
        ASSERT_TRUE(panel->entry);
        EXPECT_EQ(panel->entry->State, "running");
        ASSERT_TRUE(panel->status);
        EXPECT_EQ(panel->status->Score, 120);
        EXPECT_EQ(panel->standing.has_value(), c.standing);
      } else if (form == 1) {
        EXPECT_EQ(panel->opened, 0);
        EXPECT_TRUE(Opened("Elsewhere"));
      } else {
        world_.StepFrames(10);
        EXPECT_TRUE(
            world_.Logged(Engine::LogType::Warning, std::string(MenuTexts::kMenuBarMissingPanelLog)));
        EXPECT_FALSE(world_.Logged(Engine::LogType::Error, "Scene '"));
        EXPECT_FALSE(OverlayOpen());
      }
      Engine::Object::Destroy(bar->GetGameObject());
      if (panel) Engine::Object::Destroy(panel->GetGameObject());
      world_.Step();
    }
  }
}

// Only the assigned buttons are wired: a bar with a short or holed list loads and works.
TEST_F(MenuBarsTest, UnassignedButtonsAreIgnored) {
  session_.Route("GET", "player/ev", SessionAnswer::Json(kEntryAnswer));
  Engine::Ref<PlainBar> bar = Make<PlainBar>(3);
  auto& list = *bar->FindField<std::vector<Engine::Ref<Engine::Button>>>("buttons");
  list[MenuButtonBar::kDetail] = {};
  int first = 0;
  bar->configure = [&](PlainBar& b) { b.FirstAction = [&] { ++first; }; };
  Load();
  EXPECT_TRUE(bar->Entry);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 0u);
  EXPECT_FALSE(world_.Logged(Engine::LogType::Error, "MenuButtonBar"));
  bar->Buttons()[MenuButtonBar::kFirstAction]->Press();
  EXPECT_EQ(first, 1);
}

// The detail button with a scene name: the scene unless the entry is in the closed state
// without a standing, which shows the bar's message; before any load it does nothing.
TEST_F(MenuBarsTest, TheDetailSceneWaitsForAnOpenEntryOrAStanding) {
  struct Case {
    const char* name;
    const char* answer;  // none: the load fails
    bool scene;
    bool dialog;
  };
  const std::vector<Case> cases = {
      {"running", kEntryAnswer, true, false},
      {"closed, no standing", R"({"info733":{"furtherReference733":"closed"}})", false, true},
      {"closed, standing", R"({"info733":{"furtherReference733":"closed"},"standing733":{}})", true,
       false},
      {"never loaded", nullptr, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session_.Route(
        "GET", "player/ev",
        c.answer ? SessionAnswer::Json(c.answer) : SessionAnswer::Error(500, "BOOM", "x"));
    Engine::Ref<PlainBar> bar = Make<PlainBar>();
    Set(bar, "detailScene", std::string("DetailScene"));
    Load();
    world_.ClearLog();
    if (Engine::Ref<MessageDialog> dialog = Dialog()) dialog->GetGameObject()->SetActive(false);
    bar->Buttons()[MenuButtonBar::kDetail]->Press();
    EXPECT_EQ(Opened("DetailScene"), c.scene);
    EXPECT_EQ(DialogOpen(), c.dialog);
    if (Engine::Ref<MessageDialog> dialog = Dialog()) dialog->GetGameObject()->SetActive(false);
    Engine::Object::Destroy(bar->GetGameObject());
    world_.Step();
  }
}

// Exactly one of the two objects shows; the hours countdown runs only for an active entry,
// the day countdown always takes the end time (a past one shows zeros).
TEST_F(MenuBarsTest, TheObjectsAndCountdownsFollowTheEntry) {
  struct Case {
    const char* name;
    const char* answer;
    bool active;
    const char* days;
    const char* hours;
  };
  // Another zone than UTC: an end time with its zone is an instant, a zone-less one local time.
  Engine::Clock::SetTimeZone("America/New_York");
  const std::vector<Case> cases = {
      {"active", kEntryAnswer, true, "02", "05"},
      {"inactive, past end", R"({"info733":{"open733":false,"endTime733":"12/20/2026 10:10:20"}})",
       false, "00", "00"},
      {"a UTC end time", R"({"info733":{"open733":true,"endTime733":"2026-12-28T13:10:20Z"}})",
       true, "00", "03"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session_.Route("GET", "player/ev", SessionAnswer::Json(c.answer));
    Engine::Ref<PlainBar> bar = Make<PlainBar>();
    Engine::Ref<Engine::GameObject> active = world_.CreateObject("Active");
    Engine::Ref<Engine::GameObject> inactive = world_.CreateObject("Inactive");
    Set(bar, "activeObject", active);
    Set(bar, "inactiveObject", inactive);
    Engine::Ref<CountdownView> hours = world_.CreateWith<CountdownView>("Hours");
    for (const char* field : {"daysText", "hoursText", "minutesText"}) {
      *hours->FindField<Engine::Ref<Engine::Text>>(field) = world_.CreateWith<Engine::Text>(field);
    }
    Set(bar, "countdown", hours);
    Engine::Ref<EndTimeCountdownLabel> days = world_.CreateWith<EndTimeCountdownLabel>("Days");
    std::vector<Engine::Ref<Engine::Text>> texts;
    for (const char* field : {"daysText", "hoursText", "minutesText", "secondsText"}) {
      texts.push_back(world_.CreateWith<Engine::Text>(field));
      *days->FindField<Engine::Ref<Engine::Text>>(field) = texts.back();
    }
    Set(bar, "dayCountdown", days);
    Load();
    ASSERT_TRUE(world_.RunForSettled(1.5));  // the label rewrites once a second
    EXPECT_EQ(active->ActiveSelf(), c.active);
    EXPECT_EQ(inactive->ActiveSelf(), !c.active);
    EXPECT_EQ(hours->Running(), c.active);
    ASSERT_TRUE(days->EndTime());
    ASSERT_TRUE(bar->EndTime());
    EXPECT_EQ(texts[0]->GetText(), c.days);
    EXPECT_EQ(texts[1]->GetText(), c.hours);
    if (!c.active) {
      for (const auto& text : texts) EXPECT_EQ(text->GetText(), "00");
    }
    Engine::Object::Destroy(bar->GetGameObject());
    world_.Step();
  }
}

// A pending offer opens right after the load, before OnLoaded, and once: the next load of the
// same bar does not open it again.
TEST_F(MenuBarsTest, APendingOfferOpensOnceBeforeOnLoaded) {
  session_.Route("GET", "player/ev", SessionAnswer::Json(kEntryAnswer));
  Managers::ScreenStateStore::PanelHolder->Flag = true;
  Engine::Ref<PlainBar> bar = Make<PlainBar>();
  Engine::Ref<FakePanel> offer = PanelFor(bar, "offerPanel");
  std::vector<std::string> order;
  offer->onOpen = [&] { order.push_back(OverlayOpen() ? "offer, overlay up" : "offer"); };
  bar->configure = [&](PlainBar& b) { b.OnLoaded = [&] { order.push_back("loaded"); }; };
  Load();
  EXPECT_EQ(order, (std::vector<std::string>{"offer, overlay up", "loaded"}));
  EXPECT_FALSE(Managers::ScreenStateStore::PanelHolder->Flag);
  ASSERT_TRUE(offer->entry);
  EXPECT_EQ(offer->entry->Id, "ev");

  Core::LoadingOverlay::ShowShared();
  bar->LoadStatusAsync();
  Settle();
  EXPECT_EQ(order, (std::vector<std::string>{"offer, overlay up", "loaded", "loaded"}));
  EXPECT_EQ(offer->opened, 1);
}

// The bar hands its configuration on to the panels it has.
TEST_F(MenuBarsTest, TheConfigurationReachesThePanels) {
  session_.Route("GET", "player/guild", SessionAnswer::Json("{}"));
  Engine::Ref<ActivityMenuBarA> bar = Make<ActivityMenuBarA>();
  Engine::Ref<FakePanel> detail = world_.CreateWith<FakePanel>("Detail");
  Engine::Ref<FakePanel> offer = world_.CreateWith<FakePanel>("Offer");
  Set(bar, "detailPanel", Engine::Ref<Engine::Behaviour>(detail.Get()));
  Set(bar, "offerPanel", Engine::Ref<Engine::Behaviour>(offer.Get()));
  world_.Step();
  Settle();
  EXPECT_EQ(detail->prefix, "guild-bar");
  ASSERT_TRUE(detail->primary);
  detail->primary();
  EXPECT_TRUE(Opened("HubSection6"));
  ASSERT_TRUE(offer->pair);
  EXPECT_EQ(offer->pair->BalanceBundle.FourthItemId,
            std::optional<std::string>("guild-rules-body"));
  ASSERT_TRUE(offer->pair->BalanceBundle.AlternateBundle);
  EXPECT_EQ(offer->pair->BalanceBundle.AlternateBundle->OutfitId,
            std::optional<std::string>("guild-more"));
}

struct LinkedA final : public Engine::Behaviour, public ActivityLinkTargetA {
  ENGINE_COMPONENT(LinkedA, Engine::Behaviour)
 public:
  void Configure(std::string key, std::string second, std::int32_t n,
                 std::function<void()> exitCallback) override {
    activityKey = std::move(key);
    secondKey = std::move(second);
    count = n;
    exit = std::move(exitCallback);
  }
  std::string activityKey, secondKey;
  std::int32_t count = 0;
  std::function<void()> exit;
};
struct LinkedB final : public Engine::Behaviour, public ActivityLinkTargetB {
  ENGINE_COMPONENT(LinkedB, Engine::Behaviour)
 public:
  void Configure(std::string key) override { activityKey = std::move(key); }
  std::string activityKey;
};

TEST_F(MenuBarsTest, TheLinkSetupHandsTheGroupActivityToBothComponents) {
  Engine::Ref<LinkedA> a = world_.CreateWith<LinkedA>("A");
  Engine::Ref<LinkedB> b = world_.CreateWith<LinkedB>("B");
  Engine::Ref<ActivityLinkSetup> setup = world_.CreateWith<ActivityLinkSetup>("Setup");
  *setup->FindField<Engine::Ref<Engine::Behaviour>>("linkedA") =
      Engine::Ref<Engine::Behaviour>(a.Get());
  *setup->FindField<Engine::Ref<Engine::Behaviour>>("linkedB") =
      Engine::Ref<Engine::Behaviour>(b.Get());
  world_.Step();
  EXPECT_EQ(a->activityKey, GroupTexts::kActivityKey);
  EXPECT_EQ(a->secondKey, GroupTexts::kLinkSecondKey);
  EXPECT_EQ(a->count, 20);
  EXPECT_EQ(b->activityKey, GroupTexts::kActivityKey);
  ASSERT_TRUE(a->exit);
  a->exit();
  EXPECT_TRUE(Opened("HubSection5"));
}

}  // namespace
}  // namespace Tarv::UI
