// The rank reward table's layout on the engine's text model: row heights by line count, the
// rank column, the one-line decision made once for the table, the style columns, the pulse of
// the first rank-1 row only, the pools, and the generation of opens (a later open wins).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.UI/Social/Ranking/RankRewardTable.h"
#include "engine/anim/Tweens.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/content/Resources.h"
#include "engine/scene/Object.h"
#include "tests/engine/render/text/TestFonts.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

// A table over a content rect of the given width, with inactive row and cell templates.
std::string TableJson(float width) {
  // The refs are resolved through the ids: 2 is the placeholder, 3 the content rect, 4 the row
  // template and 5 the cell template, so an id changed here must change in the component's fields
  // too. The content's anchors run from 0 to 1 across with a zero sizeDelta, so its width is the
  // viewport's, which is the given width. Its anchors and pivot sit at the top, which is why the
  // tests expect negative y positions for rows further down.
  return std::string(R"({"objects": [{"name": "Table", "transform": {"type": "RectTransform"},
  "components": [{"type": "RankRewardTable", "fields": {"emptyPlaceholder": {"ref": 2},
    "content": {"ref": 3}, "rowPrefab": {"ref": 4}, "cellPrefab": {"ref": 5}}}],
  "children": [
    {"name": "Empty", "id": 2},
    {"name": "Viewport", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [)") +
         std::to_string(width) + R"(, 600]}},
     "children": [{"name": "Content", "transform": {"type": "RectTransform", "id": 3,
       "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]}}}]},
    {"name": "Templates", "active": false, "children": [
      {"name": "Row", "id": 4, "transform": {"type": "RectTransform"},
       "components": [{"type": "Image"}],
       "children": [
        {"name": "Glow", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]},
        {"name": "RankColumn", "transform": {"type": "RectTransform"}, "children": [
          {"name": "Medal", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]},
          {"name": "Badge", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]},
          {"name": "Range", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]},
          {"name": "MedalNumber", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]}]},
        {"name": "Cells", "transform": {"type": "RectTransform"}}]},
      {"name": "Cell", "id": 5, "transform": {"type": "RectTransform"}, "children": [
        {"name": "Icon", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]},
        {"name": "Label", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]}]}]}]}]})";
}

// The rewards differ in kind alone, with the name "Prize" and the amount 3, so differences in
// layout between cells come from the kind. An empty list of kinds gives a bracket without rewards.
RankBracket Bracket(std::int32_t from, std::int32_t to, std::vector<std::int32_t> kinds) {
  RankBracket bracket{from, to, {}};
  for (std::int32_t kind : kinds) bracket.rewards.emplace_back(kind, "Prize", 3);
  return bracket;
}

// The tests drive a real table built from JSON and read its rows, cells and measured widths back.
// Make must come before SetData or Open, because it builds the table and gives the templates their
// font.
class RankRewardTableTest : public testing::Test {
 protected:
  // This replaces root_ but does not destroy the object it held, so a test that calls it again
  // either destroys the old table first or leaves it standing in the world.
  Engine::Ref<RankRewardTable> Make(float width) {
    root_ = world_.InstantiateJson(TableJson(width).c_str());
    font_ = Orlith::Testing::DejaVuAsset("DejaVuSans");
    for (const char* path : {"Templates/Row/RankColumn/Range", "Templates/Row/RankColumn/MedalNumber",
                             "Templates/Cell/Label"}) {
      // The font goes on the templates rather than on finished rows, so it must be set before the
      // first SetData: rows and cells are made from these templates, and their label widths are
      // measured with it.
      root_->GetTransform()->Find(path)->GetGameObject()->GetComponent<Engine::Text>()->SetFont(
          Engine::Ref<Engine::FontAsset>(font_));
    }
    return root_->GetComponent<RankRewardTable>();
  }
  static float Height(const RankRewardTable::Row& row) { return row.rect->SizeDelta().y; }

  // The world is declared first and therefore destroyed last, after the references to the objects
  // and the font that the tests made in it.
  Orlith::Testing::TestWorld world_;
  Engine::Ref<Engine::GameObject> root_;
  std::shared_ptr<Engine::FontAsset> font_;
};

// A line is 64 high and lines are 8 apart. A plain row adds 16 to that and a top-three row 32: one
// line gives 80 and 96, two lines give 64 + 8 + 64 = 136 and so 152 and 168. A row without rewards
// is as high as a row with one line.
TEST_F(RankRewardTableTest, RowHeightsFollowTheLineCountAndTopThreeRowsArePaddedMore) {
  struct Case {
    const char* what;
    float width;
    std::vector<std::int32_t> kinds;
    float plain, top;
    std::int32_t lines;
  };
  // 300 wide leaves no room beside the rank column: every cell after the first wraps.
  const Case cases[] = {
      {"no rewards", 1600, {}, 80, 96, 1},
      {"one line", 1600, {0, 3}, 80, 96, 1},
      {"two lines", 300, {0, 3}, 152, 168, 2},
  };
  for (const Case& c : cases) {
    Engine::Ref<RankRewardTable> table = Make(c.width);
    // The same rewards go into a top-three bracket, 1-1, and a plain one, 5-9, so the two heights
    // differ by the padding alone.
    const RankBrackets brackets = {Bracket(1, 1, c.kinds), Bracket(5, 9, c.kinds)};
    table->SetData(&brackets);
    ASSERT_EQ(table->ShownRows().size(), 2u) << c.what;
    EXPECT_FLOAT_EQ(Height(*table->ShownRows()[0]), c.top) << c.what;
    EXPECT_FLOAT_EQ(Height(*table->ShownRows()[1]), c.plain) << c.what;
    // Without rewards the plain row's cell list has no last cell to read, so calling back() on it
    // would be undefined.
    if (!c.kinds.empty()) {
      const auto& last = table->ShownRows()[1]->cellList.back();
      EXPECT_EQ(last.line, c.lines - 1) << c.what;
      const float content = (c.lines - 1) * 8.0f + c.lines * 64.0f;
      EXPECT_FLOAT_EQ(content, c.lines == 1 ? 64.0f : 136.0f) << c.what;
      // The last line's cell sits below the first by 72 per line, centred in the row.
      const float top = (c.plain - content) * 0.5f;
      EXPECT_FLOAT_EQ(last.object->GetComponent<Engine::RectTransform>()->AnchoredPosition().y,
                      -(static_cast<float>(last.line) * 72.0f + top))
          << c.what;
    }
    // Rows stack with a gap of 8 and the content is as high as the rows.
    EXPECT_FLOAT_EQ(table->ShownRows()[1]->rect->AnchoredPosition().y, -(c.top + 8.0f)) << c.what;
    const auto content = root_->GetTransform()->Find("Viewport/Content")->GetGameObject()
                             ->GetComponent<Engine::RectTransform>();
    // The gap lies between the rows and is not added after the last one: 96 + 8 + 80 = 184 for one
    // line, 168 + 8 + 152 = 328 for two.
    EXPECT_FLOAT_EQ(content->SizeDelta().y, c.top + 8.0f + c.plain) << c.what;
    // The finished table is destroyed and a frame is stepped before the next case builds its own,
    // since Make would only overwrite the reference to it.
    Engine::Object::Destroy(root_);
    world_.Step();
  }
  EXPECT_EQ(world_.FailureCount(), 0u);
}

// The column width is the widest plain range text, rounded up, plus 43, and never less than 200.
// Top-three rows show a medal number in place of a range text and do not widen it.
TEST_F(RankRewardTableTest, TheRankColumnCountsPlainRowsOnlyAndIsAtLeast200) {
  Engine::Ref<RankRewardTable> table = Make(1600);
  const RankBrackets onlyTop = {Bracket(1, 1, {0}), Bracket(2, 2, {0}), Bracket(3, 3, {0})};
  table->SetData(&onlyTop);
  EXPECT_FLOAT_EQ(table->RankColumnWidth(), 200.0f) << "top-three rows alone";

  // The same table gets new data, so this also shows that the width is worked out again for the
  // new brackets rather than kept from the first call.
  const RankBrackets wide = {Bracket(1, 1, {0}), Bracket(4, 4, {0}), Bracket(1000000, 2000000000, {0})};
  table->SetData(&wide);
  // Being in the top three takes a single rank from 1 to 3. Bracket 4-4 is a single rank but past
  // 3, so it gets the badge and its range text instead of the medal.
  const RankRewardTable::Row& plain4 = *table->ShownRows()[1];
  EXPECT_FALSE(plain4.topThree) << "a bracket 4-4 is a plain row";
  EXPECT_EQ(plain4.rangeText->GetText(), "4");
  EXPECT_TRUE(plain4.badge->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(plain4.medal->GetGameObject()->ActiveSelf());
  const RankRewardTable::Row& range = *table->ShownRows()[2];
  EXPECT_EQ(range.rangeText->GetText(), "1000000-2000000000");
  const float expected = std::ceil(range.rangeText->GetPreferredValues(0.0f, 0.0f).x) + 43.0f;
  // This guards the two checks after it: if the text were short, the minimum of 200 would apply
  // and the formula would go untested.
  EXPECT_GT(expected, 200.0f) << "the long range must be wider than the minimum";
  EXPECT_FLOAT_EQ(table->RankColumnWidth(), expected);
  EXPECT_FLOAT_EQ(range.rankColumn->SizeDelta().x, expected);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

// The static helpers are checked here without building a table, so a failure points at the rule
// itself and not at the layout.
TEST_F(RankRewardTableTest, StylesRangesAndLabelsHaveTheirKnownAnswers) {
  // Kinds 5 and 6 share style 3. Kinds without a style of their own, including values outside the
  // range such as -1 and 9, fall back to style 0.
  const std::pair<std::int32_t, std::int32_t> styles[] = {{3, 1}, {4, 2}, {5, 3}, {6, 3}, {7, 4}, {8, 5},
                                                           {0, 0}, {1, 0}, {2, 0}, {-1, 0}, {9, 0}};
  for (auto [kind, style] : styles) EXPECT_EQ(RankRewardTable::StyleOf(kind), style) << kind;

  // The end of the range is written only when it is above the start, so 1-1 reads "1" and 4-10
  // reads "4-10".
  EXPECT_EQ(RankRewardTable::RangeText({1, 1, {}}), "1");
  EXPECT_EQ(RankRewardTable::RangeText({4, 10, {}}), "4-10");
  EXPECT_EQ(RankRewardTable::RangeText({10, 4, {}}), "10") << "from above to shows from alone";
  EXPECT_TRUE(RankRewardTable::IsTopThree({3, 3, {}}));
  EXPECT_FALSE(RankRewardTable::IsTopThree({4, 4, {}}));
  EXPECT_FALSE(RankRewardTable::IsTopThree({0, 0, {}}));
  // The start alone does not decide it: 1-2 begins at rank 1 but covers two ranks, so it counts as
  // plain.
  EXPECT_FALSE(RankRewardTable::IsTopThree({1, 2, {}}));

  // Kind 0 drops the name and shows just the amount. Kind 7 shows the name and adds the amount
  // when it is above 1; with an empty name the amount stands alone, without a leading space.
  EXPECT_EQ(RankRewardTable::CellLabel({0, "Gems", 5000}), "x5000");
  EXPECT_EQ(RankRewardTable::CellLabel({7, "Emote", 1}), "Emote");
  EXPECT_EQ(RankRewardTable::CellLabel({7, "Emote", 3}), "Emote x3");
  EXPECT_EQ(RankRewardTable::CellLabel({7, "", 3}), "x3");
}

TEST_F(RankRewardTableTest, OneLineIsDecidedOnceForTheTableAndCellsShareTheirStyleColumn) {
  Engine::Ref<RankRewardTable> table = Make(1600);
  // Two rewards of style 1 in one row share one column position; rows line up by style.
  const RankBrackets brackets = {Bracket(4, 10, {0, 3, 3, 8}), Bracket(11, 20, {3, 8})};
  table->SetData(&brackets);
  // The checks on shared x positions below hold for the one-line layout alone, so the test stops
  // here if the table wrapped.
  ASSERT_TRUE(table->OneLine());
  const auto& first = table->ShownRows()[0]->cellList;
  const auto& second = table->ShownRows()[1]->cellList;
  EXPECT_FLOAT_EQ(first[1].x, first[2].x);
  // The second row has no reward of kind 0, yet its first cell does not move to the left edge: it
  // stays in the column of style 1, under the first row's cells of that style.
  EXPECT_FLOAT_EQ(first[1].x, second[0].x);
  EXPECT_FLOAT_EQ(first[3].x, second[1].x);
  for (const auto& cell : first) {
    EXPECT_GE(cell.width, 96.0f);
    EXPECT_FLOAT_EQ(cell.width, table->ColumnWidths()[static_cast<std::size_t>(cell.style)]);
    // Never narrower than the estimate from the label's UTF-16 length.
    EXPECT_GE(cell.measured, static_cast<float>(cell.label->GetText().size()) * 24.0f * 0.62f * 0.8f - 0.01f);
  }

  // The same data where the columns together do not fit: every row wraps, even the second,
  // whose own two cells would fit.
  Engine::Ref<RankRewardTable> narrow = Make(600);
  narrow->SetData(&brackets);
  EXPECT_FALSE(narrow->OneLine());
  const auto& wrapped = narrow->ShownRows()[1]->cellList;
  // A wrapped row fills from the left instead of using the column positions, so the cell of style
  // 1 starts at 0. It still takes its width from its style's column.
  EXPECT_FLOAT_EQ(wrapped[0].x, 0.0f);
  EXPECT_FLOAT_EQ(wrapped[0].width, narrow->ColumnWidths()[1]);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

// Rank 1 is placed second and third on purpose: the pulse has to follow the rank, not the position
// in the table.
TEST_F(RankRewardTableTest, OnlyTheFirstRankOneRowPulsesAndMedalsTakeTheirColours) {
  Engine::Ref<RankRewardTable> table = Make(1600);
  const RankBrackets brackets = {Bracket(2, 2, {0}), Bracket(1, 1, {0}), Bracket(1, 1, {0})};
  table->SetData(&brackets);
  const auto& rows = table->ShownRows();
  EXPECT_FALSE(rows[0]->glow->GetGameObject()->ActiveSelf()) << "rank 2 has no glow";
  EXPECT_FLOAT_EQ(rows[0]->medal->Color().r, 0.72f);
  // On a medal row the rank is written on the medal and the range text is emptied, so a row that
  // was plain before does not keep an old range.
  EXPECT_EQ(rows[0]->medalText->GetText(), "2");
  EXPECT_EQ(rows[0]->rangeText->GetText(), "");
  ASSERT_TRUE(table->GlowRunning());
  EXPECT_EQ(table->GlowRow(), rows[1].get());
  EXPECT_TRUE(rows[2]->glow->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(rows[2]->glow->Color().a, 0.08f) << "the second rank-1 row rests";
  // The pulse needs frames to move the alpha away from its resting value of 0.08; the other rank-1
  // row is checked after the same frames to show that it stays still.
  world_.StepFrames(30);
  EXPECT_GT(rows[1]->glow->Color().a, 0.08f) << "the first one pulses";
  EXPECT_FLOAT_EQ(rows[2]->glow->Color().a, 0.08f);
  table->Close();
  EXPECT_FALSE(table->GlowRunning());
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(RankRewardTableTest, RowsAndCellsArePooledAndEmptyDataShowsThePlaceholder) {
  Engine::Ref<RankRewardTable> table = Make(1600);
  const RankBrackets many = {Bracket(4, 10, {0, 3, 4, 6}), Bracket(11, 20, {0}), Bracket(21, 30, {0})};
  table->SetData(&many);
  // The raw pointers serve as identities for the checks below. They stay valid across SetData
  // because rows go to the pool and come back instead of being destroyed.
  const RankRewardTable::Row* firstRow = table->ShownRows()[0].get();
  const RankRewardTable::Row* lastRow = table->ShownRows()[2].get();
  const RankBrackets fewer = {Bracket(1, 1, {0}), Bracket(2, 2, {0}), Bracket(3, 3, {})};
  // The rows go back in shown order, first to last, and are taken from the top of the stack, so
  // three rows come out reversed: the old third row is now first and the old first row third.
  table->SetData(&fewer);
  ASSERT_EQ(table->ShownRows().size(), 3u);
  EXPECT_EQ(table->PooledRowCount(), 0u);
  EXPECT_EQ(table->ShownRows()[0].get(), lastRow) << "the pool is a stack: the last row put back comes first";
  EXPECT_EQ(table->ShownRows()[2].get(), firstRow);
  EXPECT_EQ(lastRow->object->Name(), "Rank 1");
  EXPECT_EQ(firstRow->object->Name(), "Rank 3");
  EXPECT_EQ(firstRow->used, 0);
  // A row given no rewards keeps the cells it has and hides them, with used at 0.
  EXPECT_FALSE(firstRow->cellList[0].object->ActiveSelf());
  const RankBrackets one = {Bracket(9, 9, {0})};
  table->SetData(&one);
  // Three rows were put back and one was taken, which leaves two. The row taken still owns the
  // four cells from its first use, of which one is in use now.
  EXPECT_EQ(table->PooledRowCount(), 2u);
  ASSERT_EQ(table->ShownRows()[0].get(), firstRow) << "put back last, taken first";
  EXPECT_EQ(firstRow->cellList.size(), 4u) << "cells stay with their row";
  EXPECT_EQ(firstRow->used, 1);
  EXPECT_FALSE(firstRow->cellList[1].object->ActiveSelf());

  const auto placeholder = root_->GetTransform()->Find("Empty")->GetGameObject();
  const auto content = root_->GetTransform()->Find("Viewport/Content")->GetGameObject()
                           ->GetComponent<Engine::RectTransform>();
  EXPECT_FALSE(placeholder->ActiveSelf());
  const RankBrackets none;
  // Null and an empty list must end in the same state. The cast is needed because a bare nullptr
  // and &none have different types, and the loop could not deduce one element type from them.
  for (const RankBrackets* data : {static_cast<const RankBrackets*>(nullptr), &none}) {
    table->SetData(data);
    EXPECT_TRUE(placeholder->ActiveSelf());
    EXPECT_EQ(content->SizeDelta(), Engine::Vector2(0.0f, 0.0f));
    EXPECT_TRUE(table->ShownRows().empty());
  }
  EXPECT_EQ(world_.FailureCount(), 0u);
}

// With a viewport of width 0 the table lays out as if it were 1642 wide. That is logged as a
// warning, which does not add to the failure count checked at the end.
TEST_F(RankRewardTableTest, NoUsableWidthFallsBackWithAWarning) {
  Engine::Ref<RankRewardTable> table = Make(0);
  const RankBrackets brackets = {Bracket(4, 10, {0, 3})};
  table->SetData(&brackets);
  EXPECT_TRUE(table->OneLine()) << "1642 leaves room for two columns";
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "no width"));
  EXPECT_EQ(world_.FailureCount(), 0u);
}

// A source whose answer waits until the test calls Finish, so a test can decide in which order
// overlapping opens are answered. It has a single completion, so Finish is meant to be called once
// per source.
class HeldSource final : public RankRewardSource {
 public:
  explicit HeldSource(RankBrackets answer) : answer_(std::move(answer)) {}
  Engine::Task<RankBrackets> FetchAsync() override {
    // The coroutine reads answer_ after it resumes, so the source has to live until then; the test
    // holds both sources in shared pointers to its end.
    co_await pending_.GetTask();
    co_return answer_;
  }
  void Finish() { pending_.SetResult(); }

 private:
  RankBrackets answer_;
  Engine::TaskCompletionSource<void> pending_;
};

TEST_F(RankRewardTableTest, TheSampleBracketsAndALaterOpenWins) {
  const RankBrackets samples = SampleRankRewardSource::Brackets();
  // The loop below indexes nine entries, so a different count has to stop the test here.
  ASSERT_EQ(samples.size(), 9u);
  // The columns are from, to and the number of rewards; the array of amounts holds the amount of
  // the first reward, which is of kind 0. The remaining rewards have the amount 1.
  const std::int32_t ranges[9][3] = {{1, 1, 6},   {2, 2, 6},   {3, 3, 6},   {4, 10, 6},  {11, 20, 5},
                                     {21, 30, 4}, {31, 60, 4}, {61, 100, 3}, {101, 150, 2}};
  const std::int32_t amounts[9] = {5000, 4000, 3000, 2000, 1500, 1200, 1000, 700, 500};
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(samples[i].from, ranges[i][0]);
    EXPECT_EQ(samples[i].to, ranges[i][1]);
    ASSERT_EQ(samples[i].rewards.size(), static_cast<std::size_t>(ranges[i][2])) << i;
    EXPECT_EQ(samples[i].rewards[0].kind, 0);
    EXPECT_EQ(samples[i].rewards[0].amount, amounts[i]);
    for (std::size_t r = 1; r < samples[i].rewards.size(); ++r) EXPECT_EQ(samples[i].rewards[r].amount, 1);
  }
  EXPECT_EQ(samples[6].rewards.back().kind, 5) << "31-60 ends with kind 5";
  EXPECT_EQ(samples[3].rewards.back().kind, 8);

  Engine::Ref<RankRewardTable> table = Make(1600);
  table->Open();
  // The rows are there straight after Open with no frame stepped, so the sample answer arrives
  // within the call.
  EXPECT_EQ(table->ShownRows().size(), 9u) << "no source: the samples";
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "sample"));

  // The two answers differ in row count, two against one, so a late answer that got through would
  // show in the count as well as in the text.
  auto slow = std::make_shared<HeldSource>(RankBrackets{Bracket(4, 4, {0}), Bracket(5, 5, {0})});
  auto fast = std::make_shared<HeldSource>(RankBrackets{Bracket(7, 9, {0})});
  table->SetSource(slow);
  table->Open();
  table->SetSource(fast);
  table->Open();
  fast->Finish();
  // The rows are checked right after Finish without stepping a frame, which relies on the waiting
  // open being resumed from within SetResult.
  ASSERT_EQ(table->ShownRows().size(), 1u);
  slow->Finish();
  ASSERT_EQ(table->ShownRows().size(), 1u) << "the earlier open's late answer is dropped";
  EXPECT_EQ(table->ShownRows()[0]->rangeText->GetText(), "7-9");
  EXPECT_EQ(world_.FailureCount(), 0u);
}

}  // namespace
}  // namespace Tarv::UI

namespace Tarv::UI {
namespace {

// This uses the table's own prefab and fonts instead of the JSON above, so it catches references
// the document fails to wire.
TEST_F(RankRewardTableTest, TheDocumentOpensTheSampleBracketsWithoutAnError) {
  // The kit's resources must be in place before the prefab is loaded by path.
  Testing::UseKitResources();
  Engine::Ref<Engine::GameObject> prefab = Engine::Resources::Load<Engine::GameObject>("UI/PooledLists/RankRewardTable");
  ASSERT_TRUE(prefab);
  Engine::Ref<Engine::GameObject> made = Engine::Object::Instantiate(prefab);
  made->SetActive(true);
  Engine::Ref<RankRewardTable> table = made->GetComponent<RankRewardTable>();
  table->Open();
  world_.StepFrames(3);
  EXPECT_EQ(table->ShownRows().size(), 9u);
  // Failures about fonts are left out of this count, unlike in the tests above, which give their
  // templates a font themselves.
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

}  // namespace
}  // namespace Tarv::UI
