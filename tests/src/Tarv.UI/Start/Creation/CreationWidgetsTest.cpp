// The creation screen's three controls, built in code: the stepper's label and its wrap in both
// directions, the toggle's two variants (anything else becomes the first), and the choice
// cell's selection, pointer feedback and its one event per selection.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Tarv.UI/Start/Creation/CreationTexts.h"
#include "Tarv.UI/Start/Creation/CreationWidgets.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

using Engine::Ref;
namespace Texts = CreationTexts;

// Builds each control on a bare object in a test world and drives it through its public calls,
// without a prefab. A listener on the control's event records what is reported, and the tests
// compare that record with the index, label, sprite or scale the control is left with. The
// stepper's reports land in the fixture; the toggle and cell tests record into locals. The cell's
// selection event is static and outlives the cell, so its listener has to be taken off by hand.
class CreationWidgetsTest : public testing::Test {
 protected:
  Ref<Engine::Text> MakeLabel(const char* name) {
    Ref<Engine::GameObject> object = world_.CreateObject(name);
    object->AddComponent<Engine::RectTransform>();
    return object->AddComponent<Engine::Text>();
  }
  // The label and the listener are attached before SetCount, so the first refresh already writes
  // the label and any report made by SetCount would show up in reported_.
  Ref<IndexStepper> MakeStepper(std::int32_t count) {
    Ref<Engine::GameObject> object = world_.CreateObject("Stepper");
    Ref<IndexStepper> stepper = object->AddComponent<IndexStepper>();
    stepper->SetLabel(MakeLabel("StepperLabel"));
    stepper->OnChanged().AddListener(
        Engine::Delegate<std::int32_t>([this](std::int32_t index) { reported_.push_back(index); }));
    stepper->SetCount(count);
    return stepper;
  }

  Orlith::Testing::TestWorld world_;
  // Indices in the order the stepper reported them, zero-based.
  std::vector<std::int32_t> reported_;
};

TEST_F(CreationWidgetsTest, TheStepperWrapsBothWaysAndShowsTwoDigitPositionsBelowTen) {
  Ref<IndexStepper> stepper = MakeStepper(16);
  EXPECT_EQ(stepper->Label()->GetText(), "01 / 16");

  stepper->Previous();  // 0 -> the last
  EXPECT_EQ(stepper->Index(), 15);
  // The label shows the index plus one, so index 15 of 16 reads "16 / 16".
  EXPECT_EQ(stepper->Label()->GetText(), "16 / 16");
  stepper->Next();  // the last -> 0
  EXPECT_EQ(stepper->Index(), 0);
  EXPECT_EQ(stepper->Label()->GetText(), "01 / 16");
  // One report per step, each with the new index. A report from MakeStepper's SetCount would add
  // an extra leading entry here.
  EXPECT_EQ(reported_, (std::vector<std::int32_t>{15, 0}));

  struct Case {
    std::int32_t index;
    const char* label;
  };
  // The cases sit on both sides of the padding limit: index 8 is position 9 and gets a zero, index
  // 9 is position 10 and needs none.
  for (const Case& c : {Case{8, "09 / 16"}, Case{9, "10 / 16"}, Case{14, "15 / 16"}}) {
    stepper->SetIndexWithoutRefresh(c.index);
    stepper->Refresh();
    EXPECT_EQ(stepper->Label()->GetText(), c.label);
  }
}

TEST_F(CreationWidgetsTest, ResetAndANewCountRefreshWithoutReportingAndDoNotClamp) {
  Ref<IndexStepper> stepper = MakeStepper(16);
  stepper->SetIndexWithoutRefresh(12);
  // Index 12 lies beyond the new count of 4 and is kept, which gives "13 / 4". The count itself is
  // never padded.
  stepper->SetCount(4);
  EXPECT_EQ(stepper->Index(), 12);
  EXPECT_EQ(stepper->Label()->GetText(), "13 / 4");
  // No Refresh follows, so ResetIndex has to rewrite the label itself.
  stepper->ResetIndex();
  EXPECT_EQ(stepper->Label()->GetText(), "01 / 4");
  EXPECT_TRUE(reported_.empty());
}

TEST_F(CreationWidgetsTest, TheToggleSwitchesBetweenTheTwoVariantsAndReportsEachSwitch) {
  Ref<Engine::GameObject> object = world_.CreateObject("Toggle");
  Ref<VariantToggle> toggle = object->AddComponent<VariantToggle>();
  toggle->SetLabel(MakeLabel("ToggleLabel"));
  std::vector<std::string> reported;
  toggle->OnChanged().AddListener(
      Engine::Delegate<std::string>([&](std::string variant) { reported.push_back(variant); }));

  // The variant set at the start, then the variants expected after the first and the second
  // toggle.
  struct Case {
    std::string_view start;
    std::string_view first;
    std::string_view second;
  };
  const Case cases[] = {
      {Texts::kVariantB, Texts::kVariantA, Texts::kVariantB},
      {Texts::kVariantA, Texts::kVariantB, Texts::kVariantA},
      // Any other text is taken for B's opposite: the first toggle gives A.
      {"unknown", Texts::kVariantA, Texts::kVariantB},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start));
    // One toggle serves all the cases, so the reports of the previous case are dropped first.
    reported.clear();
    toggle->SetVariant(std::string(c.start));
    // Setting the variant from code is silent; only Toggle reports.
    EXPECT_TRUE(reported.empty());
    toggle->Toggle();
    EXPECT_EQ(toggle->Variant(), c.first);
    EXPECT_EQ(toggle->Label()->GetText(),
              c.first == Texts::kVariantB ? Texts::kVariantLabelB : Texts::kVariantLabelA);
    toggle->Toggle();
    EXPECT_EQ(toggle->Variant(), c.second);
    EXPECT_EQ(reported, (std::vector<std::string>{std::string(c.first), std::string(c.second)}));
  }
}

TEST_F(CreationWidgetsTest, AChoiceCellSelectsOnceAndIgnoresThePointerUntilDeselected) {
  auto texture = Engine::Texture2D::Create(4, 4);
  // The three sprites cut different areas from one texture and are compared by reference, so a
  // check tells exactly which of them the image shows.
  auto normal = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 4, 4));
  auto hover = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 2, 2));
  auto selected = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 1, 1));
  Ref<Engine::GameObject> object = world_.CreateObject("Cell");
  object->AddComponent<Engine::RectTransform>();
  Ref<Engine::Image> image = object->AddComponent<Engine::Image>();
  Ref<ChoiceSelectCell> cell = object->AddComponent<ChoiceSelectCell>();
  cell->SetSprites(normal, hover, selected);
  cell->SetId("north");
  std::vector<std::string> events;
  // The lambda writes to a local vector by reference, so the token must be removed before the test
  // returns or a later selection would write to a vector that is gone.
  auto token = ChoiceSelectCell::Selected().Add(std::function<void(Ref<ChoiceSelectCell>)>(
      [&](Ref<ChoiceSelectCell> picked) { events.push_back(picked->Id()); }));
  const auto scale = [&] { return cell->GetTransform()->LocalScale(); };
  Engine::PointerEventData data;

  cell->OnPointerEnter(data);
  EXPECT_EQ(image->Sprite(), Ref<Engine::Sprite>(hover));
  EXPECT_EQ(scale(), Engine::Vector3(1.12f, 1.12f, 1.12f));
  cell->OnPointerExit(data);
  EXPECT_EQ(image->Sprite(), Ref<Engine::Sprite>(normal));
  EXPECT_EQ(scale(), Engine::Vector3(1, 1, 1));

  cell->OnPointerClick(data);
  EXPECT_TRUE(cell->IsSelected());
  EXPECT_EQ(image->Sprite(), Ref<Engine::Sprite>(selected));
  EXPECT_EQ(scale(), Engine::Vector3(0.9f, 0.9f, 0.9f));
  // Selected: another click raises nothing, the pointer changes nothing.
  cell->OnPointerClick(data);
  cell->OnPointerEnter(data);
  cell->OnPointerExit(data);
  EXPECT_EQ(image->Sprite(), Ref<Engine::Sprite>(selected));
  EXPECT_EQ(scale(), Engine::Vector3(0.9f, 0.9f, 0.9f));
  EXPECT_EQ(events, (std::vector<std::string>{"north"}));

  cell->Deselect();
  EXPECT_FALSE(cell->IsSelected());
  // Deselect goes straight back to the normal sprite and full scale, whatever the pointer did
  // while the cell was selected.
  EXPECT_EQ(image->Sprite(), Ref<Engine::Sprite>(normal));
  EXPECT_EQ(scale(), Engine::Vector3(1, 1, 1));
  cell->OnPointerClick(data);
  // The deselected cell accepts a click again, which raises the second event.
  EXPECT_EQ(events.size(), 2u);
  ChoiceSelectCell::Selected().Remove(token);
}

}  // namespace
}  // namespace Tarv::UI
