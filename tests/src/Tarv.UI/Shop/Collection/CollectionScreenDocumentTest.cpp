// The collection screen as it ships (content/UI/Collection/CategoryCollectionScreen): made from
// its prefab document over the loopback backend, driven by clicks through the event system.
// The scene entry in the document loads the catalogue (the supplies its id list names) and
// opens on the tokens; the supplies page in two; three tokens are bought through the purchase
// panel's stepper and confirm button, and the gold balance, wallet C and the request agree. The
// document's tabs are the screen's nine categories with their labels.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Data/DefinitionKind5.h"
#include "Tarv.Dto/Endpoints/AccountRequest404.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Shop/Collection/CategoryCollectionScreen.h"
#include "Tarv.UI/Shop/Collection/CollectionCatalogue.h"
#include "Tarv.UI/Shop/Collection/CollectionTexts.h"
#include "Tarv.UI/Kit/Controls/StepperControls.h"
#include "Tarv.UI/Kit/Navigation/KeyedTabStrip.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "engine/content/Resources.h"
#include "engine/records/Record.h"
#include "engine/runtime/Task.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"
#include "tests/src/Tarv.UI/Shop/Store/ShopTestSupport.h"

namespace Tarv::UI::Testing {
namespace {

namespace T = CollectionTexts;
using Engine::GameObject;
using Engine::Ref;
using TestSupport::SessionAnswer;
using Definition = CollectionCatalogue::Definition;

// The names docs/menu-names.md gives the collection's pieces, where the compiler can check them.
static_assert(std::is_same_v<CounterBadgeView, QuantityStepper>);
static_assert(std::is_same_v<Services::ContentGetters::StackableDefinition, Data::DefinitionKind5>);
static_assert(
    std::is_base_of_v<Data::DataDefinition, Services::ContentGetters::EquipmentADefinition>);
static_assert(
    std::is_base_of_v<Data::DataDefinition, Services::ContentGetters::EquipmentBDefinition>);
static_assert(
    std::is_base_of_v<Data::DataDefinition, Services::ContentGetters::EquipmentCDefinition>);
static_assert(
    std::is_base_of_v<Data::DataDefinition, Services::ContentGetters::EquipmentDDefinition>);

constexpr const char* kPurchase = "account/406";
constexpr std::string_view kRoot = "CategoryCollectionScreen/";

class CollectionScreenDocumentTest : public SessionScreenFixture {
 protected:
  CollectionScreenDocumentTest() {
    StartSession();
    state_->Profile->ValueG = 1000;  // wallet F, what the collection is paid in
    state_->Profile->WalletC = 4;
    SetUpGetters();
    AddEventSystem();
  }
  void AddEventSystem() {
    Ref<GameObject> events = world_.CreateObject("Events");
    events->AddComponent<Engine::EventSystem>();
    events->AddComponent<Engine::StandaloneInputModule>();
  }
  ~CollectionScreenDocumentTest() override { CollectionCatalogue::ResetGetters(); }

  // The definitions the document's id lists name, from memory: the token at 50, each supply
  // of the stack kind that is bought in quantity.
  void SetUpGetters() {
    CollectionCatalogue::Getters& getters = CollectionCatalogue::Getters::Current();
    getters.currency = [this](std::string) {
      return Engine::FromResult(definitions_.Make<Data::DefinitionKind5>(
          std::string(T::kCurrencyItemKey), {.walletPrice = 50}));
    };
    getters.stackable = [this](std::string id) {
      return Engine::FromResult(definitions_.Make<Data::DefinitionKind5>(
          id, {.walletPrice = 10, .subkind = std::string(T::kStackKindA)}));
    };
    getters.twoSided = [](std::string) { return Engine::FromResult(Definition()); };
  }

  void Instantiate() {
    Ref<GameObject> prefab =
        Engine::Resources::Load<GameObject>("UI/Collection/CategoryCollectionScreen");
    ASSERT_TRUE(prefab);
    root_ = Engine::Object::Instantiate(prefab);
    root_->SetName(prefab->Name());
    screen_ = root_->GetComponent<CategoryCollectionScreen>();
    ASSERT_TRUE(screen_);
  }
  void Open() {
    Instantiate();
    world_.StepFrames(2);
    ASSERT_TRUE(world_.RunForSettled(0.5));
  }
  std::string TextAt(std::string_view path) const {
    Ref<Engine::Transform> found = root_->GetTransform()->Find(path);
    Ref<Engine::Text> text =
        found ? found->GetGameObject()->GetComponent<Engine::Text>() : Ref<Engine::Text>();
    return text ? text->GetText() : "<no text at " + std::string(path) + ">";
  }
  testing::AssertionResult ClickOn(std::string_view path) {
    testing::AssertionResult clicked = world_.Click(std::string(kRoot) + std::string(path));
    world_.StepFrames(1);
    return clicked;
  }
  int ShownCells() const {
    int shown = 0;
    for (const auto& cell : screen_->CellObjects()) shown += cell->ActiveSelf() ? 1 : 0;
    return shown;
  }

  ShopDefinitions definitions_;
  Ref<GameObject> root_;
  Ref<CategoryCollectionScreen> screen_;
};

TEST_F(CollectionScreenDocumentTest, BrowsingAndBuyingThreeTokensByClicks) {
  session_.Route("POST", kPurchase, SessionAnswer::Json("true"));
  Open();
  EXPECT_FALSE(OverlayOpen());
  // It opens on the tokens: the one currency item with its name and price, and the balance.
  EXPECT_EQ(screen_->CurrentCategory(), T::kCategory5);
  EXPECT_EQ(ShownCells(), 1);
  EXPECT_EQ(TextAt("Cells/Cell01/Name"), "Item token");
  EXPECT_EQ(TextAt("Cells/Cell01/PriceGroup/Price"), "50");
  EXPECT_EQ(TextAt("Gold/Value"), "1000");

  // Thirteen supplies: twelve on the first page, the thirteenth alone on the second.
  ASSERT_TRUE(ClickOn("CategoryTabs/Tab_supplies"));
  EXPECT_EQ(screen_->CurrentCategory(), T::kCategory6);
  EXPECT_EQ(TextAt("Pager/Label"), "1 / 2");
  EXPECT_EQ(ShownCells(), 12);
  ASSERT_TRUE(ClickOn("Pager/Next"));
  EXPECT_EQ(TextAt("Pager/Label"), "2 / 2");
  EXPECT_EQ(ShownCells(), 1);
  EXPECT_EQ(TextAt("Cells/Cell01/Name"), "Item coll_supply_13");

  // Three tokens through the panel: the stepper's total, then the purchase under the overlay.
  ASSERT_TRUE(ClickOn("CategoryTabs/Tab_tokens"));
  ASSERT_TRUE(ClickOn("Cells/Cell01/PriceGroup/BuyButton"));
  EXPECT_EQ(TextAt("PurchasePanel/Window/Panel/Title"), "Buy Item token");
  ASSERT_TRUE(world_.RunForSettled(0.6));  // the window's pop-in
  ASSERT_TRUE(ClickOn("PurchasePanel/Window/Panel/Stepper/PlusOne"));
  ASSERT_TRUE(ClickOn("PurchasePanel/Window/Panel/Stepper/PlusOne"));
  EXPECT_EQ(TextAt("PurchasePanel/Window/Panel/Stepper/Count"), "3");
  EXPECT_EQ(TextAt("PurchasePanel/Window/Panel/PriceGroup/Total"), "150");
  ASSERT_TRUE(ClickOn("PurchasePanel/Window/Panel/ConfirmButton"));
  Settle();

  const auto sent = session_.Requests("POST", kPurchase);
  ASSERT_EQ(sent.size(), 1u);
  const auto body = Engine::FromJson<Dto::AccountRequest404>(sent[0].Json);
  EXPECT_EQ(body.itemId, std::string(T::kCurrencyItemKey));
  EXPECT_EQ(body.quantity, 3);
  EXPECT_EQ(state_->WalletValueC(), 4 + 3);
  EXPECT_EQ(state_->WalletValueF(), 1000 - 3 * 50);
  EXPECT_EQ(TextAt("Gold/Value"), "850");
  EXPECT_FALSE(root_->GetTransform()->Find("PurchasePanel")->GetGameObject()->ActiveSelf());
  Ref<MessageDialog> success = registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  ASSERT_TRUE(success);
  EXPECT_TRUE(success->GetGameObject()->ActiveSelf());
  EXPECT_EQ(FailuresBesideFonts(world_), 0u);
}

Engine::Task<Definition> Unreachable(std::string) {
  throw std::runtime_error("content unreachable");
  co_return Definition();
}

// A start-up that fails (here the catalogue's load) does not leave the player under the
// overlay the navigation put up: one error line, the error notice, and the hub opened. The back
// button is the way out otherwise: the overlay, then the hub.
TEST_F(CollectionScreenDocumentTest, AFailedStartAndTheBackButtonLeadToTheHub) {
  Engine::SceneManager::RegisterBuiltInScene("Home", [](Engine::Scene) {});
  auto isHome = [] { return Engine::SceneManager::GetActiveScene().Name() == "Home"; };
  CollectionCatalogue::Getters::Current().currency = &Unreachable;
  Core::LoadingOverlay::ShowShared();
  Instantiate();
  world_.StepFrames(1);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, std::string(T::kLogStartFailed)));
  EXPECT_EQ(NoticeA(), 1);
  // The hub's own transition covers the screen from here; the hub takes it down when open.
  EXPECT_TRUE(world_.RunUntil(isHome, 5.0));
  Core::LoadingOverlay::HideShared();

  HideNotices();
  CollectionCatalogue::ResetGetters();
  CollectionScreenDocumentTest::SetUpGetters();
  Engine::SceneManager::RegisterBuiltInScene("Collection", [](Engine::Scene) {});
  ASSERT_TRUE(world_.LoadScene("Collection"));
  ASSERT_FALSE(isHome());
  // The managers went with the scenes: the player's state again.
  state_ = Managers::PlayerStateManager::Instance();
  state_->Profile = std::make_shared<Managers::PlayerProfile>();
  AddEventSystem();
  Open();
  EXPECT_FALSE(OverlayOpen());
  ASSERT_TRUE(ClickOn("BackButton"));
  EXPECT_TRUE(OverlayOpen());
  EXPECT_TRUE(world_.RunUntil(isHome, 5.0));
}

// The document's tab strip holds the screen's nine category keys, in order, each labelled as
// the player reads it; every cell of the page is a cell object of the screen.
TEST_F(CollectionScreenDocumentTest, TheTabsAreTheNineCategories) {
  Open();
  const auto& tabs = screen_->CategoryTabs()->Tabs();
  ASSERT_EQ(tabs.size(), T::kTabLabels.size());
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    SCOPED_TRACE(T::kTabLabels[i].key);
    EXPECT_EQ(tabs[i]->Key(), T::kTabLabels[i].key);
    EXPECT_EQ(TextAt("CategoryTabs/Tab_" + std::string(T::kTabLabels[i].key) + "/Label"),
              T::kTabLabels[i].label);
  }
  EXPECT_EQ(screen_->CellObjects().size(), 12u);
}

}  // namespace
}  // namespace Tarv::UI::Testing
