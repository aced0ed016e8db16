/*
 * Exercises a strip of keyed tabs through its public calls: clicks, selection by key, clearing,
 * hovering and colours. The fixture builds an inactive strip, each test adds tabs and sets their
 * fields, and `Wake` then activates the strip, which gathers its tabs; later steps depend on that
 * order. Keys raised by the strip are collected in `raised_`, so a test can tell a click, which
 * raises, from a selection by key, which does not. What a tab shows is read back from its
 * transform, image and icon.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Navigation/KeyedTabStrip.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using Tarv::UI::KeyedTab;
using Tarv::UI::KeyedTabStrip;

class KeyedTabStripTest : public testing::Test {
 protected:
  // The strip object stays inactive until `Wake`, so the tabs and any list written into the
  // strip's fields are in place before it starts.
  void SetUp() override {
    normal_ = MakeSprite("normal");
    hover_ = MakeSprite("hover");
    selected_ = MakeSprite("selected");
    stripObject_ = world_.CreateObject("Strip");
    stripObject_->AddComponent<Engine::RectTransform>();
    stripObject_->SetActive(false);
    strip_ = stripObject_->AddComponent<KeyedTabStrip>();
    // Every raised key is appended, repeats included, so both the order and the number of
    // notifications can be checked.
    strip_->OnSelected().AddListener(
        Engine::Delegate<std::string>([this](std::string key) { raised_.push_back(key); }));
  }

  // A tab under the strip at x, laid out unselected, with or without an icon object.
  Ref<KeyedTab> AddTab(const std::string& key, float x, bool icon = true, bool fixed = false,
                       Ref<GameObject> parent = {}) {
    // The tab is held inactive while its key, layout flag, sprites and icon are filled in, and
    // activated last. An empty `parent` means the strip itself.
    Ref<GameObject> object = world_.CreateObject("Tab " + key);
    object->SetActive(false);
    object->AddComponent<Engine::RectTransform>()->SetAnchoredPosition(Vector2(x, -16.7f));
    object->GetTransform()->SetParent((parent ? parent : stripObject_)->GetTransform(), false);
    Ref<Engine::Image> image = object->AddComponent<Engine::Image>();
    Ref<KeyedTab> tab = object->AddComponent<KeyedTab>();
    tab->SetKey(key);
    // The fields below are reached by name and exact type, so renaming or retyping one in the
    // component has to be repeated here.
    tab->SetFixedLayout(fixed);
    *tab->FindField<Ref<Engine::Image>>("image") = image;
    *tab->FindField<Ref<Engine::Sprite>>("normalSprite") = normal_;
    *tab->FindField<Ref<Engine::Sprite>>("hoverSprite") = hover_;
    *tab->FindField<Ref<Engine::Sprite>>("selectedSprite") = selected_;
    // Without this block `iconObject` stays unset, so `Icon` and `ExpectLayout`, which go through
    // it, are not for tabs made with `icon` false.
    if (icon) {
      Ref<GameObject> iconObject = world_.CreateObject("Icon");
      Ref<Engine::RectTransform> rect = iconObject->AddComponent<Engine::RectTransform>();
      rect->SetAnchoredPosition(Vector2(3, 14.3f));
      rect->SetSizeDelta(Vector2(70, 70));
      iconObject->AddComponent<Engine::Image>();
      iconObject->GetTransform()->SetParent(object->GetTransform(), false);
      *tab->FindField<Ref<GameObject>>("iconObject") = iconObject;
    }
    object->SetActive(true);
    return tab;
  }
  void Wake() { stripObject_->SetActive(true); }

  static Vector2 At(const Ref<KeyedTab>& tab) {
    return tab->GetComponent<Engine::RectTransform>()->AnchoredPosition();
  }
  static Ref<Engine::RectTransform> Icon(const Ref<KeyedTab>& tab) {
    return (*tab->FindField<Ref<GameObject>>("iconObject"))->GetComponent<Engine::RectTransform>();
  }
  static Ref<Engine::Sprite> Shown(const Ref<KeyedTab>& tab) {
    return tab->GetComponent<Engine::Image>()->Sprite();
  }
  // Calls the handler directly, so no hit testing takes part and overlapping tabs make no
  // difference.
  void Click(const Ref<KeyedTab>& tab) { tab->OnPointerClick(data_); }

  // Selected: raised to y 0 with an 80 x 80 icon at 4.8; else at -16.7 with 70 x 70 at 14.3.
  static void ExpectLayout(const Ref<KeyedTab>& tab, bool selected, float x) {
    // Holds for tabs that move with selection; one with the fixed layout keeps y -16.7 and the 70
    // x 70 icon even when selected. `x` is the value given to `AddTab`, which selection must not
    // change.
    EXPECT_EQ(tab->Selected(), selected);
    EXPECT_EQ(At(tab), Vector2(x, selected ? 0.0f : -16.7f));
    EXPECT_EQ(Icon(tab)->AnchoredPosition(), Vector2(3, selected ? 4.8f : 14.3f));
    EXPECT_EQ(Icon(tab)->SizeDelta(), selected ? Vector2(80, 80) : Vector2(70, 70));
  }

  // Sprites are kept alive by the test (a Ref does not own its object).
  Ref<Engine::Sprite> MakeSprite(const char* name) {
    // The texture is stored as well as the sprite, so both stay owned by the fixture for the whole
    // test.
    textures_.push_back(Engine::Texture2D::Create(2, 2));
    sprites_.push_back(
        Engine::Sprite::Create(textures_.back(), Engine::Rect(0, 0, 2, 2), Vector2(0.5f, 0.5f)));
    sprites_.back()->SetName(name);
    return Ref<Engine::Sprite>(sprites_.back());
  }

  Orlith::Testing::TestWorld world_;
  std::vector<std::shared_ptr<Engine::Texture2D>> textures_;
  std::vector<std::shared_ptr<Engine::Sprite>> sprites_;
  Ref<GameObject> stripObject_;
  Ref<KeyedTabStrip> strip_;
  Ref<Engine::Sprite> normal_, hover_, selected_;
  std::vector<std::string> raised_;
  Engine::PointerEventData data_;
};

// Covers the merge of the listed tabs with the child tabs, then the difference between the two
// ways to select.
TEST_F(KeyedTabStripTest, ClicksRaiseTheKeyOnceAndSelectionByKeyIsSilent) {
  Ref<KeyedTab> a = AddTab("a", 10);
  Ref<KeyedTab> b = AddTab("b", 20);
  // Listed in data as well as a child: it stays in front, once.
  *strip_->FindField<std::vector<Ref<KeyedTab>>>("tabs") = {b};
  Wake();
  // A fatal check, because the next line indexes the list. Tab `a` was created first, yet `b`
  // leads because it is in the listed tabs; its second appearance as a child adds nothing.
  ASSERT_EQ(strip_->Tabs().size(), 2u);
  EXPECT_EQ(strip_->Tabs()[0], b);
  EXPECT_EQ(Shown(a), normal_);
  EXPECT_EQ(strip_->CurrentKey(), std::nullopt);

  Click(b);
  EXPECT_EQ(raised_, std::vector<std::string>{"b"});
  EXPECT_EQ(strip_->CurrentKey(), "b");
  ExpectLayout(b, true, 20);
  EXPECT_EQ(Shown(b), selected_);
  Click(b);  // the selected tab ignores clicks
  EXPECT_EQ(raised_.size(), 1u);

  Click(a);
  EXPECT_EQ(raised_, (std::vector<std::string>{"b", "a"}));
  ExpectLayout(a, true, 10);
  ExpectLayout(b, false, 20);
  EXPECT_EQ(Shown(b), normal_);

  // The count of 2 from the clicks must not grow, although the selection does move from `a` to
  // `b`.
  strip_->SelectByKey("b");
  strip_->SelectByKey("b");  // again: down and up, still selected
  EXPECT_EQ(raised_.size(), 2u);
  ExpectLayout(b, true, 20);
  ExpectLayout(a, false, 10);
}

// `CurrentKey` holds the last key that was found, not proof that a tab is up: after "missing" it
// still reads "a" while `a` is laid out unselected.
TEST_F(KeyedTabStripTest, AnUnknownKeyLowersTheCurrentTabAndKeepsItsKey) {
  Ref<KeyedTab> a = AddTab("a", 10);
  Wake();
  strip_->SelectByKey("a");
  strip_->SelectByKey("missing");
  ExpectLayout(a, false, 10);
  EXPECT_EQ(strip_->CurrentKey(), "a");
  EXPECT_TRUE(raised_.empty());
}

TEST_F(KeyedTabStripTest, ClearSelectionLowersTheTabAndAClickRaisesItAgain) {
  Ref<KeyedTab> a = AddTab("a", 10);
  Wake();
  strip_->ClearSelection();  // nothing to clear
  EXPECT_EQ(strip_->CurrentKey(), std::nullopt);
  Click(a);
  // Clearing lowers the tab but leaves the key, so a click has to be judged by the tab's own
  // selected state. Judged by the key, the next click on `a` would be ignored and "a" would be
  // raised once instead of twice.
  strip_->ClearSelection();
  ExpectLayout(a, false, 10);
  EXPECT_EQ(strip_->CurrentKey(), "a");
  // Clicking the cleared tab selects it again and it stays selected.
  Click(a);
  ExpectLayout(a, true, 10);
  EXPECT_EQ(raised_, (std::vector<std::string>{"a", "a"}));
}

TEST_F(KeyedTabStripTest, LayoutVariantsAndListOrder) {
  Ref<KeyedTab> fixed = AddTab("fixed", 10, true, true);
  Ref<KeyedTab> bare = AddTab("bare", 20, false);
  Ref<KeyedTab> first = AddTab("twin", 30);
  Ref<KeyedTab> second = AddTab("twin", 40);
  // A grandchild is not collected.
  Ref<GameObject> group = world_.CreateObject("Group");
  group->GetTransform()->SetParent(stripObject_->GetTransform(), false);
  AddTab("deep", 50, true, false, group);
  Wake();
  // Five tabs exist, but the one under `Group` is not a direct child of the strip. The two twins
  // both count, since equal keys are not merged.
  EXPECT_EQ(strip_->Tabs().size(), 4u);

  strip_->SelectByKey("fixed");
  EXPECT_EQ(Shown(fixed), selected_);
  EXPECT_EQ(At(fixed), Vector2(10, -16.7f));  // the sprite only
  EXPECT_EQ(Icon(fixed)->SizeDelta(), Vector2(70, 70));

  strip_->SelectByKey("bare");
  EXPECT_EQ(At(bare), Vector2(20, 0));
  // With a shared key the first tab in list order wins, and the other stays down.
  strip_->SelectByKey("twin");
  EXPECT_TRUE(first->Selected());
  EXPECT_FALSE(second->Selected());
  // The uncollected tab behaves like an unknown key, so the current key remains "twin".
  strip_->SelectByKey("deep");
  EXPECT_EQ(strip_->CurrentKey(), "twin");
}

TEST_F(KeyedTabStripTest, HoverShowsTheHoverSpriteOnlyOnUnselectedTabs) {
  Ref<KeyedTab> a = AddTab("a", 10);
  Ref<KeyedTab> b = AddTab("b", 20);
  Wake();
  strip_->SelectByKey("a");
  a->OnPointerEnter(data_);
  EXPECT_EQ(Shown(a), selected_);
  b->OnPointerEnter(data_);
  EXPECT_EQ(Shown(b), hover_);
  b->OnPointerExit(data_);
  EXPECT_EQ(Shown(b), normal_);

  Ref<Engine::Sprite> other = MakeSprite("other");
  // An unselected tab takes the new normal sprite at once, without waiting for a hover or a
  // selection.
  b->SetSprites(other, hover_);
  EXPECT_EQ(Shown(b), other);
  // The icon's sprite goes to the image on the icon object, not to the tab's own image.
  b->SetIconSprite(other);
  EXPECT_EQ((*b->FindField<Ref<GameObject>>("iconObject"))->GetComponent<Engine::Image>()->Sprite(),
            other);
}

// A tab drawn without sprites shows which one is chosen by its selected colour; a tab without
// one keeps its image's colour.
TEST_F(KeyedTabStripTest, TheSelectedColourMarksTheChosenTabAndGoesWhenAnotherIsChosen) {
  const Engine::Color own(0.2f, 0.22f, 0.3f, 1.0f);
  const Engine::Color chosen(0.85f, 0.6f, 0.2f, 1.0f);
  Ref<KeyedTab> a = AddTab("a", 10);
  Ref<KeyedTab> b = AddTab("b", 20);
  Ref<KeyedTab> plain = AddTab("plain", 30);
  // The colour is set before `Wake`, so the colour restored on deselection can be told from the
  // image's default.
  for (const Ref<KeyedTab>& tab : {a, b, plain}) tab->GetComponent<Engine::Image>()->SetColor(own);
  *a->FindField<std::optional<Engine::Color>>("selectedColor") = chosen;
  *b->FindField<std::optional<Engine::Color>>("selectedColor") = chosen;
  const auto colour = [](const Ref<KeyedTab>& tab) {
    return tab->GetComponent<Engine::Image>()->Color();
  };
  Wake();
  strip_->SelectByKey("a");
  EXPECT_EQ(colour(a), chosen);
  EXPECT_EQ(colour(b), own);
  Click(b);
  EXPECT_EQ(colour(a), own);
  EXPECT_EQ(colour(b), chosen);
  // `plain` has no selected colour, so choosing it restores `b` and leaves its own image
  // unchanged.
  strip_->SelectByKey("plain");
  EXPECT_EQ(colour(b), own);
  EXPECT_EQ(colour(plain), own);
}

}  // namespace
