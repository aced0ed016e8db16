/*
 * A slot built by CellParts::AddSlot is driven through its setup calls and pointer handlers, and
 * the outcome is read back from its part objects: texts, colours, icon offsets and active flags.
 * Visual loading is replaced by a loader that records each key and returns the task of source_, so
 * a load stays pending until a test sets its result. SetUp gives each test a new slot, but within
 * a test the slot keeps its state from one call to the next, and several tests depend on that
 * carry-over.
 */
#include <gtest/gtest.h>

#include <string>

#include "Tarv.UI/Kit/Cells/CellTexts.h"
#include "Tarv.UI/Kit/Cells/ItemSlotView.h"
#include "Tarv.UI/Kit/Visuals/ItemVisualView.h"
#include "engine/scene/Math/ColorUtility.h"
#include "engine/ui/PointerEventData.h"
#include "tests/src/Tarv.UI/Kit/Cells/CellParts.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using Tarv::UI::ItemSlotView;
namespace Texts = Tarv::UI::CellTexts;

class ItemSlotViewTest : public testing::Test {
 protected:
  void SetUp() override {
    Ref<Engine::GameObject> object = world_.CreateObject("Slot");
    object->AddComponent<Engine::RectTransform>();
    slot_ = CellParts::AddSlot(world_, object);
    sprite_ = sprites_.Make();
    prefab_ = world_.CreateObject("VisualPrefab");
    prefab_->SetActive(false);
    // The loader is set on the type rather than on an instance, so it can be in place before the
    // slot has any visual. Loads started before source_ is replaced share one task and finish
    // together.
    Tarv::UI::ItemVisualView::SetLoader([this](const std::string& key) {
      keys_.push_back(key);
      return source_.GetTask();
    });
  }

  Engine::Vector2 IconOffsetMin() const { return slot_->IconImage()->RectTransform()->OffsetMin(); }
  Engine::Vector2 IconOffsetMax() const { return slot_->IconImage()->RectTransform()->OffsetMax(); }
  bool AmountShown() const { return slot_->AmountText()->GetGameObject()->ActiveSelf(); }
  void Click() { slot_->OnPointerClick(data_); }

  Orlith::Testing::TestWorld world_;
  CellParts::Sprites sprites_;
  Ref<ItemSlotView> slot_;
  Ref<Engine::Sprite> sprite_;
  Ref<Engine::GameObject> prefab_;
  std::vector<std::string> keys_;
  Engine::TaskCompletionSource<Ref<Engine::GameObject>> source_;
  Engine::PointerEventData data_;
};

// The amount shows only above 1. A count of 1 or -4 hides it and the icon gets insets of 16, while
// a count of 2 shows it and lifts the icon's lower edge to 57. The rows run on one slot, so the
// last one also proves that the shown amount and the offsets left by "sword" x3 are undone.
TEST_F(ItemSlotViewTest, KindEntriesShowTheirAmountColouredByKind) {
  struct Case {
    std::string kind;
    std::int64_t count;
    bool shown;
    std::string text;
    std::string_view colour;
    Engine::Vector2 offsetMin;
  };
  const Engine::Vector2 large(16, 16);
  const Engine::Vector2 counted(0, 57);
  const Case cases[] = {
      {std::string(Texts::kCurrencyKindA), 1, false, "", Texts::kDefaultAmountColour, large},
      {std::string(Texts::kCurrencyKindA), 2, true, "2", Texts::kCurrencyAColour, counted},
      {std::string(Texts::kCurrencyKindB), 5000000000LL, true, "5000000000",
       Texts::kCurrencyBColour, counted},
      {std::string(Texts::kSuffixedKind), 2, true, "2" + std::string(Texts::kSuffixText),
       Texts::kSuffixedColour, counted},
      {"sword", 3, true, "3", Texts::kDefaultAmountColour, counted},
      {"sword", -4, false, "", Texts::kDefaultAmountColour, large},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind + " x" + std::to_string(c.count));
    slot_->SetupKind(c.kind, sprite_, nullptr, c.count, nullptr, std::nullopt);
    EXPECT_EQ(AmountShown(), c.shown);
    EXPECT_EQ(IconOffsetMin(), c.offsetMin);
    // A hidden amount has no promised text or colour, so those columns are not compared for such
    // rows.
    if (!c.shown) continue;
    EXPECT_EQ(slot_->AmountText()->GetText(), c.text);
    EXPECT_EQ(slot_->AmountText()->Color(), *Engine::ColorUtility::ParseHtmlString(c.colour));
  }
}

// The kind setup with count 3 leaves the amount visible and the lower offset at (0, 57). Setup has
// to undo both, and its inset is 8 on each side where a kind entry without an amount uses 16.
TEST_F(ItemSlotViewTest, AnItemSetupAfterAKindSetupUsesSmallInsetsAndHidesTheAmount) {
  slot_->SetupKind("sword", sprite_, nullptr, 3, nullptr, std::nullopt);
  slot_->Setup(sprite_, nullptr, nullptr, std::nullopt);
  EXPECT_EQ(IconOffsetMin(), Engine::Vector2(8, 8));
  EXPECT_EQ(IconOffsetMax(), Engine::Vector2(-8, -8));
  EXPECT_FALSE(AmountShown());
}

// Sprite, prefab and key are all given. The sprite wins over the prefab, yet the key is still
// requested, exactly once. The load never finishes here, so only the request is checked.
TEST_F(ItemSlotViewTest, AKindEntryWithASpriteIgnoresThePrefabButStillLoadsTheKey) {
  slot_->SetupKind("sword", sprite_, prefab_, 1, nullptr, std::string("Items/Sword"));
  Ref<Tarv::UI::ItemVisualView> visual = slot_->GetComponent<Tarv::UI::ItemVisualView>();
  ASSERT_TRUE(visual);
  EXPECT_FALSE(visual->Prefab());
  EXPECT_EQ(keys_, (std::vector<std::string>{"Items/Sword"}));
}

TEST_F(ItemSlotViewTest, AnUnparsableColourIsWhite) {
  slot_->SetAmountColour("#12");
  EXPECT_EQ(slot_->AmountText()->Color(), Engine::Color(1, 1, 1, 1));
  slot_->SetAmountColour("not a colour");
  EXPECT_EQ(slot_->AmountText()->Color(), Engine::Color(1, 1, 1, 1));
}

// The text is written even while the badge is hidden. The large count needs 64 bits: cut to 32 it
// would read 410065408.
TEST_F(ItemSlotViewTest, TheCountBadgeShowsAboveOneButItsTextIsAlwaysWritten) {
  slot_->SetCount(1);
  EXPECT_FALSE(slot_->CountText()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(slot_->CountText()->GetText(), std::string(Texts::kCountPrefix) + "1");
  slot_->SetCount(9000000000LL);
  EXPECT_TRUE(slot_->CountText()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(slot_->CountText()->GetText(), std::string(Texts::kCountPrefix) + "9000000000");
}

// The count goes 1 after the first click, still 1 after the second because the slot is now
// selected, 3 after two clicks without select-on-click, and still 3 once the slot is not
// interactive.
TEST_F(ItemSlotViewTest, ClicksSelectOnceAndFireWhileInteractive) {
  int clicks = 0;
  slot_->OnClick().AddListener(Engine::Delegate<>([&clicks] { ++clicks; }));
  Click();
  Click();  // a selected slot ignores clicks
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(slot_->Selected());
  EXPECT_TRUE(slot_->SelectionObject()->ActiveSelf());

  // Without select-on-click every click fires and the selection never shows.
  slot_->SetSelected(false);
  // The selection had to be lifted first, since a selected slot ignores clicks and the next two
  // would not count.
  slot_->SetSelectOnClick(false);
  Click();
  Click();
  EXPECT_EQ(clicks, 3);
  EXPECT_FALSE(slot_->SelectionObject()->ActiveSelf());

  slot_->SetInteractive(false);
  Click();
  EXPECT_EQ(clicks, 3);
}

TEST_F(ItemSlotViewTest, AClickReloadsAFailedVisualEvenWhenNotInteractive) {
  slot_->Setup(sprite_, nullptr, nullptr, std::string("Items/Broken"));
  source_.SetResult(nullptr);  // found nothing: the failure state
  // The step gives the visual the chance to take in the finished task before Failed is read.
  world_.Step();
  Ref<Tarv::UI::ItemVisualView> visual = slot_->GetComponent<Tarv::UI::ItemVisualView>();
  ASSERT_TRUE(visual->Failed());
  // A new source makes the reload pend. With the old one the second load would get the same
  // finished null result, and the visual could fail again at once.
  source_ = {};
  slot_->SetInteractive(false);
  Click();
  EXPECT_FALSE(visual->Failed());
  // One request came from Setup and one from the click.
  EXPECT_EQ(keys_.size(), 2u);
}

// Selection suppresses only the highlight. Both pointer entries raise the event, the first on an
// unselected slot and the second on a selected one.
TEST_F(ItemSlotViewTest, HoverShowsOnlyOnAnInteractiveUnselectedSlot) {
  int enters = 0;
  slot_->OnEnter().AddListener(Engine::Delegate<>([&enters] { ++enters; }));
  slot_->OnPointerEnter(data_);
  EXPECT_TRUE(slot_->HoverObject()->ActiveSelf());
  slot_->OnPointerExit(data_);
  EXPECT_FALSE(slot_->HoverObject()->ActiveSelf());
  slot_->SetSelected(true);
  slot_->OnPointerEnter(data_);
  EXPECT_FALSE(slot_->HoverObject()->ActiveSelf());
  EXPECT_EQ(enters, 2);  // the event fires either way
}

// Reset drops the selection, the marker and the frame sprite but leaves the amount of 3 visible.
// Clear goes further and also hides the amount and empties the icon.
TEST_F(ItemSlotViewTest, ResetEmptiesTheSlotButKeepsTheAmount) {
  slot_->SetupKind("sword", sprite_, nullptr, 3, sprite_, std::nullopt);
  slot_->SetMarkerC(true);
  slot_->SetSelected(true);
  slot_->Reset();
  EXPECT_FALSE(slot_->Selected());
  EXPECT_FALSE(slot_->MarkerC()->ActiveSelf());
  EXPECT_FALSE(slot_->FrameImage()->Sprite());
  EXPECT_TRUE(AmountShown());
  slot_->Clear();
  EXPECT_FALSE(AmountShown());
  EXPECT_FALSE(slot_->IconImage()->Sprite());
}

// The starting alpha is read before any setup, because the first setup without a frame sprite
// turns it to 0. Getting it back afterwards means the slot cannot rely on the image's current
// colour. Both setup paths and Reset are taken through the change.
TEST_F(ItemSlotViewTest, AFrameWithoutItsSpriteIsClearAndWithOneKeepsItsColour) {
  auto alpha = [this] { return slot_->FrameImage()->Color().a; };
  const float documentAlpha = alpha();
  slot_->SetupKind("sword", sprite_, nullptr, 1, nullptr, std::nullopt);
  EXPECT_EQ(alpha(), 0.0f) << "no frame sprite: no white square over the background";
  slot_->SetupKind("sword", sprite_, nullptr, 1, sprite_, std::nullopt);
  EXPECT_EQ(alpha(), documentAlpha);
  slot_->Setup(sprite_, nullptr, nullptr, std::nullopt);
  EXPECT_EQ(alpha(), 0.0f);
  slot_->Setup(sprite_, nullptr, sprite_, std::nullopt);
  EXPECT_EQ(alpha(), documentAlpha);
  slot_->Reset();
  EXPECT_EQ(alpha(), 0.0f);
}

}  // namespace
