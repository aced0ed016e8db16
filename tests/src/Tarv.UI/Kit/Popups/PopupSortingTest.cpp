// The kit's popups and dialogs stay in front of what opened them: opened from (or over) a
// screen whose canvas sorts above their own layer and order, each one takes the click on its
// button instead of the screen under it; what covers every screen (an order from the front
// order up) stays over a popup with no opener; a popup already in front keeps its order.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.UI/Kit/Popups/OverlayPopupEntries.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "Tarv.UI/Kit/Popups/PopupSorting.h"
#include "Tarv.UI/Kit/Popups/RewardListDialog.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

// A screen of its own canvas at the given order, covered edge to edge by an image that takes
// the pointer: a popup under it cannot be pressed.
constexpr std::string_view kScreenJson = R"({"objects": [{"name": "@NAME@",
  "transform": {"type": "RectTransform"},
  "components": [{"type": "Canvas", "fields": {"renderMode": 0, "sortingOrder": @ORDER@}},
                 {"type": "GraphicRaycaster"}],
  "children": [{"name": "Cover", "transform": {"type": "RectTransform", "fields": {
    "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
    "components": [{"type": "Image"}]}]}]})";

class PopupSortingTest : public testing::Test {
 protected:
  PopupSortingTest() {
    AddOverlayPopupEntries(*registry_);
    Engine::Ref<Engine::GameObject> events = world_.CreateObject("Events");
    events->AddComponent<Engine::EventSystem>();
    events->AddComponent<Engine::StandaloneInputModule>();
  }

  Engine::Ref<Engine::GameObject> Screen(std::string_view name, std::int32_t order) {
    std::string json(kScreenJson);
    json.replace(json.find("@NAME@"), 6, name);
    json.replace(json.find("@ORDER@"), 7, std::to_string(order));
    return world_.InstantiateJson(json);
  }

  Orlith::Testing::TestWorld world_;
  bool resources_ = (Testing::UseKitResources(), true);  // before the registry reads them
  Engine::Ref<PopupRegistry> registry_ = Testing::MakeKitRegistry(world_);
};

TEST_F(PopupSortingTest, APopupOpenedOverAHigherScreenTakesTheClick) {
  using Open = std::function<void(PopupRegistry&, const Engine::Ref<Engine::Transform>&, int&)>;
  struct Case {
    const char* name;
    std::int32_t screenOrder;
    Open open;
    std::string button;
    int pressesAfter;  // what the button's press counts (0: the button only closes)
  };
  const std::vector<Case> cases = {
      {"a notice question, opened by the screen", 30,
       [](PopupRegistry& r, const Engine::Ref<Engine::Transform>& screen, int& pressed) {
         Engine::Ref<NoticePopup> notice = r.Get<NoticePopup>();
         notice->SetReference(screen);
         notice->ShowWithCallback("M", [&pressed] { ++pressed; });
       },
       "NoticePopup(Clone)/Panel/ConfirmButton", 1},
      {"a notice question with no opener, over a screen above its prefab order", 45,
       [](PopupRegistry& r, const Engine::Ref<Engine::Transform>&, int& pressed) {
         Engine::Ref<NoticePopup> notice = r.Get<NoticePopup>();
         notice->SetReference({});
         notice->ShowWithCallback("M", [&pressed] { ++pressed; });
       },
       "NoticePopup(Clone)/Panel/ConfirmButton", 1},
      {"an info popup for the screen", 30,
       [](PopupRegistry& r, const Engine::Ref<Engine::Transform>& screen, int&) {
         r.Get<InfoPopup>()->ShowFor(screen, "T", "M");
       },
       "InfoPopup(Clone)/Panel/CloseButton", 0},
      {"a message dialog's confirmation for the screen", 45,
       [](PopupRegistry& r, const Engine::Ref<Engine::Transform>& screen, int& pressed) {
         r.GetByName<MessageDialog>(PopupNames::kMessageDialog)
             ->ShowWithConfirmFor("T", "M", [&pressed] { ++pressed; }, screen);
       },
       "MessageDialog(Clone)/Panel/Content/OkButton", 1},
      {"an alert's button", 45,
       [](PopupRegistry& r, const Engine::Ref<Engine::Transform>&, int& pressed) {
         r.GetByName<AlertPopup>(PopupNames::kAlertPopup)
             ->ShowWithButton("T", "M", "Go", [&pressed] { ++pressed; });
       },
       "AlertPopup(Clone)/Panel/ExtraButton", 1},
      {"the reward list dialog of the screen's grant", 30,
       [](PopupRegistry& r, const Engine::Ref<Engine::Transform>&, int& pressed) {
         Engine::Ref<RewardListDialog> dialog =
             r.GetByName<RewardListDialog>(PopupNames::kRewardListDialog);
         dialog->SetSortingOrder(20);
         RewardListDialog::ShowAsync(dialog, {}, [&pressed] { ++pressed; }).Forget();
       },
       "RewardListDialog(Clone)/Panel/OkButton", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Ref<Engine::GameObject> screen = Screen("Screen", c.screenOrder);
    world_.Step();
    int pressed = 0;
    c.open(*registry_, screen->GetTransform(), pressed);
    world_.StepFrames(60);  // every pop-in done
    EXPECT_TRUE(world_.Click(c.button));
    world_.StepFrames(60);
    EXPECT_EQ(pressed, c.pressesAfter);
    Engine::Object::Destroy(screen);
    world_.StepFrames(60);  // the close animations end before the next case
  }
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

TEST_F(PopupSortingTest, OnlyWhatDrawsAtOrAboveAPopupRaisesItAndTheFrontStaysOverIt) {
  struct Case {
    const char* name;
    std::int32_t ours;
    std::int32_t theirs;
    std::int32_t expected;
  };
  const Case cases[] = {
      {"an opener below keeps the popup's order", 40, 30, 40},
      {"an opener at the same order lifts it over, and over its cells", 40, 40, 42},
      {"an opener above lifts it over", 1, 30, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Ref<Engine::Canvas> ours = world_.CreateWith<Engine::Canvas>("Ours");
    ours->SetSortingOrder(c.ours);
    Engine::Ref<Engine::Canvas> theirs = world_.CreateWith<Engine::Canvas>("Theirs");
    theirs->SetSortingOrder(c.theirs);
    PopupSorting::KeepAbove(*ours, *theirs);
    EXPECT_EQ(ours->SortingOrder(), c.expected);
    Engine::Object::Destroy(ours->GetGameObject());
    Engine::Object::Destroy(theirs->GetGameObject());
    world_.Step();
  }

  // A canvas inside the popup (its own cells) never lifts it.
  Engine::Ref<Engine::Canvas> popup = world_.CreateWith<Engine::Canvas>("Popup");
  popup->SetSortingOrder(40);
  Engine::Ref<Engine::GameObject> cell = world_.CreateObject("Cell");
  cell->GetTransform()->SetParent(popup->GetTransform());
  Engine::Ref<Engine::Canvas> cellCanvas = cell->AddComponent<Engine::Canvas>();
  cellCanvas->SetOverrideSorting(true);
  cellCanvas->SetSortingOrder(41);  // the popup's own reward cells
  PopupSorting::KeepAbove(*popup, *cellCanvas);
  EXPECT_EQ(popup->SortingOrder(), 40);

  // With no opener: over the screens, under what covers them all (the loading overlay's order).
  Screen("Screen", 30);
  Screen("Cover", PopupSorting::kFrontOrder + 900);
  world_.Step();
  Engine::Ref<NoticePopup> notice = registry_->Get<NoticePopup>();
  notice->ShowWithCallback("M", [] {});
  const Engine::Ref<Engine::Canvas>& canvas = notice->OwnCanvas();
  EXPECT_EQ(canvas->SortingOrder(), 32);
  EXPECT_EQ(canvas->SortingLayerName(), OverlayPopupBase::kSortingLayerA);
}

}  // namespace
}  // namespace Tarv::UI
