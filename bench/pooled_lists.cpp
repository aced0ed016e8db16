// The pooled list screens' paths beside their anchors, in one run:
//   BM_RankRewardTableSetData / BM_PlainRankRewardLoop: the rank reward table filled with 150
//     brackets of six rewards into a warm pool (every row and cell already made), against the
//     same preferred-width measurements and rect writes in a plain loop over made objects
//     (goal: within 1.5x).
//   BM_EntryListSetEntries / BM_PlainEntryRowsLoop: the spot entry list's 100 entries into warm
//     marked rows, against the same four fields set directly on made rows and one layout
//     rebuild (goal: within 1.3x).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.UI/Maps/EntryListPopup.h"
#include "Tarv.UI/Social/Ranking/RankRewardTable.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/text/TestFonts.h"
#include "tests/support/world/TestWorld.h"

namespace {

using namespace Tarv;

// Times two list screens, each built from a JSON scene with inactive templates and beside a plain
// loop over the same kind of objects. Each benchmark makes its own scene and fills it once before
// timing, so the rows already exist when the loop starts. The plain loops let the real screen make
// those rows, collect references to the widgets, and then write to them without going through the
// screen's fill method. Row i must therefore belong to data item i throughout.
constexpr int kBrackets = 150;
constexpr int kRewards = 6;

// A "ref" number points to the object or component with that "id" elsewhere in the tree: content
// is the transform with id 3, rowPrefab the object with id 4. The names matter too, as Bench finds
// the Range and Label texts by path.
const char* kTableJson = R"({"objects": [{"name": "Table", "transform": {"type": "RectTransform"},
  "components": [{"type": "RankRewardTable", "fields": {"emptyPlaceholder": {"ref": 2},
    "content": {"ref": 3}, "rowPrefab": {"ref": 4}, "cellPrefab": {"ref": 5}}}],
  "children": [
    {"name": "Empty", "id": 2},
    {"name": "Viewport", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [1600, 800]}},
     "children": [{"name": "Content", "transform": {"type": "RectTransform", "id": 3,
       "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}}]},
    {"name": "Templates", "active": false, "children": [
      {"name": "Row", "id": 4, "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}],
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

// The brackets join without gaps or overlaps: the first covers 4 to 13, the second 14 to 23, and
// the last 1494 to 1503. The six rewards of each run from 3 to 8 in their first value and from 2
// to 7 in their last.
UI::RankBrackets Brackets() {
  UI::RankBrackets brackets;
  for (int i = 0; i < kBrackets; ++i) {
    UI::RankBracket bracket{4 + i * 10, 13 + i * 10, {}};
    for (int r = 0; r < kRewards; ++r) bracket.rewards.emplace_back(r + 3 > 8 ? 0 : r + 3, "Prize", 2 + r);
    brackets.push_back(std::move(bracket));
  }
  return brackets;
}

// The members are initialised in declaration order, and root needs world, so world must stay above
// it.
struct Bench {
  Orlith::Testing::TestWorld world;
  std::shared_ptr<Engine::FontAsset> font = Orlith::Testing::DejaVuAsset("DejaVuSans");
  Engine::Ref<Engine::GameObject> root = world.InstantiateJson(kTableJson);
  Bench() {
    // The font goes onto the templates before the first SetData, so the rows and cells made from
    // them have it when their texts are measured. The paths start below the root object, so they
    // leave out its own name.
    for (const char* path : {"Templates/Row/RankColumn/Range", "Templates/Cell/Label"}) {
      root->GetTransform()->Find(path)->GetGameObject()->GetComponent<Engine::Text>()->SetFont(
          Engine::Ref<Engine::FontAsset>(font));
    }
  }
};

void BM_RankRewardTableSetData(benchmark::State& state) {
  Bench bench;
  Engine::Ref<UI::RankRewardTable> table = bench.root->GetComponent<UI::RankRewardTable>();
  const UI::RankBrackets brackets = Brackets();
  table->SetData(&brackets);  // warms the pool
  for (auto _ : state) {
    // The same brackets go in each round, so the number of rows and cells asked for stays at 150
    // and 900.
    table->SetData(&brackets);
    benchmark::DoNotOptimize(table->ShownRows().size());
  }
}
BENCHMARK(BM_RankRewardTableSetData)->Unit(benchmark::kMicrosecond);

// The anchor: the same texts set and measured (range text at (0, 0), labels at (100000, 0))
// and the same rect writes, over made objects, with no pooling or styling.
void BM_PlainRankRewardLoop(benchmark::State& state) {
  Bench bench;
  Engine::Ref<UI::RankRewardTable> table = bench.root->GetComponent<UI::RankRewardTable>();
  const UI::RankBrackets brackets = Brackets();
  // Lets the table make the rows and cells that the plain loop then writes to. This call is
  // outside the timing.
  table->SetData(&brackets);
  // What the loop needs from one row: its range text, its rect, and the label and rect of each
  // cell.
  struct Made {
    Engine::Ref<Engine::Text> range;
    Engine::Ref<Engine::RectTransform> rect;
    std::vector<std::pair<Engine::Ref<Engine::Text>, Engine::Ref<Engine::RectTransform>>> cells;
  };
  std::vector<Made> made;
  // Collects everything beforehand, so the component lookups are not timed. The loop pairs made[i]
  // with brackets[i] and cell c with reward c, so both orders must match the data.
  for (const auto& row : table->ShownRows()) {
    Made m{row->rangeText, row->rect, {}};
    for (const auto& cell : row->cellList) {
      m.cells.emplace_back(cell.label, cell.object->GetComponent<Engine::RectTransform>());
    }
    made.push_back(std::move(m));
  }
  for (auto _ : state) {
    float widest = 0.0f;
    float y = 0.0f;
    for (std::size_t i = 0; i < made.size(); ++i) {
      made[i].range->SetText(UI::RankRewardTable::RangeText(brackets[i]));
      // The widest range text is tracked over all rows. Nothing here is laid out from it; it is
      // handed to DoNotOptimize so that the measuring is not dropped.
      widest = std::max(widest, made[i].range->GetPreferredValues(0.0f, 0.0f).x);
      // Starts again for each row, so every row's first cell stands at the same place.
      float x = 0.0f;
      for (std::size_t c = 0; c < made[i].cells.size(); ++c) {
        auto& [label, rect] = made[i].cells[c];
        label->SetText(UI::RankRewardTable::CellLabel(brackets[i].rewards[c]));
        label->ForceMeshUpdate();
        // The width is rounded up before the fixed part is added: a measured 57.3 becomes 58 + 92
        // = 150. The next cell then starts 158 further on, at 416 instead of 258.
        const float w = std::ceil(label->GetPreferredValues(100000.0f, 0.0f).x) + 92.0f;
        rect->SetSizeDelta(Engine::Vector2(w, 64.0f));
        rect->SetAnchoredPosition(Engine::Vector2(258.0f + x, -8.0f));
        x += w + 8.0f;
      }
      made[i].rect->SetSizeDelta(Engine::Vector2(0.0f, 80.0f));
      // Rows go downwards, hence the minus: 0, -88, -176. Each is 80 high, which leaves 8 between
      // neighbours.
      made[i].rect->SetAnchoredPosition(Engine::Vector2(0.0f, -y));
      y += 88.0f;
    }
    benchmark::DoNotOptimize(widest);
  }
}
BENCHMARK(BM_PlainRankRewardLoop)->Unit(benchmark::kMicrosecond);

// ---- the spot's entry list

constexpr int kEntries = 100;

// Here the ids 5, 6 and 7 sit on the Text components themselves, while 8 is the mark's whole
// object, which is switched on and off. The layout group does not control child sizes, so rows
// keep the template's 620 by 48.
const char* kEntryListJson = R"({"objects": [{"name": "List", "transform": {"type": "RectTransform"},
  "components": [{"type": "EntryListView", "fields": {"rowsContainer": {"ref": 3}, "rowPrefab": {"ref": 4}}}],
  "children": [
    {"name": "Rows", "transform": {"type": "RectTransform", "id": 3, "fields": {"sizeDelta": [640, 400]}},
     "components": [{"type": "VerticalLayoutGroup", "fields": {"childControlWidth": false, "childControlHeight": false}}]},
    {"name": "Templates", "active": false, "children": [
      {"name": "Entry", "id": 4, "transform": {"type": "RectTransform", "fields": {"sizeDelta": [620, 48]}},
       "components": [{"type": "MarkedEntryRow", "fields": {"firstText": {"ref": 5}, "secondText": {"ref": 6},
         "thirdText": {"ref": 7}, "mark": {"ref": 8}}}],
       "children": [
        {"name": "Number", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 5}]},
        {"name": "Name", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 6}]},
        {"name": "Amount", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 7}]},
        {"name": "Mark", "id": 8, "transform": {"type": "RectTransform"}}]}]}]}]})";

// The numbers run from 1 to 100 and the amounts fall from 5000 to 4307 in steps of 7. Every ninth
// entry is marked, starting with the first, which makes 12. Name is set on every entry, and the
// plain loop reads it without a check.
std::vector<std::shared_ptr<Dto::ResultEntry883>> Entries() {
  std::vector<std::shared_ptr<Dto::ResultEntry883>> entries;
  for (int i = 0; i < kEntries; ++i) {
    auto entry = std::make_shared<Dto::ResultEntry883>();
    entry->First = i + 1;
    entry->Second = 5000 - i * 7;
    entry->Name = "Player " + std::to_string(i);
    entry->Marked = i % 9 == 0;
    entries.push_back(entry);
  }
  return entries;
}

// The order of the members is needed here as well: view is looked up on root, and root is made in
// world.
struct EntryBench {
  Orlith::Testing::TestWorld world;
  std::shared_ptr<Engine::FontAsset> font = Orlith::Testing::DejaVuAsset("DejaVuSans");
  Engine::Ref<Engine::GameObject> root = world.InstantiateJson(kEntryListJson);
  Engine::Ref<UI::EntryListView> view = root->GetComponent<UI::EntryListView>();
  EntryBench() {
    // All three texts of the row template get the font before SetEntries makes any rows from it.
    for (const char* path : {"Templates/Entry/Number", "Templates/Entry/Name", "Templates/Entry/Amount"}) {
      root->GetTransform()->Find(path)->GetGameObject()->GetComponent<Engine::Text>()->SetFont(
          Engine::Ref<Engine::FontAsset>(font));
    }
  }
};

void BM_EntryListSetEntries(benchmark::State& state) {
  EntryBench bench;
  const auto entries = Entries();
  // The list takes a pointer to the entries, which stay alive in this function for the whole run.
  bench.view->SetEntries(&entries);  // warms the pool
  for (auto _ : state) {
    bench.view->SetEntries(&entries);
    benchmark::DoNotOptimize(bench.view->Rows().Count());
  }
}
BENCHMARK(BM_EntryListSetEntries)->Unit(benchmark::kMicrosecond);

// The anchor: the four fields of each made row set directly, then one layout rebuild.
void BM_PlainEntryRowsLoop(benchmark::State& state) {
  EntryBench bench;
  const auto entries = Entries();
  bench.view->SetEntries(&entries);
  struct Row {
    Engine::Ref<Engine::Text> first, second, third;
    Engine::Ref<Engine::GameObject> mark;
  };
  std::vector<Row> rows;
  // The transform that holds the rows, the same one the view has as its rowsContainer, so the
  // rebuild below covers all of them.
  Engine::Ref<Engine::RectTransform> container =
      bench.root->GetTransform()->Find("Rows")->GetGameObject()->GetComponent<Engine::RectTransform>();
  // Finds each row's widgets by child name once, before timing. A renamed child in the JSON would
  // break these lookups.
  for (const auto& made : bench.view->Rows().Rows()) {
    Engine::Ref<Engine::Transform> t = made->GetTransform();
    rows.push_back({t->Find("Number")->GetGameObject()->GetComponent<Engine::Text>(),
                    t->Find("Name")->GetGameObject()->GetComponent<Engine::Text>(),
                    t->Find("Amount")->GetGameObject()->GetComponent<Engine::Text>(), t->Find("Mark")->GetGameObject()});
  }
  for (auto _ : state) {
    // Runs over the rows and reads the entry with the same index, so there must be at least as
    // many entries as rows; here both come from the same 100.
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const Dto::ResultEntry883& entry = *entries[i];
      rows[i].first->SetText(std::to_string(entry.First));
      rows[i].second->SetText(*entry.Name);
      // The entry's Second value goes into the third text, since the name takes the second: entry
      // 0 reads 1, Player 0, 5000.
      rows[i].third->SetText(std::to_string(entry.Second));
      rows[i].mark->SetActive(entry.Marked);
    }
    // Done once after all rows are written, not once per row, and inside the loop so that its cost
    // counts.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(container);
    benchmark::DoNotOptimize(rows.size());
  }
}
BENCHMARK(BM_PlainEntryRowsLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
