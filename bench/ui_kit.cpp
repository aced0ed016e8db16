// The interface kit's hot paths beside their hand-written anchors, in one run:
//   BM_ScreenActionGrants / BM_HandWrittenGrants: ScreenAction::Run with an endpoint task that
//     is already complete and ten currency grants credited by the grant applier (no dialog),
//     against the same steps in one coroutine (goal: within 1.3x).
//   BM_RewardListDialog12 / BM_InstantiateCells12: RewardListDialog::ShowAsync with twelve
//     currency lines, against instantiating the cell prefab twelve times and setting the same
//     fields (goal: within 1.5x).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Game/Grants/CurrencyGrantRouter.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Actions/GrantPresets.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/RewardListDialog.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Object.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace {

namespace Keys = Tarv::Config::KeyTexts;
using Tarv::UI::GrantEntry;

// Alternates the two kinds, five of each with amount 3, so one list carries 15 of either. Both
// grant benchmarks build it inside the timed loop, so its cost stands on both sides of the ratio.
std::vector<GrantEntry> TenGrants() {
  std::vector<GrantEntry> grants;
  for (int i = 0; i < 10; ++i) {
    grants.push_back({std::string(i % 2 ? Keys::kGrantBalance : Keys::kGrantWalletB), "", 3});
  }
  return grants;
}

class BenchScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(BenchScreen, Engine::Behaviour)
};

// The setting both grant benchmarks share. The world is declared before the references and members
// are destroyed in reverse order, so the references are released while the world still exists.
struct GrantWorld {
  GrantWorld() {
    account = Tarv::Managers::AccountManager::Instance();
    state = Tarv::Managers::PlayerStateManager::Instance();
    state->Profile = std::make_shared<Tarv::Managers::PlayerProfile>();
    (void)Tarv::Core::LoadingOverlay::Instance();
    owner = world.CreateWith<BenchScreen>("Screen");
    rules = Tarv::UI::GrantPresets::ScreenLoop({});
    // The anchor only credits, so a dialog here would add work that has no counterpart in it.
    rules.showDialog = false;
  }
  Orlith::Testing::TestWorld world;
  Engine::Ref<Tarv::Managers::AccountManager> account;
  Engine::Ref<Tarv::Managers::PlayerStateManager> state;
  Engine::Ref<Engine::Behaviour> owner;
  Tarv::UI::GrantRules rules;
};

// The world is not stepped inside the loop, so the time covers what Run does before it returns and
// the release of its task. Work put off to a later frame would not be counted, which is why the
// endpoint hands back a completed task.
void BM_ScreenActionGrants(benchmark::State& s) {
  GrantWorld w;
  for (auto _ : s) {
    // As a screen runs it: its rule table is its own member, handed to the applier per call.
    Engine::Task<void> run = Tarv::UI::ScreenAction::Run(
        w.owner, Tarv::UI::ScreenActionOptions().Id("bench"),
        [] { return Engine::FromResult(TenGrants()); },
        [&w](std::vector<GrantEntry> grants) -> Engine::Task<void> {
          // The rules are reached through a reference to w, which is declared before the loop and
          // so outlives each task.
          return Tarv::UI::GrantApplier::ApplyAndShowAsync(w.rules, std::move(grants));
        });
    benchmark::DoNotOptimize(run.IsCompleted());
  }
  benchmark::DoNotOptimize(w.account->Balance);
}
BENCHMARK(BM_ScreenActionGrants);

// Takes the task by value so that the coroutine frame owns it across the co_await. The empty catch
// swallows a failed call or credit, so Hide below runs on both paths and the overlay does not stay
// up.
Engine::Task<void> HandWritten(Engine::Task<std::vector<GrantEntry>> call) {
  Tarv::Core::LoadingOverlay::Instance()->Show();
  try {
    std::vector<GrantEntry> grants = co_await std::move(call);
    for (const GrantEntry& grant : grants) {
      // Whatever is not the balance kind is credited as WalletB, which is enough here because
      // TenGrants makes just these two.
      const Tarv::Game::GrantCredit credit = grant.Kind == Keys::kGrantBalance
                                                 ? Tarv::Game::GrantCredit::Balance
                                                 : Tarv::Game::GrantCredit::WalletB;
      Tarv::Game::CurrencyGrantRouter::Credit(credit, grant.Id, grant.Amount);
    }
  } catch (...) {
  }
  Tarv::Core::LoadingOverlay::Instance()->Hide();
}

void BM_HandWrittenGrants(benchmark::State& s) {
  GrantWorld w;
  for (auto _ : s) {
    Engine::Task<void> run = HandWritten(Engine::FromResult(TenGrants()));
    benchmark::DoNotOptimize(run.IsCompleted());
  }
  benchmark::DoNotOptimize(w.account->Balance);
}
BENCHMARK(BM_HandWrittenGrants);

// Gives both dialog benchmarks the same twelve lines, with amounts 10 to 21. The prefab root set
// on the dialog is also what the anchor instantiates under grid, so the two sides start from the
// same cell.
struct DialogWorld {
  DialogWorld() {
    Tarv::UI::Testing::UseKitResources();
    registry = Tarv::UI::Testing::MakeKitRegistry(world);
    dialog =
        registry->GetByName<Tarv::UI::RewardListDialog>(Tarv::UI::PopupNames::kRewardListDialog);
    cell = world.LoadPrefab(Tarv::UI::Testing::kRewardCellJson);
    dialog->SetCellPrefab(cell->Root());
    for (int i = 0; i < 12; ++i) {
      Tarv::Services::RewardDisplayEntry line;
      line.Kind = std::string(Keys::kGrantBalance);
      line.Amount = 10 + i;
      lines.push_back(line);
    }
    grid = world.CreateObject("Grid")->GetTransform();
  }
  Orlith::Testing::TestWorld world;
  Engine::Ref<Tarv::UI::PopupRegistry> registry;
  Engine::Ref<Tarv::UI::RewardListDialog> dialog;
  std::shared_ptr<Engine::PrefabData> cell;
  std::vector<Tarv::Services::RewardDisplayEntry> lines;
  Engine::Ref<Engine::Transform> grid;
};

void BM_RewardListDialog12(benchmark::State& s) {
  DialogWorld w;
  for (auto _ : s) {
    Engine::Task<void> shown = Tarv::UI::RewardListDialog::ShowAsync(w.dialog, w.lines, nullptr);
    benchmark::DoNotOptimize(shown.IsCompleted());
    // The step is kept out of the time here and in the anchor, so neither figure includes the
    // end-of-frame removal.
    s.PauseTiming();
    w.world.Step();  // the cleared cells go at the end of the frame
    s.ResumeTiming();
  }
}
BENCHMARK(BM_RewardListDialog12);

// Destroys the last round's cells inside the timed part, then makes twelve new ones; in the first
// round made is empty and nothing is destroyed. Without this the grid would gain twelve cells an
// iteration and later rounds would run on a growing hierarchy.
void BM_InstantiateCells12(benchmark::State& s) {
  DialogWorld w;
  std::vector<Engine::Ref<Engine::GameObject>> made;
  for (auto _ : s) {
    for (Engine::Ref<Engine::GameObject>& cell : made) Engine::Object::Destroy(cell);
    made.clear();
    for (const Tarv::Services::RewardDisplayEntry& line : w.lines) {
      Engine::Ref<Engine::GameObject> cell =
          Engine::Object::Instantiate(w.cell->Root(), w.grid, false);
      cell->SetActive(true);
      Engine::Ref<Tarv::UI::RewardCellView> view = cell->GetComponent<Tarv::UI::RewardCellView>();
      view->ShowByKind(line.Kind, line.Icon, {}, line.Amount, line.Overlay, line.AssetKey);
      view->SetSorting("Default", 21);
      made.push_back(cell);
    }
    s.PauseTiming();
    w.world.Step();
    s.ResumeTiming();
  }
}
BENCHMARK(BM_InstantiateCells12);

}  // namespace

BENCHMARK_MAIN();
