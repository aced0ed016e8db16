// The progress item cell: exactly one state after a setup (owned before locked before the
// progress group), the progress text and fill (0 for a goal below 1), the highlight, and the
// two buttons handing over the cell's definition.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Tarv.Data/DefinitionKind5.h"
#include "Tarv.UI/Kit/Cells/ProgressItemCell.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

// Fields point at objects or components by id: each "ref" number resolves to the entry with that
// "id", so renumbering one side alone breaks the wiring. The highlight starts inactive, so seeing
// it active later proves that the selection turned it on.
constexpr const char* kCellJson = R"({"objects": [{"name": "Cell",
  "transform": {"type": "RectTransform", "fields": {"sizeDelta": [200, 260]}},
  "components": [{"type": "ProgressItemCell", "fields": {"iconView": {"ref": 10},
    "ownedObject": {"ref": 20}, "lockedObject": {"ref": 21}, "progressGroup": {"ref": 22},
    "progressText": {"ref": 23}, "progressFill": {"ref": 24}, "highlight": {"ref": 25},
    "goButton": {"ref": 26}, "selectButton": {"ref": 27}}}],
  "children": [
    {"name": "Icon", "transform": {"type": "RectTransform"}, "components": [
      {"type": "ItemIconView", "id": 10, "fields": {"iconImage": {"ref": 11},
        "placeholder": {"ref": 12}, "anchor": {"ref": 13}}}],
      "children": [
        {"name": "Image", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "id": 11}]},
        {"name": "Placeholder", "id": 12, "transform": {"type": "RectTransform"}},
        {"name": "Anchor", "id": 13, "transform": {"type": "RectTransform"}}]},
    {"name": "Owned", "id": 20, "transform": {"type": "RectTransform"}},
    {"name": "Locked", "id": 21, "transform": {"type": "RectTransform"}},
    {"name": "Progress", "id": 22, "transform": {"type": "RectTransform"}, "children": [
      {"name": "Text", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 23}]},
      {"name": "Fill", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "id": 24}]}]},
    {"name": "Highlight", "id": 25, "active": false, "transform": {"type": "RectTransform"}},
    {"name": "Go", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "id": 28}, {"type": "Button", "id": 26}]},
    {"name": "Select", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "id": 29}, {"type": "Button", "id": 27}]}]}]})";

class ProgressItemCellTest : public testing::Test {
 protected:
  // The fixture holds the shared_ptr for the whole test, because Setup is handed a Ref built from
  // the raw pointer.
  ProgressItemCellTest() {
    cell_ = world_.InstantiateJson(kCellJson)->GetComponent<ProgressItemCell>();
    definition_ = Engine::ScriptableObject::CreateInstance<Data::DefinitionKind5>();
    definition_->Id = "s1";
  }
  // The order is owned, locked, progress group, and the states column of the case table must
  // follow it.
  std::vector<bool> States() const {
    return {cell_->OwnedObject()->ActiveSelf(), cell_->LockedObject()->ActiveSelf(),
            cell_->ProgressGroup()->ActiveSelf()};
  }

  Orlith::Testing::TestWorld world_;
  Engine::Ref<ProgressItemCell> cell_;
  std::shared_ptr<Data::DefinitionKind5> definition_;
};

TEST_F(ProgressItemCellTest, OneStateAfterEachSetup) {
  struct Case {
    const char* name;
    int progress, goal;
    bool owned, locked;
    std::vector<bool> states;
    const char* text;
    float fill;
  };
  // The fill is progress divided by goal, held between 0 and 1: 3 of 4 gives 0.75, and 9 of 4
  // would be 2.25 but stops at 1. A goal of 0 gives an empty fill instead of a division. The text
  // is not limited, so it still reads "9 / 4" and "3 / 0".
  const std::vector<Case> cases = {
      {"owned wins over locked", 1, 4, true, true, {true, false, false}, nullptr, 0},
      {"locked", 1, 4, false, true, {false, true, false}, nullptr, 0},
      {"progress", 3, 4, false, false, {false, false, true}, "3 / 4", 0.75f},
      {"goal below 1", 3, 0, false, false, {false, false, true}, "3 / 0", 0.0f},
      {"past the goal", 9, 4, false, false, {false, false, true}, "9 / 4", 1.0f},
  };
  // One cell runs through all the rows, so each setup must also switch off what the row before it
  // showed. The "locked" row, for example, fails if the owned object stays active.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cell_->Setup(Engine::Ref<Data::DataDefinition>(definition_.get()), c.progress, c.goal, c.owned,
                 c.locked);
    EXPECT_EQ(States(), c.states);
    // Rows with a null text expect the progress group to be hidden, so their text and fill are not
    // compared.
    if (c.text) {
      EXPECT_EQ(cell_->ProgressText()->GetText(), c.text);
      EXPECT_FLOAT_EQ(cell_->ProgressFill()->FillAmount(), c.fill);
    }
  }
}

TEST_F(ProgressItemCellTest, ButtonsHandOverTheDefinitionAndSelectionShowsTheHighlight) {
  cell_->Setup(Engine::Ref<Data::DataDefinition>(definition_.get()), 0, 1, false, false);
  Engine::Ref<Data::DataDefinition> went, selected;
  // The callbacks are assigned after Setup, so a press has to read them at that moment and not a
  // copy taken earlier.
  cell_->GoRequested = [&](Engine::Ref<Data::DataDefinition> d) { went = d; };
  cell_->SelectRequested = [&](Engine::Ref<Data::DataDefinition> d) { selected = d; };
  cell_->GoButton()->Press();
  EXPECT_EQ(went.Get(), definition_.get());
  // Only Go has been pressed so far; a filled selected here would mean that the buttons are
  // crossed.
  EXPECT_FALSE(selected);
  cell_->SelectButton()->Press();
  EXPECT_EQ(selected.Get(), definition_.get());
  cell_->Select();
  EXPECT_TRUE(cell_->Highlight()->ActiveSelf());
  cell_->Deselect();
  EXPECT_FALSE(cell_->Highlight()->ActiveSelf());
}

}  // namespace
}  // namespace Tarv::UI
