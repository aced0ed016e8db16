/*
 * Checks four map screen parts in a simulated scene: a state switch fed by events, a reward cell,
 * a line between two points and a delayed notice trigger. Each test builds its objects in a world
 * of its own, wires the component's fields by hand, then drives it through events, direct calls,
 * button clicks or frame steps. Results are read back from active flags, texts, line points and
 * the world's log. Where a component is added to an inactive object, its fields must be filled
 * before the object is activated.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.UI/Kit/Cells/ItemIconView.h"
#include "Tarv.UI/Kit/Controls/ControlTexts.h"
#include "Tarv.UI/Kit/Controls/MapParts.h"
#include "engine/content/ScriptableObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "tests/src/Tarv.UI/Kit/Cells/CellParts.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using Engine::Vector3;
using namespace Tarv::UI;

class MapPartsTest : public testing::Test {
 protected:
  Orlith::Testing::TestWorld world_;
};

TEST_F(MapPartsTest, TheStateSwitchFollowsTheRelayWhileEnabled) {
  Ref<NodeStateSwitch> states = world_.CreateWith<NodeStateSwitch>("States");
  for (const char* key : {"locked", "open", "done"}) {
    states->entries_.push_back({key, world_.CreateObject(key)});
  }
  // Shares the key "open" with the second entry, so publishing "open" meets the empty target
  // during the very switch that must still show the other object.
  states->entries_.push_back({"open", Ref<Engine::GameObject>()});  // missing: skipped
  Ref<MapStateKeyRelay> relay = world_.CreateWith<MapStateKeyRelay>("Relay");
  relay->target_ = states;

  Tarv::Core::TypeEventBus::Publish(MapStateKeyChanged{"open"});
  EXPECT_EQ(states->CurrentKey(), "open");
  EXPECT_FALSE(states->entries_[0].target->ActiveSelf());
  EXPECT_TRUE(states->entries_[1].target->ActiveSelf());

  // A disabled relay must not pass events on, so "done" leaves the switch at "open".
  relay->SetEnabled(false);
  Tarv::Core::TypeEventBus::Publish(MapStateKeyChanged{"done"});
  EXPECT_EQ(states->CurrentKey(), "open");

  states->Clear();
  EXPECT_FALSE(states->CurrentKey().has_value());
  EXPECT_FALSE(states->entries_[1].target->ActiveSelf());

  // The target is taken away before the relay is enabled again, so the next event reaches a relay
  // with nowhere to send it. That has to end as a logged warning.
  relay->target_ = {};
  relay->SetEnabled(true);
  Tarv::Core::TypeEventBus::Publish(MapStateKeyChanged{"done"});
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, ControlTexts::kRelayWithoutTarget));
}

TEST_F(MapPartsTest, TheRewardCellShowsOneState) {
  Ref<Engine::GameObject> object = world_.CreateObject("Reward");
  // The object stays inactive while the parts are assigned, because the cell sets itself up on
  // activation: right after it the detail object is already hidden.
  object->SetActive(false);
  Ref<ProgressRewardCell> cell = object->AddComponent<ProgressRewardCell>();
  cell->progressGroup_ = world_.CreateObject("Progress");
  cell->claimedGroup_ = world_.CreateObject("Claimed");
  cell->claimButton_ = world_.CreateObject("Claim");
  cell->claimButton_->AddComponent<Engine::Button>();
  Ref<ItemIconCell> itemCell = world_.CreateWith<ItemIconCell>("Item");
  itemCell->GetGameObject()->AddComponent<Engine::Button>();
  std::shared_ptr<Engine::Material> material;
  *itemCell->FindField<Ref<ItemIconView>>("icon") = CellParts::MakeIconView(world_, material);
  cell->itemCell_ = itemCell;
  cell->progressText_ = world_.CreateWith<Engine::Text>("Text");
  cell->detail_ = world_.CreateObject("Detail");
  cell->fill_ = world_.CreateWith<Engine::Image>("Fill");
  object->SetActive(true);
  EXPECT_FALSE(cell->detail_->ActiveSelf());

  auto item = Engine::ScriptableObject::CreateInstance<Tarv::Data::DataDefinition>();
  const Ref<Tarv::Data::DataDefinition> ref(item);
  // The two flags are claimed, then claimable. With neither set the progress group shows, and the
  // fill must be 0 without dividing 3 by 0.
  cell->Show(ref, 3, 0, false, false);  // target 0: an empty fill, the text still shown
  EXPECT_TRUE(cell->progressGroup_->ActiveSelf());
  EXPECT_EQ(cell->progressText_->GetText(), "3/0");
  EXPECT_FLOAT_EQ(cell->fill_->FillAmount(), 0.0f);

  cell->Show(ref, 3, 4, true, true);  // claimed wins over claimable
  EXPECT_TRUE(cell->claimedGroup_->ActiveSelf());
  EXPECT_FALSE(cell->claimButton_->ActiveSelf());
  EXPECT_FALSE(cell->progressGroup_->ActiveSelf());

  cell->Show(ref, 4, 4, false, true);
  EXPECT_TRUE(cell->claimButton_->ActiveSelf());
  int claims = 0;
  int previews = 0;
  // Counts only a call that carries the same item, so a wrong reference leaves the count at 0 and
  // fails the test.
  cell->claimRequested = [&](const Ref<Tarv::Data::DataDefinition>& got) { claims += got == ref; };
  cell->previewRequested = [&](const Ref<Tarv::Data::DataDefinition>& got) {
    previews += got == ref;
  };
  cell->claimButton_->GetComponent<Engine::Button>()->OnClick().Invoke();
  itemCell->GetComponent<Engine::Button>()->OnClick().Invoke();
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(previews, 1);
}

TEST_F(MapPartsTest, TheLineRedrawsOnlyWhenAnEndMoves) {
  Ref<Engine::GameObject> object = world_.CreateObject("Link");
  Ref<Engine::LineRenderer> line = object->AddComponent<Engine::LineRenderer>();
  // Line points are relative to this object: A at x 2 becomes 2 - 1 = 1 and B at x 4 becomes 4 - 1
  // = 3. Both depths become 0.
  object->GetTransform()->SetPosition({1.0f, 0.0f, 0.0f});
  Ref<LineLink> link = object->AddComponent<LineLink>();
  link->pointA_ = world_.CreateObject("A")->GetTransform();
  link->pointB_ = world_.CreateObject("B")->GetTransform();
  link->pointA_->SetPosition({2.0f, 3.0f, -5.0f});  // another depth: the line stays flat
  link->pointB_->SetPosition({4.0f, 1.0f, 7.0f});
  world_.Step();
  ASSERT_EQ(line->PositionCount(), 2);
  EXPECT_EQ(line->GetPosition(0), Vector3(1.0f, 3.0f, 0.0f));
  EXPECT_EQ(line->GetPosition(1), Vector3(3.0f, 1.0f, 0.0f));

  // Within the tolerance nothing is written: a marker left in the line stays.
  line->SetPosition(0, {1.0f, 3.0005f, 0.0f});
  world_.Step();
  EXPECT_EQ(line->GetPosition(0), Vector3(1.0f, 3.0005f, 0.0f));
  // B at x 0 becomes 0 - 1 = -1. A has not moved, yet its marker 3.0005 goes back to 3, so a
  // redraw writes both points.
  link->pointB_->SetPosition({0.0f, 0.0f, 0.0f});
  world_.Step();  // moved: redrawn in the same frame's late update
  EXPECT_EQ(line->GetPosition(0), Vector3(1.0f, 3.0f, 0.0f));
  EXPECT_EQ(line->GetPosition(1), Vector3(-1.0f, 0.0f, 0.0f));
}

TEST_F(MapPartsTest, TheNoticeTriggerOpensFourSecondsAfterEachPress) {
  // No notice popup is registered here: each opening says so, which is what is counted.
  Ref<Engine::GameObject> object = world_.CreateObject("Trigger");
  object->SetActive(false);
  Ref<NoticeTestTrigger> trigger = object->AddComponent<NoticeTestTrigger>();
  trigger->button_ = world_.CreateWith<Engine::Button>("Try");
  object->SetActive(true);
  // Counts over the whole log, so the expected numbers below are running totals.
  const auto shown = [&] {
    std::size_t count = 0;
    for (const Engine::LogEntry& entry : world_.Logs()) {
      count += entry.text.find(ControlTexts::kNoticeTestShown) != std::string::npos ? 1 : 0;
    }
    return count;
  };
  world_.StepFrames(50);
  EXPECT_EQ(shown(), 0u);
  world_.StepFrames(20);  // a second after start
  EXPECT_EQ(shown(), 1u);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, ControlTexts::kNoticeTestNoPopup));

  trigger->button_->OnClick().Invoke();
  // In frames at 60 a second, the presses come at frames 70 and 130, so their openings are due at
  // 310 and 370. The checks at 250, 320 and 380 therefore see 1, 2 and 3 openings: the second
  // press does not restart the wait of the first.
  world_.StepFrames(60);
  trigger->button_->OnClick().Invoke();
  world_.StepFrames(120);  // three seconds after the first press: nothing yet
  EXPECT_EQ(shown(), 1u);
  world_.StepFrames(70);
  EXPECT_EQ(shown(), 2u);
  world_.StepFrames(60);
  EXPECT_EQ(shown(), 3u);
}

}  // namespace
