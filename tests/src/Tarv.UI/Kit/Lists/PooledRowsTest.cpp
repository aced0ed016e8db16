// The two row shapes of the list screens: the pool (rows made once from an inactive
// template, reused, never shrinking; a template copy without the row component stops the
// growth) and the rebuild (every child destroyed at the end of the frame, one copy per record).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.UI/Kit/Widgets/PooledRows.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

// Checks the row helpers by what they leave under one container: how many children there are,
// which are active, what text a row holds and how often it was filled. The fixture hangs a good
// template and a bare one under an inactive parent, and the tests hand one of them, or none, to
// the pool or the rebuild. PooledTestRow only records, so its fill count tells a reused row from a
// new one. Where a destroy is deferred, the test steps the world before it expects the child to be
// gone.
class PooledTestRow final : public Engine::Behaviour {
  ENGINE_COMPONENT(PooledTestRow, Engine::Behaviour)

 public:
  std::string shown;
  int fills = 0;
};

class PooledRowsTest : public testing::Test {
 protected:
  PooledRowsTest() {
    container_ = world_.CreateObject("Content");
    Engine::Ref<Engine::GameObject> templates = world_.CreateObject("Templates");
    // Only the parent is switched off; the templates' own active flags are left alone. That
    // matters because ActiveRows reads each copy's own flag, not the state of its parents.
    templates->SetActive(false);
    rowTemplate_ = world_.CreateObject("RowTemplate");
    rowTemplate_->AddComponent<PooledTestRow>();
    rowTemplate_->GetTransform()->SetParent(templates->GetTransform());
    bare_ = world_.CreateObject("BareTemplate");
    bare_->GetTransform()->SetParent(templates->GetTransform());
  }

  int ActiveRows() const {
    int active = 0;
    for (std::int32_t i = 0; i < container_->GetTransform()->ChildCount(); ++i) {
      if (container_->GetTransform()->GetChild(i)->GetGameObject()->ActiveSelf()) ++active;
    }
    return active;
  }
  // Still counts children that are waiting to be destroyed, so the result before a Step can exceed
  // the rows that will remain.
  std::int32_t Children() const { return container_->GetTransform()->ChildCount(); }

  static void Fill(PooledTestRow& row, const std::string& entry, std::size_t) {
    row.shown = entry;
    ++row.fills;
  }

  // Declared first, so the world is built before the references below and is torn down after them.
  Orlith::Testing::TestWorld world_;
  Engine::Ref<Engine::GameObject> container_;
  Engine::Ref<Engine::GameObject> rowTemplate_;
  Engine::Ref<Engine::GameObject> bare_;
};

TEST_F(PooledRowsTest, BindGrowsToTheEntriesReusesRowsAndNeverShrinks) {
  PooledRows<PooledTestRow> rows(container_->GetTransform(), rowTemplate_, "Entry{0}");
  struct Step {
    std::vector<std::string> entries;
    std::size_t pooled;
    int active;
  };
  const std::vector<Step> steps = {
      {{"a", "b", "c"}, 3, 3},
      {{"d"}, 3, 1},                       // fewer: the rest deactivated, none destroyed
      {{"e", "f", "g", "h", "i"}, 5, 5},   // more: grows by two
      {{}, 5, 0},
  };
  // One pool runs through the steps in order, so each expected size depends on the steps before
  // it: 3, still 3 for one entry, then 5, and still 5 for none.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.entries.size());
    EXPECT_EQ(rows.Bind(step.entries, Fill), step.entries.size());
    EXPECT_EQ(rows.Count(), step.pooled);
    EXPECT_EQ(Children(), static_cast<std::int32_t>(step.pooled));
    EXPECT_EQ(ActiveRows(), step.active);
    for (std::size_t i = 0; i < step.entries.size(); ++i) {
      EXPECT_EQ(rows.At(i)->shown, step.entries[i]);
    }
  }
  // The {0} in the name pattern becomes the zero-based index of the row in the pool.
  EXPECT_EQ(rows.At(0)->GetGameObject()->Name(), "Entry0");
  EXPECT_EQ(rows.At(4)->GetGameObject()->Name(), "Entry4");
  EXPECT_EQ(rows.At(0)->GetTransform()->Parent(), container_->GetTransform());
  EXPECT_FALSE(rowTemplate_->GetTransform()->Parent()->GetGameObject()->ActiveSelf())
      << "the template stays where it was";
  // The first three steps have an entry at index 0 and the last is empty, which gives 3. A row
  // made anew on each bind would show 1.
  EXPECT_EQ(rows.At(0)->fills, 3) << "row 0 filled once per bind that had an entry for it";
  // Five rows are pooled, so index 5 is one past the end and yields an empty reference.
  EXPECT_FALSE(rows.At(5));
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

TEST_F(PooledRowsTest, ACopyWithoutTheRowIsDestroyedAndGrowthStops) {
  PooledRows<PooledTestRow> rows(container_->GetTransform(), bare_, "Bare{0}");
  EXPECT_FALSE(rows.Ensure(3));
  EXPECT_TRUE(rows.GrowthStopped());
  EXPECT_EQ(rows.Count(), 0u);
  // The index in the name shows that the very first copy was rejected, and that it was named
  // before the missing component was reported.
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "Bare0 has no PooledTestRow"));
  world_.Step();
  EXPECT_EQ(Children(), 0) << "the copy was destroyed";
  // Later binds neither retry nor log again; nothing is filled.
  world_.ClearLog();
  EXPECT_EQ(rows.Bind(std::vector<std::string>{"a", "b"}, Fill), 0u);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Error), 0u);
  world_.Step();
  EXPECT_EQ(Children(), 0);
}

TEST_F(PooledRowsTest, NoContainerOrTemplateLogsOnceAndFillsNothing) {
  PooledRows<PooledTestRow> none;
  // The result counts filled rows, not entries, so one entry with nowhere to go gives 0.
  EXPECT_EQ(none.Bind(std::vector<std::string>{"a"}, Fill), 0u);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "no container or row template"));
  EXPECT_TRUE(none.Ensure(0)) << "asking for nothing always succeeds";
}

TEST_F(PooledRowsTest, ARowDestroyedElsewhereIsSkippedAndTheOthersKeepTheirEntries) {
  PooledRows<PooledTestRow> rows(container_->GetTransform(), rowTemplate_);
  rows.Bind(std::vector<std::string>{"a", "b", "c"}, Fill);
  // Immediate destruction is needed here: a deferred one would leave the row alive for the next
  // bind, which runs in the same frame.
  Engine::Object::DestroyImmediate(rows.At(1)->GetGameObject());
  // Three entries meet two live rows. The entry "y" belongs to the dead slot 1 and is dropped, not
  // moved to another row.
  EXPECT_EQ(rows.Bind(std::vector<std::string>{"x", "y", "z"}, Fill), 2u);
  EXPECT_EQ(rows.At(0)->shown, "x");
  EXPECT_EQ(rows.At(2)->shown, "z") << "entries keep their index";
  EXPECT_EQ(rows.Count(), 3u) << "the pool does not refill the gap";
}

TEST_F(PooledRowsTest, RebuildDestroysTheOldChildrenAtTheEndOfTheFrame) {
  // Shared by all the rebuilds below and never cleared, so it records the order of every fill call
  // in the test.
  std::vector<std::size_t> indexes;
  auto fill = [&indexes](PooledTestRow& row, const std::string& entry, std::size_t index) {
    row.shown = entry;
    indexes.push_back(index);
  };
  EXPECT_EQ(RebuildChildren<PooledTestRow>(container_->GetTransform(), rowTemplate_,
                                     std::vector<std::string>{"a", "b", "c"}, fill),
            3u);
  world_.Step();
  EXPECT_EQ(Children(), 3);
  EXPECT_EQ(RebuildChildren<PooledTestRow>(container_->GetTransform(), rowTemplate_,
                                     std::vector<std::string>{"d", "e"}, fill),
            2u);
  // Three old rows plus two new ones.
  EXPECT_EQ(Children(), 5) << "the old rows are still there until the frame ends";
  world_.Step();
  // Stops the test on a wrong count, because the lookup of child 0 below needs a child to exist.
  ASSERT_EQ(Children(), 2);
  EXPECT_EQ(ActiveRows(), 2) << "copies of an inactive template are shown";
  EXPECT_EQ(container_->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<PooledTestRow>()->shown,
            "d");
  // The index restarts with each rebuild: 0, 1, 2 for the first list and 0, 1 for the second.
  EXPECT_EQ(indexes, (std::vector<std::size_t>{0, 1, 2, 0, 1}));

  // A template without the row: the old children still go, nothing is made.
  EXPECT_EQ(RebuildChildren<PooledTestRow>(container_->GetTransform(), bare_,
                                     std::vector<std::string>{"f", "g"}, fill),
            0u);
  world_.Step();
  EXPECT_EQ(Children(), 0);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "has no PooledTestRow"));
}

}  // namespace
}  // namespace Tarv::UI
