// The player screens' paths beside their anchors, in one run:
//   BM_ExchangePanelShowPage / BM_PlainExchangePageLoop: the exchange panel switching category
//     over a 400-entry catalogue (two categories of 200), its eight requirement cells refilled
//     from definitions already in the asset cache, one frame each; against a plain loop that
//     filters the same entries and sets the same eight cells' name, reward and requirement
//     directly, one frame each (goal: within 2x).
//   BM_RewardCellFillPooled / BM_RewardCellViewShow: thirty pooled reward cells filled with
//     items whose definitions are in the asset cache, until every fill has ended; against the
//     same cells' views shown directly from the definitions, one frame (goal: within 1.5x).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord739.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.Services/ServicesTexts.h"
#include "Tarv.UI/Kit/Lists/RewardCellButton.h"
#include "Tarv.UI/Shop/Exchange/ExchangePanel.h"
#include "Tarv.UI/Shop/Exchange/ExchangePanelView.h"
#include "Tarv.UI/Shop/Exchange/RequirementCell.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Task.h"
#include "tests/src/Tarv.UI/Kit/Cells/CellParts.h"
#include "tests/src/Tarv.UI/Shop/Offers/OfferTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using namespace Tarv::UI;

// Four benchmarks share one ExchangeWorld, built on first use: its constructor makes the
// catalogue, serves the definitions, wires up a panel with eight cells and waits for the panel to
// take in its entries. The entries and definitions lists run in parallel, and cells holds the very
// widgets the panel fills, so the anchor loops reach everything by index. Each benchmark calls
// World() before its timed loop, which keeps that set-up out of the figures. The two page
// benchmarks write to the same eight cells, and the two reward benchmarks to the same thirty
// pooled ones.
constexpr int kEntriesPerCategory = 200;
constexpr int kCells = 8;
constexpr int kPooledCells = 30;
const std::string kStackable(Tarv::Services::ServicesTexts::kStackableCategory);
const std::string kGear = "gear";  // the two-sided family: DefinitionKind1 under Items/EquipmentE/
const std::string kToken = "token";

// The catalogue answered at once; the other operations are not used.
class CatalogueService final : public IMenuEntryService {
 public:
  // Takes a share in the catalogue, so the record lives as long as the service does, even after
  // the constructor of ExchangeWorld has let go of its own pointer.
  explicit CatalogueService(std::shared_ptr<Tarv::Dto::PlayerDataRecord739> catalogue)
      : catalogue_(std::move(catalogue)) {}
  Engine::Task<MenuEntryDetail> LoadDetailAsync() override {
    return Engine::FromResult(MenuEntryDetail{});
  }
  // Every call hands out the same record, not a copy, in a task that already has its result. A
  // caller that changed the record would change it for later calls too.
  Engine::Task<std::shared_ptr<Tarv::Dto::PlayerDataRecord739>> GetCatalogueAsync() override {
    return Engine::FromResult(catalogue_);
  }
  Engine::Task<void> ExchangeAsync(std::string) override { return Engine::CompletedTask(); }
  Engine::Task<std::optional<std::string>> GetEndTimeAsync() override {
    return Engine::FromResult(std::optional<std::string>());
  }
  Engine::Task<EntryOffer> GetOfferAsync() override { return Engine::FromResult(EntryOffer{}); }
  Engine::Task<void> ClaimStepAsync(std::int32_t) override { return Engine::CompletedTask(); }
  Engine::Task<void> RefillAsync() override { return Engine::CompletedTask(); }
  Engine::Task<void> BuyOfferAsync(bool) override { return Engine::CompletedTask(); }

 private:
  std::shared_ptr<Tarv::Dto::PlayerDataRecord739> catalogue_;
};

// The parts of one panel cell that the plain loop writes to, looked up once while the cell is made
// so that no search falls inside the timed loop.
struct CellRefs {
  Ref<RequirementCell> cell;
  Ref<Engine::Text> name;
  Ref<RewardCellView> reward;
  Ref<Engine::Text> requirement;
};

struct ExchangeWorld {
  // The order matters here: the definitions are served and the cells wired before the panel is
  // switched on, and the pages are shown only once the panel holds every entry.
  ExchangeWorld() {
    Engine::Resources::SetRoot(ORLITH_CONTENT_SOURCE_DIR);
    state = Tarv::Managers::PlayerStateManager::Instance();
    state->Profile = std::make_shared<Tarv::Managers::PlayerProfile>();
    state->Inventory = std::make_shared<Tarv::Managers::PlayerInventory>();
    const Tarv::Dto::InventoryPartRecord empty;
    state->Inventory->LoadFrom(&empty);
    // Costs run from 1 to 7 tokens, so a stock of 50 covers every offer and the plain loop takes
    // its "met" branch each time.
    state->Inventory->AddStackable(kToken, 50);
    (void)Tarv::Core::LoadingOverlay::Instance();
    RequirementCell::InitStatics();

    auto catalogue = std::make_shared<Tarv::Dto::PlayerDataRecord739>();
    auto& list = catalogue->offersA.emplace();
    std::vector<std::string> stackables{kToken}, gears;
    // Odd positions are gear and even ones stackable, so the ids run s0, g1, s2, g3 and so on.
    // Because the categories alternate, a filter has to go through all 400 entries to collect the
    // 200 of one category.
    for (int i = 0; i < kEntriesPerCategory * 2; ++i) {
      const bool gear = i % 2 == 1;
      const std::string id = (gear ? "g" : "s") + std::to_string(i);
      (gear ? gears : stackables).push_back(id);
      Tarv::Dto::ExchangeOfferRecord739 offer;
      offer.id = id;
      offer.category = gear ? kGear : kStackable;
      // One cost per offer, matching the single requirement slot that MakeCell gives a cell. Entry
      // 1 costs 2 tokens, entry 6 costs 7, and entry 7 is back at 1.
      offer.costs = std::vector<Tarv::Dto::ExchangeCostRecord739>{{kToken, 1 + i % 7}};
      list.push_back(std::move(offer));
      // Read from list.back() because offer has just been moved from. The row comes from the
      // panel's own RowOf, and entries keeps the catalogue's order, which the index lookups below
      // depend on.
      entries.push_back(ExchangeEntry::Create(ExchangePanel::RowOf(list.back()), false));
    }
    // The list starts with the token itself, so the item that the offers cost is served along with
    // the 200 stackable ones.
    content.Serve(stackables);
    content.Serve(gears, "DefinitionKind1", "Items/EquipmentE/");

    Ref<GameObject> object = world.CreateObject("Exchange");
    object->AddComponent<Engine::RectTransform>();
    // Kept inactive while the components are added and their fields assigned, then switched on
    // below, so the panel starts with its cells, buttons and service in place.
    object->SetActive(false);
    view = object->AddComponent<ExchangePanelView>();
    std::vector<Ref<RequirementCell>> made;
    // MakeCell also appends to cells, so cells[c] and the view's cell number c are the same
    // object.
    for (int i = 0; i < kCells; ++i) made.push_back(MakeCell("Cell" + std::to_string(i)));
    CellParts::Assign(view, "cells", made);
    CellParts::Assign(view, "previousButton",
                      CellParts::ChildWith<Engine::Button>(world, object, "Previous"));
    CellParts::Assign(view, "nextButton",
                      CellParts::ChildWith<Engine::Button>(world, object, "Next"));
    CellParts::Assign(view, "pageLabel", CellParts::ChildWith<Engine::Text>(world, object, "Page"));
    CellParts::Assign(view, "emptyMarker", CellParts::Child(world, object, "Empty"));
    panel = object->AddComponent<ExchangePanel>();
    panel->SetService(std::make_shared<CatalogueService>(catalogue));
    object->SetActive(true);
    // The size is the sign that the catalogue has arrived: the panel must hold all 400 entries
    // before ShowPage has anything to filter.
    world.RunUntilRealTime([&] { return panel->Entries().size() == entries.size(); }, 30);
    // Every definition the pages show is loaded once before the timing starts.
    for (int i = 0; i < 4; ++i) {
      // The four rounds show stackable, gear, stackable, gear, so each category's first page comes
      // up twice, with time to settle after each.
      panel->ShowPage(i % 2 ? kGear : kStackable, 0);
      world.RunForSettled(0.2);
    }
    // Loads all 400 definitions one after another, not just those on the first pages, since the
    // reward benchmarks move through the whole list. Going in entry order makes definitions[e]
    // belong to entries[e].
    for (const ExchangeEntry& entry : entries) {
      Engine::Task<Tarv::Services::ContentGetters::Item> load =
          Tarv::Services::ContentGetters::GetItemAsync(entry.Category, entry.ResolvedId);
      world.RunUntilRealTime([&] { return load.IsCompleted(); }, 5);
      definitions.push_back(std::move(load).Result());
    }
    for (int i = 0; i < kPooledCells; ++i) pooled.push_back(CellParts::MakeRewardCellButton(world));
  }

  // Builds one requirement cell with its child widgets and records it in cells. The object stays
  // inactive until every field is assigned, as with the panel.
  Ref<RequirementCell> MakeCell(const std::string& name) {
    Ref<GameObject> object = world.CreateObject(name);
    object->AddComponent<Engine::RectTransform>();
    object->SetActive(false);
    Ref<Engine::Image> tint = object->AddComponent<Engine::Image>();
    Ref<RequirementCell> cell = object->AddComponent<RequirementCell>();
    CellParts::Assign(cell, "tintedGraphic", Ref<Engine::Graphic>(tint.Get()));
    Ref<RewardCellButton> reward = CellParts::MakeRewardCellButton(world);
    reward->GetGameObject()->GetTransform()->SetParent(object->GetTransform(), false);
    CellParts::Assign(cell, "rewardCell", reward);
    Ref<Engine::Text> nameText = CellParts::ChildWith<Engine::Text>(world, object, "Name");
    CellParts::Assign(cell, "nameText", nameText);
    Ref<GameObject> root = CellParts::Child(world, object, "Requirement0");
    Ref<Engine::Text> requirement = CellParts::ChildWith<Engine::Text>(world, root, "Text");
    CellParts::Assign(
        cell, "requirementSlots",
        std::vector<RequirementSlot>{
            {root, CellParts::ChildWith<Engine::Image>(world, root, "Icon"), requirement}});
    CellParts::Assign(cell, "exchangeButton",
                      CellParts::ChildWith<Engine::Button>(world, object, "Exchange"));
    CellParts::Assign(cell, "infoButton",
                      CellParts::ChildWith<Engine::Button>(world, object, "Info"));
    CellParts::Assign(cell, "ownedMarker", CellParts::Child(world, object, "Owned"));
    object->SetActive(true);
    cells.push_back({cell, nameText, reward->MainView(), requirement});
    return cell;
  }

  // Members are constructed in the order they are declared, so the world exists before the
  // constructor body creates its first object in it.
  Orlith::Testing::TestWorld world;
  OfferTesting::ItemContent content;
  Ref<Tarv::Managers::PlayerStateManager> state;
  Ref<ExchangePanelView> view;
  Ref<ExchangePanel> panel;
  std::vector<ExchangeEntry> entries;
  // Holds the loaded items for as long as the world lives. The anchors pass out raw pointers taken
  // from here, so entries must not be removed while a cell still shows one.
  std::vector<Tarv::Services::ContentGetters::Item> definitions;
  std::vector<CellRefs> cells;
  std::vector<Ref<RewardCellButton>> pooled;
};

ExchangeWorld& World() {
  // Built once on the first call, however often the library reruns a benchmark to settle its
  // iteration count. It is never deleted, so its destructor cannot run at exit after other statics
  // have gone.
  static ExchangeWorld* world = new ExchangeWorld();
  return *world;
}

void BM_ExchangePanelShowPage(benchmark::State& state) {
  ExchangeWorld& w = World();
  int i = 0;
  for (auto _ : state) {
    // The counter goes up before the test, so a run starts with gear and then alternates. Two
    // rounds in a row never ask for the same category, so each one has to refill the cells.
    w.panel->ShowPage(++i % 2 ? kGear : kStackable, 0);
    w.world.StepFrames(1);
  }
  benchmark::DoNotOptimize(w.panel->FilteredEntries().size());
}
BENCHMARK(BM_ExchangePanelShowPage)->Unit(benchmark::kMicrosecond);

void BM_PlainExchangePageLoop(benchmark::State& state) {
  ExchangeWorld& w = World();
  // Read once outside the loop, as nothing in the loop changes the inventory.
  const std::int64_t have = w.state->Inventory->GetAmount(kToken);
  std::vector<std::size_t> filtered;
  int i = 0;
  for (auto _ : state) {
    const std::string& key = ++i % 2 ? kGear : kStackable;
    filtered.clear();
    // Stores indices, not entries, because the same index also finds the definition. For gear the
    // first eight are 1, 3, 5 up to 15.
    for (std::size_t e = 0; e < w.entries.size(); ++e) {
      if (w.entries[e].Category == key) filtered.push_back(e);
    }
    for (std::size_t c = 0; c < w.cells.size(); ++c) {
      // Needs at least as many matches as there are cells. With 200 entries per category and 8
      // cells there is no bounds check.
      const std::size_t e = filtered[c];
      const auto& definition = w.definitions[e];
      const ExchangeEntry& entry = w.entries[e];
      w.cells[c].name->SetText(definition->Name.value_or(std::string()));
      w.cells[c].reward->Show(Ref<Tarv::Data::DataDefinition>(definition.get()), entry.Category, 1);
      const std::int32_t need = entry.Requirements[0].second;
      // The amount held is capped at the amount needed: 50 held against 2 needed reads "2/2",
      // while 1 held would read "1/2".
      w.cells[c].requirement->SetText(std::to_string(have >= need ? need : have) + "/" +
                                      std::to_string(need));
      w.cells[c].requirement->SetColor(have >= need ? RequirementCell::MetColour()
                                                    : RequirementCell::ShortColour());
    }
    w.world.StepFrames(1);
  }
  benchmark::DoNotOptimize(filtered.size());
}
BENCHMARK(BM_PlainExchangePageLoop)->Unit(benchmark::kMicrosecond);

void BM_RewardCellFillPooled(benchmark::State& state) {
  ExchangeWorld& w = World();
  std::size_t offset = 0;
  std::vector<Engine::Task<void>> fills;
  for (auto _ : state) {
    fills.clear();
    // Moves on by thirty entries a round and wraps at 370, giving 30, 60 up to 360 and then 20.
    // The offset stays below 370, so offset + 29 is at most 398 and within the 400 entries.
    offset = (offset + kPooledCells) % (w.entries.size() - kPooledCells);
    for (std::size_t c = 0; c < w.pooled.size(); ++c) {
      const ExchangeEntry& entry = w.entries[offset + c];
      fills.push_back(RewardCellButton::FillPooledAsync(
          w.pooled[c], GrantEntry{entry.Category, entry.ResolvedId, 1}));
    }
    // The cached loads end on the next frames; every fill is waited for.
    while (!std::all_of(fills.begin(), fills.end(), [](const auto& f) { return f.IsCompleted(); }))
      w.world.StepFrames(1);
  }
  benchmark::DoNotOptimize(fills.size());
}
BENCHMARK(BM_RewardCellFillPooled)->Unit(benchmark::kMicrosecond);

void BM_RewardCellViewShow(benchmark::State& state) {
  ExchangeWorld& w = World();
  std::size_t offset = 0;
  for (auto _ : state) {
    // The same steps as in BM_RewardCellFillPooled, so both benchmarks go through the entries in
    // the same order.
    offset = (offset + kPooledCells) % (w.entries.size() - kPooledCells);
    for (std::size_t c = 0; c < w.pooled.size(); ++c) {
      const std::size_t e = offset + c;
      // Show gets the definition straight from the list, so there is no task to wait for and one
      // frame per round is enough.
      w.pooled[c]->MainView()->Show(Ref<Tarv::Data::DataDefinition>(w.definitions[e].get()),
                                    w.entries[e].Category, 1);
    }
    w.world.StepFrames(1);
  }
}
BENCHMARK(BM_RewardCellViewShow)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
