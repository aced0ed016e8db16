// The small popups and navigation widgets: the pager's known pages, the tab's hover and
// selection rules, the choice and typed confirmation popups from their prefabs, the link
// popup's link state, and the reward popup's slots and keyed cells.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/ChoicePopups.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/RewardPopup.h"
#include "Tarv.UI/Kit/UiKitTexts.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

// Each test gets its own world and a popup registry loaded from the kit's prefab documents. The
// members initialise in the order they are declared, which is the order the set-up needs: the
// world first, then the kit resources, then the registry that is built from both. The tests fetch
// a popup by name or build one from inline JSON, drive it through its public methods, and read the
// result back from object active flags and texts.
class SmallPopupsTest : public testing::Test {
 protected:
  Orlith::Testing::TestWorld world_;
  // The comma expression lets a plain call run as a member initialiser; the bool itself carries no
  // information. Moving this line below registry_ would build the registry before the resources
  // are in place.
  bool resources_ = (Testing::UseKitResources(), true);  // before the registry reads them
  Engine::Ref<PopupRegistry> registry_ = Testing::MakeKitRegistry(world_);
};

TEST_F(SmallPopupsTest, PagerShowsOnlyTheButtonsThatLeadSomewhere) {
  // The numeric ids link the component's fields to the children declared further down. Next and
  // Previous are bare objects, so the test can observe only whether they are active, while ref 3
  // points at the Text component rather than at its object.
  Engine::Ref<Engine::GameObject> pagerObject =
      world_.InstantiateJson(R"({"objects": [{"name": "Pager",
      "components": [{"type": "PagerControl", "fields": {"nextButton": {"ref": 1},
        "previousButton": {"ref": 2}, "label": {"ref": 3}}}],
      "children": [{"name": "Next", "id": 1}, {"name": "Previous", "id": 2},
        {"name": "Label", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 3}]}]}]})");
  Engine::Ref<PagerControl> pager = pagerObject->GetComponent<PagerControl>();
  const auto shown = [&](const char* path) {
    return pagerObject->GetTransform()->Find(path)->GetGameObject()->ActiveSelf();
  };
  const auto label = [&] {
    return pagerObject->GetTransform()->Find("Label")->GetComponent<Engine::Text>()->GetText();
  };
  // The first two fields are the arguments of SetPage; the rest are what the pager must report
  // afterwards.
  struct Case {
    std::int32_t current;
    std::int32_t total;
    std::int32_t page;
    bool next;
    bool previous;
    const char* label;
  };
  // A current page of 0 is raised to 1, but a page past the end is not lowered: 3 of 1 stays page
  // 3 with the label "3 / 1". Both buttons are hidden in that case, even though 3 is greater than
  // 1.
  const Case cases[] = {{0, 5, 1, true, false, "1 / 5"},
                        {5, 5, 5, false, true, "5 / 5"},
                        {3, 1, 3, false, false, "3 / 1"}};
  for (const Case& c : cases) {
    pager->SetPage(c.current, c.total);
    EXPECT_EQ(pager->Current(), c.page);
    EXPECT_EQ(shown("Next"), c.next) << c.current << "," << c.total;
    EXPECT_EQ(shown("Previous"), c.previous) << c.current << "," << c.total;
    EXPECT_EQ(label(), c.label);
  }
  // Subscribed after the table, so the list starts empty. The jump from page 3 to page 5 below
  // must also leave it empty, which shows that SetPage does not raise the event by itself.
  std::vector<std::int32_t> changes;
  pager->OnPageChanged().AddListener(Engine::UiEvent1<std::int32_t>::Listener(
      [&](std::int32_t page) { changes.push_back(page); }));
  pager->SetPage(5, 5);
  pager->NextPage();
  EXPECT_TRUE(changes.empty()) << "the last page has no next";
  // Stepping back from 5 reports the new page, 4, exactly once.
  pager->PreviousPage();
  EXPECT_EQ(changes, std::vector<std::int32_t>{4});
  // Pages count from 1, so page 2 takes the label at index 1, "B".
  pager->SetPageLabels(2, std::vector<std::string>{"A", "B", "C"});
  EXPECT_EQ(label(), "B");
  // Page 4 has no entry among three labels, so the text falls back to numbers, with the label
  // count as the total.
  pager->SetPageLabels(4, std::vector<std::string>{"A", "B", "C"});
  EXPECT_EQ(label(), "4 / 3");
}

TEST_F(SmallPopupsTest, TabHoverAndSelectionFollowTheirRules) {
  Engine::Ref<Engine::GameObject> tabObject = world_.InstantiateJson(R"({"objects": [{"name": "Tab",
      "transform": {"type": "RectTransform"},
      "components": [{"type": "Image", "id": 1}, {"type": "TabButton", "fields": {"highlight": {"ref": 1}}}]}]})");
  Engine::Ref<TabButton> tab = tabObject->GetComponent<TabButton>();
  const auto scale = [&] { return tabObject->GetTransform()->LocalScale().x; };
  // The scale is animated, so each reading follows 20 frames instead of coming straight after the
  // call.
  tab->SetHover(true);
  world_.StepFrames(20);
  EXPECT_NEAR(scale(), 1.08f, 1e-4);
  tab->SetSelected(true);
  EXPECT_FALSE(tab->Hovered()) << "selecting a hovered tab clears hovered";
  world_.StepFrames(20);
  EXPECT_NEAR(scale(), 1.0f, 1e-4);
  tab->SetHover(true);
  EXPECT_FALSE(tab->Hovered()) << "hovering a selected tab changes nothing";
  // The selection has to be cleared first, since a selected tab ignores hovering; the next
  // SetHover then grows the tab to 1.08 again.
  tab->SetSelected(false);
  tab->SetHover(true);
  world_.StepFrames(20);
  // The tab is already unselected here. The repeated call must not shrink it the way selecting
  // does.
  tab->SetSelected(false);
  world_.StepFrames(20);
  EXPECT_NEAR(scale(), 1.08f, 1e-4) << "deselecting leaves the scale";
}

TEST_F(SmallPopupsTest, ChoicePopupConfirmsTheSelectedTextAfterItsWindowHides) {
  Engine::Ref<ChoicePopup> popup = registry_->GetByName<ChoicePopup>(PopupNames::kChoicePopup);
  ASSERT_TRUE(popup);
  std::vector<std::string> chosen;
  // Starts as true so that the final check for false can pass only if the callback ran and found
  // the window already hidden.
  bool windowShownAtCallback = true;
  popup->Show([&](std::string text) {
    windowShownAtCallback = popup->Popup()->GetGameObject()->ActiveSelf();
    chosen.push_back(std::move(text));
  });
  world_.Step();  // Start: the tabs take their texts
  ASSERT_EQ(popup->Tabs().size(), 5u);
  EXPECT_FALSE(popup->ConfirmButton()->Interactable());
  // Called directly, not through the disabled button, so Confirm itself has to cope with an empty
  // selection.
  popup->Confirm();
  EXPECT_TRUE(chosen.empty()) << "nothing selected: nothing happens";
  popup->Select(popup->Tabs()[2]);
  // Selecting the same tab twice must keep it selected; if the second call toggled it off, the
  // confirm button would be disabled again.
  popup->Select(popup->Tabs()[2]);
  EXPECT_TRUE(popup->ConfirmButton()->Interactable());
  // The window's own close button while the answer is pending leaves the popup up.
  popup->Popup()->CloseButton()->Press();
  EXPECT_TRUE(popup->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(popup->Pending());
  // A second Show while the first answer is still pending. Both callbacks append to the same list,
  // so the single entry expected below also proves that the first one never ran.
  popup->Show([&](std::string text) {
    windowShownAtCallback = popup->Popup()->GetGameObject()->ActiveSelf();
    chosen.push_back(std::move(text));
  });
  popup->Select(popup->Tabs()[2]);
  popup->Confirm();
  // Tab index 2 must yield the choice text at the same index, so the order of the tabs has to
  // match kChoices.
  EXPECT_EQ(chosen, std::vector<std::string>{std::string(UiKitTexts::kChoices[2])});
  EXPECT_FALSE(windowShownAtCallback);
  EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(popup->Pending());
}

TEST_F(SmallPopupsTest, TypedConfirmShowsItsButtonOnlyForTheKeywordInAnyCase) {
  Engine::Ref<TypedConfirmPopup> popup =
      registry_->GetByName<TypedConfirmPopup>(PopupNames::kTypedConfirmPopup);
  ASSERT_TRUE(popup);
  int confirmed = 0;
  popup->Show([&] { ++confirmed; });
  const auto confirmShown = [&] { return popup->ConfirmButton()->GetGameObject()->ActiveSelf(); };
  EXPECT_FALSE(confirmShown());
  struct Case {
    const char* typed;
    bool shown;
  };
  // The whole text must match, ignoring case: one letter too many ("deletex") or too few ("DELET")
  // keeps the button hidden. The visibility is read right after SetText with no frame in between,
  // so the popup has to react to the text change at once.
  for (const Case& c :
       {Case{"delete", true}, Case{"DELETE", true}, Case{"deletex", false}, Case{"DELET", false}}) {
    popup->Input()->SetText(c.typed);
    EXPECT_EQ(confirmShown(), c.shown) << c.typed;
  }
  // The last case left the button hidden, so a matching word is typed again before confirming.
  popup->Input()->SetText("Delete");
  popup->Confirm();
  EXPECT_EQ(confirmed, 1);
}

// Every way out hides the whole popup (its full-screen backdrop too), as its siblings do, and
// the next Show brings it back with its window.
TEST_F(SmallPopupsTest, TypedConfirmHidesTheWholePopupOnConfirmCancelAndClose) {
  Engine::Ref<TypedConfirmPopup> popup =
      registry_->GetByName<TypedConfirmPopup>(PopupNames::kTypedConfirmPopup);
  ASSERT_TRUE(popup);
  int confirmed = 0;
  // The ways out run one after another on the same popup, so each Show also has to undo what the
  // previous exit hid.
  const struct {
    const char* name;
    std::function<void()> leave;
    int confirms;
  } ways[] = {
      {"confirm", [&] { popup->Confirm(); }, 1},
      {"cancel", [&] { popup->Cancel(); }, 0},
      {"close button", [&] { popup->Window()->CloseButton()->Press(); }, 0},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    confirmed = 0;
    popup->Show([&] { ++confirmed; });
    EXPECT_TRUE(popup->GetGameObject()->ActiveSelf());
    // ActiveInHierarchy needs both the window and its parents to be active. It would catch a
    // window that stayed hidden after the previous exit although the popup itself came back.
    EXPECT_TRUE(popup->Window()->GetGameObject()->ActiveInHierarchy());
    way.leave();
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(popup->Window()->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(confirmed, way.confirms);
  }
}

TEST_F(SmallPopupsTest, LinkPopupFollowsTheLinkSwitchAndRestoresFromWhatItSaved) {
  Engine::Ref<LinkPopup> popup = registry_->GetByName<LinkPopup>(PopupNames::kLinkPopup);
  ASSERT_TRUE(popup);
  popup->GetGameObject()->SetActive(true);  // Awake
  ASSERT_TRUE(popup->Caption());
  ASSERT_TRUE(popup->ShiftedRect());
  // The caption and position are read before the first Show, because showing with links disabled
  // changes both.
  const std::string caption = popup->Caption()->GetText();
  const Engine::Vector2 position = popup->ShiftedRect()->AnchoredPosition();
  // Disabled comes first so that the enabled pass has something to restore. With a starting y of
  // 0, the first pass expects -60 and the second expects 0 again; an offset applied to the current
  // position each time would drift.
  for (bool enabled : {false, true}) {
    SCOPED_TRACE(enabled);
    BuildConfig::SetLinksEnabled(enabled);
    popup->Show();
    EXPECT_EQ(popup->ActionButton()->GetGameObject()->ActiveSelf(), enabled);
    EXPECT_EQ(popup->Caption()->GetText(),
              enabled ? caption : std::string(UiKitTexts::kNoLinkCaption));
    EXPECT_FLOAT_EQ(popup->ShiftedRect()->AnchoredPosition().y,
                    enabled ? position.y : position.y - 60.0f);
  }
  // The window's close button closes the whole popup.
  world_.Step();
  popup->Window()->CloseButton()->Press();
  EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
}

TEST_F(SmallPopupsTest, EveryLinkPopupsWindowCloseButtonClosesIt) {
  // The order matters: index 0 (external link) and index 1 (screen link) are addressed directly
  // below.
  std::vector<Engine::Ref<LinkPopupBase>> popups = {
      registry_->GetByName<ExternalLinkPopup>(PopupNames::kExternalLinkPopup),
      registry_->GetByName<ScreenLinkPopup>(PopupNames::kScreenLinkPopup),
      registry_->GetByName<ContentLinkPopupA>(PopupNames::kContentLinkPopupA),
      registry_->GetByName<ContentLinkPopupB>(PopupNames::kContentLinkPopupB),
      registry_->GetByName<ContentLinkPopupC>(PopupNames::kContentLinkPopupC)};
  int focused = 0;
  // FocusOrOpen() returns a reference to a replaceable function, so the test can count calls
  // instead of opening a screen.
  ScreenLinkPopup::FocusOrOpen() = [&] { ++focused; };
  for (const Engine::Ref<LinkPopupBase>& popup : popups) {
    ASSERT_TRUE(popup);
    popup->Show();
  }
  world_.Step();
  popups[1]->ActionButton()->Press();
  EXPECT_EQ(focused, 1);
  EXPECT_FALSE(popups[1]->GetGameObject()->ActiveSelf()) << "closed through its window";
  popups[0]->ActionButton()->Press();
  EXPECT_TRUE(popups[0]->GetGameObject()->ActiveSelf()) << "the external link stays open";
  // By now the screen link popup is closed and the external one is still open, so this Show covers
  // both reopening a popup and showing one that is already up.
  for (const Engine::Ref<LinkPopupBase>& popup : popups) {
    popup->Show();
    popup->Window()->CloseButton()->Press();
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
  }
}

// The second cell has no icon and the component has no slots field; the tests below rely on the
// missing slots. The second RewardPopup test cuts a piece out of this text by exact match, so its
// line breaks and indentation count too.
constexpr const char* kRewardPopupJson = R"({"objects": [{"name": "RewardPopup",
  "components": [{"type": "RewardPopup", "fields": {"root": {"ref": 1}, "titleText": {"ref": 2},
    "valueTextA": {"ref": 3}, "valueTextB": {"ref": 4}, "valueTextC": {"ref": 5},
    "valueCFrame": {"ref": 6}, "slotGroup": {"ref": 7}, "singleValueGroup": {"ref": 8},
    "singleValueText": {"ref": 9}, "tupleGrid": {"ref": 10},
    "tupleCells": [{"key": 1, "root": {"ref": 11}, "amountText": {"ref": 12}, "icon": {"ref": 13}},
                   {"key": 2, "root": {"ref": 14}, "amountText": {"ref": 15}}]}}],
  "children": [{"name": "Root", "id": 1, "children": [
    {"name": "Title", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 2}]},
    {"name": "A", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 3}]},
    {"name": "B", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 4}]},
    {"name": "C", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 5}]},
    {"name": "CFrame", "id": 6}, {"name": "Slots", "id": 7},
    {"name": "Single", "id": 8, "children": [{"name": "Text", "transform": {"type": "RectTransform"},
      "components": [{"type": "Text", "id": 9}]}]},
    {"name": "Grid", "id": 10, "children": [
      {"name": "Cell1", "id": 11, "children": [
        {"name": "Amount", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 12}]},
        {"name": "Icon", "transform": {"type": "RectTransform"}, "components": [{"type": "Image", "id": 13}]}]},
      {"name": "Cell2", "id": 14, "children": [
        {"name": "Amount", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 15}]}]}]}]}]}]})";

TEST_F(SmallPopupsTest, RewardPopupTitlesByKindAndFillsItsKeyedCells) {
  Engine::Ref<RewardPopup> popup =
      world_.InstantiateJson(kRewardPopupJson)->GetComponent<RewardPopup>();
  const auto text = [&](const char* path) {
    return popup->GetTransform()->Find(path)->GetComponent<Engine::Text>()->GetText();
  };
  const auto shown = [&](const char* path) {
    return popup->GetTransform()->Find(path)->GetGameObject()->ActiveSelf();
  };
  // The fields do not map to the texts in order: the third number (7) goes to A, the first (40) to
  // B, and the second (0) belongs to C, whose frame is hidden at zero.
  RewardResultRecord record{40, 0, 7};
  popup->Show("ignored", std::string(UiKitTexts::kRewardKindB), &record, nullptr, false);
  EXPECT_EQ(text("Root/Title"), UiKitTexts::kRewardTitleB);
  EXPECT_EQ(text("Root/A"), "7");
  EXPECT_EQ(text("Root/B"), "40");
  EXPECT_FALSE(shown("Root/CFrame")) << "a second number of 0 hides its frame";
  popup->Show("ignored", "other", nullptr, nullptr, false);
  EXPECT_EQ(text("Root/Title"), UiKitTexts::kRewardTitleDefault);
  EXPECT_EQ(text("Root/A"), "7") << "an unknown kind leaves the values";
  for (const auto& [kind, title] :
       {std::pair{UiKitTexts::kRewardKindLost, UiKitTexts::kRewardTitleLost},
        std::pair{UiKitTexts::kRewardKindLeft, UiKitTexts::kRewardTitleLeft}}) {
    // Puts 7 back into A first, so the placeholder found afterwards must have been written by the
    // lost or left kind and cannot be a leftover from the previous round.
    popup->Show("ignored", std::string(UiKitTexts::kRewardKindB), &record, nullptr, false);
    popup->Show("ignored", std::string(kind), nullptr, nullptr, false);
    EXPECT_EQ(text("Root/Title"), title);
    EXPECT_EQ(text("Root/A"), UiKitTexts::kRewardPlaceholder)
        << "a lost or left battle has no values";
  }

  // Five items for no slots: one warning with the slot count and the item count.
  std::vector<RewardPopupItem> items(5);
  // Cleared so that the count of one covers only the warning from FillItems.
  world_.ClearLog();
  popup->FillItems(&items);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 1u);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "0 slots for 5 items"));

  auto texture = Engine::Texture2D::Create(2, 2);
  // Both sprites share a texture but are separate objects, and the checks compare pointers, so a
  // mix-up between them would show.
  auto first = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 2, 2));
  auto prefabSprite = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 1, 1));
  Engine::Ref<Engine::Image> icon =
      popup->GetTransform()->Find("Root/Grid/Cell1/Icon")->GetComponent<Engine::Image>();
  // Has to be set before the first fill, as this is the sprite the popup must bring back once an
  // entry arrives without one.
  icon->SetSprite(Engine::Ref<Engine::Sprite>(prefabSprite));
  // Key 1 has a cell and a sprite. Key 9 has no cell, so it only logs a warning, and Cell2 is
  // hidden because no entry carries key 2.
  std::vector<RewardTupleEntry> entries = {{1, 12, Engine::Ref<Engine::Sprite>(first)}, {9, 3, {}}};
  popup->FillFromTuples(&entries);
  EXPECT_EQ(icon->Sprite().Get(), first.get());
  EXPECT_EQ(text("Root/Grid/Cell1/Amount"), "12");
  EXPECT_FALSE(shown("Root/Grid/Cell2"));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "no cell for key 9"));
  EXPECT_FALSE(shown("Root/Slots")) << "no slot is shown";
  // The same key without a sprite: the icon must not keep the one from the previous fill.
  std::vector<RewardTupleEntry> again = {{1, 5, {}}};
  popup->FillFromTuples(&again);
  EXPECT_EQ(icon->Sprite().Get(), prefabSprite.get()) << "the prefab's sprite comes back";
}

// The battle field's result popup has its three numbers only: no tuple grid, no single value.
TEST_F(SmallPopupsTest, RewardPopupWithoutTupleCellsShowsTheRewardInItsThirdNumber) {
  std::string json = kRewardPopupJson;
  // Must equal the matching part of kRewardPopupJson character for character. If that layout
  // changes, the assertion on the search result stops the test before the replace.
  const std::string extra = R"("singleValueGroup": {"ref": 8},
    "singleValueText": {"ref": 9}, "tupleGrid": {"ref": 10},
    "tupleCells": [{"key": 1, "root": {"ref": 11}, "amountText": {"ref": 12}, "icon": {"ref": 13}},
                   {"key": 2, "root": {"ref": 14}, "amountText": {"ref": 15}}])";
  const std::size_t at = json.find(extra);
  ASSERT_NE(at, std::string::npos);
  // Only the component's references go; the Single and Grid objects stay in the tree, but the
  // popup no longer knows them.
  json.replace(at, extra.size(), R"("slots": [])");
  Engine::Ref<RewardPopup> popup = world_.InstantiateJson(json)->GetComponent<RewardPopup>();
  // The middle 0 hides the third number's frame, so the later check that it is visible can pass
  // only through FillFromTuples.
  const RewardResultRecord record{30, 0, 120};
  popup->Show("ignored", std::string(UiKitTexts::kRewardKindB), &record, nullptr, false);
  const Engine::Ref<Engine::Transform> frame = popup->GetTransform()->Find("Root/CFrame");
  ASSERT_TRUE(frame);
  EXPECT_FALSE(frame->GetGameObject()->ActiveSelf());
  // With no cells to match, the key plays no part in a lookup: the amount 3 goes into text C and
  // its frame is shown, while A keeps the 120 from Show.
  const std::vector<RewardTupleEntry> entries = {{0, 3, {}}};
  popup->FillFromTuples(&entries);
  EXPECT_EQ(popup->GetTransform()->Find("Root/C")->GetComponent<Engine::Text>()->GetText(), "3");
  EXPECT_TRUE(frame->GetGameObject()->ActiveSelf()) << "the reward's number is shown";
  EXPECT_EQ(popup->GetTransform()->Find("Root/A")->GetComponent<Engine::Text>()->GetText(), "120")
      << "the wallet numbers stay";
}

}  // namespace
}  // namespace Tarv::UI
