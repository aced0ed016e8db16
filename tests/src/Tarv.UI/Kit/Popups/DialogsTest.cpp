// The kit's dialogs from their shipped prefab documents: the message dialog's confirmation
// (a dismissed one never runs later), the alert's extra button and restored sorting, the
// input dialog's trimmed text (a cancelled prompt never delivers later), the popup window's
// pop-in and close hooks, and the reward list dialog's sizes and superseded showings.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/InputDialog.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "Tarv.UI/Kit/Popups/RewardListDialog.h"
#include "engine/runtime/Errors.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;

// Gives each test its own world and a registry filled with the kit's entries, from which the
// dialogs are fetched by name.
class DialogsTest : public testing::Test {
 protected:
  Engine::Vector3 Scale(const Engine::Ref<Engine::GameObject>& object) const {
    return object->GetTransform()->LocalScale();
  }

  // Has to be declared first: members are initialised in declaration order, creating the world
  // resets the statics, and a resource root set earlier would be lost. Destruction runs in
  // reverse, so the registry reference is released before the world.
  Orlith::Testing::TestWorld world_;
  // The function returns void, so the comma expression supplies the value; the bool exists only to
  // run the call between the two neighbouring members.
  bool resources_ = (Testing::UseKitResources(), true);  // before the registry reads them
  Engine::Ref<PopupRegistry> registry_ = Testing::MakeKitRegistry(world_);
};

TEST_F(DialogsTest, MessageDialogConfirmsOnceAndADismissedConfirmationNeverRunsLater) {
  Engine::Ref<MessageDialog> dialog =
      registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  ASSERT_TRUE(dialog);
  int purchases = 0;
  int results = 0;
  // Adds the bool itself, so only true results are counted and a false one leaves the number
  // unchanged.
  dialog->OnResult().AddListener(Engine::UiEvent1<bool>::Listener([&](bool ok) { results += ok; }));

  dialog->ShowWithConfirm("Buy", "Buy the hat?", [&] { ++purchases; });
  EXPECT_TRUE(dialog->GetGameObject()->ActiveSelf());
  EXPECT_EQ(dialog->Title()->GetText(), "Buy");
  dialog->Confirm();
  EXPECT_EQ(purchases, 1);
  EXPECT_FALSE(dialog->GetGameObject()->ActiveSelf());
  dialog->Show("Note", "Saved");
  dialog->Confirm();
  EXPECT_EQ(purchases, 1);
  // Two Confirm calls have given one purchase and one true result between them, so the event isn't
  // raised with true for both.
  EXPECT_EQ(results, 1);

  // Dismissed with Close: the next plain message's OK must not buy.
  dialog->ShowWithConfirm("Buy", "Buy the hat?", [&] { ++purchases; });
  dialog->Close();
  dialog->Show("Note", "Something else");
  dialog->Confirm();
  EXPECT_EQ(purchases, 1);
  EXPECT_EQ(results, 2);

  // A stored action shown with a plain Show still confirms with it.
  dialog->SetConfirmAction([&] { ++purchases; });
  dialog->Show("Buy", "Buy?");
  dialog->Confirm();
  EXPECT_EQ(purchases, 2);

  // A throwing callback leaves the dialog open with its callback kept.
  dialog->ShowWithConfirm("Buy", "Buy?", [] { throw std::runtime_error("refused"); });
  // The exception passes through Confirm to its caller. With the dialog still open and the action
  // kept, the same confirmation can be tried again.
  EXPECT_THROW(dialog->Confirm(), std::runtime_error);
  EXPECT_TRUE(dialog->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(dialog->HasConfirmAction());
}

TEST_F(DialogsTest, MessageDialogPopsInAndRisesOnlyAboveACallerOfItsOwnCanvas) {
  Engine::Ref<MessageDialog> dialog =
      registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  Engine::Ref<Engine::GameObject> later = world_.CreateObject("Later");
  // A caller under another canvas leaves the sibling order alone.
  Engine::Ref<Engine::GameObject> screen = world_.CreateObject("Screen");
  screen->AddComponent<Engine::Canvas>();
  const std::int32_t before = dialog->GetTransform()->GetSiblingIndex();
  dialog->ShowFor("T", "M", screen->GetTransform());
  EXPECT_EQ(dialog->GetTransform()->GetSiblingIndex(), before);
  // No frame has been stepped yet, so the starting scale is set within the showing call itself and
  // the panel is never drawn at full size first.
  EXPECT_FLOAT_EQ(Scale(dialog->PanelObject()).x, 0.4f);
  world_.StepFrames(30);  // 0.5 s
  EXPECT_FLOAT_EQ(Scale(dialog->PanelObject()).x, 1.0f);
  (void)later;
}

TEST_F(DialogsTest, AlertExtraButtonGrowsThePanelOnceAndCloseRestoresEverything) {
  Engine::Ref<AlertPopup> alert = registry_->GetByName<AlertPopup>(PopupNames::kAlertPopup);
  ASSERT_TRUE(alert);
  int closed = 0;
  // Counts only closings reported as true, as the bool is added as 0 or 1.
  alert->OnClosed().AddListener(Engine::UiEvent1<bool>::Listener([&](bool v) { closed += v; }));
  // Close raises onClosed(true) also when the alert was never shown.
  alert->Close();
  EXPECT_EQ(closed, 1);

  // Reads the size anew on each call, since showing and closing change it.
  const auto height = [&] {
    return alert->Panel()->GetTransform().As<Engine::RectTransform>()->SizeDelta().y;
  };
  const float base = height();
  // Sorting order and layer are noted before SetSorting changes them; Close must bring back
  // exactly these values.
  const std::int32_t order = alert->PopupCanvas()->SortingOrder();
  const std::string layer = alert->PopupCanvas()->SortingLayerName();
  int clicks = 0;
  alert->ShowWithButton("T", "M", "Go", [&] { ++clicks; });
  alert->ShowWithButton("T", "M", "Go", [&] { ++clicks; });
  // Two showings without a Close between them add 110 once; growing on each showing would give
  // base + 220.
  EXPECT_FLOAT_EQ(height(), base + 110.0f);
  alert->ExtraButton()->Press();
  // One click after two showings means that the second showing replaced the first one's listener
  // instead of adding to it.
  EXPECT_EQ(clicks, 1);
  alert->SetSorting("Overlay", 99);
  alert->Close();
  EXPECT_FLOAT_EQ(height(), base);
  EXPECT_FALSE(alert->ExtraButton()->GetGameObject()->ActiveSelf());
  // Invoke raises the event directly, so this tests the listener list and not whether a hidden
  // button accepts a press.
  alert->ExtraButton()->OnClick().Invoke();
  EXPECT_EQ(clicks, 1) << "the listeners went with the button";
  EXPECT_EQ(alert->PopupCanvas()->SortingOrder(), order);
  EXPECT_EQ(alert->PopupCanvas()->SortingLayerName(), layer);
  // One closing from the alert that was never shown and one from the real one.
  EXPECT_EQ(closed, 2);
}

TEST_F(DialogsTest, InputDialogDeliversTrimmedTextOnceAndACancelledPromptNeverLater) {
  Engine::Ref<InputDialog> dialog = registry_->GetByName<InputDialog>(PopupNames::kInputDialog);
  ASSERT_TRUE(dialog);
  std::vector<std::string> delivered;
  std::vector<std::string> events;
  dialog->OnSubmit().AddListener(
      Engine::UiEvent1<std::string>::Listener([&](std::string t) { events.push_back(t); }));
  struct Case {
    const char* typed;
    const char* expected;
  };
  // Only the ends are trimmed: "a b" keeps its inner space. Blank input isn't refused but
  // delivered as an empty string, and the dialog closes as usual.
  for (const Case& c : {Case{"  abc  ", "abc"}, Case{"   ", ""}, Case{"a b", "a b"}}) {
    dialog->Show("Name", "Your name", "Name", "", [&](std::string t) { delivered.push_back(t); });
    dialog->Input()->SetText(c.typed);
    dialog->Submit();
    // Must stop the test here, because back() on an empty vector is undefined behaviour.
    ASSERT_FALSE(delivered.empty());
    EXPECT_EQ(delivered.back(), c.expected);
    EXPECT_FALSE(dialog->GetGameObject()->ActiveSelf());
  }
  EXPECT_EQ(delivered.size(), 3u);
  // A second Submit after ShowSimple goes to the event.
  dialog->ShowSimple("Note", "Type");
  dialog->Input()->SetText("x");
  dialog->Submit();
  // Holds "x" alone, so the three submissions above, which had an action, did not raise the event
  // as well.
  EXPECT_EQ(events, std::vector<std::string>{"x"});
  // Cancel drops the action: a later ShowSimple + Submit does not deliver to it.
  dialog->Show("Rename", "New name", "Name", "old", [&](std::string t) { delivered.push_back(t); });
  EXPECT_EQ(dialog->Input()->Text(), "old");
  dialog->Cancel();
  EXPECT_FALSE(dialog->HasSubmitAction());
  dialog->ShowSimple("Note", "Type");
  dialog->Input()->SetText("y");
  dialog->Submit();
  // Still the three from the loop: neither the cancelled "old" prompt nor the submission after it
  // reached the dropped action.
  EXPECT_EQ(delivered.size(), 3u);
  EXPECT_EQ(events, (std::vector<std::string>{"x", "y"}));
}

// A window hosted by a test popup: the pop-in restarts from 0.4, keep-active keeps the
// root, a root override switches instead, and each hook adds one more OnClosed.
class HostedScreen final : public PopupScreen {
  ENGINE_COMPONENT(HostedScreen, PopupScreen)

 public:
  int closed = 0;

 protected:
  void OnClosed() override { ++closed; }
};

// A "ref" points to the "id" of the same number in this document: the window's panel is object 1
// and the button's targetGraphic is Image 2. The names Panel and CloseButton matter too, as the
// window looks its button up under that path. The type HostedScreen must match the component
// declared above.
constexpr const char* kHostedJson = R"({"objects": [{"name": "Hosted",
  "components": [{"type": "HostedScreen"}],
  "children": [{"name": "Window", "components": [{"type": "PopupWindow", "fields": {"panel": {"ref": 1}}}],
    "children": [{"name": "Panel", "id": 1, "children": [{"name": "CloseButton",
      "transform": {"type": "RectTransform"},
      "components": [{"type": "Image", "id": 2}, {"type": "Button", "fields": {"targetGraphic": {"ref": 2}}}]}]}]}]}]})";

TEST_F(DialogsTest, PopupWindowPopsInAgainAndHonoursKeepActiveAndTheRootOverride) {
  Engine::Ref<Engine::GameObject> hosted = world_.InstantiateJson(kHostedJson);
  Engine::Ref<HostedScreen> screen = hosted->GetComponent<HostedScreen>();
  // The document sets no field that links the screen to its window, so Popup has to find it among
  // the screen's objects.
  Engine::Ref<PopupWindow> window = screen->Popup();
  ASSERT_TRUE(window);
  window->Show();
  world_.StepFrames(30);
  EXPECT_FLOAT_EQ(Scale(window->Panel()).x, 1.0f);
  window->Show();  // on a shown window: from 0.4 again
  EXPECT_FLOAT_EQ(Scale(window->Panel()).x, 0.4f);

  // Hooked twice on purpose: each hook adds its own OnClosed, so one closing raises the counter by
  // 2, from 0 to 2 and later to 4.
  screen->HookPopupClose();
  screen->HookPopupClose();
  window->CloseButton()->Press();
  EXPECT_FALSE(window->GetGameObject()->ActiveSelf());
  EXPECT_EQ(screen->closed, 2);

  window->SetKeepActive(true);
  window->Show();
  window->Hide();
  // With keep-active, Hide leaves the object on yet still counts as a closing, as the next line
  // shows.
  EXPECT_TRUE(window->GetGameObject()->ActiveSelf());
  EXPECT_EQ(screen->closed, 4);

  Engine::Ref<Engine::GameObject> root = world_.CreateObject("Root");
  window->SetKeepActive(false);
  // From here Show and Hide switch this separate root. The window is still active from the
  // keep-active step, so its staying active shows that Hide no longer touches it.
  window->SetRootOverride(root);
  window->Hide();
  EXPECT_FALSE(root->ActiveSelf());
  EXPECT_TRUE(window->GetGameObject()->ActiveSelf());
  window->Show();
  EXPECT_TRUE(root->ActiveSelf());
}

TEST_F(DialogsTest, AWindowPrefabWithoutItsCloseButtonIsRefusedNamingThePath) {
  // Set by either route, a FormatError that reaches the caller or a logged exception, and only if
  // the text names the missing path. A failure for another reason doesn't count.
  bool refused = false;
  try {
    (void)world_.InstantiateJson(R"({"objects": [{"name": "Broken",
        "components": [{"type": "PopupWindow", "fields": {"panel": {"ref": 1}}}],
        "children": [{"name": "Panel", "id": 1}]}]})");
  } catch (const Engine::FormatError& error) {
    refused = std::string(error.what()).find("Panel/CloseButton") != std::string::npos;
  }
  // The engine may log a failing Awake instead of passing it on; either way it names the path.
  refused = refused || world_.Logged(Engine::LogType::Exception, "Panel/CloseButton");
  EXPECT_TRUE(refused);
}

// Adds the reward list dialog with the tests' own cell prefab. The base class is constructed
// first, so the registry is ready when this constructor asks it for the dialog.
class RewardListDialogTest : public DialogsTest {
 protected:
  RewardListDialogTest() {
    dialog_ = registry_->GetByName<RewardListDialog>(PopupNames::kRewardListDialog);
    cell_ = world_.LoadPrefab(Testing::kRewardCellJson);
    dialog_->SetCellPrefab(cell_->Root());
  }
  static std::vector<Services::RewardDisplayEntry> Lines(std::size_t n) {
    std::vector<Services::RewardDisplayEntry> lines(n);
    for (auto& line : lines) {
      line.Kind = std::string(Keys::kGrantBalance);
      // Too large for 32 bits, whose unsigned maximum is 4,294,967,295, so a narrower type on the
      // way would change the amount.
      line.Amount = 5'000'000'000;  // 64-bit amounts reach the cells whole
    }
    return lines;
  }
  Engine::Vector2 PanelSize() const {
    return dialog_->Panel()->GetTransform().As<Engine::RectTransform>()->SizeDelta();
  }

  Engine::Ref<RewardListDialog> dialog_;
  // Held for the whole test, because the dialog was given this prefab's root and makes its cells
  // from it.
  std::shared_ptr<Engine::PrefabData> cell_;
};

TEST_F(RewardListDialogTest, ThePanelFollowsTheNumberOfLines) {
  struct Case {
    std::size_t lines;
    Engine::Vector2 size;
  };
  // The counts sit on the edges of the layout. Three lines give 3 * 240 = 720 and four give 960,
  // the full width; after that the height grows with each started row of four, so 5 and 8 lines
  // share 680 and 9 lines need a third row at 920. No lines still leave a 550 by 450 panel.
  const Case cases[] = {{0, {550, 450}}, {3, {720, 450}}, {4, {960, 450}},
                        {5, {960, 680}}, {8, {960, 680}}, {9, {960, 920}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    Engine::Task<void> shown = RewardListDialog::ShowAsync(dialog_, Lines(c.lines), nullptr);
    // The showing is complete on return, before any frame is stepped, so size and cells can be
    // read at once. A null callback is accepted.
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(PanelSize(), c.size);
    // The dialog is never closed between cases, so this also checks replacement: after the case
    // with 3 lines, the next must hold 4 cells, not 7.
    EXPECT_EQ(dialog_->Spawned().size(), c.lines);
    EXPECT_FLOAT_EQ(Scale(dialog_->Panel()).x, 0.4f) << "the pop-in starts";
  }
}

TEST_F(RewardListDialogTest, ShowingAgainKeepsOnlyTheNewCellsAndCloseNotifiesTheLastCallback) {
  int first = 0;
  int second = 0;
  RewardListDialog::ShowAsync(dialog_, Lines(3), [&] { ++first; }).Forget();
  RewardListDialog::ShowAsync(dialog_, Lines(2), [&] { ++second; }).Forget();
  // Lets a frame pass before counting, so that cells whose removal waits for the end of the frame
  // are gone.
  world_.Step();
  EXPECT_EQ(dialog_->Spawned().size(), 2u);
  std::size_t cells = 0;
  // Counts the real children, inactive ones included, because Spawned is only the dialog's own
  // list. Leftovers of the first showing would make it 3 + 2 = 5.
  for (const auto& child : dialog_->GetComponentsInChildren<RewardCellView>(true))
    cells += bool(child);
  EXPECT_EQ(cells, 2u);
  dialog_->CloseAndNotify();
  // The superseded callback is dropped, called neither when the second showing replaces it nor at
  // the close.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(dialog_->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace Tarv::UI
