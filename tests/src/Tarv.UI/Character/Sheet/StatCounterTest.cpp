// The attribute row: increases and fills only ask the owner, and not at the maximum; a
// decrease lowers the value by itself down to the minimum; the quiet set raises nothing.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Tarv.UI/Character/Sheet/StatCounter.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI::DataScreens {
namespace {

// Drives one attribute row, built by hand, through its public calls and records what it reports.
// Increase and Fill hand a number to the owner's handlers and leave the value alone, while
// Decrease and SetValue change the value themselves and notify through OnChanged. The three lists
// receive those calls, so a test that reuses the row clears them between steps.
class StatCounterTest : public testing::Test {
 protected:
  StatCounterTest() {
    Engine::Ref<Engine::GameObject> object = world_.CreateObject("Row");
    // The value text sits on an object of its own and is put into the row's field by name, since
    // no document is loaded to link them. The row writes to it whenever its value is set, so it
    // has to be in place before the first set.
    text_ = world_.CreateObject("Value")->AddComponent<Engine::Text>();
    row_ = object->AddComponent<StatCounter>();
    *row_->FindField<Engine::Ref<Engine::Text>>("valueText") = text_;
    row_->SetKey("attribute-a");
    row_->OnChanged = [this](const std::string& key, std::int32_t value) { changes_.emplace_back(key, value); };
    row_->IncreaseHandler = [this](StatCounter&, std::int32_t value) { increases_.push_back(value); };
    row_->FillHandler = [this](StatCounter&, std::int32_t value) { fills_.push_back(value); };
  }

  Orlith::Testing::TestWorld world_;
  Engine::Ref<Engine::Text> text_;
  Engine::Ref<StatCounter> row_;
  std::vector<std::pair<std::string, std::int32_t>> changes_;
  std::vector<std::int32_t> increases_;
  std::vector<std::int32_t> fills_;
};

TEST_F(StatCounterTest, IncreaseAndFillAskTheOwnerBelowTheMaximumOnly) {
  // Increase offers the value plus one and Fill offers the value as it stands, so 9998 gives 9999
  // and 9998. At 9999 both stay silent. The quiet set does not clamp, so 12000 is kept and is
  // silent too.
  const struct {
    std::int32_t value;
    std::vector<std::int32_t> increases;
    std::vector<std::int32_t> fills;
  } cases[] = {{0, {1}, {0}}, {9998, {9999}, {9998}}, {9999, {}, {}}, {12000, {}, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    increases_.clear();
    fills_.clear();
    row_->SetValueQuiet(c.value);
    row_->Increase();
    row_->Fill();
    EXPECT_EQ(increases_, c.increases);
    EXPECT_EQ(fills_, c.fills);
    EXPECT_EQ(row_->Value(), c.value);  // the owner sets the value, not the row
  }
  EXPECT_TRUE(changes_.empty());
}

TEST_F(StatCounterTest, DecreaseLowersOnceAndStopsAtTheMinimum) {
  row_->SetValueQuiet(5);
  EXPECT_TRUE(changes_.empty());
  EXPECT_NE(text_->GetText().find('5'), std::string::npos);
  row_->Decrease();
  EXPECT_EQ(row_->Value(), 4);
  ASSERT_EQ(changes_.size(), 1u);
  EXPECT_EQ(changes_[0], (std::pair<std::string, std::int32_t>("attribute-a", 4)));
  EXPECT_NE(text_->GetText().find('4'), std::string::npos);

  changes_.clear();
  // The minimum now equals the current value 4, so the next decrease has no room and must neither
  // change the value nor notify.
  row_->SetRange(4, StatCounter::kDefaultMax);
  row_->Decrease();
  EXPECT_EQ(row_->Value(), 4);
  EXPECT_TRUE(changes_.empty());
}

TEST_F(StatCounterTest, SetValueNotifiesAndTheMissingPiecesFail) {
  row_->SetValue(7);
  ASSERT_EQ(changes_.size(), 1u);
  EXPECT_EQ(changes_[0].second, 7);

  // The value is 7 here, below the maximum, so Increase gets as far as calling the handler; at the
  // maximum it would ask nobody.
  row_->IncreaseHandler = nullptr;
  EXPECT_THROW(row_->Increase(), Engine::NullReferenceError);
  *row_->FindField<Engine::Ref<Engine::Text>>("valueText") = Engine::Ref<Engine::Text>();
  // Even the quiet set redraws the text, so it needs the text reference.
  EXPECT_THROW(row_->SetValueQuiet(1), Engine::NullReferenceError);
}

}  // namespace
}  // namespace Tarv::UI::DataScreens
