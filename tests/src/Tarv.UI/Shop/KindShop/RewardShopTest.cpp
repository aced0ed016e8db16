// The reward shop from its built-in document, opened as its opener does. The view's drawing
// (pages, colours, owned entries, progress) against entries the test hands it, with item
// loads the test completes itself, in any order; the panel's purchases against the demo
// account over loopback: confirmed once, a re-read agrees, refusals and faults leave the
// player a message or a silent reload and never a stuck overlay.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Data/DefinitionKind5.h"
#include "Tarv.Dto/Endpoints/OverlayStateRecord928.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/OverlayStateApi.h"
#include "Tarv.UI/Kit/Popups/OverlayPopupEntries.h"
#include "Tarv.UI/Shop/KindShop/OverlayPanelTexts.h"
#include "Tarv.UI/Kit/Popups/OverlayShopPopupEntries.h"
#include "Tarv.UI/Shop/KindShop/RewardShop.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "engine/content/ScriptableObject.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "tests/src/Tarv.UI/Shop/KindShop/OverlayDemoFixture.h"
#include "tests/support/demo/DemoAccount.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::UI {
namespace {

namespace Texts = OverlayPanelTexts;
namespace Keys = Config::KeyTexts;
using Engine::Ref;
using Definition = std::shared_ptr<Data::DataDefinition>;

// Shared set-up for the shop tests. A test calls Begin first, since it signs in and installs the
// item loader, then OpenShop, and sets hold_ only when it wants to answer item loads by hand.
// Results are checked through the view, the panel and the demo account's counters.
class RewardShopTest : public Testing::OverlayDemoFixture {
 protected:
  // The item loader is static state of the view class and its lambda holds this fixture's address.
  // Without the reset, a load started after the test would call into a destroyed fixture.
  ~RewardShopTest() override { RewardShopView::SetItemLoader(nullptr); }

  // Loads the test completes itself (held) or answered at once by name (not held).
  struct Load {
    std::string kind;
    std::string id;
    Engine::TaskCompletionSource<Definition> source;
  };

  // Signs in with the given settings and routes item loads through the fixture. The lambda reads
  // hold_ on every call, so a test can switch to held loads after the shop is open without
  // installing another loader.
  void Begin(TestSupport::DemoAccountSettings settings = {}) {
    SignInToDemo(std::move(settings));
    RewardShopView::SetItemLoader([this](std::string kind, std::string id) {
      if (!hold_) return Engine::FromResult(Named(id));
      // Shared pointers keep each Load at a fixed address while loads_ grows. The index is the
      // order of the requests, which is how a test picks the load it answers.
      loads_.push_back(std::make_shared<Load>());
      loads_.back()->kind = std::move(kind);
      loads_.back()->id = std::move(id);
      return loads_.back()->source.GetTask();
    });
  }

  // Builds a definition that echoes the id the loader was asked for, so a check on Id or Name
  // shows which load reached a cell. Asking for "new_b" gives the name "Item new_b".
  Definition Named(const std::string& id) {
    auto item = Engine::ScriptableObject::CreateInstance<Data::DefinitionKind5>();
    item->Id = id;
    item->Name = "Item " + id;
    // Kept for the life of the fixture, so a definition a cell still shows does not depend on the
    // test holding it.
    items_.push_back(item);
    return item;
  }

  Ref<RewardShopPanel> OpenShop() {
    // Looks the panel up by its registered name and does not show it. The drawing tests work on
    // its view directly; the purchase tests call Show themselves.
    Ref<RewardShopPanel> panel = registry_->GetByName<RewardShopPanel>(PopupNames::kRewardShopPanel);
    // EXPECT rather than ASSERT, because gtest's fatal assertions need a function returning void.
    // Each caller therefore asserts the panel again before using it.
    EXPECT_TRUE(panel);
    return panel;
  }

  static RewardShopEntryPtr Entry(std::string id, std::int64_t price, std::string_view kind =
                                                                          Keys::kOverlayVariantKind1) {
    // An entry with only id, kind, amount and price filled in. Tests that need the owned, locked
    // or badge state set those fields on the returned pointer.
    auto entry = std::make_shared<RewardShopEntry>();
    entry->id = std::move(id);
    entry->kind = std::string(kind);
    entry->amount = 1;
    entry->price = price;
    return entry;
  }
  static std::vector<RewardShopEntryPtr> Entries(int count) {
    std::vector<RewardShopEntryPtr> entries;
    // Ids count from 1, so on pages of four entry n sits on page (n - 1) / 4 + 1: e5 opens page 2
    // and e9 opens page 3. A count of 0 gives an empty list.
    for (int i = 1; i <= count; ++i) entries.push_back(Entry("e" + std::to_string(i), 10));
    return entries;
  }

  // Whether the info popup shows this message now.
  bool InfoShows(const std::string& message) {
    // A popup that is absent or inactive in the hierarchy counts as showing nothing, even if its
    // text still holds an earlier message. The match is on the whole text, not a part of it.
    Ref<InfoPopup> info = registry_->Get<InfoPopup>();
    if (!info || !info->GetGameObject()->ActiveInHierarchy()) return false;
    for (const auto& text : info->GetComponentsInChildren<Engine::Text>(true))
      if (text->GetText() == message) return true;
    return false;
  }
  void CloseInfo() {
    // Closing between cases matters: a message left open would satisfy or spoil the check of the
    // next one.
    if (Ref<InfoPopup> info = registry_->Get<InfoPopup>()) info->Close();
    Settle();
  }

  std::optional<Dto::OverlayStateRecord928> ReadShop() {
    // Asks the account over the API and not through the panel, so the result is independent of
    // what the panel holds. A failed read becomes nullopt, which callers assert on.
    auto answer = Await(Http::OverlayStateApi::Get928());
    if (!answer) return std::nullopt;
    return *answer;
  }

  std::vector<Definition> items_;
  // False: loads are answered at once with Named. True: they queue in loads_ until the test
  // completes them.
  bool hold_ = false;
  std::vector<std::shared_ptr<Load>> loads_;
};

TEST_F(RewardShopTest, PagesClampAndHideWhatTheyDoNotShow) {
  Begin();
  Ref<RewardShopPanel> panel = OpenShop();
  ASSERT_TRUE(panel);
  Ref<RewardShopView> view = panel->View();
  ASSERT_TRUE(view);
  // The case table is written for four item views per page; with another page size its expected
  // ids would no longer fit.
  ASSERT_EQ(view->ItemsPerPage(), 4);
  struct Case {
    const char* name;
    int entries;
    std::int32_t page;
    std::int32_t shownPage;
    std::int32_t pages;
    std::vector<std::string> shown;  // per item view; empty: hidden
  };
  // Nine entries need three pages of four, the last holding only e9. Zero entries still count as
  // one page, and requested pages below 1 or above the total are clamped, so 0 becomes 1 and 7
  // becomes 3.
  const std::vector<Case> cases = {
      {"nothing to show", 0, 1, 1, 1, {"", "", "", ""}},
      {"one full page", 4, 1, 1, 1, {"e1", "e2", "e3", "e4"}},
      {"the last of three pages", 9, 3, 3, 3, {"e9", "", "", ""}},
      {"page 0 is the first", 9, 0, 1, 3, {"e1", "e2", "e3", "e4"}},
      {"beyond the count is the last", 9, 7, 3, 3, {"e9", "", "", ""}},
      {"the middle page", 9, 2, 2, 3, {"e5", "e6", "e7", "e8"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto entries = Entries(c.entries);
    // The list is passed by address, so it has to outlive the drawing; awaiting here keeps it
    // alive until the page is done.
    Await(view->ShowPageAsync(&entries, 100, c.page));
    // The pager is hidden when there is a single page, yet its current and total values must still
    // be right.
    EXPECT_EQ(view->Pager()->GetGameObject()->ActiveSelf(), c.pages > 1);
    EXPECT_EQ(view->Pager()->Current(), c.shownPage);
    EXPECT_EQ(view->Pager()->Total(), c.pages);
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      const auto& item = view->ItemViews()[i];
      EXPECT_EQ(item->GetGameObject()->ActiveSelf(), !c.shown[i].empty()) << i;
      // A hidden item view must also have let go of its entry. Going from the full page to the
      // page with e9 alone, views 1 to 3 would otherwise keep ids of the page before.
      EXPECT_EQ(item->Entry() ? item->Entry()->id.value_or("") : std::string(), c.shown[i]) << i;
      if (!c.shown[i].empty()) {
        ASSERT_TRUE(item->Cell()->Definition()) << i;
        // The cell holds the definition of the suffixed id, not of the plain entry id, so the view
        // must add the suffix before it asks the loader.
        EXPECT_EQ(item->Cell()->Definition()->Id, c.shown[i] + std::string(Keys::kOverlayVariantSuffixA))
            << "the variant suffix of the player's kind";
      }
    }
  }
  // No list at all is an empty one.
  Await(view->ShowPageAsync(nullptr, 0, 5));
  // Page 5 of a missing list is clamped to the one empty page.
  EXPECT_EQ(view->Pager()->Total(), 1);
  EXPECT_FALSE(view->ItemViews()[0]->GetGameObject()->ActiveSelf());
}

TEST_F(RewardShopTest, EntriesDrawTheirPriceOwnedAndLockedState) {
  Begin();
  Ref<RewardShopPanel> panel = OpenShop();
  ASSERT_TRUE(panel);
  // One item view serves every case, so each draw must also undo the one before: after the owned
  // case the alpha has to return from 0.55 to 1 and the button has to work again.
  Ref<RewardShopItemView> item = panel->View()->ItemViews()[0];
  struct Case {
    const char* name;
    std::int64_t price;
    std::int64_t balance;
    bool owned, locked, badge;
    std::string priceText;
    Engine::Color colour;
    float alpha;
    bool interactable, ownedMark, lockedMark, badgeMark;
  };
  const Engine::Color ok = RewardShopItemView::AffordableColour;
  const Engine::Color short_ = RewardShopItemView::UnaffordableColour;
  // Owned outranks the other states: it replaces the price text, hides the lock and badge, and
  // keeps the normal colour though 0 is far below 5000. Locked entries stay clickable, because the
  // click is what tells the player the requirement. In the last case price and balance differ by
  // one and would be equal as doubles, so the comparison has to stay in 64-bit integers.
  const std::vector<Case> cases = {
      {"balance equals the price", 100, 100, false, false, true, "100", ok, 1.0f, true, false, false, true},
      {"one short", 100, 99, false, false, false, "100", short_, 1.0f, true, false, false, false},
      {"owned: dimmed, never red, no badge", 5000, 0, true, true, true,
       std::string(Texts::kShopOwnedText), ok, 0.55f, false, true, false, false},
      {"locked and not owned", 200, 500, false, true, false, "200", ok, 1.0f, true, false, true, false},
      {"a price near the 64-bit limit", 9223372036854775807LL, 9223372036854775806LL, false, false,
       false, "9223372036854775807", short_, 1.0f, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto entry = Entry("e", c.price);
    entry->owned = c.owned;
    entry->locked = c.locked;
    entry->badge = c.badge;
    entry->requirement = 5;
    Await(item->SetAsync(entry, c.balance));
    EXPECT_EQ(item->PriceText()->GetText(), c.priceText);
    EXPECT_EQ(item->PriceText()->Color(), c.colour);
    EXPECT_FLOAT_EQ(item->GetCanvasGroup()->Alpha(), c.alpha);
    EXPECT_EQ(item->ClickButton()->Interactable(), c.interactable);
    EXPECT_EQ(item->OwnedMarker()->ActiveSelf(), c.ownedMark);
    EXPECT_EQ(item->LockedMarker()->ActiveSelf(), c.lockedMark);
    EXPECT_EQ(item->BadgeObject()->ActiveSelf(), c.badgeMark);
    // The requirement text is filled in for every case, locked or not; only the marker's
    // visibility depends on the state.
    EXPECT_EQ(item->RequirementText()->GetText(), "5 friends");
  }
}

TEST_F(RewardShopTest, ProgressFillsWithinItsRange) {
  Begin();
  Ref<RewardShopPanel> panel = OpenShop();
  ASSERT_TRUE(panel);
  Ref<RewardShopView> view = panel->View();
  struct Case {
    const char* name;
    std::optional<Dto::RewardShopProgress928> progress;
    std::string text;
    float fill;
  };
  // The first number is the goal, the second the count reached. The fill is count divided by goal,
  // held within 0 and 1: 25 of 10 gives 2.5 and draws as 1, -5 of 10 draws as 0. A goal of 0 must
  // not be divided by. The text shows the raw numbers, unclamped.
  const std::vector<Case> cases = {
      {"absent", std::nullopt, "0 / 0", 0.0f},
      {"goal 0 is empty", Dto::RewardShopProgress928{0, 4, std::nullopt}, "4 / 0", 0.0f},
      {"a third", Dto::RewardShopProgress928{3, 1, std::nullopt}, "1 / 3", 1.0f / 3.0f},
      {"above the goal is full", Dto::RewardShopProgress928{10, 25, std::nullopt}, "25 / 10", 1.0f},
      {"below zero is empty", Dto::RewardShopProgress928{10, -5, std::nullopt}, "-5 / 10", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view->SetProgress(c.progress);
    EXPECT_EQ(view->ProgressText()->GetText(), c.text);
    EXPECT_FLOAT_EQ(view->ProgressFill()->FillAmount(), c.fill);
    for (const auto& banner : view->BannerImages())
      EXPECT_EQ(banner->Sprite(), view->DefaultBannerSprite());
  }
  // Blank addresses start no load; only given ones do.
  view->SetBanners(std::vector<std::string>{"", "  "});
  EXPECT_EQ(view->RunningBannerLoads(), 0u);
}

TEST_F(RewardShopTest, TheNewestDrawWinsWhateverOrderLoadsFinishIn) {
  Begin();
  Ref<RewardShopPanel> panel = OpenShop();
  ASSERT_TRUE(panel);
  Ref<RewardShopView> view = panel->View();
  // From here on nothing is answered until the test does it, so two draws can overlap.
  hold_ = true;
  const auto entries = Entries(8);
  // Page 1, then page 2 before any load answered; the older loads answer last.
  auto first = view->ShowPageAsync(&entries, 10, 1);
  auto second = view->ShowPageAsync(&entries, 10, 2);
  // Four loads per page in request order: indexes 0 to 3 belong to page 1 (e1 to e4), 4 to 7 to
  // page 2 (e5 to e8).
  ASSERT_EQ(loads_.size(), 8u);
  for (std::size_t i = 4; i < 8; ++i) loads_[i]->source.SetResult(Named(loads_[i]->id));
  for (std::size_t i = 0; i < 4; ++i) loads_[i]->source.SetResult(Named(loads_[i]->id));
  Await(std::move(second));
  // The overtaken draw must still finish; its task may not hang because a newer one replaced it.
  Await(std::move(first));
  for (std::size_t i = 0; i < 4; ++i) {
    const auto& item = view->ItemViews()[i];
    ASSERT_TRUE(item->Cell()->Definition());
    // Item view i shows entry i + 5, so the first holds "e5_b". An "e1_b" here would mean a late
    // answer of page 1 had overwritten page 2.
    EXPECT_EQ(item->Cell()->Definition()->Id, "e" + std::to_string(i + 5) + "_b") << i;
  }

  // The featured cell: the second entry shown wins over the first answering later.
  loads_.clear();
  auto olderFeatured = view->ShowFeaturedAsync(Entry("old", 1));
  auto newerFeatured = view->ShowFeaturedAsync(Entry("new", 1));
  ASSERT_EQ(loads_.size(), 2u);
  loads_[1]->source.SetResult(Named(loads_[1]->id));
  loads_[0]->source.SetResult(Named(loads_[0]->id));
  Await(std::move(newerFeatured));
  Await(std::move(olderFeatured));
  EXPECT_EQ(view->FeaturedNameText()->GetText(), "Item new_b");
  EXPECT_EQ(view->FeaturedCell()->Definition()->Id, "new_b");

  // A missing definition keeps what the cell showed and warns once.
  loads_.clear();
  // Emptied first, so the warning found below can only come from the missing item.
  world_.ClearLog();
  auto missing = view->ItemViews()[0]->SetAsync(Entry("gone", 1), 0);
  // A null result stands for an id without a definition. The cell last showed e5_b and must still
  // do so afterwards.
  loads_[0]->source.SetResult(nullptr);
  Await(std::move(missing));
  EXPECT_EQ(view->ItemViews()[0]->Cell()->Definition()->Id, "e5_b");
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, Texts::kShopMissingItemPrefix));

  // A view destroyed while its loads run drops their answers.
  loads_.clear();
  auto orphan = view->ShowPageAsync(&entries, 10, 1);
  auto orphanFeatured = view->ShowFeaturedAsync(Entry("late", 1));
  Engine::Object::Destroy(panel->GetGameObject());
  // The step comes between the destruction and the answers, so the answers arrive when the view is
  // already gone.
  world_.Step();
  // The loop walks loads_ itself, so these answers must not start new loads, which would append to
  // the vector during the iteration.
  for (const auto& load : loads_) load->source.SetResult(Named(load->id));
  Await(std::move(orphan));
  Await(std::move(orphanFeatured));
  // A Ref to a destroyed object tests false, which confirms the awaits above completed without
  // their view.
  EXPECT_FALSE(view);
}

TEST_F(RewardShopTest, PurchasesAreConfirmedSentOnceAndAgreeWithTheAccount) {
  Begin();
  Ref<RewardShopPanel> panel = OpenShop();
  ASSERT_TRUE(panel);
  panel->Show();
  Settle();
  // The starting state of the demo account, on which every balance in the table below builds.
  ASSERT_EQ(panel->Entries().size(), 6u);
  EXPECT_EQ(panel->Balance(), 500);
  ASSERT_TRUE(panel->Featured());
  EXPECT_EQ(panel->Featured()->id, "cape-of-dawn");
  EXPECT_EQ(panel->View()->CountsText()->GetText(), "Friends joined: 3");
  EXPECT_EQ(panel->View()->FeaturedPriceLabel()->GetText(), "300");
  EXPECT_FALSE(OverlayOpen());

  struct Case {
    const char* name;
    std::string id;           // the entry clicked
    bool featuredButton;      // through the featured buy button
    bool confirms;            // a confirmation is asked
    std::string info;         // the message shown instead (empty: none)
    std::int64_t balance;     // after
    bool owned;               // the entry after
    std::int64_t walletB;     // change of wallet B
  };
  // The cases share one account and run in order: 500 - 300 leaves 200, the coin sack takes 50 and
  // leaves 150, and the three refusals leave it there. Moving or adding a purchase changes the
  // balances of all later rows.
  const std::vector<Case> cases = {
      {"the featured one-off reward", "cape-of-dawn", true, true, "You received Item cape-of-dawn_b.",
       200, true, 0},
      {"a currency stays buyable", "coin-sack", false, true, "You received 200 Coins.", 150, false,
       200},
      {"locked: refused with its requirement", "entry-locked", false, false,
       "Unlocks at 5 friends joined (now 3).", 150, false, 0},
      {"beyond the balance", "crown-of-stars", false, false, "This reward costs 5000 points.", 150,
       false, 0},
      {"owned: nothing happens", "hat-of-dusk", false, false, "", 150, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RewardShopEntryPtr entry;
    // Looked up afresh for each case, then kept across the purchase: the owned check further down
    // reads this same object, so the panel has to mark the entry in place.
    for (const auto& each : panel->Entries())
      if (each->id == c.id) entry = each;
    ASSERT_TRUE(entry);
    const std::int64_t walletB = state_->WalletValueB();
    // Requests are counted over the whole test, so each case compares with the count taken before
    // its click.
    const std::size_t sent = Sent("POST", Http::EndpointPaths::kOverlayState929);
    if (c.featuredButton) {
      panel->View()->FeaturedBuyButton()->OnClick().Invoke();
    } else {
      panel->OnEntryClicked(entry);
    }
    Settle();
    Ref<NoticePopup> notice = registry_->Get<NoticePopup>();
    ASSERT_TRUE(notice);
    // Cases without a confirmation must find no callback, so one left over from an earlier
    // purchase also fails here.
    EXPECT_EQ(notice->HasCallback(), c.confirms);
    if (c.confirms) {
      notice->OnConfirm();
      // Called before any Settle, while the confirmed purchase is still under way. The count below
      // rises by one and not two only if the panel's guard drops this call.
      panel->BuyAsync(entry, "again");  // a second purchase while one runs is dropped
      Settle();
    }
    EXPECT_EQ(Sent("POST", Http::EndpointPaths::kOverlayState929), sent + (c.confirms ? 1 : 0));
    if (!c.info.empty()) {
      EXPECT_TRUE(InfoShows(c.info));
      CloseInfo();
    }
    EXPECT_EQ(panel->Balance(), c.balance);
    EXPECT_EQ(entry->owned, c.owned);
    // Only the currency reward pays into this wallet; the 200 coins are compared as a difference,
    // so its starting value does not matter.
    EXPECT_EQ(state_->WalletValueB() - walletB, c.walletB);
    EXPECT_FALSE(panel->Busy());
    EXPECT_FALSE(OverlayOpen());
    // The account agrees.
    auto shop = ReadShop();
    ASSERT_TRUE(shop && shop->entries);
    // Balance and ownership are compared with a fresh read, so a panel that merely adjusted its
    // own numbers would not pass.
    EXPECT_EQ(shop->balance, c.balance);
    for (const auto& each : *shop->entries)
      if (each.id == c.id) {
        EXPECT_EQ(each.owned, c.owned);
      }
  }
  EXPECT_FALSE(panel->View()->FeaturedBuyButton()->Interactable()) << "the featured one is owned";
}

// A failed purchase: sent once, never retried, the shop reloaded, the overlay gone; a 429
// shows nothing, a 500 one message. One account per fault, so one test each.
class RewardShopFaultTest : public RewardShopTest {
 protected:
  // Buys against an account set to answer with the given fault; message says whether the player is
  // to see one system notice. It returns void so that the fatal assertions can be used, and they
  // leave only this helper.
  void BuyAgainst(TestSupport::DemoAccountSettings::RewardShopFault fault, bool message) {
    TestSupport::DemoAccountSettings settings;
    settings.RewardShopFaults = fault;
    Begin(settings);
    Ref<RewardShopPanel> panel = OpenShop();
    ASSERT_TRUE(panel);
    panel->Show();
    Settle();
    ASSERT_FALSE(panel->Entries().empty());
    // Counted after opening, which has already read the shop, so the one further read is the
    // reload after the failure.
    const std::size_t reads = Sent("GET", Http::EndpointPaths::kOverlayState928);
    // Calls the purchase directly and skips the confirmation, so any popup found afterwards comes
    // from the failure.
    panel->BuyAsync(panel->Entries()[1], "coins");
    Settle();
    EXPECT_EQ(Sent("POST", Http::EndpointPaths::kOverlayState929), 1u) << "sent once, not retried";
    EXPECT_EQ(Sent("GET", Http::EndpointPaths::kOverlayState928), reads + 1) << "reloaded";
    // Still the starting balance: nothing was deducted, neither ahead of the answer nor by the
    // reload.
    EXPECT_EQ(panel->Balance(), 500);
    EXPECT_FALSE(panel->Entries()[1]->owned);
    EXPECT_FALSE(panel->Busy());
    EXPECT_FALSE(OverlayOpen());
    // A 500 carries no code the shop maps: the error handler's one system notice.
    EXPECT_EQ(NoticeA(), message ? 1 : 0);
    Ref<InfoPopup> info = registry_->Get<InfoPopup>();
    // The popup may never have been created; that counts as not shown, as does an inactive one.
    EXPECT_FALSE(info && info->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(NoticeShown());
    HideNotices();
  }
  bool NoticeShown() {
    Ref<NoticePopup> notice = registry_->Get<NoticePopup>();
    return notice && notice->GetGameObject()->ActiveInHierarchy();
  }
};

TEST_F(RewardShopFaultTest, RateLimitedReloadsSilently) {
  BuyAgainst(TestSupport::DemoAccountSettings::RewardShopFault::RateLimited, false);
}

TEST_F(RewardShopFaultTest, ServerErrorShowsOneMessageAndReloads) {
  BuyAgainst(TestSupport::DemoAccountSettings::RewardShopFault::ServerError, true);
}

// The reload after a failed purchase runs under the purchase's overlay and guard: while its
// answer is drawn the overlay still covers the old rows and the guard still refuses a second
// purchase; once it has been drawn, both go.
TEST_F(RewardShopFaultTest, AFailedPurchaseKeepsItsOverlayAndGuardUntilTheReloadIsDrawn) {
  TestSupport::DemoAccountSettings settings;
  settings.RewardShopFaults = TestSupport::DemoAccountSettings::RewardShopFault::ServerError;
  Begin(settings);
  Ref<RewardShopPanel> panel = OpenShop();
  ASSERT_TRUE(panel);
  panel->Show();
  Settle();
  ASSERT_GE(panel->Entries().size(), 2u);
  // The reload's draw asks for the entries' items: what holds at that moment is recorded.
  bool watching = false;
  // Only the first load after the purchase is recorded, as later ones could run when the overlay
  // is already closing.
  bool drawn = false;
  bool busyWhileDrawn = false;
  bool overlayWhileDrawn = false;
  // Replaces the fixture's loader only after the first draw. It captures locals by reference, so
  // it must not run once the test body has ended; the fixture's destructor removes it.
  RewardShopView::SetItemLoader([&](std::string, std::string id) {
    if (watching && !drawn) {
      drawn = true;
      busyWhileDrawn = panel->Busy();
      overlayWhileDrawn = OverlayOpen();
    }
    // Answered at once, so the reload can finish and release the overlay.
    return Engine::FromResult(Named(id));
  });
  watching = true;
  panel->BuyAsync(panel->Entries()[1], "coins");
  // Both conditions are needed: the overlay alone could count as gone before the purchase has
  // opened it.
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return drawn && !OverlayOpen(); }, 20));
  EXPECT_TRUE(busyWhileDrawn) << "the purchase's guard holds over its reload";
  EXPECT_TRUE(overlayWhileDrawn) << "the old rows stay covered until the shop is read again";
  // Checked with no further settling, so the guard has to be released by the time the overlay is
  // gone.
  EXPECT_FALSE(panel->Busy());
  EXPECT_EQ(Sent("POST", Http::EndpointPaths::kOverlayState929), 1u);
  EXPECT_EQ(NoticeA(), 1);
  HideNotices();
}

}  // namespace
}  // namespace Tarv::UI
