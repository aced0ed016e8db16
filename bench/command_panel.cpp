// The battle command panel's turn beside its anchor, in one run:
//   BM_CommandPanelTickAndShow: TickCooldowns then ShowForTurn of the shipped panel with its
//     eight skill cells and eight equipment buttons all counting down (the leader's costs asked
//     of the controller, the sections shown, the badges and the equipment test run);
//   BM_PlainCountsCostsAndSections: the same sixteen counts lowered and shown, the same eight
//     costs set and the same four sections shown directly on the same views.
// Goal: within 1.5x.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Data/SkillRecord.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Battle/Command/BattleCommandPanel.h"
#include "Tarv.UI/Battle/Command/CommandPanelTexts.h"
#include "engine/content/Addressables.h"
#include "engine/content/ContentPackager.h"
#include "engine/content/ContentSource.h"
#include "engine/content/Resources.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Tarv::UI::Panels::BattleCommandPanel;
using Tarv::UI::Panels::EquipmentSkillSet;

// Far below the int32 limit of 2,147,483,647, yet too long to run out: the plain loop takes one
// off per iteration, so a count would need a billion iterations to reach zero and change the work
// being timed.
constexpr std::int32_t kLongCooldown = 1'000'000'000;

// Returns the base cost unchanged and affords everything, so a skill of cost 10 is asked for and
// shown as 10 in both benchmarks.
class AffordingController final : public Tarv::Core::IBattleControllerSlot {
 public:
  std::int64_t GetLeaderActionCost(std::int64_t baseCost) override { return baseCost; }
  bool CanLeaderAfford(std::int64_t) override { return true; }
};

struct PanelWorld {
  PanelWorld() {
    Engine::Resources::SetRoot(ORLITH_CONTENT_SOURCE_DIR);
    // The source is still empty here. The bundle is put into this same object further down, which
    // has to happen before the reload asks for the skills.
    Engine::Addressables::SetContentSource(source);
    Tarv::Core::AssetCache::RegisterSceneHook();
    Tarv::Core::SceneReferenceRegistry::SetSlot0(
        Tarv::Core::SlotRef<Tarv::Core::IBattleControllerSlot>(controller));
    auto state = Tarv::Managers::PlayerStateManager::Instance();
    state->Profile = std::make_shared<Tarv::Managers::PlayerProfile>();
    // A new loadout for each world: the second benchmark's world fills an empty IdList instead of
    // adding its eight ids to those of the first.
    state->SetLoadout(std::make_shared<Tarv::Managers::UnitLoadout>());
    Engine::ContentPackager packager;
    packager.AddBundle("skills");
    // For i = 3 this packs s3.asset.json under the address Skills/s3.def and lists "s3" in the
    // loadout. The id must be the same in all of these places, and the Cost of 10 is repeated as a
    // literal in the plain loop.
    for (int i = 0; i < 8; ++i) {
      const std::string id = "s" + std::to_string(i);
      packager.AddTextFile("skills", id + ".asset.json",
                           R"({"type":"PartySkillDefinition","fields":{"Id":")" + id +
                               R"(","SkillId":")" + id + R"(","Cost":10,"Cooldown":2}})",
                           "Skills/" + id + ".def");
      state->Loadout()->IdList.push_back(id);
    }
    Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *source);

    auto prefab = Engine::Resources::Load<Engine::GameObject>(
        Tarv::UI::Panels::CommandPanelTexts::kPrefab);
    panel = Engine::Object::Instantiate(prefab)->GetComponent<BattleCommandPanel>();
    auto set = std::make_shared<EquipmentSkillSet>();
    set->Active = true;
    // e0 to e3 go to GroupA and e4 to e7 to GroupB.
    for (int i = 0; i < 8; ++i) {
      auto record = std::make_shared<Tarv::Data::SkillRecord>();
      record->SetSkillId("e" + std::to_string(i));
      record->SetLevel(1);
      record->SetCooldown(kLongCooldown);
      (i < 4 ? set->GroupA : set->GroupB).push_back(record);
    }
    panel->SetEquipmentSkills(set);
    Engine::Task<void> reload = panel->ReloadAsync();
    world.RunUntilRealTime([&] { return reload.IsCompleted(); }, 30);
    // Every cell and every button counts down for the whole run.
    panel->RaiseCooldowns(kLongCooldown, 0);
    for (const auto& button : panel->EquipmentButtons()) button->OnClick();
  }

  // Declared first, so it is built before the other members and destroyed after them, the panel
  // included.
  Orlith::Testing::TestWorld world;
  std::shared_ptr<Engine::MemoryContentSource> source =
      std::make_shared<Engine::MemoryContentSource>();
  std::shared_ptr<AffordingController> controller = std::make_shared<AffordingController>();
  Engine::Ref<BattleCommandPanel> panel;
};

void BM_CommandPanelTickAndShow(benchmark::State& state) {
  PanelWorld world;
  // Eight loadout skills plus eight equipment records; a partial load is reported as an error
  // instead of giving a figure for less work.
  if (world.panel->SlotCount() != 16) state.SkipWithError("the panel did not load 16 slots");
  for (auto _ : state) {
    world.panel->TickCooldowns();
    world.panel->ShowForTurn();
  }
  benchmark::DoNotOptimize(world.panel->FindSlot("s0")->count);
}
BENCHMARK(BM_CommandPanelTickAndShow);

void BM_PlainCountsCostsAndSections(benchmark::State& state) {
  PanelWorld world;
  // Exactly one of cell and button is set, and the loop tells them apart by testing cell. The
  // count is the benchmark's own, separate from the one the panel keeps.
  struct Counted {
    Engine::Ref<Tarv::UI::InventoryItemCell> cell;
    Engine::Ref<Tarv::UI::ButtonStateView> button;
    std::int32_t count = kLongCooldown;
  };
  std::vector<Counted> views;
  for (const auto& cell : world.panel->SkillCells()) views.push_back({cell, {}});
  for (const auto& button : world.panel->EquipmentButtons()) views.push_back({{}, button});
  std::vector<Engine::Ref<Engine::GameObject>> sections;
  // Sections are numbered from 1, not 0.
  for (int i = 1; i <= 4; ++i) sections.push_back(world.panel->Section(i));
  for (auto _ : state) {
    for (Counted& view : views) {
      --view.count;
      if (view.cell) {
        view.cell->SetCount(view.count);
        // Asked every time although the answer stays 10, because the panel's turn also asks the
        // controller. Only cells take a cost, which makes eight costs against sixteen counts.
        view.cell->SetCost(world.controller->GetLeaderActionCost(10));
      } else {
        view.button->SetLockLevel(view.count);
      }
    }
    // Nothing hides the sections in between, so after the first iteration these calls set a state
    // that already holds.
    for (const auto& section : sections) section->SetActive(true);
  }
  benchmark::DoNotOptimize(views.front().count);
}
BENCHMARK(BM_PlainCountsCostsAndSections);

}  // namespace

BENCHMARK_MAIN();
