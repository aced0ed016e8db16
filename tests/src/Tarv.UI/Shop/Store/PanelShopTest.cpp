// The item shop and the unlock shop from their prefab documents over the loopback backend:
// paging and categories, the purchase checks (shortfall, status A, confirmation), what a
// purchase changes locally, the unlock rows' prices and gates, and the failure paths (the
// overlay down, the error handler's notice).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "Tarv.UI/Shop/Store/PanelShopScreen.h"
#include "Tarv.UI/Shop/Store/PanelShopTexts.h"
#include "Tarv.UI/Shop/Store/UnlockShopPanel.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/RewardListDialog.h"
#include "engine/content/ContentPackager.h"
#include "engine/content/Resources.h"
#include "engine/scene/Application.h"
#include "engine/scene/Object.h"
#include "engine/scene/UrlOpener.h"
#include "engine/ui/RectTransform.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI::Panels {
namespace {

namespace Paths = Http::EndpointPaths;
namespace Protocol = Config::ProtocolTexts;
namespace Texts = PanelShopTexts;
using TestSupport::SessionAnswer;

// Tests build this positionally, so field order matters: Offer{"s0", 20, 999} means priceB 20 and
// priceA 999. Entries that name no kind are of kind A and are judged by priceA.
struct Offer {
  std::string id;
  std::int64_t priceB = 0;
  std::int64_t priceA = 0;
  std::string kind = std::string(Protocol::kGrantKindA);
  bool statusA = false;
  bool owned = false;
};

// Joins the texts without escaping, so ids and kinds must hold no quotes or backslashes. An empty
// list gives {"entries1122":[]}, which is a valid answer with no entries.
std::string OffersJson(const std::vector<Offer>& offers) {
  std::string json = R"({"entries1122":[)";
  for (std::size_t i = 0; i < offers.size(); ++i) {
    const Offer& o = offers[i];
    if (i) json += ",";
    json += R"({"id1122":")" + o.id + R"(","priceB1122":)" + std::to_string(o.priceB) +
            R"(,"priceA1122":)" + std::to_string(o.priceA) + R"(,"kind1122":")" + o.kind +
            R"(","statusA1122":)" + (o.statusA ? "true" : "false") + R"(,"owned1122":)" +
            (o.owned ? "true" : "false") + "}";
  }
  return json + "]}";
}

// The loaded price is what an account without status A pays, and statusPrice is what one with it
// pays. An empty required key means the row has no gate.
struct Unlock {
  std::string key;
  std::int64_t price;
  std::int64_t statusPrice;
  std::string required;
};
// Follows the same scheme as OffersJson, again without escaping, but under the field names the
// unlock list uses.
std::string UnlocksJson(const std::vector<Unlock>& unlocks) {
  std::string json = R"({"entries1054":[)";
  for (std::size_t i = 0; i < unlocks.size(); ++i) {
    const Unlock& u = unlocks[i];
    if (i) json += ",";
    json += R"({"key1054":")" + u.key + R"(","price1054":)" + std::to_string(u.price) +
            R"(,"statusPrice1054":)" + std::to_string(u.statusPrice) + R"(,"requiredKey1054":")" +
            u.required + "\"}";
  }
  return json + "]}";
}
// This answer is a bare array, unlike the two lists above, which wrap theirs in an object. No keys
// gives [].
std::string OwnedJson(const std::vector<std::string>& keys) {
  std::string json = "[";
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // The std::string wrapper is needed because two character pointers cannot be added to each
    // other.
    json += (i ? "," : "") + std::string(R"({"key1055":")") + keys[i] + "\"}";
  }
  return json + "]";
}

// Shop definitions s0..s9 in categories 1, 2, 3 by index, definitions "u1".."u3" for the
// unlock rows (as skills and as stackable items for the reward line).
void ServeShopContent(const std::shared_ptr<Engine::MemoryContentSource>& source) {
  Engine::Addressables::SetContentSource(source);
  Core::AssetCache::RegisterSceneHook();
  Engine::ContentPackager packager;
  packager.AddBundle("shop");
  packager.AddFile("shop", ContentFixtures::Image("icon.png", "Sprites/B/1_1_1"));
  // The category is i % 3 + 1, so s0, s3, s6 and s9 fall in 1, s1, s4 and s7 in 2, s2, s5 and s8
  // in 3. The category test counts on this spread.
  for (int i = 0; i < 10; ++i) {
    const std::string id = "s" + std::to_string(i);
    packager.AddTextFile("shop", id + ".asset.json",
                         R"({"type":"ShopOfferDefinition","fields":{"Id":")" + id +
                             R"(","Name":"Offer )" + id + R"(","CategoryNumber":)" +
                             std::to_string(i % 3 + 1) +
                             R"(,"IconKeyA":1,"IconKeyB":1,"IconKeyC":1}})",
                         std::string(Texts::kDefinitionPrefix) + id + ".def");
  }
  packager.AddBundle("unlocks");
  // One text is served under two keys per unlock. A key outside these three, such as "nodef", has
  // no definition under either, which the late-failure test uses.
  for (const char* key : {"u1", "u2", "u3"}) {
    const std::string text = R"({"type":"DefinitionKind5","fields":{"Id":")" + std::string(key) +
                             R"(","Name":"Unlock )" + key + R"("}})";
    packager.AddTextFile("unlocks", std::string(key) + ".skill.asset.json", text,
                         "Skills/" + std::string(key) + ".def");
    packager.AddTextFile("unlocks", std::string(key) + ".item.asset.json", text,
                         "Items/Stackable/" + std::string(key) + ".def");
  }
  Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *source);
}

// GoogleTest builds a new fixture for each test but not for each case of a loop inside one.
// Looping tests therefore have to reset balances, popups, notices and screens between their own
// cases.
class PanelShopTest : public UI::Testing::SessionScreenFixture {
 protected:
  PanelShopTest() {
    ServeShopContent(source_);
    StartSession();
    Engine::Application::SetUrlOpener(urls_);
    account_->SetBalance(100);
    // The wallet is changed by a difference, so it ends at 50 whatever it held before: from 20,
    // the call adds 30. The wallet cases compare prices of 50 and 51 with this.
    state_->AddWalletValueB(50 - state_->WalletValueB());
  }

  // Loads a prefab from the shop folder and returns the requested component of a new copy. A
  // failed load records a test failure and gives an empty reference, so callers test the result
  // before using it.
  template <class T>
  Engine::Ref<T> Instantiate(std::string_view name) {
    auto prefab = Engine::Resources::Load<Engine::GameObject>(std::string(Texts::kFolder) +
                                                              std::string(name));
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and so
    // cannot be used in a function that returns one.
    EXPECT_TRUE(prefab) << name;
    if (!prefab) return {};
    return Engine::Object::Instantiate(prefab)->GetComponent<T>();
  }

  // The shop opened over this offer list, its catalogue loaded.
  Engine::Ref<PanelShopScreen> OpenShop(const std::vector<Offer>& offers) {
    // The answer must be in place before Open, which starts the load. Calling this again replaces
    // the earlier route, including an error answer set by the test.
    session_.Route("GET", std::string(Paths::kActionPanelC1122),
                   SessionAnswer::Json(OffersJson(offers)));
    Engine::Ref<ShopSceneController> controller = Instantiate<ShopSceneController>("PanelShopScreen");
    if (!controller) return {};
    controller->Open();
    Settle();
    // The screen comes from the shared instance and not from the controller, so a test that opens
    // several shops destroys each one before opening the next.
    return PanelShopScreen::TryGetInstance();
  }
  // Counts what is visible on the current page; Shown() holds the entries of all pages in the
  // chosen category.
  std::size_t ActiveCells(const Engine::Ref<PanelShopScreen>& screen) {
    std::size_t active = 0;
    for (const auto& cell : screen->Cells()) active += cell->GetGameObject()->ActiveSelf() ? 1 : 0;
    return active;
  }
  // False both when the popup is not registered and when it exists but is hidden. A name other
  // than the first two is looked up as ContentLinkPopupB, so testing a further popup type needs a
  // branch of its own.
  bool Open(std::string_view popup) {
    Engine::Ref<Engine::Behaviour> found;
    // The registry caches by the exact component type: ask each popup by its own.
    if (popup == PopupNames::kMessageDialog) {
      found = registry_->GetByName<MessageDialog>(popup);
    } else if (popup == PopupNames::kLinkPopup) {
      found = registry_->GetByName<LinkPopup>(popup);
    } else {
      found = registry_->GetByName<ContentLinkPopupB>(popup);
    }
    return found && found->GetGameObject()->ActiveSelf();
  }
  Engine::Ref<MessageDialog> Dialog() {
    return registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  }
  // Presses the confirm button and waits until the resulting call has been handled. The ASSERT
  // leaves only this helper, so after a missing dialog the calling test still runs on to its own
  // checks.
  void Confirm() {
    Engine::Ref<MessageDialog> dialog = Dialog();
    ASSERT_TRUE(dialog && dialog->GetGameObject()->ActiveSelf());
    dialog->Confirm();
    Settle();
  }

  // Both members are initialised before the constructor body runs, which is why it can already
  // hand them to the content system and the application.
  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
  std::shared_ptr<Engine::RecordingUrlOpener> urls_ = std::make_shared<Engine::RecordingUrlOpener>();
};

// Gives kind-A entries s0, s1 and so on, at priceB 5 and priceA 10. Only s0 to s9 have
// definitions, so a count above ten would yield entries the shop leaves out.
std::vector<Offer> Offers(int count) {
  std::vector<Offer> offers;
  for (int i = 0; i < count; ++i) offers.push_back(Offer{"s" + std::to_string(i), 5, 10});
  return offers;
}

// ---- the item shop

TEST_F(PanelShopTest, PagesOfSevenWhateverTheNumberOfEntries) {
  struct Case {
    int entries;
    int pages;
    std::size_t firstPageCells;
    std::size_t lastPageCells;
  };
  // The cases sit on the page edges: no entries still make one page, seven fill one exactly, and
  // the eighth opens a second page with a single cell.
  for (const Case& c : {Case{0, 1, 0, 0}, Case{7, 1, 7, 7}, Case{8, 2, 7, 1}}) {
    SCOPED_TRACE(c.entries);
    Engine::Ref<PanelShopScreen> screen = OpenShop(Offers(c.entries));
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->Shown().size(), static_cast<std::size_t>(c.entries));
    EXPECT_EQ(screen->Pager()->Total(), c.pages);
    EXPECT_EQ(ActiveCells(screen), c.firstPageCells);
    // Pages are numbered from 1, so the page count is also the number of the last page.
    screen->SetPage(c.pages);
    EXPECT_EQ(ActiveCells(screen), c.lastPageCells);
    EXPECT_FALSE(OverlayOpen());
    // The old screen has to go, and the world gets a step to process that, before the next case
    // looks up the shared instance.
    Engine::Object::Destroy(screen->GetGameObject());
    world_.Step();
  }
}

TEST_F(PanelShopTest, CategoriesSelectByDefinitionAndAnUnknownKeyShowsNothing) {
  std::vector<Offer> offers = Offers(8);
  offers.push_back(Offer{"missing", 1, 1});  // no definition: left out with a warning
  offers.push_back(offers[0]);               // the same id twice: both stay
  // s9 has a definition and belongs to category 1, so the price alone can exclude it. If it
  // slipped through, the category count below would be 5 instead of 4.
  offers.push_back(Offer{"s9", -5, 10});      // a negative price: left out
  Engine::Ref<PanelShopScreen> screen = OpenShop(offers);
  ASSERT_TRUE(screen);
  // Eleven entries go in: eight regular ones, the unknown id, the duplicate and the negative
  // price. Two are dropped, which leaves 9.
  EXPECT_EQ(screen->Shown().size(), 9u);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "'missing'"));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "negative price is left out: 's9'"));
  screen->SelectCategory(std::string(Texts::kCategory1));
  EXPECT_EQ(screen->Shown().size(), 4u);  // s0 twice, s3, s6
  screen->SelectCategory("elsewhere");
  EXPECT_EQ(screen->Shown().size(), 0u);
  // An empty selection keeps one page, just as an empty shop does.
  EXPECT_EQ(screen->Pager()->Total(), 1);
  EXPECT_EQ(ActiveCells(screen), 0u);
  // Only the first of two entries with one id becomes owned.
  Engine::Ref<ShopCatalog> catalog = ShopCatalog::TryGetInstance();
  ASSERT_TRUE(catalog->MarkOwned("s0"));
  EXPECT_TRUE(catalog->Entries().front()->owned);
  // The last entry here is the second s0, because the s9 that followed it was dropped while
  // loading.
  EXPECT_FALSE(catalog->Entries().back()->owned);
}

// Each case presses buy once and checks which single outcome follows: the confirmation, one of the
// two link popups, or the web page. Nothing is confirmed, so balance and wallet stay at 100 and 50
// throughout.
TEST_F(PanelShopTest, TheChecksBeforeTheConfirmation) {
  struct Case {
    const char* name;
    Offer offer;
    bool statusA;
    const char* expectLink;  // popup name, or null
    bool confirmation;
    bool webPage;
  };
  // Kind-A cases compare priceA with the balance of 100, kind-B cases compare priceB with the
  // wallet of 50. Equality is enough and one more is too much. The status cases cost 1, so money
  // cannot decide them.
  const std::vector<Case> cases = {
      {"balance exactly the price", Offer{"s0", 0, 100}, false, nullptr, true, false},
      {"balance short by one", Offer{"s0", 0, 101}, false, "LinkPopup", false, false},
      {"wallet exactly the price", Offer{"s0", 50, 0, std::string(Protocol::kGrantKindB)}, false,
       nullptr, true, false},
      {"wallet short", Offer{"s0", 51, 0, std::string(Protocol::kGrantKindB)}, false,
       "ContentLinkPopupB", false, false},
      {"status A needed", Offer{"s0", 0, 1, std::string(Protocol::kGrantKindA), true}, false,
       nullptr, false, true},
      {"status A held", Offer{"s0", 0, 1, std::string(Protocol::kGrantKindA), true}, true, nullptr,
       true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    account_->Status = c.statusA ? std::string(Protocol::kAccountStatusA) : std::string();
    Engine::Ref<PanelShopScreen> screen = OpenShop({c.offer});
    ASSERT_TRUE(screen);
    // The opener keeps addresses from earlier cases, so the check below uses the growth of the
    // list and not its size.
    const std::size_t urls = urls_->Opened().size();
    screen->Select(screen->Shown().front());
    // Both halves matter: an entry that needs status A is locked only while the account lacks it.
    const bool locked = c.offer.statusA && !c.statusA;
    EXPECT_EQ(screen->LockBadge()->ActiveSelf(), locked);
    // A locked entry stays buyable: the press leads to the status-A page.
    EXPECT_TRUE(screen->BuyButton()->IsInteractable());
    screen->OnBuyClicked();
    EXPECT_EQ(Open(PopupNames::kMessageDialog), c.confirmation);
    // The null test comes first because a std::string must not be built from a null pointer.
    EXPECT_EQ(Open(PopupNames::kLinkPopup), c.expectLink && std::string(c.expectLink) == "LinkPopup");
    EXPECT_EQ(Open(PopupNames::kContentLinkPopupB),
              c.expectLink && std::string(c.expectLink) == "ContentLinkPopupB");
    EXPECT_EQ(urls_->Opened().size() - urls, c.webPage ? 1u : 0u);
    // The count covers the whole test so far, so zero also proves that no earlier case sent a
    // purchase.
    EXPECT_EQ(Sent("POST", Paths::kActionPanelC1122), 0u);
    // Popups outlive the screen in the registry. One left open would make Open report it in the
    // next case.
    if (Engine::Ref<MessageDialog> dialog = Dialog()) dialog->Close();
    if (auto link = registry_->GetByName<LinkPopup>(PopupNames::kLinkPopup)) link->Close();
    if (auto link = registry_->GetByName<ContentLinkPopupB>(PopupNames::kContentLinkPopupB)) {
      link->Close();
    }
    Engine::Object::Destroy(screen->GetGameObject());
    world_.Step();
  }
}

// The first entry's priceA of 999 is far above the balance of 100, so the purchase can go through
// only if the kind-B price is the one checked and charged.
TEST_F(PanelShopTest, AKindBPurchaseDebitsTheWalletAndMarksTheEntryOwned) {
  Engine::Ref<PanelShopScreen> screen =
      OpenShop({Offer{"s0", 20, 999, std::string(Protocol::kGrantKindB)}, Offer{"s1", 0, 10}});
  ASSERT_TRUE(screen);
  // The answer carries no data, so the debit and the owned mark must come from what the client
  // already knows.
  session_.Route("POST", std::string(Paths::kActionPanelC1122), SessionAnswer::Empty());
  screen->Select(screen->Shown().front());
  screen->OnBuyClicked();
  EXPECT_NE(Dialog()->Message()->GetText().find("20 gems"), std::string::npos);
  Confirm();
  const auto sent = session_.Requests("POST", Paths::kActionPanelC1122);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent.back().Json.find(R"("value1123":"s0")"), std::string::npos);
  // The wallet started at 50 and the entry costs 20 in priceB.
  EXPECT_EQ(state_->WalletValueB(), 30);
  EXPECT_EQ(account_->Balance, 100);  // the kind-A price is not touched
  const Engine::Ref<ShopEntryCell>& cell = screen->Cells().front();
  EXPECT_TRUE(cell->OwnedMarker()->ActiveSelf());
  EXPECT_FALSE(cell->PriceTextA()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(cell->PriceTextB()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(screen->BuyButton()->IsInteractable());
  EXPECT_NE(AlertMessage().find("Offer s0"), std::string::npos);
  EXPECT_FALSE(OverlayOpen());
  // Owned: a second press does nothing.
  CloseAlert();
  // Calling the handler directly bypasses the disabled button, so this shows that the handler
  // itself refuses an owned entry.
  screen->OnBuyClicked();
  EXPECT_FALSE(Open(PopupNames::kMessageDialog));
}

TEST_F(PanelShopTest, FailuresHideTheOverlayAndShowTheNotice) {
  // The catalogue load: the overlay goes, the error handler speaks, the shop stays empty.
  session_.Route("GET", std::string(Paths::kActionPanelC1122),
                 SessionAnswer::Error(500, "SERVER", "down"));
  // OpenShop is not used here because it would replace the error route with a good answer.
  Engine::Ref<ShopSceneController> controller = Instantiate<ShopSceneController>("PanelShopScreen");
  ASSERT_TRUE(controller);
  controller->Open();
  Settle();
  EXPECT_FALSE(OverlayOpen());
  EXPECT_GT(NoticeA(), 0);
  EXPECT_TRUE(ShopCatalog::TryGetInstance()->Entries().empty());
  Engine::Object::Destroy(controller->GetGameObject());
  world_.Step();
  // Clears the notice of the failed load, so that the last check can only be met by the refused
  // purchase.
  HideNotices();
  // A refused purchase changes nothing locally.
  Engine::Ref<PanelShopScreen> screen = OpenShop({Offer{"s0", 0, 10}});
  ASSERT_TRUE(screen);
  session_.Route("POST", std::string(Paths::kActionPanelC1122),
                 SessionAnswer::Error(400, "INSUFFICIENT_FUNDS", "no"));
  screen->Select(screen->Shown().front());
  screen->OnBuyClicked();
  Confirm();
  EXPECT_EQ(account_->Balance, 100);
  EXPECT_FALSE(screen->Shown().front()->owned);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_GT(NoticeA(), 0);
}

// ---- the unlock shop

class UnlockShopTest : public PanelShopTest {
 protected:
  // The panel needs two answers, the entries for sale and the keys already owned, and both routes
  // are set before Open. An empty reference means the prefab did not load.
  Engine::Ref<UnlockShopPanel> OpenUnlocks(const std::vector<Unlock>& unlocks,
                                           const std::vector<std::string>& owned) {
    session_.Route("GET", std::string(Paths::kMarkerPanelD1054),
                   SessionAnswer::Json(UnlocksJson(unlocks)));
    session_.Route("GET", std::string(Paths::kMarkerPanelD1055),
                   SessionAnswer::Json(OwnedJson(owned)));
    Engine::Ref<UnlockShopPanel> panel = Instantiate<UnlockShopPanel>("UnlockShopPanel");
    if (!panel) return {};
    panel->Open();
    Settle();
    return panel;
  }
};

// u1 is owned, u2 requires u1 and u3 requires u9, which is not owned. The three rows thus cover
// owned, gate open and gate closed, once without status A and once with it.
TEST_F(UnlockShopTest, RowsShowTheStatusPriceAndTheRequiredKeyGatesTheButtons) {
  for (bool statusA : {false, true}) {
    SCOPED_TRACE(statusA);
    account_->Status = statusA ? std::string(Protocol::kAccountStatusA) : std::string();
    Engine::Ref<UnlockShopPanel> panel =
        OpenUnlocks({{"u1", 100, 80, ""}, {"u2", 150, 120, "u1"}, {"u3", 90, 70, "u9"}}, {"u1"});
    ASSERT_TRUE(panel);
    const auto& rows = panel->CurrentCells();
    // Stops the test before the indexing below could read past the end.
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0]->NameText()->GetText(), "Unlock u1");
    EXPECT_EQ(rows[0]->PriceText()->GetText(), "100");
    EXPECT_EQ(rows[0]->StatusPriceText()->GetText(), "80");
    // Owned: both buy buttons and the link go, whatever the gate.
    EXPECT_TRUE(rows[0]->OwnedMarker()->ActiveSelf());
    EXPECT_FALSE(rows[0]->BuyButton()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(rows[0]->StatusBuyButton()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(rows[0]->LinkObject()->ActiveSelf());
    // The account's own button shows; the required key owned opens it, missing closes it.
    EXPECT_EQ(rows[1]->BuyButton()->GetGameObject()->ActiveSelf(), !statusA);
    EXPECT_EQ(rows[1]->StatusBuyButton()->GetGameObject()->ActiveSelf(), statusA);
    EXPECT_EQ(rows[1]->LinkObject()->ActiveSelf(), !statusA);
    // Being clickable is checked apart from being visible: with status A this button is hidden,
    // yet the gate still sets its state.
    EXPECT_TRUE(rows[1]->BuyButton()->IsInteractable());
    EXPECT_FALSE(rows[2]->BuyButton()->IsInteractable());
    EXPECT_EQ(panel->PriceOf("u2"), statusA ? 120 : 150);
    EXPECT_FALSE(OverlayOpen());
    Engine::Object::Destroy(panel->GetGameObject());
    world_.Step();
  }
}

// Status is cleared in every case, so u2 costs 150 and not 120. Exactly 150 leaves 0, 149 never
// reaches the confirmation, and a refused call leaves the 150 untouched.
TEST_F(UnlockShopTest, APurchasePaysTheAccountsPriceOnceTheCallSucceeded) {
  struct Case {
    const char* name;
    std::int64_t balance;
    SessionAnswer answer;
    bool confirmation;
    bool reward;  // the reward line resolves (u2); else the lookup fails after the call
    std::int64_t balanceAfter;
    bool owned;
  };
  const std::vector<Case> cases = {
      {"equal balance", 150, SessionAnswer::Empty(), true, true, 0, true},
      {"short balance: the link popup", 149, SessionAnswer::Empty(), false, true, 149, false},
      {"refused call", 150, SessionAnswer::Error(400, "NO", "no"), true, true, 150, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    account_->Status.clear();
    // Set anew for each case, since the first one spends the whole balance.
    account_->SetBalance(c.balance);
    Engine::Ref<UnlockShopPanel> panel = OpenUnlocks({{"u1", 100, 80, ""}, {"u2", 150, 120, ""}}, {});
    ASSERT_TRUE(panel);
    session_.Route("POST", std::string(Paths::kMarkerPanelD1056), c.answer);
    // Requests add up over the cases, so only the difference tells whether this case sent one.
    const std::size_t before = Sent("POST", Paths::kMarkerPanelD1056);
    // Row 1 is u2. With u1 in front of it, a purchase that marked the first row by mistake would
    // fail the owned check.
    panel->RequestPurchase(panel->CurrentCells()[1]);
    EXPECT_EQ(Open(PopupNames::kLinkPopup), !c.confirmation);
    if (c.confirmation) Confirm();
    EXPECT_EQ(Sent("POST", Paths::kMarkerPanelD1056) - before, c.confirmation ? 1u : 0u);
    EXPECT_EQ(account_->Balance, c.balanceAfter);
    EXPECT_EQ(panel->Owns("u2"), c.owned);
    EXPECT_EQ(panel->CurrentCells()[1]->OwnedMarker()->ActiveSelf(), c.owned);
    EXPECT_FALSE(OverlayOpen());
    if (auto link = registry_->GetByName<LinkPopup>(PopupNames::kLinkPopup)) link->Close();
    // A successful purchase can leave the reward dialog open, so it is closed along with the link
    // popup before the next case.
    if (auto dialog = registry_->GetByName<RewardListDialog>(PopupNames::kRewardListDialog)) {
      dialog->Close();
    }
    HideNotices();
    Engine::Object::Destroy(panel->GetGameObject());
    world_.Step();
  }
}

// The debit and the ownership must follow the successful call directly and not wait for the reward
// line, otherwise a failed lookup would leave the client out of step with the server.
TEST_F(UnlockShopTest, AFailureAfterTheCallStillDebitsAndMoreEntriesThanRowsAreCut) {
  account_->SetBalance(500);
  // Six entries for four rows; "nodef" has no definition, so its reward line cannot resolve.
  Engine::Ref<UnlockShopPanel> panel = OpenUnlocks({{"nodef", 100, 80, ""},
                                                    {"u1", 1, 1, ""},
                                                    {"u2", 1, 1, ""},
                                                    {"u3", 1, 1, ""},
                                                    {"x5", 1, 1, ""},
                                                    {"x6", 1, 1, ""}},
                                                   {});
  ASSERT_TRUE(panel);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "6 entries but 4 rows"));
  // The first four entries keep their order, nodef, u1, u2, u3, so index 3 is u3, while x5 and x6
  // get no row.
  EXPECT_EQ(panel->CurrentCells()[3]->Key(), "u3");
  session_.Route("POST", std::string(Paths::kMarkerPanelD1056), SessionAnswer::Empty());
  panel->RequestPurchase(panel->CurrentCells()[0]);
  Confirm();
  EXPECT_EQ(Sent("POST", Paths::kMarkerPanelD1056), 1u);
  EXPECT_TRUE(panel->Owns("nodef"));
  // 500 less the 100 for "nodef", paid although its reward line fails.
  EXPECT_EQ(account_->Balance, 400);
  // Hidden here so that the notice expected at the end cannot be this one.
  HideNotices();
  // A negative price is not for sale: no question, no call, no credit.
  session_.Route("GET", std::string(Paths::kMarkerPanelD1054),
                 SessionAnswer::Json(UnlocksJson({{"u1", -50, -50, ""}})));
  // Reloads the open panel from the new route. The owned list is still answered as empty, so u1 is
  // not owned and only its price stands in the way.
  panel->Load();
  Settle();
  panel->RequestPurchase(panel->CurrentCells()[0]);
  EXPECT_FALSE(Open(PopupNames::kMessageDialog));
  EXPECT_EQ(Sent("POST", Paths::kMarkerPanelD1056), 1u);
  // Subtracting -50 would have raised the balance to 450.
  EXPECT_EQ(account_->Balance, 400);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_GT(NoticeA(), 0);
}

TEST_F(UnlockShopTest, ATabShowsItsOwnRowsAndAFailedLoadLeavesThePanelParked) {
  Engine::Ref<UnlockShopPanel> panel = OpenUnlocks({{"u1", 1, 1, ""}}, {});
  ASSERT_TRUE(panel);
  // Tab 3 belongs to the second root, so the first root is hidden and the second shown.
  panel->SetTab(3);
  EXPECT_FALSE(panel->TabRootA()->ActiveSelf());
  EXPECT_TRUE(panel->TabRootB()->ActiveSelf());
  panel->SetTab(7);  // not a tab: nothing changes
  EXPECT_TRUE(panel->TabRootB()->ActiveSelf());
  Engine::Object::Destroy(panel->GetGameObject());
  world_.Step();

  // Only the entry list fails; the owned list keeps its good answer from the first half of the
  // test.
  session_.Route("GET", std::string(Paths::kMarkerPanelD1054), SessionAnswer::Error(500, "X", "x"));
  Engine::Ref<UnlockShopPanel> failed = Instantiate<UnlockShopPanel>("UnlockShopPanel");
  ASSERT_TRUE(failed);
  failed->Open();
  Settle();
  // Gives a slide-in time to finish, so the position read below is a resting place and not a
  // moment of movement.
  ASSERT_TRUE(world_.RunForSettled(1.5));
  EXPECT_FALSE(OverlayOpen());
  EXPECT_GT(NoticeA(), 0);
  auto rect = failed->SlideRoot()->GetComponent<Engine::RectTransform>();
  // A negative x means the root still sits left of its shown place, so the panel did not slide in
  // after the failed load.
  EXPECT_LT(rect->AnchoredPosition().x, 0.0f);
}

}  // namespace
}  // namespace Tarv::UI::Panels
