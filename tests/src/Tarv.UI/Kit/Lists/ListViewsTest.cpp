// The list screens' buttons and views: looks, labels and their known answers, and the
// progress card's icon, which only the latest Set may apply (a cached answer for the second
// Set arrives before the first's load: the first, finishing last, is dropped).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.Services/ServicesTexts.h"
#include "Tarv.UI/Kit/Lists/ListButtons.h"
#include "Tarv.UI/Kit/Lists/ListViews.h"
#include "engine/content/Addressables.h"
#include "engine/content/ContentPackager.h"
#include "engine/content/ContentSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

// A tab, a key button and a button pair. The key button's label starts at font size 30, which the
// auto-sizing check relies on. TextPairButton and LabeledButton sit on the same object and both
// refer to button 21, so what one does to the listeners is seen by the other.
constexpr const char* kButtonsJson = R"({"objects": [{"name": "Buttons", "transform": {"type": "RectTransform"},
  "children": [
    {"name": "Tab", "transform": {"type": "RectTransform"},
     "components": [{"type": "SelectableTab", "fields": {"key": "daily", "selectedLook": {"ref": 2}, "normalLook": {"ref": 3}}}],
     "children": [{"name": "Selected", "id": 2}, {"name": "Normal", "id": 3}]},
    {"name": "KeyButton", "transform": {"type": "RectTransform"},
     "components": [{"type": "Image", "id": 10}, {"type": "Button", "fields": {"targetGraphic": {"ref": 10}}},
       {"type": "KeyLabelButton", "fields": {"label": {"ref": 11}}}],
     "children": [{"name": "Label", "transform": {"type": "RectTransform"},
       "components": [{"type": "Text", "id": 11, "fields": {"fontSize": 30}}]}]},
    {"name": "Pair", "transform": {"type": "RectTransform"},
     "components": [{"type": "Image", "id": 20}, {"type": "Button", "id": 21, "fields": {"targetGraphic": {"ref": 20}}},
       {"type": "TextPairButton", "fields": {"button": {"ref": 21}}},
       {"type": "LabeledButton", "fields": {"button": {"ref": 21}}}]}]}]})";

// The stat list has four slots with a null in slot 1, so the row objects are named 0, 2 and 3
// after their slots. Row2 and Row3 have no text fields, which means that a row must cope with
// missing texts. Renaming or moving a row breaks the slot checks in the tests.
constexpr const char* kViewsJson = R"({"objects": [{"name": "Views", "transform": {"type": "RectTransform"},
  "children": [
    {"name": "Stats", "transform": {"type": "RectTransform"},
     "components": [{"type": "StatListView", "fields": {"titleText": {"ref": 1}, "rows": [{"ref": 2}, null, {"ref": 3}, {"ref": 4}]}}],
     "children": [
      {"name": "Title", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 1}]},
      {"name": "Row0", "transform": {"type": "RectTransform"}, "components": [{"type": "StatRowView", "id": 2, "fields": {"nameText": {"ref": 5}, "valueText": {"ref": 6}}}],
       "children": [{"name": "Name", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 5}]},
                    {"name": "Value", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 6}]}]},
      {"name": "Row2", "transform": {"type": "RectTransform"}, "components": [{"type": "StatRowView", "id": 3}]},
      {"name": "Row3", "transform": {"type": "RectTransform"}, "components": [{"type": "StatRowView", "id": 4}]}]},
    {"name": "Card", "transform": {"type": "RectTransform"},
     "components": [{"type": "ProgressCard", "fields": {"iconImage": {"ref": 30}, "firstFill": {"ref": 31}, "firstText": {"ref": 32}}}],
     "children": [
      {"name": "Icon", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "id": 30}]},
      {"name": "Fill", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "id": 31}]},
      {"name": "FillText", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 32}]}]},
    {"name": "Points", "transform": {"type": "RectTransform"},
     "components": [{"type": "PointsEntryCell", "fields": {"styleIcon": {"ref": 40},
       "firstItemStyles": [{"ref": 41}, {"ref": 42}, {"ref": 43}], "highlight": {"ref": 44}}}],
     "children": [
      {"name": "StyleIcon", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "id": 40}]},
      {"name": "S1", "id": 41}, {"name": "S2", "id": 42}, {"name": "S3", "id": 43}, {"name": "Highlight", "id": 44}]}]}]})";

// Holds the world and the lookups for the list tests. Each lookup takes the root as an argument,
// because the tests build different documents and no root is kept here.
class ListViewsTest : public testing::Test {
 protected:
  // Fails the test with the path in the message if the part isn't there, and then returns a null
  // reference.
  template <class T>
  Engine::Ref<T> At(const Engine::Ref<Engine::GameObject>& root, const char* path) {
    Engine::Ref<Engine::Transform> part = root->GetTransform()->Find(path);
    EXPECT_TRUE(part) << path;
    return part ? part->GetGameObject()->GetComponent<T>() : Engine::Ref<T>();
  }
  // Tells the object's own flag and needs a path that exists; a missing part isn't caught here.
  bool Active(const Engine::Ref<Engine::GameObject>& root, const char* path) {
    return root->GetTransform()->Find(path)->GetGameObject()->ActiveSelf();
  }

  Orlith::Testing::TestWorld world_;
};

TEST_F(ListViewsTest, TabsKeepTheSelectedLookAndButtonsLabelAndLock) {
  Engine::Ref<Engine::GameObject> root = world_.InstantiateJson(kButtonsJson);
  Engine::Ref<SelectableTab> tab = At<SelectableTab>(root, "Tab");
  std::string clicked;
  // The handler keeps a reference to the local string, so it may run only while this test body
  // does.
  tab->clicked = [&clicked](const std::string& key) { clicked = key; };
  tab->SetSelected(true);
  tab->Unhighlight();
  EXPECT_TRUE(Active(root, "Tab/Selected")) << "a selected tab keeps its look";
  EXPECT_FALSE(Active(root, "Tab/Normal"));
  // Once deselected, the tab borrows the selected look during a highlight and goes back to the
  // normal one afterwards. While it was selected, Unhighlight had no such effect.
  tab->SetSelected(false);
  tab->Highlight();
  EXPECT_TRUE(Active(root, "Tab/Selected"));
  tab->Unhighlight();
  EXPECT_TRUE(Active(root, "Tab/Normal"));
  // The click hands over the tab's key, which comes from the document above.
  tab->OnClick();
  EXPECT_EQ(clicked, "daily");

  struct Label {
    const char* key;
    const char* label;
  };
  // Only the first character is raised, and only if it is a plain ASCII letter: "boost pack" keeps
  // its small p, while a text that starts with a non-ASCII byte or a digit comes back unchanged.
  for (const Label& c : {Label{"x", "X"}, Label{"Event", "Event"}, Label{"boost pack", "Boost pack"},
                         Label{"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"}, Label{"7days", "7days"}}) {
    EXPECT_EQ(KeyLabelButton::LabelFor(c.key), c.label) << c.key;
  }
  Engine::Ref<KeyLabelButton> button = At<KeyLabelButton>(root, "KeyButton");
  Engine::Ref<Engine::Text> label = At<Engine::Text>(root, "KeyButton/Label");
  // The first label turns auto-sizing on. The font size of 30 becomes the maximum and 22 the
  // minimum, and the margin is set as well.
  button->SetLabel("offer");
  EXPECT_EQ(label->GetText(), "Offer");
  EXPECT_TRUE(label->EnableAutoSizing());
  EXPECT_FLOAT_EQ(label->FontSizeMax(), 30.0f) << "the size it had became the maximum";
  EXPECT_FLOAT_EQ(label->FontSizeMin(), 22.0f);
  EXPECT_EQ(label->Margin(), KeyLabelButton::LabelMargin());
  // A maximum of 40 differs from the 30 taken over before, so the next SetLabel would show if it
  // set the size up a second time.
  label->SetFontSizeMax(40.0f);
  button->SetLabel("second");
  EXPECT_FLOAT_EQ(label->FontSizeMax(), 40.0f) << "an auto-sized label keeps its maximum";
  // The label still reads "Second" from the call before, since an empty key is ignored and doesn't
  // blank the text.
  button->SetLabel("");
  EXPECT_EQ(label->GetText(), "Second") << "an empty key leaves the label";
  button->SetLocked(true);
  EXPECT_FALSE(root->GetTransform()->Find("KeyButton")->GetGameObject()->GetComponent<Engine::Button>()->Interactable());
  button->SetLocked(false);
  EXPECT_TRUE(root->GetTransform()->Find("KeyButton")->GetGameObject()->GetComponent<Engine::Button>()->Interactable());

  Engine::Ref<TextPairButton> pair = At<TextPairButton>(root, "Pair");
  Engine::Ref<LabeledButton> labeled = At<LabeledButton>(root, "Pair");
  int a = 0, b = 0, c = 0;
  // AddClickListener adds to the button's listeners, so the second call keeps the first one and
  // one click raises both counters.
  pair->AddClickListener([&a] { ++a; });
  pair->AddClickListener([&b] { ++b; });
  pair->GetButton()->OnClick().Invoke();
  EXPECT_EQ(a + b, 2) << "both listeners run";
  // This goes through the other component but reaches the same button. Had one of the old
  // listeners stayed, the next click would bring a + b to 3; it stays at 2 and just c moves.
  labeled->SetOnClick([&c] { ++c; });
  pair->GetButton()->OnClick().Invoke();
  EXPECT_EQ(a + b, 2) << "SetOnClick replaced every listener";
  EXPECT_EQ(c, 1);
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

TEST_F(ListViewsTest, StatRowsBarsAndPointsCellsKnownAnswers) {
  Engine::Ref<Engine::GameObject> root = world_.InstantiateJson(kViewsJson);
  Engine::Ref<StatListView> stats = At<StatListView>(root, "Stats");
  ResultEntry entry;
  entry.Title = "Week 3";
  // In each stat the second number is the value and the text is the name, as Row0 shows with
  // "Wins" and 40. Slots and stats go by the same index, so "Losses" falls on the null slot 1 and
  // isn't shown, "Draws" goes to Row2, and slot 3 has no stat and is hidden.
  entry.Stats = {{1, 40, "Wins"}, {0, 7, "Losses"}, {0, 2, "Draws"}};
  stats->Set(&entry);
  EXPECT_TRUE(Active(root, "Stats/Row0"));
  EXPECT_TRUE(Active(root, "Stats/Row2")) << "the empty slot 1 is skipped; slot 2 shows stat 2";
  EXPECT_FALSE(Active(root, "Stats/Row3"));
  // The same entry is bound again with fewer stats, which shows that a row used by the bind before
  // is switched off.
  entry.Stats.resize(2);
  stats->Set(&entry);
  EXPECT_FALSE(Active(root, "Stats/Row2")) << "two stats on four slots: slots 2 and 3 hidden";
  EXPECT_EQ(At<Engine::Text>(root, "Stats/Row0/Name")->GetText(), "Wins");
  EXPECT_EQ(At<Engine::Text>(root, "Stats/Row0/Value")->GetText(), "40");
  EXPECT_EQ(At<Engine::Text>(root, "Stats/Title")->GetText(), "Week 3");
  // A null entry and a null list are handled differently: Set logs an error and keeps the rows as
  // they are, while SetEntries below hides them.
  stats->Set(nullptr);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "StatListView"));
  EXPECT_TRUE(Active(root, "Stats/Row0")) << "a missing entry changes nothing";
  stats->SetEntries(nullptr);
  EXPECT_FALSE(Active(root, "Stats/Row0"));

  Engine::Ref<Engine::Image> fill = At<Engine::Image>(root, "Card/Fill");
  Engine::Ref<Engine::Text> text = At<Engine::Text>(root, "Card/FillText");
  struct Bar {
    std::int32_t current, maximum;
    float fill;
    const char* text;
  };
  // The fill is current / maximum held between 0 and 1, so 1 of 4 gives 0.25, 15 of 10 gives 1 and
  // -3 of 4 gives 0. A maximum of 0 gives an empty bar instead of a division. The text shows the
  // numbers as passed in, outside the range too.
  for (const Bar& c : {Bar{5, 0, 0.0f, "5 / 0"}, Bar{15, 10, 1.0f, "15 / 10"}, Bar{1, 4, 0.25f, "1 / 4"},
                       Bar{-3, 4, 0.0f, "-3 / 4"}}) {
    ProgressCard::SetBar(fill, text, c.current, c.maximum);
    EXPECT_FLOAT_EQ(fill->FillAmount(), c.fill) << c.text;
    EXPECT_EQ(text->GetText(), c.text);
  }

  Engine::Ref<PointsEntryCell> points = At<PointsEntryCell>(root, "Points");
  PointsShopItem item;
  item.InventoryId = std::string(Config::KeyTexts::kPointsItemA);
  // Styles count from one for this item: 2 switches on S2, the second entry of firstItemStyles,
  // and leaves S1 off.
  item.Style = 2;
  points->Set(item);
  EXPECT_FALSE(Active(root, "Points/S1"));
  EXPECT_TRUE(Active(root, "Points/S2"));
  // Style 0 stands for no mark. It also has to switch off S2, which the bind before turned on.
  item.Style = 0;
  points->Set(item);
  EXPECT_FALSE(Active(root, "Points/S1"));
  EXPECT_FALSE(Active(root, "Points/S2"));
  EXPECT_FALSE(Active(root, "Points/S3"));
  points->ShowHighlight();
  // The flag is set directly after the highlight is shown. HideHighlight reads it at the time of
  // the call, so the highlight goes off once the flag is cleared and the method is called again.
  points->selected = true;
  points->HideHighlight();
  EXPECT_TRUE(Active(root, "Points/Highlight")) << "a selected cell keeps its highlight";
  points->selected = false;
  points->HideHighlight();
  EXPECT_FALSE(Active(root, "Points/Highlight"));
}

// Adds a slow content source with two pictures and a progress card to the list fixture. The world
// belongs to the base class, so it is ready before this constructor runs and outlives the members
// declared here.
class ProgressIconTest : public ListViewsTest {
 protected:
  ProgressIconTest() {
    Engine::Addressables::SetContentSource(source_);
    Core::AssetCache::RegisterSceneHook();
    Engine::ContentPackager packager;
    packager.AddBundle("pictures");
    // The pictures are packed under keys made by SpriteKey for the sprite set that the tests load
    // from. Packing them under the bare names would leave the two sides with different keys.
    for (const char* name : {"first", "second"}) {
      packager.AddFile("pictures",
                       ContentFixtures::Image(std::string(name) + ".png",
                                              Services::ContentGetters::SpriteKey(
                                                  Services::ServicesTexts::kSpriteSetG, name)));
    }
    Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *source_);
    source_->SetFrames(5);
    root_ = world_.InstantiateJson(kViewsJson);
    card_ = At<ProgressCard>(root_, "Card");
    icon_ = At<Engine::Image>(root_, "Card/Icon");
  }

  // Loads the picture once, so the next request is answered from the cache at once.
  Engine::Ref<Engine::Sprite> Warm(const char* name) {
    // If the load doesn't end in time, the expectation fails and the result is null, so the caller
    // has to check it before comparing sprites.
    auto load = Services::ContentGetters::GetSpriteSetGAsync(name);
    EXPECT_TRUE(world_.RunUntil([&] { return load.IsCompleted(); }, 5.0));
    return load.IsCompleted() ? load.Result() : Engine::Ref<Engine::Sprite>();
  }
  static ResultEntry Entry(const char* key) {
    ResultEntry entry;
    entry.IconKey = key;
    entry.Second = "sub";
    return entry;
  }

  std::shared_ptr<Engine::MemoryContentSource> source_ = std::make_shared<Engine::MemoryContentSource>();
  Engine::Ref<Engine::GameObject> root_;
  Engine::Ref<ProgressCard> card_;
  Engine::Ref<Engine::Image> icon_;
};

TEST_F(ProgressIconTest, TheFirstAnswerArrivingLastIsDropped) {
  const Engine::Ref<Engine::Sprite> second = Warm("second");
  ASSERT_TRUE(second);
  // Set takes a pointer, so both entries are named locals that live until the end of the test,
  // past all the frames it steps.
  const ResultEntry firstEntry = Entry("first");
  const ResultEntry secondEntry = Entry("second");
  // "first" hasn't been loaded, so this Set leaves a load open that the next one overtakes.
  card_->Set(&firstEntry);
  card_->Set(&secondEntry);
  // One frame is enough for the cached answer but too short for a load of five frames, so a sprite
  // seen now can't have come from the first Set.
  world_.StepFrames(1);
  EXPECT_EQ(icon_->Sprite(), second) << "the cached answer of the second Set came first";
  // Runs long enough for the first load to end; without this the late answer would never be put to
  // the test.
  ASSERT_TRUE(world_.RunForSettled(1.0));
  EXPECT_EQ(icon_->Sprite(), second) << "the older load finished last and changed nothing";
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

TEST_F(ProgressIconTest, AnEmptyKeyHidesTheIconAndADestroyedCardIsLeftAlone) {
  // An empty key starts from a shown icon and must hide its object at once, as no frame is stepped
  // before the check.
  const ResultEntry none = Entry("");
  card_->Set(&none);
  EXPECT_FALSE(icon_->GetGameObject()->ActiveSelf());
  const ResultEntry first = Entry("first");
  // The icon object is active again before the picture has arrived, and this load is still open
  // when the tree is destroyed below.
  card_->Set(&first);
  EXPECT_TRUE(icon_->GetGameObject()->ActiveSelf()) << "a later key shows it again";
  Engine::Object::DestroyImmediate(root_);
  // Lets the open load end after its card is gone. card_ and icon_ now refer to destroyed objects,
  // so just the failures are counted.
  ASSERT_TRUE(world_.RunForSettled(1.0));
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

}  // namespace
}  // namespace Tarv::UI
