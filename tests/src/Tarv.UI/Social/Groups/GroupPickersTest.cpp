// The group pickers and outcome panels on small trees of their parts: the candidate picker's
// two-at-most selection (a third drops the oldest, a page change clears it, confirm hands out
// the selection in order), the group picker's id search (letters do nothing, an unknown id
// notices and keeps the list, empty restores it, the pager keeps its count), its selection kept
// by id across pages, its modes and pick events, the confirm panel's lines and the result
// panel's values and close.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.UI/Social/Groups/GroupPickers.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/content/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

namespace PickerTexts = GroupTexts::Pickers;

template <class F, class C>
void WirePicker(const Engine::Ref<C>& component, std::string_view field, F value) {
  F* slot = component->template FindField<F>(field);
  ASSERT_NE(slot, nullptr) << field;
  *slot = std::move(value);
}

class GroupPickersTest : public testing::Test {
 protected:
  GroupPickersTest() {
    Testing::UseKitResources();
    registry_ = Testing::MakeKitRegistry(world_);
    dialog_ = registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  }

  Engine::Ref<Engine::GameObject> Child(const Engine::Ref<Engine::GameObject>& parent,
                                        std::string name) {
    Engine::Ref<Engine::GameObject> child = world_.CreateObject(std::move(name));
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    return child;
  }
  Engine::Ref<Engine::Text> Label(const Engine::Ref<Engine::GameObject>& parent, std::string name) {
    return Child(parent, std::move(name))->AddComponent<Engine::Text>();
  }
  Engine::Ref<PagerControl> Pager(const Engine::Ref<Engine::GameObject>& parent) {
    Engine::Ref<PagerControl> pager = Child(parent, "Pager")->AddComponent<PagerControl>();
    WirePicker(pager, "label", Label(pager->GetGameObject(), "Label"));
    return pager;
  }

  // A candidate picker with three cells.
  Engine::Ref<DualSelectPanel> MakeDualPanel() {
    Engine::Ref<DualSelectPanel> panel = world_.CreateWith<DualSelectPanel>("Candidates");
    std::vector<Engine::Ref<DualSelectCell>> cells;
    for (int i = 0; i < 3; ++i) {
      Engine::Ref<DualSelectCell> cell =
          Child(panel->GetGameObject(), "Cell" + std::to_string(i))->AddComponent<DualSelectCell>();
      WirePicker(cell, "nameLabel", Label(cell->GetGameObject(), "Name"));
      WirePicker(cell, "valueLabels",
           std::vector<Engine::Ref<Engine::Text>>{Label(cell->GetGameObject(), "V1"),
                                                  Label(cell->GetGameObject(), "V2"),
                                                  Label(cell->GetGameObject(), "V3")});
      WirePicker(cell, "mark", Child(cell->GetGameObject(), "Mark"));
      cells.push_back(cell);
    }
    WirePicker(panel, "cells", cells);
    WirePicker(panel, "countLabel", Label(panel->GetGameObject(), "Count"));
    WirePicker(panel, "pager", Pager(panel->GetGameObject()));
    world_.StepFrames(1);
    return panel;
  }

  // A group picker with three cells, each with the image that shows its selection.
  Engine::Ref<IdSearchPickerPanel> MakeIdPanel() {
    Engine::Ref<IdSearchPickerPanel> panel = world_.CreateWith<IdSearchPickerPanel>("Groups");
    std::vector<Engine::Ref<IdSearchPickerCell>> cells;
    for (int i = 0; i < 3; ++i) {
      Engine::Ref<Engine::GameObject> object = Child(panel->GetGameObject(), "Cell" + std::to_string(i));
      object->AddComponent<Engine::Image>()->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
      Engine::Ref<IdSearchPickerCell> cell = object->AddComponent<IdSearchPickerCell>();
      for (const char* field : {"idLabel", "nameLabel", "textLabel", "ratioLabel", "valueLabel"}) {
        WirePicker(cell, field, Label(object, field));
      }
      cells.push_back(cell);
    }
    WirePicker(panel, "cells", cells);
    WirePicker(panel, "titleLabel", Label(panel->GetGameObject(), "Title"));
    WirePicker(panel, "pager", Pager(panel->GetGameObject()));
    WirePicker(panel, "infoDialog", dialog_);
    WirePicker(panel, "searchField", Child(panel->GetGameObject(), "Search")->AddComponent<Engine::InputField>());
    WirePicker(panel, "pickIdButton", Child(panel->GetGameObject(), "PickId")->AddComponent<Engine::Button>());
    WirePicker(panel, "pickRecordButton",
         Child(panel->GetGameObject(), "PickRecord")->AddComponent<Engine::Button>());
    world_.StepFrames(1);
    return panel;
  }

  static std::string Text(const Engine::Ref<Engine::Component>& component, const char* path) {
    auto found = component->GetTransform()->Find(path);
    if (!found) return "<none>";
    auto text = found->GetGameObject()->GetComponent<Engine::Text>();
    return text ? text->GetText() : "<no text>";
  }
  static bool Active(const Engine::Ref<Engine::Component>& component, const char* path) {
    auto found = component->GetTransform()->Find(path);
    return found && found->GetGameObject()->ActiveSelf();
  }
  static float Alpha(const Engine::Ref<IdSearchPickerCell>& cell) {
    return cell->GetGameObject()->GetComponent<Engine::Image>()->Color().a;
  }
  bool NoticeShows(std::string_view text) {
    return dialog_->GetGameObject()->ActiveSelf() && dialog_->Message()->GetText() == text;
  }

  static std::vector<BattleCandidate> Candidates(std::initializer_list<const char*> names) {
    std::vector<BattleCandidate> list;
    std::int64_t id = 1;
    for (const char* name : names) list.push_back({id++, name, 10, 20, 30});
    return list;
  }
  static std::vector<GroupListEntry> Groups(int count) {
    std::vector<GroupListEntry> list;
    for (int i = 0; i < count; ++i) {
      list.push_back({100 + i, "Group " + std::to_string(i), "Motto " + std::to_string(i), 7 * i, i, 30});
    }
    return list;
  }

  Orlith::Testing::TestWorld world_;
  Engine::Ref<PopupRegistry> registry_;
  Engine::Ref<MessageDialog> dialog_;
};

// Three cells: A and B selected, then C drops A; the count follows; confirm hands out B and C in
// selection order; a page change clears the whole selection, and confirm then hands out none.
TEST_F(GroupPickersTest, TheCandidatePickerKeepsAtMostTwoAndAPageChangeClearsThem) {
  Engine::Ref<DualSelectPanel> panel = MakeDualPanel();
  panel->Open(Candidates({"A", "B", "C", "D"}));
  EXPECT_EQ(panel->GetComponentInChildren<PagerControl>()->Total(), 2);
  EXPECT_EQ(Text(panel, "Cell0/Name"), "A");
  EXPECT_EQ(Text(panel, "Cell2/V3"), "30");

  std::vector<std::vector<std::string>> confirmed;
  panel->Confirmed().Add([&](const std::vector<BattleCandidate>& picked) {
    std::vector<std::string> names;
    for (const BattleCandidate& c : picked) names.push_back(c.Name);
    confirmed.push_back(names);
  });

  const auto& cells = panel->Cells();
  cells[0]->Toggle();
  cells[1]->Toggle();
  EXPECT_EQ(Text(panel, "Count"), "2 of 2 chosen");
  cells[2]->Toggle();
  EXPECT_FALSE(cells[0]->IsSelected());
  EXPECT_FALSE(Active(panel, "Cell0/Mark"));
  EXPECT_TRUE(cells[1]->IsSelected() && cells[2]->IsSelected());
  EXPECT_EQ(Text(panel, "Count"), "2 of 2 chosen");
  panel->Confirm();
  // Unselecting one leaves the other.
  cells[1]->Toggle();
  EXPECT_EQ(Text(panel, "Count"), "1 of 2 chosen");
  panel->Confirm();

  // Page 2 starts two records on (the document places two cells; this tree has three): C and
  // D, the third cell hidden; nothing is selected any more.
  panel->GetComponentInChildren<PagerControl>()->NextPage();
  EXPECT_EQ(panel->Page(), 2);
  EXPECT_EQ(Text(panel, "Cell0/Name"), "C");
  EXPECT_EQ(Text(panel, "Cell1/Name"), "D");
  EXPECT_FALSE(cells[0]->IsSelected());
  EXPECT_FALSE(Active(panel, "Cell2"));
  EXPECT_TRUE(panel->Selected().empty());
  EXPECT_EQ(Text(panel, "Count"), "0 of 2 chosen");
  panel->Confirm();

  EXPECT_EQ(confirmed, (std::vector<std::vector<std::string>>{{"B", "C"}, {"C"}, {}}));

  // A second Open drops the first caller's listener.
  panel->Open(Candidates({"E"}));
  panel->Confirm();
  EXPECT_EQ(confirmed.size(), 3u);
  EXPECT_EQ(panel->GetComponentInChildren<PagerControl>()->Total(), 1);
}

// The search: letters after the digits do nothing; an id no entry has notices and keeps the
// list; a found id shows only it (the pager still counts the whole list, so a later page shows
// empty cells); an empty text restores the full list.
TEST_F(GroupPickersTest, TheGroupSearchFindsByIdAndKeepsThePagerCount) {
  Engine::Ref<IdSearchPickerPanel> panel = MakeIdPanel();
  panel->Setup(Groups(10), PickerTexts::kIdMode);
  EXPECT_EQ(Text(panel, "Title"), PickerTexts::kIdModeTitle);
  EXPECT_EQ(Text(panel, "Cell1/idLabel"), "101");
  EXPECT_EQ(Text(panel, "Cell1/nameLabel"), "Group 1");
  EXPECT_EQ(Text(panel, "Cell1/textLabel"), "Motto 1");
  EXPECT_EQ(Text(panel, "Cell1/ratioLabel"), "1 / 30");
  EXPECT_EQ(Text(panel, "Cell1/valueLabel"), "7");
  auto pager = panel->GetComponentInChildren<PagerControl>();
  EXPECT_EQ(pager->Total(), 2);

  auto field = panel->GetComponentInChildren<Engine::InputField>();
  field->SetText("105x");
  panel->Search();
  EXPECT_EQ(panel->ShownRecords().size(), 10u);
  EXPECT_FALSE(dialog_->GetGameObject()->ActiveSelf());

  field->SetText("999");
  panel->Search();
  EXPECT_TRUE(NoticeShows(PickerTexts::kNotFound));
  EXPECT_EQ(panel->ShownRecords().size(), 10u);
  dialog_->Close();

  field->SetText("105");
  panel->Search();
  ASSERT_EQ(panel->ShownRecords().size(), 1u);
  EXPECT_EQ(Text(panel, "Cell0/idLabel"), "105");
  EXPECT_FALSE(Active(panel, "Cell1"));
  EXPECT_EQ(pager->Total(), 2);
  pager->NextPage();
  EXPECT_FALSE(Active(panel, "Cell0"));

  field->SetText("");
  panel->Search();
  EXPECT_EQ(panel->ShownRecords().size(), 10u);
  EXPECT_EQ(panel->Page(), 1);
  EXPECT_EQ(Text(panel, "Cell0/idLabel"), "100");
}

// A selected entry is marked by alpha; picking with nothing selected notices; a pick hands out
// the entry's id in id mode and the entry in record mode, and Setup drops earlier listeners.
// The selection is compared by id, so the entry stays marked when its page is shown again; a
// page change by the pager drops it.
TEST_F(GroupPickersTest, TheGroupPickerHandsOutTheSelectedEntryByMode) {
  Engine::Ref<IdSearchPickerPanel> panel = MakeIdPanel();
  panel->Setup(Groups(9), PickerTexts::kIdMode);
  EXPECT_TRUE(Active(panel, "PickId"));
  EXPECT_FALSE(Active(panel, "PickRecord"));
  std::vector<std::int64_t> ids;
  panel->IdPicked().Add([&](std::int64_t id) { ids.push_back(id); });

  panel->PickId();
  EXPECT_TRUE(NoticeShows(PickerTexts::kNothingSelected));
  dialog_->Close();
  EXPECT_TRUE(ids.empty());

  const auto& cells = panel->Cells();
  cells[1]->OnClick();
  EXPECT_FLOAT_EQ(Alpha(cells[1]), 0.75f);
  EXPECT_FLOAT_EQ(Alpha(cells[0]), 0.2f);
  cells[2]->OnClick();
  EXPECT_FLOAT_EQ(Alpha(cells[1]), 0.2f);
  EXPECT_FLOAT_EQ(Alpha(cells[2]), 0.75f);
  // Colour kept, alpha only.
  EXPECT_FLOAT_EQ(cells[2]->GetGameObject()->GetComponent<Engine::Image>()->Color().b, 0.6f);
  panel->ShowPage();
  EXPECT_FLOAT_EQ(Alpha(cells[2]), 0.75f);
  panel->PickId();
  EXPECT_EQ(ids, (std::vector<std::int64_t>{102}));

  auto pager = panel->GetComponentInChildren<PagerControl>();
  pager->NextPage();
  EXPECT_FALSE(panel->Selected());
  pager->PreviousPage();
  EXPECT_FLOAT_EQ(Alpha(cells[2]), 0.2f);

  panel->Setup(Groups(5), PickerTexts::kRecordMode);
  EXPECT_EQ(Text(panel, "Title"), PickerTexts::kRecordModeTitle);
  EXPECT_FALSE(Active(panel, "PickId"));
  EXPECT_TRUE(Active(panel, "PickRecord"));
  std::vector<std::string> names;
  panel->RecordPicked().Add([&](const GroupListEntry& entry) { names.push_back(entry.Name); });
  cells[0]->OnClick();
  panel->PickRecord();
  panel->PickId();
  EXPECT_EQ(names, (std::vector<std::string>{"Group 0"}));
  EXPECT_EQ(ids.size(), 1u);

  // Another key: the list without any pick button, the title as it was.
  panel->Setup(Groups(2), "elsewhere");
  EXPECT_FALSE(Active(panel, "PickId"));
  EXPECT_FALSE(Active(panel, "PickRecord"));
  EXPECT_EQ(Text(panel, "Title"), PickerTexts::kRecordModeTitle);
  EXPECT_FALSE(Active(panel, "Cell2"));

  panel->GetComponentInChildren<Engine::InputField>()->SetText("101");
  panel->Close();
  EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
  EXPECT_EQ(panel->GetComponentInChildren<Engine::InputField>(true)->Text(), "");
}

// The confirm panel's lines from none, one and two texts; Show drops the first action's
// listeners but keeps the second's. The result panel shows its five values, draws above its
// siblings and closes into its event.
TEST_F(GroupPickersTest, TheConfirmAndResultPanelsShowTheirValues) {
  Engine::Ref<ChoiceConfirmPanel> confirm = world_.CreateWith<ChoiceConfirmPanel>("Confirm");
  for (const char* field : {"titleLabel", "line1Label", "line2Label"}) {
    WirePicker(confirm, field, Label(confirm->GetGameObject(), field));
  }
  GroupListEntry group{5, "Reef", "", 0, 0, 0};
  struct Case {
    std::vector<std::string> texts;
    const char* line1;
    const char* line2;
  };
  for (const Case& c : {Case{{}, "", ""}, Case{{"one"}, "one", ""}, Case{{"one", "two", "three"}, "one", "two"}}) {
    confirm->Fill(group, &c.texts);
    EXPECT_EQ(Text(confirm, "titleLabel"), "Reef");
    EXPECT_EQ(Text(confirm, "line1Label"), c.line1);
    EXPECT_EQ(Text(confirm, "line2Label"), c.line2);
  }
  confirm->Fill(group, nullptr);
  EXPECT_EQ(Text(confirm, "line1Label"), "");
  int first = 0, second = 0;
  confirm->FirstAction().Add([&] { ++first; });
  confirm->SecondAction().Add([&] { ++second; });
  confirm->GetGameObject()->SetActive(false);
  confirm->Show(group, nullptr);
  EXPECT_TRUE(confirm->GetGameObject()->ActiveSelf());
  confirm->RaiseFirst();
  confirm->RaiseSecond();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  Engine::Ref<Engine::GameObject> parent = world_.CreateObject("Parent");
  Engine::Ref<ResultPanel> result = Child(parent, "Result")->AddComponent<ResultPanel>();
  Child(parent, "Sibling");
  for (const char* field : {"value1Label", "name1Label", "value2Label", "name2Label", "value3Label"}) {
    WirePicker(result, field, Label(result->GetGameObject(), field));
  }
  Engine::Ref<Engine::Button> close = Child(result->GetGameObject(), "Close")->AddComponent<Engine::Button>();
  WirePicker(result, "closeButton", close);
  result->GetGameObject()->SetActive(false);
  Dto::MenuActionsRecord582 outcome;
  outcome.ownName = "Tide";
  outcome.ownValue = 12;
  outcome.otherName = "Reef";
  outcome.otherValue = 9000000000;
  outcome.extraValue = -3;
  result->Show(outcome);
  result->Show(outcome);
  EXPECT_TRUE(result->GetGameObject()->ActiveSelf());
  EXPECT_EQ(result->GetTransform()->GetSiblingIndex(), 1);
  EXPECT_EQ(Text(result, "value1Label"), "12");
  EXPECT_EQ(Text(result, "name1Label"), "Tide");
  EXPECT_EQ(Text(result, "value2Label"), "9000000000");
  EXPECT_EQ(Text(result, "name2Label"), "Reef");
  EXPECT_EQ(Text(result, "value3Label"), "-3");
  int closed = 0;
  result->Closed().Add([&] { ++closed; });
  close->Press();
  EXPECT_FALSE(result->GetGameObject()->ActiveSelf());
  EXPECT_EQ(closed, 1);
}

// The shipped documents: the group picker in record mode over nine groups (two pages; a click
// through the cell's button selects it and the pick hands it out), the candidate picker with its
// two cells and their toggle buttons.
TEST_F(GroupPickersTest, ThePickerDocumentsWorkAsShipped) {
  auto groupsPrefab = Engine::Resources::Load<Engine::GameObject>("UI/Groups/IdSearchPickerPanel");
  ASSERT_TRUE(groupsPrefab);
  auto groups = Engine::Object::Instantiate(groupsPrefab)->GetComponentInChildren<IdSearchPickerPanel>(true);
  ASSERT_TRUE(groups);
  groups->Setup(Groups(9), PickerTexts::kRecordMode);
  world_.StepFrames(1);
  EXPECT_EQ(Text(groups, "Window/Frame/Title"), PickerTexts::kRecordModeTitle);
  EXPECT_EQ(Text(groups, "Window/Frame/Cell6/Id"), "106");
  EXPECT_EQ(Text(groups, "Window/Frame/Pager/Label"), "1 / 2");
  EXPECT_FALSE(Active(groups, "Window/Frame/PickIdButton"));
  std::vector<std::int64_t> picked;
  groups->RecordPicked().Add([&](const GroupListEntry& entry) { picked.push_back(entry.Id); });
  groups->GetTransform()->Find("Window/Frame/Cell2")->GetGameObject()->GetComponent<Engine::Button>()->Press();
  groups->GetTransform()->Find("Window/Frame/PickRecordButton")->GetGameObject()->GetComponent<Engine::Button>()->Press();
  EXPECT_EQ(picked, (std::vector<std::int64_t>{102}));

  auto candidatesPrefab = Engine::Resources::Load<Engine::GameObject>("UI/Groups/DualSelectPanel");
  ASSERT_TRUE(candidatesPrefab);
  auto candidates = Engine::Object::Instantiate(candidatesPrefab)->GetComponentInChildren<DualSelectPanel>(true);
  ASSERT_TRUE(candidates);
  candidates->Open(Candidates({"A", "B", "C"}));
  world_.StepFrames(1);
  candidates->GetTransform()->Find("Window/Frame/Cell1")->GetGameObject()->GetComponent<Engine::Button>()->Press();
  EXPECT_TRUE(Active(candidates, "Window/Frame/Cell1/Mark"));
  EXPECT_EQ(Text(candidates, "Window/Frame/Count"), "1 of 2 chosen");
  candidates->Close();
  EXPECT_FALSE(candidates->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace Tarv::UI
