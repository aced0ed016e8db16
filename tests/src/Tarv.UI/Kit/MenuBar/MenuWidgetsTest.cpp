// The item icon with its amount (both forms, over content served in memory: the label and its
// colour by required and held amounts, a missing definition, the holding form keeping the
// colour, a cleared slot that an earlier load no longer overwrites) and the menu presets (the
// key lists written new on every start, the preset bar's configuration).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.UI/Kit/Cells/AsyncSpriteImage.h"
#include "Tarv.UI/Kit/Cells/CellTexts.h"
#include "Tarv.UI/Kit/MenuBar/MenuPresets.h"
#include "Tarv.UI/Kit/MenuBar/MenuTexts.h"
#include "engine/content/ContentSource.h"
#include "engine/scene/Math/ColorUtility.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

namespace Texts = MenuTexts;

Engine::Color Html(std::string_view text) { return *Engine::ColorUtility::ParseHtmlString(text); }

class AsyncSpriteImageTest : public testing::Test {
 protected:
  AsyncSpriteImageTest() {
    Testing::ServeStackableItems(source_, {{"mat_a", "Shard"}});
    Engine::Ref<Engine::GameObject> object = world_.CreateObject("Slot");
    icon_ = object->AddComponent<AsyncSpriteImage>();
    image_ = world_.CreateObject("Icon")->AddComponent<Engine::Image>();
    label_ = world_.CreateObject("Amount")->AddComponent<Engine::Text>();
    icon_->SetTargets(image_, label_);
  }
  void Await(Engine::Task<void> task) {
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return task.IsCompleted(); }, 10));
    EXPECT_FALSE(task.IsFaulted());
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
  Engine::Ref<AsyncSpriteImage> icon_;
  Engine::Ref<Engine::Image> image_;
  Engine::Ref<Engine::Text> label_;
};

// The required amount as text; white for a requirement of 0, else the shortfall or the enough
// colour by a signed comparison of held with required.
TEST_F(AsyncSpriteImageTest, TheRequirementFormColoursTheAmountByWhatIsHeld) {
  struct Case {
    std::int64_t required;
    std::int64_t held;
    const char* text;
    Engine::Color colour;
  };
  for (const Case c : {Case{0, 3, "0", Engine::Color::White()}, Case{0, 0, "0", Engine::Color::White()},
                       Case{5, 5, "5", Html(CellTexts::kEnoughColour)},
                       Case{5, 0, "5", Html(CellTexts::kShortfallColour)},
                       Case{5, -1, "5", Html(CellTexts::kShortfallColour)},
                       Case{4000000000LL, 4000000001LL, "4000000000", Html(CellTexts::kEnoughColour)}}) {
    SCOPED_TRACE(c.text);
    Await(icon_->SetSpriteAsync("mat_a", c.required, c.held));
    EXPECT_TRUE(image_->Sprite());
    EXPECT_EQ(label_->GetText(), c.text);
    EXPECT_EQ(label_->Color(), c.colour);
  }
}

// An id without a definition leaves the sprite and still writes the label; the holding form
// writes the entry's amount and keeps the colour an earlier requirement set.
TEST_F(AsyncSpriteImageTest, AMissingDefinitionKeepsTheSpriteAndTheHoldingFormTheColour) {
  Await(icon_->SetSpriteAsync("mat_a", 5, 0));
  Engine::Ref<Engine::Sprite> shard = image_->Sprite();
  ASSERT_TRUE(shard);
  Await(icon_->SetSpriteAsync("no_such_item", 7, 9));
  EXPECT_EQ(image_->Sprite(), shard);
  EXPECT_EQ(label_->GetText(), "7");
  EXPECT_EQ(label_->Color(), Html(CellTexts::kEnoughColour));

  Await(icon_->SetSpriteAsync("mat_a", 5, 0));
  Managers::InventoryEntry entry;
  entry.Id = "mat_a";
  entry.Amount = 12;
  Await(icon_->SetFromEntryAsync(entry));
  EXPECT_EQ(label_->GetText(), "12");
  EXPECT_EQ(label_->Color(), Html(CellTexts::kShortfallColour));
}

// Clear writes the cleared text in white and keeps the sprite; a load started before it no
// longer writes when it lands.
TEST_F(AsyncSpriteImageTest, ClearWinsOverAnEarlierLoad) {
  Await(icon_->SetSpriteAsync("mat_a", 5, 0));
  Engine::Task<void> late = icon_->SetSpriteAsync("mat_a", 9, 9);
  icon_->Clear();
  Await(std::move(late));
  EXPECT_EQ(label_->GetText(), std::string(CellTexts::kClearedAmount));
  EXPECT_EQ(label_->Color(), Engine::Color::White());
  EXPECT_TRUE(image_->Sprite());
}

class MenuPresetsTest : public testing::Test {
 protected:
  Orlith::Testing::TestWorld world_;
};

// Each preset writes the screen key and its own three texts; a second start gives the target a
// new list with the same texts, whatever the target held in between.
TEST_F(MenuPresetsTest, TheKeyListPresetsWriteTheirTextsOnEveryStart) {
  Engine::Ref<KeyListHolder> holder = world_.CreateObject("Target")->AddComponent<KeyListHolder>();
  Engine::Ref<KeyListPresetB> presetB = world_.CreateObject("B")->AddComponent<KeyListPresetB>();
  Engine::Ref<KeyListPreset> preset = world_.CreateObject("A")->AddComponent<KeyListPreset>();
  presetB->SetTarget(holder);
  preset->SetTarget(holder);

  const std::vector<std::string> listB(std::begin(Texts::kKeyListB), std::end(Texts::kKeyListB));
  const std::vector<std::string> list(std::begin(Texts::kKeyList), std::end(Texts::kKeyList));
  presetB->Apply();
  EXPECT_EQ(holder->Key(), Texts::kScreenKey);
  EXPECT_EQ(holder->Keys(), listB);
  holder->SetKeyList("other", {"x"});
  presetB->Apply();
  EXPECT_EQ(holder->Key(), Texts::kScreenKey);
  EXPECT_EQ(holder->Keys(), listB);
  preset->Apply();
  EXPECT_EQ(holder->Keys(), list);

  // A target that takes no key list is left alone.
  Engine::Ref<KeyListPreset> stray = world_.CreateObject("Stray")->AddComponent<KeyListPreset>();
  stray->SetTarget(stray);
  stray->Apply();
}

// The preset bar loads with the screen key and its prefix, and hands the sub-panel and the
// third button their scenes.
TEST_F(MenuPresetsTest, ThePresetBarConfiguresTheBar) {
  Engine::Ref<PresetMenuButtonBar> bar =
      world_.CreateObject("Bar")->AddComponent<PresetMenuButtonBar>();
  bar->Init();
  EXPECT_EQ(bar->EntryKey, Texts::kScreenKey);
  EXPECT_EQ(bar->Prefix(), Texts::kSubPanelPrefix);
  EXPECT_TRUE(bar->SubPanelData());
  EXPECT_TRUE(bar->FirstAction);
  ASSERT_TRUE(bar->OnLoaded);
  // Without an animator the intro has nothing to play.
  bar->OnLoaded();
}

}  // namespace
}  // namespace Tarv::UI
