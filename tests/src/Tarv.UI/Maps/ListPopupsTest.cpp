// The boost dialog and the special item purchase popup as their prefab documents make them:
// no error on instantiation, the known answers of their texts and buttons, and their confirm
// actions (one at a time, the overlay gone at the end, the dialog left open on a refusal,
// the balance checked before anything is sent).

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.UI/Maps/BoostDialog.h"
#include "Tarv.UI/Kit/Lists/ErrorNotices.h"
#include "Tarv.UI/Kit/Popups/PooledListPopupEntries.h"
#include "Tarv.UI/Shop/Lists/SpecialItemPurchasePopup.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

bool OverlayOpen() {
  Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::TryGetInstance();
  return overlay && overlay->IsOpen();
}

// Sets up the kit's resources and a popup registry with the pooled list popups added; the tests
// then drive the popups by calling their methods directly. The actions given to the popups are
// lambdas, so the tests decide each outcome themselves. Texts, buttons and highlights are read at
// fixed paths, so renaming a part in a prefab document breaks the checks.
class ListPopupsTest : public testing::Test {
 protected:
  ListPopupsTest() {
    Testing::UseKitResources();
    registry_ = Testing::MakeKitRegistry(world_);
    AddPooledListPopupEntries(*registry_);
    account_ = Managers::AccountManager::Instance();
    // Messages from the set-up must not count in the tests that look through the log for failures.
    world_.ClearLog();
  }

  // The prefabs are stored inactive, so the copy has to be switched on before it can be used.
  Engine::Ref<Engine::GameObject> Make(const char* address) {
    Engine::Ref<Engine::GameObject> prefab = Engine::Resources::Load<Engine::GameObject>(address);
    EXPECT_TRUE(prefab) << address;
    Engine::Ref<Engine::GameObject> made = Engine::Object::Instantiate(prefab);
    made->SetActive(true);
    return made;
  }
  // A missing part fails the test and gives an empty text; a part that exists must have a Text
  // component.
  std::string TextAt(const Engine::Ref<Engine::GameObject>& root, const char* path) {
    Engine::Ref<Engine::Transform> part = root->GetTransform()->Find(path);
    EXPECT_TRUE(part) << path;
    return part ? part->GetGameObject()->GetComponent<Engine::Text>()->GetText() : std::string();
  }
  Engine::Ref<Engine::Button> ButtonAt(const Engine::Ref<Engine::GameObject>& root, const char* path) {
    return root->GetTransform()->Find(path)->GetGameObject()->GetComponent<Engine::Button>();
  }
  // Both levels count: the popup is closed when its root is switched off and also when only the
  // panel inside is.
  bool PanelShown(const Engine::Ref<Engine::GameObject>& root) {
    return root->ActiveSelf() && root->GetTransform()->Find("Panel")->GetGameObject()->ActiveInHierarchy();
  }

  Orlith::Testing::TestWorld world_;
  Engine::Ref<PopupRegistry> registry_;
  Engine::Ref<Managers::AccountManager> account_;
};

TEST_F(ListPopupsTest, TheDocumentsInstantiateWithoutAnError) {
  for (const char* address : {"UI/PooledLists/BoostDialog", "UI/PooledLists/SpecialItemPurchasePopup"}) {
    Engine::Ref<Engine::GameObject> prefab = Engine::Resources::Load<Engine::GameObject>(address);
    ASSERT_TRUE(prefab) << address;
    EXPECT_FALSE(prefab->ActiveSelf()) << "made hidden";
    Engine::Ref<Engine::GameObject> made = Engine::Object::Instantiate(prefab);
    made->SetActive(true);
    world_.StepFrames(2);
  }
  EXPECT_TRUE(registry_->GetByName<PromptPopup>(PopupNames::kPromptPopup));
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

TEST_F(ListPopupsTest, BoostDialogKnownAnswers) {
  Engine::Ref<Engine::GameObject> root = Make("UI/PooledLists/BoostDialog");
  Engine::Ref<BoostDialog> dialog = root->GetComponent<BoostDialog>();
  // The range runs from current to the smaller of current + step and maximum, and the gain is the
  // distance between them. For 950 of 1000 with step 100 the sum 1050 is cut to 1000, so the gain
  // is 50 and not 100. Confirm needs both a gain above 0 and at least one item. The fill is
  // current / maximum, and 0 when the maximum is 0.
  struct Case {
    const char* name;
    std::int32_t current, maximum, step, items;
    const char* range;
    const char* gain;
    bool confirm;
    float fill;
  };
  const Case cases[] = {
      {"near the top", 950, 1000, 100, 3, "950 / 1000", "+50", true, 0.95f},
      {"a full step", 100, 1000, 100, 1, "100 / 200", "+100", true, 0.1f},
      {"at the maximum", 1000, 1000, 100, 3, "1000 / 1000", "+0", false, 1.0f},
      {"no special items", 10, 1000, 100, 0, "10 / 110", "+100", false, 0.01f},
      {"maximum 0", 0, 0, 100, 3, "0 / 0", "+0", false, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same dialog is shown again without being closed, so Show must replace what the last case
    // left, the button state included.
    dialog->Show(0, c.current, c.maximum, c.step, c.items, [] {
      return Engine::FromResult(BoostOutcome{true, 1});
    });
    EXPECT_EQ(TextAt(root, "Panel/Range"), c.range);
    EXPECT_EQ(TextAt(root, "Panel/Gain"), c.gain);
    EXPECT_EQ(ButtonAt(root, "Panel/ConfirmButton")->Interactable(), c.confirm);
    EXPECT_FLOAT_EQ(root->GetTransform()->Find("Panel/Fill")->GetGameObject()->GetComponent<Engine::Image>()->FillAmount(),
                    c.fill);
  }
  dialog->Show(1, 0, 10, 1, 1, nullptr);
  EXPECT_NE(TextAt(root, "Panel/Title"), "") << "the second gauge's title";
  EXPECT_EQ(BoostDialog::ToastFor(false, 50).find("50") != std::string::npos, true);
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

TEST_F(ListPopupsTest, BoostConfirmRunsOneActionAndARefusalLeavesTheDialogOpen) {
  Engine::Ref<Engine::GameObject> root = Make("UI/PooledLists/BoostDialog");
  Engine::Ref<BoostDialog> dialog = root->GetComponent<BoostDialog>();
  int calls = 0;
  // The unfinished task holds the action open, so the test can look at the dialog while it runs
  // and choose when and how it ends.
  Engine::TaskCompletionSource<BoostOutcome> pending;
  dialog->Show(0, 950, 1000, 100, 3, [&] {
    ++calls;
    return pending.GetTask();
  });
  world_.StepFrames(30);
  dialog->OnConfirm();
  dialog->OnConfirm();
  EXPECT_EQ(calls, 1) << "a second click while the action runs does nothing";
  EXPECT_TRUE(OverlayOpen());
  // No frame runs between the result and the checks: hiding the overlay and clearing Busy must
  // happen inside this call.
  pending.SetResult(BoostOutcome::Failed());
  EXPECT_FALSE(OverlayOpen());
  EXPECT_FALSE(dialog->Busy());
  EXPECT_TRUE(PanelShown(root)) << "no success: the dialog stays open";
  EXPECT_FALSE(world_.Logged(Engine::LogType::Warning, "Gained")) << "and no toast";

  Engine::TaskCompletionSource<BoostOutcome> second;
  // Shown over the dialog that is still open, with a new action that must take the place of the
  // refused one.
  dialog->Show(0, 950, 1000, 100, 3, [&] { return second.GetTask(); });
  dialog->OnConfirm();
  second.SetResult(BoostOutcome{true, 50});
  EXPECT_FALSE(PanelShown(root)) << "closed at once";
  EXPECT_FALSE(OverlayOpen());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "Gained 50"))
      << "the toast (no toast panel in this scene: its warning carries the text)";

  Engine::TaskCompletionSource<BoostOutcome> failing;
  dialog->Show(0, 950, 1000, 100, 3, [&] { return failing.GetTask(); });
  world_.StepFrames(2);
  dialog->OnConfirm();
  // A failed task must end like a refusal: the exception is logged and not passed on, the overlay
  // goes and the dialog is no longer busy.
  failing.SetException(std::make_exception_ptr(std::runtime_error("down")));
  EXPECT_FALSE(OverlayOpen());
  EXPECT_FALSE(dialog->Busy());
  EXPECT_TRUE(PanelShown(root));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "down"));
}

// A popup with one option slot that holds null and a total text wired by id 2. It has no Panel
// part, so the text is found at Total directly under the root.
constexpr const char* kBareOptionsJson = R"({"objects": [{"name": "Bare", "transform": {"type": "RectTransform"},
  "components": [{"type": "SpecialItemPurchaseView", "fields": {"totalText": {"ref": 2}, "options": [null]}},
                 {"type": "SpecialItemPurchasePopup"}],
  "children": [{"name": "Total", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 2}]}]}]})";

TEST_F(ListPopupsTest, PurchaseAmountsTotalsAndTheBalanceTest) {
  // No present option: amount 1, the unit price as the total.
  Engine::Ref<Engine::GameObject> bare = world_.InstantiateJson(kBareOptionsJson);
  Engine::Ref<SpecialItemPurchasePopup> plain = bare->GetComponent<SpecialItemPurchasePopup>();
  plain->Open(0, 20, [](std::int32_t) { return Engine::FromResult(true); });
  EXPECT_EQ(plain->SelectedAmount(), 1);
  EXPECT_EQ(TextAt(bare, "Total"), "20");

  Engine::Ref<Engine::GameObject> root = Make("UI/PooledLists/SpecialItemPurchasePopup");
  Engine::Ref<SpecialItemPurchasePopup> popup = root->GetComponent<SpecialItemPurchasePopup>();
  // Records each amount sent, so an empty list proves that no purchase began.
  std::vector<std::int32_t> bought;
  Engine::TaskCompletionSource<bool> answer;
  popup->Open(4, 20, [&](std::int32_t amount) {
    bought.push_back(amount);
    return answer.GetTask();
  });
  EXPECT_EQ(popup->SelectedAmount(), 1) << "the first option";
  const std::string owned = TextAt(root, "Panel/Owned");
  // The total becomes 5 * 20 = 100, which the balances 99 and 100 below are chosen around.
  popup->Select(5);
  EXPECT_EQ(TextAt(root, "Panel/Total"), "100");
  EXPECT_EQ(TextAt(root, "Panel/Owned"), owned) << "choosing changes only highlight and total";
  EXPECT_TRUE(root->GetTransform()->Find("Panel/Options/Option5/Highlight")->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(root->GetTransform()->Find("Panel/Options/Option1/Highlight")->GetGameObject()->ActiveSelf());

  // The balance is compared with the total and not with the unit price: 99 would pay for four but
  // not for five.
  account_->Balance = 99;  // one short
  popup->Confirm();
  EXPECT_TRUE(bought.empty()) << "nothing sent";
  Engine::Ref<LinkPopup> link = registry_->GetByName<LinkPopup>(PopupNames::kLinkPopup);
  ASSERT_TRUE(link);
  EXPECT_TRUE(link->GetGameObject()->ActiveSelf()) << "the balance link popup";
  EXPECT_FALSE(OverlayOpen());

  // Equality is enough. The second Confirm comes while the first purchase still waits for its
  // answer, so it is ignored.
  account_->Balance = 100;  // exactly the total
  popup->Confirm();
  popup->Confirm();
  EXPECT_EQ(bought, (std::vector<std::int32_t>{5})) << "one purchase for two clicks";
  EXPECT_TRUE(OverlayOpen());
  answer.SetResult(true);
  // The total is taken off on success: 100 - 100 = 0.
  EXPECT_EQ(account_->Balance, 0);
  EXPECT_FALSE(PanelShown(root)) << "closed at once";
  EXPECT_FALSE(OverlayOpen());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, SpecialItemPurchasePopup::ToastFor(5)));

  struct Toast {
    std::int32_t amount;
    bool plural;
  };
  // Of these amounts only 1 takes the singular; 0 counts as plural.
  for (const Toast& t : {Toast{1, false}, Toast{5, true}, Toast{0, true}}) {
    const std::string text = SpecialItemPurchasePopup::ToastFor(t.amount);
    EXPECT_EQ(text.ends_with("charms"), t.plural) << text;
  }
}

TEST_F(ListPopupsTest, ARefusedOrFailedPurchaseChargesNothingAndStaysOpen) {
  Engine::Ref<Engine::GameObject> root = Make("UI/PooledLists/SpecialItemPurchasePopup");
  Engine::Ref<SpecialItemPurchasePopup> popup = root->GetComponent<SpecialItemPurchasePopup>();
  // Far above the total of 1 * 20, so the balance check passes and the outcome comes from the
  // action alone.
  account_->Balance = 500;
  popup->Open(0, 20, [](std::int32_t) { return Engine::FromResult(false); });
  world_.StepFrames(2);
  popup->Confirm();
  EXPECT_EQ(account_->Balance, 500);
  EXPECT_TRUE(PanelShown(root));
  EXPECT_FALSE(OverlayOpen());

  // The lambda is no coroutine: it throws before there is a task, so the error comes out of the
  // call itself and not out of waiting for a result. Confirm must cover the call too, or the
  // overlay would stay up and Busy stay set.
  popup->Open(0, 20, [](std::int32_t) -> Engine::Task<bool> {
    throw std::runtime_error("backend down");
  });
  world_.StepFrames(2);
  popup->Confirm();
  EXPECT_EQ(account_->Balance, 500);
  EXPECT_TRUE(PanelShown(root));
  EXPECT_FALSE(OverlayOpen());
  EXPECT_FALSE(popup->Busy());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "backend down"));
}

}  // namespace
}  // namespace Tarv::UI
