// The loadout editing family's prefab documents as the registry makes them: the editor's tabs
// carry the family's own keys in the screen's order (a tab of another text would load nothing),
// its ten cells each hold a catalogue cell over an item slot, the panel, screen and preview are
// wired to each other, and the preset list, the name dialog and the item popups its cells open
// are found by their names and types.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.UI/Kit/Cells/ItemSlotView.h"
#include "Tarv.UI/Character/Loadout/CatalogueCellView.h"
#include "Tarv.UI/Kit/Popups/DataScreenPopupEntries.h"
#include "Tarv.UI/Character/Loadout/ItemActionPopups.h"
#include "Tarv.UI/Character/Loadout/LoadoutEditorPanel.h"
#include "Tarv.UI/Character/Loadout/LoadoutKeys.h"
#include "Tarv.UI/Character/Loadout/MultiListScreen.h"
#include "Tarv.UI/Character/Loadout/PresetListPanel.h"
#include "Tarv.UI/Kit/Popups/OverlayPopupEntries.h"
#include "Tarv.UI/Kit/Navigation/KeyedTabStrip.h"
#include "Tarv.UI/Shop/KindShop/ConsumableUsePopup.h"
#include "Tarv.UI/Shop/KindShop/ItemSale.h"
#include "Tarv.UI/Kit/Popups/OverlayShopPopupEntries.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/scene/Transform.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI::DataScreens {
namespace {

using Engine::Ref;
using ObjectRef = Ref<Engine::GameObject>;

class DataLoadoutDocumentsTest : public testing::Test {
 protected:
  DataLoadoutDocumentsTest() {
    Testing::UseKitResources();
    registry_ = Testing::MakeKitRegistry(world_);
    AddDataScreenPopupEntries(*registry_);
    // The overlay's notice, sale and use popups the screen's cells open.
    AddOverlayPopupEntries(*registry_);
    AddOverlayShopPopupEntries(*registry_);
  }

  Orlith::Testing::TestWorld world_;
  Ref<PopupRegistry> registry_;
};

TEST_F(DataLoadoutDocumentsTest, TheEditorsTabsCellsAndPartsAreWiredToTheFamilysKeys) {
  Ref<LoadoutEditorPanel> panel =
      registry_->GetByName<LoadoutEditorPanel>(PopupNames::kDataLoadoutEditorPanel);
  ASSERT_TRUE(panel);
  Ref<MultiListScreen> screen = panel->GetGameObject()->GetComponent<MultiListScreen>();
  ASSERT_TRUE(screen);
  EXPECT_EQ(panel->FindField<Ref<MultiListScreen>>("screen")->Get(), screen.Get());
  ASSERT_TRUE(screen->Preview());
  const auto* appearance =
      screen->Preview()->FindField<Ref<DataGame::CharacterAppearance>>("appearance");
  ASSERT_NE(appearance, nullptr);
  EXPECT_TRUE(*appearance);

  Ref<KeyedTabStrip> strip = *screen->FindField<Ref<KeyedTabStrip>>("tabStrip");
  ASSERT_TRUE(strip);
  std::vector<std::string> keys;
  Ref<Engine::Transform> row = strip->GetTransform();
  for (std::int32_t i = 0; i < row->ChildCount(); ++i) {
    if (Ref<KeyedTab> tab = row->GetChild(i)->GetGameObject()->GetComponent<KeyedTab>()) {
      keys.push_back(tab->Key());
    }
  }
  namespace Keys = LoadoutKeys;
  const std::vector<std::string> expected = {
      std::string(Keys::kCategory1),       std::string(Keys::kCategory2),
      std::string(Keys::kCategory3),       std::string(Keys::kCategory4),
      std::string(Keys::kCategory5),       std::string(Keys::kStackableTabA),
      std::string(Keys::kStackableTabB),   std::string(Keys::kStackableCategory),
      std::string(Keys::kColourTab)};
  EXPECT_EQ(keys, expected);

  const auto& cells = *screen->FindField<std::vector<ObjectRef>>("cells");
  ASSERT_EQ(cells.size(), static_cast<std::size_t>(MultiListScreen::kPageSize));
  for (const ObjectRef& cell : cells) {
    ASSERT_TRUE(cell);
    Ref<CatalogueCellView> view = cell->GetComponent<CatalogueCellView>();
    ASSERT_TRUE(view) << cell->Name();
    EXPECT_TRUE(*view->FindField<Ref<ItemSlotView>>("itemView")) << cell->Name();
    EXPECT_TRUE(*view->FindField<ObjectRef>("selectedMark")) << cell->Name();
  }
}

TEST_F(DataLoadoutDocumentsTest, ThePresetListNameDialogAndItemPopupsAreFoundByNameAndType) {
  Ref<PresetListPanel> list = registry_->GetByName<PresetListPanel>(PopupNames::kDataPresetListPanel);
  ASSERT_TRUE(list);
  ObjectRef tmpl = *list->FindField<ObjectRef>("cellPrefab");
  ASSERT_TRUE(tmpl);
  EXPECT_TRUE(tmpl->GetComponent<PresetCell>());
  EXPECT_FALSE(tmpl->ActiveSelf()) << "the template itself shows no preset";
  EXPECT_TRUE(registry_->GetByName<NameEditDialog>(PopupNames::kDataNameEditDialog));
  EXPECT_TRUE(registry_->Get<NoticePopup>());
  EXPECT_TRUE(registry_->Get<ItemSellPopup>());
  EXPECT_TRUE(registry_->Get<ItemSellPanel>());
  EXPECT_TRUE(registry_->Get<ConsumableUsePopup>());
  EXPECT_TRUE(registry_->Get<SpecialItemPopup>());
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

}  // namespace
}  // namespace Tarv::UI::DataScreens
