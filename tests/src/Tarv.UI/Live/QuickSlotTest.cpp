// The quick slots: the button kept inside the usable screen area (a short safe area insets
// by a quarter of its height, a narrow one centres the button), the panel's build from the
// catalogue (all blank, a missing item, a failed load), the slot click that publishes the
// chosen id once, and the button's second click that closes the panel.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/Rendering/SpriteMeshBuilder.h"
#include "Tarv.Data/AssetCatalog.h"
#include "Tarv.Data/AssetReference.h"
#include "Tarv.Game/Visuals/SpriteFlipbook.h"
#include "Tarv.Services/CatalogGroup.h"
#include "Tarv.UI/Live/AnchoredPanelPlacer.h"
#include "Tarv.UI/Live/CatalogLoadSession.h"
#include "Tarv.UI/Live/QuickSlotButton.h"
#include "Tarv.UI/Live/QuickSlotPanel.h"
#include "Tarv.UI/Live/QuickSlotTexts.h"
#include "Tarv.UI/Live/ScreenRectMath.h"
#include "Tarv.UI/Live/SlotPickerTexts.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

using Engine::Rect;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

// Builds a small HUD from engine objects and runs the slot button and panel on it, with a
// catalogue held in memory. Showing the panel takes a load session from the fixture's factory,
// whose loader answers by key and counts each request. Stepping the world lets the build finish;
// the tests then read the visuals and the label from the placer and the outcome from the panel's
// last result. A slot click travels over the static event bus into chosen_. This guid ties the
// catalogue's entry to the group the loader returns for it.
constexpr const char* kGroupGuid = "0123456789abcdef0123456789abcdef";

// A world canvas without camera (one unit is one pixel) holding the button and the panel;
// the catalogue answers from objects made here, or fails when told.
class QuickSlotFixture : public testing::Test {
 protected:
  QuickSlotFixture() {
    // The safe area is static, so it is cleared here and again in the destructor; a value left
    // behind would shift the button in other tests.
    Engine::Screen::SetSafeArea(std::nullopt);
    Ref<Engine::GameObject> canvasObject = world_.CreateObject("Hud");
    canvasObject->AddComponent<Engine::RectTransform>();
    Ref<Engine::Canvas> canvas = canvasObject->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::RenderMode::WorldSpace);
    root_ = canvasObject->GetTransform().As<Engine::RectTransform>();
    root_->SetSizeDelta({1920, 1080});
    // The centre at half the size puts the canvas's lower left corner at the world origin, so
    // world coordinates can be read directly as pixels of a 1920 by 1080 screen.
    root_->SetPosition(Vector3(960, 540, 0));

    // The panel: its own object (placer, popup) and the shown root with nine slots.
    Ref<Engine::GameObject> panelObject = world_.CreateObject("QuickSlots");
    // Stays inactive until the placer, the slots, the label and the session factory are set, so
    // the panel first becomes active fully wired.
    panelObject->SetActive(false);
    panelObject->AddComponent<Engine::RectTransform>()->SetParent(root_, false);
    panelObject->AddComponent<Engine::Canvas>();
    placer_ = panelObject->AddComponent<AnchoredPanelPlacer>();
    // A child of the panel object and the part that is shown and hidden. The tests read PanelRoot
    // for visibility, while the outer object stays active.
    Ref<Engine::RectTransform> shown = Rect_("Shown", panelObject->GetTransform().As<Engine::RectTransform>(), {400, 60});
    std::vector<Ref<Engine::RectTransform>> slots;
    for (int i = 0; i < 9; ++i) slots.push_back(Rect_("Slot" + std::to_string(i), shown, {40, 40}));
    placer_->SetPanelRoot(shown->GetGameObject());
    placer_->SetSlots(slots);
    Ref<Engine::GameObject> label = world_.CreateObject("Label");
    label->GetTransform()->SetParent(shown, false);
    placer_->SetLabelRoot(label);
    placer_->SetLabelText(label->AddComponent<Engine::Text>());
    panel_ = panelObject->AddComponent<QuickSlotPanel>();
    panel_->SetPlacer(placer_);
    // Makes a new session at each call, all with loaders that count into the same loads_ and obey
    // the same failLoads_.
    panel_->SetSessionFactory([this] { return std::make_shared<CatalogLoadSession>(Loader()); });
    panelObject->SetActive(true);

    // The button, off to the side.
    buttonRect_ = Rect_("QuickSlotButton", root_, {30, 10});
    // Relative to the canvas centre: 960 - 460 = 500 and 540 - 40 = 500. With a size of 30 by 10
    // the button covers the rectangle from (485, 495), the place the full screen case expects.
    buttonRect_->SetAnchoredPosition({-460, -40});
    button_ = buttonRect_->GetGameObject()->AddComponent<Engine::Button>();
    // Off while the button and the panel are assigned, as with the panel object above.
    buttonRect_->GetGameObject()->SetActive(false);
    quick_ = buttonRect_->GetGameObject()->AddComponent<QuickSlotButton>();
    quick_->SetButton(button_);
    quick_->SetPanel(panel_);
    buttonRect_->GetGameObject()->SetActive(true);

    // Catalogue: one group "marks" with two items, "marks:ember" and "marks:frost".
    catalogue_ = Engine::ScriptableObject::CreateInstance<Data::AssetCatalog>();
    // Key, guid and item ids have to agree: the entry "marks" refers to kGroupGuid, the loader
    // answers that guid with group_, and the group holds the ids beginning with "marks:".
    auto entry = std::make_shared<Data::AssetCatalog::Entry>();
    entry->Key = "marks";
    entry->Asset = std::make_shared<Data::AssetReference>(kGroupGuid);
    catalogue_->Entries.push_back(entry);
    group_ = Engine::ScriptableObject::CreateInstance<Services::CatalogGroup>();
    group_->Id = "marks";
    for (const char* id : {"marks:ember", "marks:frost"}) {
      auto item = std::make_shared<Services::CatalogGroupEntry>();
      item->Id = std::string(id);
      item->Icon = Ref<Engine::Sprite>(sprite_);
      group_->Entries.push_back(item);
    }
    prefab_ = MakeFlipbookPrefab();
    // The handler is a member, so the destructor can unsubscribe the same one. It captures the
    // fixture and must leave the bus before the fixture is gone.
    Core::TypeEventBus::Subscribe<QuickSlotChosenEvent>(chosenHandler_);
  }
  ~QuickSlotFixture() override {
    Core::TypeEventBus::Unsubscribe<QuickSlotChosenEvent>(chosenHandler_);
    Engine::Screen::SetSafeArea(std::nullopt);
  }

  Ref<Engine::RectTransform> Rect_(const std::string& name, const Ref<Engine::RectTransform>& parent, Vector2 size) {
    Ref<Engine::GameObject> object = world_.CreateObject(name);
    Ref<Engine::RectTransform> rect = object->AddComponent<Engine::RectTransform>();
    rect->SetParent(parent, false);
    rect->SetSizeDelta(size);
    return rect;
  }

  // Makes an ordinary object of the test world serve as the prefab. The flipbook and mesh builder
  // sit on its root, the sprite renderer on a child, and the flipbook's references are set by
  // hand.
  Ref<Engine::GameObject> MakeFlipbookPrefab() {
    Ref<Engine::GameObject> prefab = world_.CreateObject("Slot visual");
    Ref<Engine::GameObject> visual = world_.CreateObject("Sprite");
    visual->GetTransform()->SetParent(prefab->GetTransform(), false);
    Ref<Engine::SpriteRenderer> renderer = visual->AddComponent<Engine::SpriteRenderer>();
    renderer->SetEnabled(false);
    Ref<Core::SpriteMeshBuilder> builder = prefab->AddComponent<Core::SpriteMeshBuilder>();
    Ref<Game::SpriteFlipbook> flipbook = prefab->AddComponent<Game::SpriteFlipbook>();
    flipbook->SetRequired(prefab);
    flipbook->SetVisual(visual->GetTransform());
    flipbook->SetRenderer(renderer);
    flipbook->SetMeshBuilder(builder);
    return prefab;
  }

  CatalogLoadSession::Loader Loader() {
    // The key is taken by value so that the coroutine keeps its own copy.
    return [this](std::string key) -> Engine::Task<CatalogLoadSession::Loaded> {
      // Counted before the failure check, so a load that throws is counted as well.
      ++loads_[key];
      // Thrown inside the coroutine, so the error reaches whoever awaits the task.
      if (failLoads_) throw Engine::TimeoutError("the content store is unreachable");
      // An unknown key gives an empty asset without an error, which keeps "not there" apart from
      // "could not load".
      Ref<Engine::Object> asset;
      if (key == SlotPickerTexts::kCatalogueKey) asset = Ref<Engine::Object>(catalogue_);
      if (key == SlotPickerTexts::kSlotPrefabKey) asset = prefab_;
      if (key == kGroupGuid) asset = Ref<Engine::Object>(group_);
      // The callback does nothing because the fixture's members own the assets.
      co_return CatalogLoadSession::Loaded{asset, [] {}};
    };
  }

  // No camera is passed, as the canvas has none; the buffer takes the four corners.
  Rect ButtonOnScreen() {
    std::array<Vector3, 4> buffer;
    return ScreenRectMath::ScreenRectOf(*buttonRect_, nullptr, buffer);
  }
  std::string Label() const { return placer_->LabelText()->GetText(); }
  bool LabelShown() const { return placer_->LabelText()->GetGameObject()->ActiveSelf(); }

  Orlith::Testing::TestWorld world_;
  Ref<Engine::RectTransform> root_;
  Ref<AnchoredPanelPlacer> placer_;
  Ref<QuickSlotPanel> panel_;
  Ref<Engine::RectTransform> buttonRect_;
  Ref<Engine::Button> button_;
  Ref<QuickSlotButton> quick_;
  std::shared_ptr<Engine::Texture2D> texture_ = Engine::Texture2D::Create(8, 8, "art");
  // Built from texture_, which must therefore stay declared before it.
  std::shared_ptr<Engine::Sprite> sprite_ = Engine::Sprite::Create(texture_, Rect(0, 0, 8, 8), Vector2(0.5f, 0.5f), 8);
  std::shared_ptr<Data::AssetCatalog> catalogue_;
  std::shared_ptr<Services::CatalogGroup> group_;
  Ref<Engine::GameObject> prefab_;
  // Requests for each key. An empty map means the loader was not called at all.
  std::map<std::string, int> loads_;
  bool failLoads_ = false;
  std::vector<std::string> chosen_;
  Core::TypeEventBus::Handler<QuickSlotChosenEvent> chosenHandler_{
      [this](const QuickSlotChosenEvent& e) { chosen_.push_back(e.id); }};
};

TEST_F(QuickSlotFixture, TheButtonStaysInsideTheUsableArea) {
  struct Case {
    const char* name;
    Rect safeArea;
    Rect expected;
  };
  const Case cases[] = {
      // 40 pixels high: the inset is 10, so the 10-pixel button tops out at 30.
      {"short safe area", Rect(0, 0, 1920, 40), Rect(485, 20, 30, 10)},
      // Narrower than the button plus margins: centred on the area.
      {"narrow safe area", Rect(0, 0, 40, 1080), Rect(5, 495, 30, 10)},
      {"full screen", Rect(0, 0, 1920, 1080), Rect(485, 495, 30, 10)},
  };
  // One button goes through the cases in turn. The full screen case comes last and finds it back
  // at (485, 495), so a placement starts from the button's own position and not from where the
  // previous area pushed it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::Screen::SetSafeArea(c.safeArea);
    quick_->UpdatePlacement();
    const Rect r = ButtonOnScreen();
    EXPECT_NEAR(r.X(), c.expected.X(), 1e-3f);
    EXPECT_NEAR(r.Y(), c.expected.Y(), 1e-3f);
  }
  // The generation counts scene changes. If it stands still, the second placement for the same
  // area wrote nothing, which matters for a method meant to be called repeatedly.
  const std::uint64_t before = Engine::SceneChanges::Generation();
  quick_->UpdatePlacement();
  EXPECT_EQ(Engine::SceneChanges::Generation(), before) << "an unchanged area placed the button again";
}

TEST_F(QuickSlotFixture, AllBlankIdsLoadNothingAndShowTheEmptyText) {
  const QuickSlotPanel::Ids ids(9, std::nullopt);
  auto task = panel_->ShowAsync(&ids, buttonRect_);
  // Read before any frame has passed, so the loading text is set within the call itself.
  EXPECT_EQ(Label(), QuickSlotTexts::kLoading);
  world_.StepFrames(2);
  ASSERT_TRUE(task.IsCompleted());
  // Not even the catalogue is requested when there is no id to look up.
  EXPECT_TRUE(loads_.empty());
  ASSERT_TRUE(panel_->LastResult());
  // Blank slots do not count as missing: with nothing asked for, the result is complete and the
  // label says empty, not incomplete.
  EXPECT_TRUE(panel_->LastResult()->complete);
  EXPECT_EQ(Label(), QuickSlotTexts::kEmpty);
  EXPECT_TRUE(LabelShown());
}

TEST_F(QuickSlotFixture, MissingItemsAndFailedLoadsLeaveTheSlotsThatLoadedAndTheRightLabel) {
  struct Case {
    const char* name;
    QuickSlotPanel::Ids ids;
    bool fail;
    std::int32_t visible;
    bool complete;
    std::string label;  // empty: hidden
  };
  // A single visible slot is enough to hide the label, even if the result is incomplete; the
  // incomplete text appears only when nothing could be shown. In the first case ember is found,
  // the blank is passed over and the stranger makes the result incomplete, so 1 is visible and the
  // label is hidden.
  const Case cases[] = {
      {"one found, one missing", {"marks:ember", std::nullopt, "marks:stranger"}, false, 1, false, ""},
      {"nothing found", {"other:thing"}, false, 0, false, std::string(QuickSlotTexts::kIncomplete)},
      {"the store fails", {"marks:frost"}, true, 0, false, std::string(QuickSlotTexts::kIncomplete)},
      {"both found", {"marks:ember", "marks:frost"}, false, 2, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    failLoads_ = c.fail;
    // Each case has a different id list, so no result kept from an earlier case can answer this
    // one.
    auto task = panel_->ShowAsync(&c.ids, buttonRect_);
    world_.StepFrames(3);
    // Holds for the failing store too: the load error ends in the result and the label, and the
    // task still completes.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(placer_->VisibleVisualCount(), c.visible);
    EXPECT_EQ(panel_->LastResult()->complete, c.complete);
    EXPECT_EQ(LabelShown(), !c.label.empty());
    if (!c.label.empty()) {
      EXPECT_EQ(Label(), c.label);
    }
    panel_->Hide();
  }
  world_.ClearLog();
}

TEST_F(QuickSlotFixture, ASlotClickPublishesTheIdOnceAndClosesThePanel) {
  const QuickSlotPanel::Ids ids = {"marks:ember", "marks:frost"};
  auto task = panel_->ShowAsync(&ids, buttonRect_);
  world_.StepFrames(3);
  ASSERT_EQ(placer_->VisibleVisualCount(), 2);
  // The fixture gave its slots only a RectTransform, so this button was added when the slot was
  // filled. Index 1 belongs to the second id, "marks:frost".
  Ref<Engine::Button> slot = placer_->Slots()[1]->GetGameObject()->GetComponent<Engine::Button>();
  slot->OnClick().Invoke();
  // The first click has already closed the panel, so this one must publish nothing and chosen_
  // keeps a single id.
  slot->OnClick().Invoke();
  EXPECT_EQ(chosen_, std::vector<std::string>{"marks:frost"});
  EXPECT_FALSE(panel_->IsOpen());
  EXPECT_FALSE(placer_->PanelRoot()->ActiveSelf());

  // Shown again with the same list: the kept result, no second build.
  const int before = loads_[std::string(SlotPickerTexts::kSlotPrefabKey)];
  auto again = panel_->ShowAsync(&ids, buttonRect_);
  // Complete without stepping a frame, as the result for this list was kept when the panel closed.
  EXPECT_TRUE(again.IsCompleted());
  EXPECT_EQ(placer_->VisibleVisualCount(), 2);
  EXPECT_EQ(loads_[std::string(SlotPickerTexts::kSlotPrefabKey)], before);
}

TEST_F(QuickSlotFixture, TheButtonOpensOnlyWhenAvailableAndASecondClickCloses) {
  quick_->SetAvailable(false);
  // Raises the click event directly, so the refusal has to come from the quick slot's own handling
  // of it.
  button_->OnClick().Invoke();
  EXPECT_FALSE(placer_->PanelRoot()->ActiveSelf());
  quick_->SetAvailable(true);
  EXPECT_TRUE(buttonRect_->GetGameObject()->ActiveSelf());
  button_->Press();
  EXPECT_TRUE(placer_->PanelRoot()->ActiveSelf());
  EXPECT_TRUE(panel_->IsOpen());
  // The same button closes the panel when it is open, so opening and closing depend on the panel's
  // state and not on a count of clicks.
  button_->Press();
  EXPECT_FALSE(placer_->PanelRoot()->ActiveSelf());
  EXPECT_FALSE(panel_->IsOpen());
  // Lets what the opening started run on against the closed panel while the fixture is still
  // alive.
  world_.StepFrames(2);
}

TEST_F(QuickSlotFixture, ALateBuildForAnOldIdListIsNeitherKeptNorShown) {
  const QuickSlotPanel::Ids first = {"marks:ember"};
  const QuickSlotPanel::Ids second(9, std::nullopt);
  auto late = panel_->ShowAsync(&first, buttonRect_);
  // Called before any frame passes, so the first list's build is overtaken while unfinished. Its
  // task still has to complete, but its single visual must not appear.
  auto now = panel_->ShowAsync(&second, buttonRect_);
  world_.StepFrames(3);
  ASSERT_TRUE(late.IsCompleted());
  ASSERT_TRUE(now.IsCompleted());
  EXPECT_EQ(placer_->VisibleVisualCount(), 0);
  EXPECT_EQ(Label(), QuickSlotTexts::kEmpty);
  ASSERT_TRUE(panel_->LastResult());
  // The lists differ in length, 1 against 9, so the size tells whose result was kept.
  EXPECT_EQ(panel_->LastResult()->items.size(), 9u);
}

}  // namespace
}  // namespace Tarv::UI
