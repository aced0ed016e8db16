// The data crafting screen's small parts: the tab button's selected graphic and its fades on
// scaled time, the item icon's tooltip data, and the featured items panel's cells and links.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Data/EntryTableDefinition.h"
#include "Tarv.UI/Kit/Cells/ItemIconView.h"
#include "Tarv.UI/Crafting/FeaturedItemsPanel.h"
#include "Tarv.UI/Character/Loadout/ItemTooltipTrigger.h"
#include "Tarv.UI/Crafting/PagerTabButton.h"
#include "Tarv.UI/Kit/Tooltips/CategoryKeys.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"
#include "engine/scene/UrlOpener.h"
#include "engine/ui/Image.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI::DataScreens {
namespace {

using Engine::Ref;

class CraftWidgetsTest : public testing::Test {
 protected:
  CraftWidgetsTest() { Testing::UseKitResources(); }

  struct Tab {
    Ref<PagerTabButton> button;
    Ref<Engine::Image> graphic;
  };
  Tab MakeTab() {
    Tab tab;
    tab.graphic = world_.CreateObject("Selected")->AddComponent<Engine::Image>();
    tab.button = world_.CreateObject("Tab")->AddComponent<PagerTabButton>();
    tab.button->SetSelectedGraphic(tab.graphic);
    return tab;
  }
  float Alpha(const Tab& tab) const { return tab.graphic->Color().a; }

  Orlith::Testing::TestWorld world_;
};

// A fade steps the alpha by the scaled frame time: a second's fade-in ends at 1 after about
// sixty frames, a paused game holds it, a fade-out ends at 0, and a duration of 0 ends at once.
TEST_F(CraftWidgetsTest, TabFadesFollowScaledTime) {
  Tab tab = MakeTab();
  tab.button->StartCoroutine(tab.button->FadeIn(1.0f));
  EXPECT_EQ(Alpha(tab), 0.0f);
  world_.StepFrames(30);
  EXPECT_NEAR(Alpha(tab), 0.5f, 0.05f);
  Engine::Time::SetTimeScale(0.0f);
  const float held = Alpha(tab);
  world_.StepFrames(60);
  EXPECT_EQ(Alpha(tab), held);
  Engine::Time::SetTimeScale(1.0f);
  world_.StepFrames(40);
  // The graphic takes a colour that differs only by rounding as the same colour.
  EXPECT_NEAR(Alpha(tab), 1.0f, 1e-4f);

  tab.button->StartCoroutine(tab.button->FadeOut(0.5f));
  world_.StepFrames(40);
  EXPECT_NEAR(Alpha(tab), 0.0f, 1e-4f);

  tab.button->StartCoroutine(tab.button->FadeIn(0.0f));
  EXPECT_EQ(Alpha(tab), 1.0f);
  tab.button->StartCoroutine(tab.button->FadeOut(0.0f));
  EXPECT_EQ(Alpha(tab), 0.0f);
}

// The selected graphic shows on request; once destroyed, the button ignores both requests, and
// a click without an owner does nothing.
TEST_F(CraftWidgetsTest, ATabWithoutItsGraphicIgnoresSelectionAndAlpha) {
  Tab tab = MakeTab();
  tab.button->SetSelected(false);
  EXPECT_FALSE(tab.graphic->GetGameObject()->ActiveSelf());
  tab.button->SetSelected(true);
  EXPECT_TRUE(tab.graphic->GetGameObject()->ActiveSelf());
  Engine::Object::Destroy(tab.graphic->GetGameObject());
  world_.Step();
  tab.button->SetSelected(false);
  tab.button->SetAlpha(0.3f);
  tab.button->OnClick();
  EXPECT_FALSE(tab.button->Owner());
}

// An icon showing a definition is presented as an item, with the marker only when the
// definition lists the marker key; an icon showing an entry asset keeps its data as built.
TEST_F(CraftWidgetsTest, TheTooltipPresentsADefinitionAsAnItem) {
  auto object = world_.CreateObject("Icon");
  Ref<ItemIconView> icon = object->AddComponent<ItemIconView>();
  Ref<ItemTooltipTrigger> trigger = object->AddComponent<ItemTooltipTrigger>();

  auto marked = Engine::ScriptableObject::CreateInstance<Data::EntryTableDefinition>();
  marked->Name = std::string("Marked");
  auto entry = std::make_shared<Data::TableEntry>();
  entry->Key = std::string(Config::KeyTexts::kItemTooltipMarkerKey);
  marked->Entries.push_back(entry);
  auto plain = Engine::ScriptableObject::CreateInstance<Data::EntryTableDefinition>();
  plain->Name = std::string("Plain");
  auto other = std::make_shared<Data::TableEntry>();
  other->Key = std::string("other");
  plain->Entries.push_back(other);

  for (const auto& [definition, flag] : {std::pair{marked, true}, std::pair{plain, false}}) {
    SCOPED_TRACE(*definition->Name);
    icon->SetDefinition(Ref<Data::DataDefinition>(definition.get()));
    std::optional<Core::DisplayRecord> data = trigger->GetTooltipData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Category, std::optional<std::string>(std::string(CategoryKeys::kPlain)));
    EXPECT_EQ(data->FlagA, flag);
  }

  auto asset = Engine::ScriptableObject::CreateInstance<EntryAsset>();
  icon->SetEntry(Ref<EntryAsset>(asset.get()));
  const std::optional<Core::DisplayRecord> built = icon->ToDisplayRecord();
  const std::optional<Core::DisplayRecord> data = trigger->GetTooltipData();
  ASSERT_EQ(data.has_value(), built.has_value());
  if (data) {
    EXPECT_EQ(data->Category, built->Category);
    EXPECT_EQ(data->FlagA, built->FlagA);
  }

  Engine::Object::Destroy(icon);
  world_.Step();
  EXPECT_FALSE(trigger->GetTooltipData());
}

}  // namespace
}  // namespace Tarv::UI::DataScreens
