// The item record cell, built from a prefab document: the four numbers and the description
// with its markers replaced, the sign marks of the signed change (the amount without its
// sign, also at the 64-bit limit), and the click: nothing but a warning before an item is
// set, an error without a preview popup, else the popup above the cell shows the item.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "Tarv.Data/DefinitionKind6.h"
#include "Tarv.UI/Kit/Popups/ObjectPreviewPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/Widgets/ItemRecordCell.h"
#include "engine/content/ScriptableObject.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/GameObject.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

using Engine::Ref;

// The "ref" numbers point to the "id" of another entry in the same document. The cell refers to
// its texts and icon component, and these refer on to the button, the child texts and the image.
// Ids 16, 17, 21 and 22 belong to whole objects instead of components, because marks, placeholder
// and anchor are objects that are switched or used as places. A renumbered id has to be changed at
// both ends.
constexpr const char* kCellJson = R"({"objects": [{"name": "Cell",
  "transform": {"type": "RectTransform"},
  "components": [
    {"type": "ItemRecordCell", "fields": {"texts": {"ref": 1}, "icon": {"ref": 2}}},
    {"type": "ItemRecordTexts", "id": 1, "fields": {"button": {"ref": 3},
      "description": {"ref": 10}, "valueA": {"ref": 11}, "valueB": {"ref": 12},
      "positiveValue": {"ref": 13}, "negativeValue": {"ref": 14}, "valueC": {"ref": 15},
      "positiveMark": {"ref": 16}, "negativeMark": {"ref": 17}}},
    {"type": "ItemIconView", "id": 2, "fields": {"iconImage": {"ref": 20},
      "placeholder": {"ref": 21}, "anchor": {"ref": 22}}},
    {"type": "Button", "id": 3}],
  "children": [
    {"name": "Description", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 10}]},
    {"name": "A", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 11}]},
    {"name": "B", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 12}]},
    {"name": "Plus", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 13}]},
    {"name": "Minus", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 14}]},
    {"name": "C", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 15}]},
    {"name": "PlusMark", "id": 16},
    {"name": "MinusMark", "id": 17},
    {"name": "Icon", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "id": 20}]},
    {"name": "Placeholder", "id": 21},
    {"name": "Anchor", "id": 22}]}]})";

class ItemRecordCellTest : public testing::Test {
 protected:
  // Checks that the references resolved before a test follows them; negativeMark_ stands for the
  // texts, being the last one in their field list. EXPECT is used because the fatal ASSERT macros
  // cannot be used in a function that returns a value.
  Ref<ItemRecordCell> MakeCell() {
    Ref<Engine::GameObject> object = world_.InstantiateJson(kCellJson);
    Ref<ItemRecordCell> cell = object->GetComponent<ItemRecordCell>();
    EXPECT_TRUE(cell && cell->texts_ && cell->texts_->negativeMark_ && cell->icon_);
    return cell;
  }
  // The signed change is the one number that varies. 9000000000 does not fit in 32 bits, so a
  // narrowing on the way to the text would show. The vector keeps the shared pointer, so the item
  // outlives the call.
  Ref<Data::DefinitionKind6> Item(std::int64_t change) {
    auto item = Engine::ScriptableObject::CreateInstance<Data::DefinitionKind6>();
    item->Value = 12;
    item->Number1 = 340;
    item->Number2 = change;
    item->Number3 = 9000000000;
    item->Description = "Heals [hl]5[/] a turn";
    items_.push_back(item);
    return Ref<Data::DefinitionKind6>(item);
  }
  // A registry whose prefab list holds the object preview popup.
  Ref<PopupRegistry> MakeRegistry(bool withPreview) {
    Ref<PopupRegistry> registry = world_.CreateWith<PopupRegistry>("Popups");
    // Without the preview the registry still exists but its prefab list is empty, which is a
    // different case from having no registry.
    if (withPreview) {
      registry->Prefabs() = {world_.LoadPrefab(R"({"objects": [{"name": "Preview",
          "components": [{"type": "ObjectPreviewPopup"}]}]})")->Root()};
    }
    return registry;
  }

  Orlith::Testing::TestWorld world_;
  std::vector<std::shared_ptr<Data::DefinitionKind6>> items_;
};

// Zero counts as positive: it shows the plus mark and "0". The smallest 64-bit value has no
// positive counterpart in its own type, so its amount, 9223372036854775808, has to be formed
// without negating it as a signed number.
TEST_F(ItemRecordCellTest, SetShowsTheNumbersTheDescriptionAndTheSignOfTheChange) {
  const struct {
    std::int64_t change;
    bool negative;
    const char* shown;
  } cases[] = {
      {0, false, "0"},
      {-5, true, "5"},
      {7, false, "7"},
      {std::numeric_limits<std::int64_t>::min(), true, "9223372036854775808"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    Ref<ItemRecordCell> cell = MakeCell();
    const Ref<ItemRecordTexts> texts = cell->texts_;
    // Marker texts in both value fields reveal which one Set writes: the field of the other sign
    // must keep "untouched".
    texts->positiveValue_->SetText("untouched");
    texts->negativeValue_->SetText("untouched");
    cell->Set(Item(c.change));
    EXPECT_EQ(texts->valueA_->GetText(), "12");
    EXPECT_EQ(texts->valueB_->GetText(), "340");
    EXPECT_EQ(texts->valueC_->GetText(), "9000000000");
    // The opening marker becomes a colour tag and the closing one its end tag; the text around
    // them is kept.
    EXPECT_EQ(texts->description_->GetText(), "Heals <color=#FFD54A>5</color> a turn");
    EXPECT_EQ(texts->negativeMark_->ActiveSelf(), c.negative);
    EXPECT_EQ(texts->positiveMark_->ActiveSelf(), !c.negative);
    EXPECT_EQ((c.negative ? texts->negativeValue_ : texts->positiveValue_)->GetText(), c.shown);
    EXPECT_EQ((c.negative ? texts->positiveValue_ : texts->negativeValue_)->GetText(), "untouched");
    EXPECT_EQ(cell->icon_->Definition().Get(), cell->Item().Get());
  }
}

// The description is optional and its absence is shown as an empty text. A null item is refused
// before the cell changes its item, so the earlier one is still set after the throw.
TEST_F(ItemRecordCellTest, AnItemWithoutDescriptionShowsAnEmptyOneAndNoItemIsAnError) {
  Ref<ItemRecordCell> cell = MakeCell();
  Ref<Data::DefinitionKind6> item = Item(1);
  item->Description.reset();
  cell->Set(item);
  EXPECT_EQ(cell->texts_->description_->GetText(), "");
  EXPECT_THROW(cell->Set({}), Engine::NullReferenceError);
  EXPECT_EQ(cell->Item().Get(), item.Get()) << "the shown item stays";
}

TEST_F(ItemRecordCellTest, PressingTheButtonOpensThePreviewOfTheItemOnceSet) {
  Ref<PopupRegistry> registry = MakeRegistry(true);
  Ref<ItemRecordCell> cell = MakeCell();
  world_.Step();  // Start adds the click listener
  Ref<Engine::Button> button = cell->texts_->button_;

  // The listener is in place, but no item is set: the press logs the warning and must not make the
  // registry create a popup.
  button->Press();
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, ItemRecordCell::kNoItem));
  EXPECT_EQ(registry->InstanceCount(), 0u) << "no popup fetched before an item is set";

  Ref<Data::DefinitionKind6> item = Item(-2);
  cell->Set(item);
  button->Press();
  // The press has to have used the registry's own popup, so the same one is fetched here and asked
  // for the item it shows.
  Ref<ObjectPreviewPopup> popup = registry->Get<ObjectPreviewPopup>();
  ASSERT_TRUE(popup);
  EXPECT_GT(popup->Generation(), 0) << "the press started a preview";
  EXPECT_EQ(popup->Definition().Get(), item.Get());
  EXPECT_TRUE(popup->OwnCanvas()) << "raised above the cell on a canvas of its own";
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

TEST_F(ItemRecordCellTest, WithoutAPreviewPopupAClickLogsAnError) {
  MakeRegistry(false);
  Ref<ItemRecordCell> cell = MakeCell();
  // An item is set first, so the click gets past the check for a missing item and reaches the
  // search for the popup. OnClick is called directly, which needs no step to add the listener.
  cell->Set(Item(3));
  cell->OnClick();
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, ItemRecordCell::kNoPreviewPopup));
}

}  // namespace
}  // namespace Tarv::UI
