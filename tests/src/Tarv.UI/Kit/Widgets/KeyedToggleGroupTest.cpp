/*
 * Exercises a toggle group whose items are child buttons with string keys. A click travels from
 * the button through its toggle to the group, which changes the selection, recolours the items and
 * notifies its listeners; heard_ records those notices. Items are collected when the group starts,
 * so tests set up keys and defaults, activate the root and then step the world. One key occurs
 * twice and one item is inactive, to cover duplicates and skipping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.UI/Kit/Widgets/KeyedToggleGroup.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using namespace Tarv::UI::KeyedToggles;

class KeyedToggleGroupTest : public testing::Test {
 protected:
  // The root stays inactive so that a test can still set the default key before the group starts.
  // The indices are fixed: 0 and 2 share "shop", 1 is "bag" and 3 is the inactive one.
  void SetUp() override {
    root_ = world_.CreateObject("Tabs");
    root_->SetActive(false);
    group_ = root_->AddComponent<KeyedToggleGroup>();
    for (const char* key : {"shop", "bag", "shop", "hidden"}) Add(key);
    buttons_[3]->GetGameObject()->SetActive(false);  // inactive items are not collected
    group_->SelectionChanged.Add([this](const std::string& key) { heard_.push_back(key); });
  }

  // One image serves as background and icon, so its colour shows the state of the item.
  void Add(const std::string& key) {
    Ref<GameObject> object = world_.CreateObject(key);
    object->GetTransform()->SetParent(root_->GetTransform(), false);
    object->AddComponent<Engine::RectTransform>();
    Ref<Engine::Image> image = object->AddComponent<Engine::Image>();
    Ref<Engine::Button> button = object->AddComponent<Engine::Button>();
    Ref<ToggleButtonVisual> visual = object->AddComponent<ToggleButtonVisual>();
    *visual->FindField<Ref<Engine::Graphic>>("background") = image;
    *visual->FindField<Ref<Engine::Image>>("icon") = image;
    *visual->FindField<Ref<Engine::Button>>("button") = button;
    Ref<KeyedToggleButton> toggle = object->AddComponent<KeyedToggleButton>();
    *toggle->FindField<Ref<ToggleButtonVisual>>("visual") = visual;
    toggle->SetKey(key);
    buttons_.push_back(toggle);
    clicks_.push_back(button);
  }

  Engine::Color ColourOf(std::size_t i) const {
    return clicks_[i]->GetComponent<Engine::Image>()->Color();
  }

  Orlith::Testing::TestWorld world_;
  Ref<GameObject> root_;
  Ref<KeyedToggleGroup> group_;
  std::vector<Ref<KeyedToggleButton>> buttons_;
  std::vector<Ref<Engine::Button>> clicks_;
  std::vector<std::string> heard_;
};

TEST_F(KeyedToggleGroupTest, StartCollectsActiveItemsAndSelectsTheDefaultKey) {
  group_->SetDefaultKey("bag");
  root_->SetActive(true);
  world_.Step();
  // Three of the four: both "shop" items count, the inactive one does not. Choosing the default
  // also notifies, once.
  EXPECT_EQ(group_->ItemCount(), 3u);
  EXPECT_EQ(group_->SelectedKey(), "bag");
  EXPECT_EQ(heard_, (std::vector<std::string>{"bag"}));
  EXPECT_EQ(ColourOf(1), Engine::Color(1, 1, 1, 1));
}

TEST_F(KeyedToggleGroupTest, ClicksSelectAndAlwaysNotifyAndTheFirstMatchingKeyWins) {
  root_->SetActive(true);
  world_.Step();
  EXPECT_FALSE(group_->SelectedKey().has_value());
  std::vector<std::string> inspector;
  // The second way to listen, OnSelected, must hear the same keys in the same order as
  // SelectionChanged.
  group_->OnSelected().AddListener(
      Engine::Delegate<std::string>([&inspector](std::string key) { inspector.push_back(key); }));

  clicks_[1]->OnClick().Invoke();
  clicks_[1]->OnClick().Invoke();  // the selected item again: notified again
  EXPECT_EQ(heard_, (std::vector<std::string>{"bag", "bag"}));
  EXPECT_EQ(inspector, heard_);

  group_->SelectByKey("shop");
  // Both items 0 and 2 match the key; the first one collected is selected. The cast is needed
  // because the group hands out the interface and not the button class.
  EXPECT_EQ(group_->SelectedItem(), static_cast<IKeyedToggle*>(buttons_[0].Get()));
  EXPECT_EQ(ColourOf(1), Engine::Color(0.773f, 0.663f, 0.502f, 1));  // deselected
  // An unknown key leaves the current selection as it was.
  group_->SelectByKey("nothing");
  EXPECT_EQ(group_->SelectedKey(), "shop");
}

TEST_F(KeyedToggleGroupTest, AnUnregisteredOrRebuiltItemCarriesNoHandlerOfTheGroup) {
  root_->SetActive(true);
  world_.Step();
  EXPECT_TRUE(group_->Unregister(buttons_[1].Get()));
  EXPECT_FALSE(group_->Unregister(buttons_[1].Get()));
  clicks_[1]->OnClick().Invoke();
  EXPECT_TRUE(heard_.empty());

  // The unregistered item is still an active child, so Rebuild collects it again. Handlers of the
  // earlier round have to be removed first, or one click would be heard several times.
  group_->Rebuild();
  group_->Rebuild();
  group_->Register(buttons_[1].Get());  // already collected: nothing
  EXPECT_EQ(group_->ItemCount(), 3u);
  clicks_[1]->OnClick().Invoke();
  EXPECT_EQ(heard_.size(), 1u);  // one handler, not three

  // One item dies before the group does, so the group's own cleanup meets a dead item and must
  // pass over it without an exception. The live button afterwards no longer reaches heard_, whose
  // size stays 1.
  Engine::Object::DestroyImmediate(root_->GetTransform()->Find("bag")->GetGameObject());
  Engine::Object::DestroyImmediate(group_);  // detaches from the live items only
  clicks_[0]->OnClick().Invoke();
  EXPECT_EQ(heard_.size(), 1u);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 0u);
}

}  // namespace
