/*
 * Checks the controls that pick one look out of several: a child switcher, a tier badge, switchers
 * driven by text keys, and a summary cell with indicators. Each test fills the component's fields
 * with fresh sprites or objects, calls it with valid and invalid choices, and looks at which
 * object is active or which sprite the image holds. A known choice is often set first, so that a
 * fallback can be told from a call that did nothing. The fixture owns the sprites, while the
 * components get references to them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.UI/Kit/Controls/StatSummaryView.h"
#include "Tarv.UI/Kit/Controls/Switchers.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using namespace Tarv::UI;
namespace Keys = Tarv::Config::KeyTexts;

class SwitchersTest : public testing::Test {
 protected:
  // Keeps the owning pointer in the fixture's list and hands out a reference, so a sprite lasts
  // for the whole test even when no component shows it.
  Ref<Engine::Sprite> MakeSprite() {
    auto sprite = Engine::Sprite::Create(Engine::Texture2D::Create(2, 2), Engine::Rect(0, 0, 2, 2));
    sprites_.push_back(sprite);
    return Ref<Engine::Sprite>(sprite);
  }
  std::vector<Ref<Engine::GameObject>> Objects(int count) {
    std::vector<Ref<Engine::GameObject>> objects;
    for (int i = 0; i < count; ++i) objects.push_back(world_.CreateObject("Choice"));
    return objects;
  }

  Orlith::Testing::TestWorld world_;
  std::vector<std::shared_ptr<Engine::Sprite>> sprites_;
};

TEST_F(SwitchersTest, ChildSwitcherShowsOneAndFallsBackToTheFirst) {
  Ref<ChildSwitcher> switcher = world_.CreateWith<ChildSwitcher>();
  switcher->SetIndex(3);  // an empty list shows nothing and raises nothing
  switcher->objects_ = Objects(3);
  for (std::int32_t index : {-1, 3}) {
    // Selects the last object before each bad index, so ending at 0 proves a real fallback. With
    // three objects, -1 lies just below the range and 3 just above it.
    switcher->SetIndex(2);
    switcher->SetIndex(index);
    EXPECT_EQ(switcher->Index(), 0);
    EXPECT_TRUE(switcher->objects_[0]->ActiveSelf());
    EXPECT_FALSE(switcher->objects_[2]->ActiveSelf());
  }
  switcher->objects_.push_back(Ref<Engine::GameObject>());
  // Index 1 is valid and its object exists. The empty fourth entry causes the error, because
  // switching also touches the entries that are not chosen.
  EXPECT_THROW(switcher->SetIndex(1), Engine::NullReferenceError);
}

TEST_F(SwitchersTest, TierBadgeSpritesAndScales) {
  Ref<Engine::GameObject> object = world_.CreateObject("Badge");
  Ref<Engine::Image> image = object->AddComponent<Engine::Image>();
  Ref<TierBadge> badge = object->AddComponent<TierBadge>();
  // Listed in tier order, so a case's sprite number is also an index into this array.
  Ref<Engine::Sprite>* fields[] = {&badge->tier0_, &badge->tier1_, &badge->tier2_,
                                   &badge->tier3_, &badge->tier4_, &badge->tier5_,
                                   &badge->tier6_, &badge->tier7_, &badge->tier8_};
  for (Ref<Engine::Sprite>* field : fields) *field = MakeSprite();
  struct Case {
    std::int32_t tier;
    float scale;
    std::int32_t sprite;  // the field shown, -1: the one before stays
  };
  const Case cases[] = {{3, 1.0f, 3}, {6, 1.15f, 6}, {7, 1.15f, 7},
                        {8, 1.3f, 8}, {9, 1.0f, -1}, {-2, 1.0f, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tier);
    // Puts a known sprite in place first. Tiers 9 and -2 have no sprite of their own, so the one
    // from tier 5 must remain while the scale is 1.
    badge->SetTier(5);
    badge->SetTier(c.tier);
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalScale().x, c.scale);
    EXPECT_EQ(image->Sprite(), c.sprite < 0 ? badge->tier5_ : *fields[c.sprite]);
  }
  // With a switcher the tier picks its child and nothing else.
  badge->switcher_ = world_.CreateWith<ChildSwitcher>();
  badge->switcher_->objects_ = Objects(9);
  badge->SetTier(8);
  EXPECT_TRUE(badge->switcher_->objects_[8]->ActiveSelf());
  // The last case, -2, left the sprite of tier 5 on the image; choosing tier 8 through the
  // switcher must not replace it.
  EXPECT_EQ(image->Sprite(), badge->tier5_);
}

TEST_F(SwitchersTest, KeyedSwitchers) {
  Ref<Engine::GameObject> object = world_.CreateObject("Variant");
  Ref<Engine::Image> image = object->AddComponent<Engine::Image>();
  Ref<ImageSwitcher> images = object->AddComponent<ImageSwitcher>();
  images->v1Sprite_ = MakeSprite();
  images->v4Sprite_ = MakeSprite();
  images->SetByKey(Keys::kVariant4);
  EXPECT_EQ(image->Sprite(), images->v4Sprite_);
  // An unknown key keeps the sprite already shown.
  images->SetByKey("v9");
  EXPECT_EQ(image->Sprite(), images->v4Sprite_);

  Ref<KeyedObjectSwitcher> keyed = world_.CreateWith<KeyedObjectSwitcher>();
  for (const auto& [alias, category] : Keys::kCategoryAliases) {
    keyed->entries_.push_back({std::string(category), world_.CreateObject(std::string(category))});
  }
  for (const auto& [alias, category] : Keys::kCategoryAliases) {
    SCOPED_TRACE(alias);
    // An alias and the category it stands for must lead to the same result.
    for (std::string_view text : {alias, category}) {
      keyed->ShowByAlias(text);
      for (const KeyedObjectEntry& entry : keyed->entries_) {
        // Compares by key and not by position, so entries that share a category have to be shown
        // and hidden together.
        EXPECT_EQ(entry.object->ActiveSelf(), entry.key == category);
      }
    }
  }
  keyed->HideAll();
  for (const KeyedObjectEntry& entry : keyed->entries_) EXPECT_FALSE(entry.object->ActiveSelf());
}

TEST_F(SwitchersTest, StatSummaryCellIndicatorsAndDimming) {
  Ref<Engine::GameObject> object = world_.CreateObject("Cell");
  Ref<Engine::Image> image = object->AddComponent<Engine::Image>();
  image->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
  Ref<StatSummaryView> cell = object->AddComponent<StatSummaryView>();
  cell->valueText_ = world_.CreateWith<Engine::Text>();
  cell->countText_ = world_.CreateWith<Engine::Text>();
  cell->labelText_ = world_.CreateWith<Engine::Text>();
  cell->flagObject_ = world_.CreateObject("Flag");
  // The order V1, V2, V5, V3, V4 has to match the array of expected flags below; change both
  // together.
  Ref<Engine::Component>* indicators[] = {&cell->v1Indicator_, &cell->v2Indicator_,
                                          &cell->v5Indicator_, &cell->v3Indicator_,
                                          &cell->v4Indicator_};
  for (Ref<Engine::Component>* indicator : indicators) {
    *indicator = world_.CreateObject("Indicator")->GetTransform();
  }

  auto record = std::make_shared<StatSummaryRecord>();
  // Larger than a 32-bit integer can hold, so the value must stay 64 bits wide up to the text.
  record->value = 5'000'000'000;
  record->count = 7;
  record->label = "Guard";
  // The two excluded keys name variants 2 and 4, so those two indicators are hidden and the other
  // three stay visible.
  record->excludedKeyA = std::string(Keys::kVariant2);
  record->excludedKeyC = std::string(Keys::kVariant4);
  cell->Show(record);
  EXPECT_EQ(cell->valueText_->GetText(), "5000000000");
  EXPECT_EQ(cell->countText_->GetText(), "7");
  EXPECT_FALSE(cell->flagObject_->ActiveSelf());
  const bool shown[] = {true, false, true, true, false};  // V1, V2, V5, V3, V4
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ((*indicators[i])->GetGameObject()->ActiveSelf(), shown[i]) << i;
  }

  Ref<StatSummaryView> heard;
  cell->clicked.Add([&](Ref<StatSummaryView> view) { heard = view; });
  StatSummaryView::DimImage(cell);
  EXPECT_FLOAT_EQ(image->Color().a, 0.2f);
  // The click passes the cell itself to the listener and sets the alpha to 0.75, whatever the
  // dimming left. Green stays 0.4, since only the alpha is changed.
  cell->Click();
  EXPECT_EQ(heard, cell);
  EXPECT_FLOAT_EQ(image->Color().a, 0.75f);
  EXPECT_FLOAT_EQ(image->Color().g, 0.4f);

  // No record: the indicators are shown again before the error.
  EXPECT_THROW(cell->Show(nullptr), Engine::NullReferenceError);
  // The record shown earlier had hidden this indicator, so finding it active proves that the reset
  // ran before the error.
  EXPECT_TRUE(cell->v2Indicator_->GetGameObject()->ActiveSelf());
}

}  // namespace
