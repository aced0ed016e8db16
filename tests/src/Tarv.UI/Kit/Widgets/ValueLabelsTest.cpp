/*
 * Checks that small text labels show a value from the player state, the inventory, the account or
 * the event bus, and that their buttons open the right target. The fixture puts a new profile and
 * inventory on the manager instances, and Make builds a label with its references filled in before
 * it wakes. Values are put in place first, a world step then lets the label start, and only after
 * that is its text read. Changes reach a label through TypeEventBus or the managers' own setters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Widgets/KitWidgetTexts.h"
#include "Tarv.UI/Kit/Widgets/ValueLabels.h"
#include "engine/scene/Application.h"
#include "engine/scene/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using Tarv::Core::TypeEventBus;
namespace Managers = Tarv::Managers;
namespace UI = Tarv::UI;

class ValueLabelsTest : public testing::Test {
 protected:
  // Only Profile and Inventory are replaced here. Tests that depend on Balance or PickList set
  // those themselves.
  ValueLabelsTest() {
    state_ = Managers::PlayerStateManager::Instance();
    state_->Profile = std::make_shared<Managers::PlayerProfile>();
    state_->Inventory = std::make_shared<Managers::PlayerInventory>();
    const Tarv::Dto::InventoryPartRecord empty;
    state_->Inventory->LoadFrom(&empty);
    account_ = Managers::AccountManager::Instance();
  }

  // The label's object with its text, the component added inactive so its fields are set
  // before it wakes.
  template <class Label>
  Ref<Label> Make(bool withButton = false) {
    Ref<GameObject> object = world_.CreateObject("Label");
    object->SetActive(false);
    object->AddComponent<Engine::RectTransform>();
    Ref<Engine::Text> text = object->AddComponent<Engine::Text>();
    Ref<Label> label = object->AddComponent<Label>();
    *label->template FindField<Ref<Engine::Text>>("valueText") = text;
    if (withButton) {
      Ref<GameObject> buttonObject = world_.CreateObject("Button");
      buttonObject->AddComponent<Engine::RectTransform>();
      // The button object starts inactive, so when a test finds it active later, the label or the
      // test itself must have switched it on.
      buttonObject->SetActive(false);
      buttons_.push_back(buttonObject->AddComponent<Engine::Button>());
      *label->template FindField<Ref<Engine::Button>>("button") = buttons_.back();
    }
    // Activation comes last because it wakes the label, which needs valueText by then. Callers
    // still run a step before they read the text.
    object->SetActive(true);
    return label;
  }
  template <class Label>
  static std::string TextOf(const Ref<Label>& label) {
    return label->GetGameObject()->template GetComponent<Engine::Text>()->GetText();
  }

  Orlith::Testing::TestWorld world_;
  Ref<Managers::PlayerStateManager> state_;
  Ref<Managers::AccountManager> account_;
  // Filled in the order of the Make calls that ask for a button; tests index it by that order.
  std::vector<Ref<Engine::Button>> buttons_;
};

TEST_F(ValueLabelsTest, EachLabelShowsItsSourceAtItsStartAndFollowsItsEvent) {
  // One row per member: how the value is put in place before the label starts, what the
  // label then shows, the change it follows and what it shows after it.
  struct Case {
    const char* name;
    // Returns the common base type, so labels of unrelated classes fit in one table.
    std::function<Ref<Engine::Behaviour>()> make;
    std::function<void()> before;
    std::string atStart;
    std::function<void()> change;
    std::string afterChange;
  };
  const std::string stackable(Tarv::Config::BattleKeys::StackableCategory);
  const std::string itemA(UI::KitWidgetTexts::kInventoryLabelItemA);
  const std::string itemB(UI::KitWidgetTexts::kInventoryLabelItemB);
  // The rows share one inventory: the first leaves 7 of item A and the second adds 9 more, yet
  // item B must read 0 and then 2. The wallet row goes 40 - 50 = -10, so negatives are shown as
  // they are, and the balance row starts above the 32-bit range.
  const std::vector<Case> cases = {
      {"inventory A", [&] { return Make<UI::InventoryCountLabelA>(); },
       [&] { state_->Inventory->AddStackable(itemA, 3); }, "3",
       [&] {
         // The message is published without values, so the label has to read the total, 3 + 4 = 7,
         // from the inventory itself.
         state_->Inventory->AddStackable(itemA, 4);
         TypeEventBus::Publish(UI::ItemAddedMessage{});
       },
       "7"},
      // No entry at all reads 0; item B is counted apart from item A.
      {"inventory B", [&] { return Make<UI::InventoryCountLabelB>(); },
       [&] { state_->Inventory->AddStackable(itemA, 9); }, "0",
       [&] {
         state_->Inventory->AddStackable(itemB, 2);
         TypeEventBus::Publish(UI::ItemAddedMessage{});
       },
       "2"},
      {"count message", [&] { return Make<UI::CountMessageLabel>(); }, [] {}, "0",
       [] { TypeEventBus::Publish(UI::CountMessage{-5}); }, "-5"},
      {"wallet B", [&] { return Make<UI::WalletValueBLabel>(); },
       [&] { state_->Profile->WalletB = 40; }, "40", [&] { state_->AddWalletValueB(-50); }, "-10"},
      {"wallet F", [&] { return Make<UI::WalletValueFLabel>(); },
       [&] { state_->Profile->ValueG = 8; }, "8", [&] { state_->AddWalletValueF(1); }, "9"},
      {"balance", [&] { return Make<UI::AccountBalanceLabel>(); },
       [&] { account_->Balance = 9'000'000'000; }, "9000000000", [&] { account_->SetBalance(-1); },
       "-1"},
      {"number list", [&] { return Make<UI::NumberListCountLabel>(); },
       [&] { state_->PickList = std::vector<std::int64_t>{}; }, "0/2",
       [&] { state_->AddPickedId(11); }, "1/2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The value must be in place before the step, because that is when the label reads it for the
    // first time.
    c.before();
    Ref<Engine::Behaviour> label = c.make();
    world_.Step();
    EXPECT_EQ(label->GetGameObject()->GetComponent<Engine::Text>()->GetText(), c.atStart);
    // No step follows the change: the text has to be updated by the time the setter or Publish
    // returns.
    c.change();
    EXPECT_EQ(label->GetGameObject()->GetComponent<Engine::Text>()->GetText(), c.afterChange);
    // Disabled, the label no longer follows: the text stays as it was.
    label->SetEnabled(false);
    // 77 is no row's expected text, so a value label that still listened would show it.
    TypeEventBus::Publish(UI::CountMessage{77});
    TypeEventBus::Publish(UI::ItemAddedMessage{});
    TypeEventBus::Publish(Managers::WalletValueBChanged{77});
    TypeEventBus::Publish(Managers::WalletValueFChanged{77});
    TypeEventBus::Publish(Managers::BalanceChanged{77});
    EXPECT_EQ(label->GetGameObject()->GetComponent<Engine::Text>()->GetText(), c.afterChange);
    Engine::Object::Destroy(label->GetGameObject());
    world_.Step();
  }
}

TEST_F(ValueLabelsTest, OnlyTheWalletLabelCatchesUpOnEnableAndToleratesAMissingProfile) {
  Ref<UI::WalletValueBLabel> wallet = Make<UI::WalletValueBLabel>();
  Ref<UI::WalletValueFLabel> walletF = Make<UI::WalletValueFLabel>();
  world_.Step();
  wallet->SetEnabled(false);
  walletF->SetEnabled(false);
  // Written straight to the fields, with no event, so only a refresh on enable can bring these
  // values to the text.
  state_->Profile->WalletB = 12;
  state_->Profile->ValueG = 13;
  wallet->SetEnabled(true);
  walletF->SetEnabled(true);
  EXPECT_EQ(TextOf(wallet), "12");
  EXPECT_EQ(TextOf(walletF), "0");  // refreshes in Start only

  // 5 differs from the stored 12, which shows that Refresh without a profile leaves the text alone
  // instead of writing a default.
  wallet->SetValue(5);
  state_->Profile.reset();
  wallet->Refresh();
  EXPECT_EQ(TextOf(wallet), "5");
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 0u);
}

TEST_F(ValueLabelsTest, TheLabelButtonsOpenTheWalletScreenAndTheShopAddress) {
  auto opener = std::make_shared<Engine::RecordingUrlOpener>();
  Engine::Application::SetUrlOpener(opener);
  int focused = 0;
  // The hook is static and the replacement captures a local by reference, so the saved one has to
  // be put back before the test ends.
  const std::function<void()> saved = UI::ScreenLinkPopup::FocusOrOpen();
  UI::ScreenLinkPopup::FocusOrOpen() = [&focused] { ++focused; };

  Make<UI::WalletValueBLabel>(true);
  Make<UI::AccountBalanceLabel>(true);
  world_.Step();
  // The balance label shows its button once it has started.
  EXPECT_TRUE(buttons_[1]->GetGameObject()->ActiveSelf());
  // The wallet label's button is switched on by hand here, while the balance label has already
  // shown its own.
  buttons_[0]->GetGameObject()->SetActive(true);
  buttons_[0]->Press();
  buttons_[1]->Press();
  UI::ScreenLinkPopup::FocusOrOpen() = saved;
  EXPECT_EQ(focused, 1);
  EXPECT_EQ(opener->Opened(),
            std::vector<std::string>{std::string(UI::KitWidgetTexts::kBalanceShopAddress)});
}

TEST_F(ValueLabelsTest, AMissingManagerRecordIsAnErrorOfTheLabelThatNeedsIt) {
  state_->PickList.reset();
  Make<UI::NumberListCountLabel>();
  // The failure surfaces as a logged exception and is not thrown out of Step, so the test looks in
  // the log.
  world_.Step();
  EXPECT_TRUE(world_.Logged(Engine::LogType::Exception, "NumberListCountLabel: no number list"));
}

}  // namespace
