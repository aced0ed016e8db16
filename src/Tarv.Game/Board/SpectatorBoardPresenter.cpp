// The spectator board presenter: watching mode, and the winners' names at the end.

#include "Tarv.Game/Board/SpectatorBoardPresenter.h"

#include <utility>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"

namespace Tarv::Game::Board {
namespace {

// Built on the first call, so code that runs during static initialisation still finds it
// constructed. Callers get a reference because they reset or replace the stored Ref in place.
Engine::Ref<SpectatorBoardPresenter>& InstanceRef() {
  static Engine::Ref<SpectatorBoardPresenter> instance;
  return instance;
}

}  // namespace

Engine::Ref<SpectatorBoardPresenter> SpectatorBoardPresenter::Instance() {
  Engine::Ref<SpectatorBoardPresenter>& instance = InstanceRef();
  // A Ref to a destroyed object tests false while it is still assigned; the reset drops that
  // leftover, so callers get a plainly empty Ref.
  if (!instance) instance.Reset();
  return instance;
}

void SpectatorBoardPresenter::SetInstance(Engine::Ref<SpectatorBoardPresenter> instance) {
  InstanceRef() = std::move(instance);
}

void SpectatorBoardPresenter::Awake() {
  if (Instance() && !(Instance() == Engine::Ref<SpectatorBoardPresenter>(this))) {
    Engine::Debug::LogWarning(BoardTexts::kWarnSecondPresenter, this);
    Engine::Object::Destroy(GetGameObject());
    return;
  }
  SetInstance(Engine::Ref<SpectatorBoardPresenter>(this));
}

void SpectatorBoardPresenter::OnDestroy() {
  // A duplicate that Awake destroyed is not the registered one, so its teardown must leave the
  // first presenter registered. Only the presenter's own entry, or one already dead, is cleared.
  if (InstanceRef().Get() == this || !InstanceRef()) InstanceRef().Reset();
  BattleBoardPresenter::OnDestroy();
}

Engine::Task<void> SpectatorBoardPresenter::StartAsync(std::vector<BoardTeamRecord> teamA,
                                                       std::vector<BoardTeamRecord> teamB) {
  // Copied, not moved: the parameters go on to the session below, while OnBoardSettled still needs
  // both teams to list the winners.
  teamA_ = teamA;
  teamB_ = teamB;
  SetSpectating(true);
  if (Core::IAnchorHandlerSlot* setup = Core::SceneReferenceRegistry::GetSlot3().Get())
    setup->SetBoardMode(1);
  const BoardTeamRecord* watched = nullptr;
  for (const BoardTeamRecord& record : teamA_) {
    if (!record.IsCompanion()) {
      watched = &record;
      break;
    }
  }
  if (watched == nullptr)
    throw Engine::InvalidOperationError(std::string(BoardTexts::kErrorNoWatchedUnit));
  const std::string watchedId = watched->unitId;
  co_await StartSessionAsync(Engine::Ref<BattleBoardPresenter>(this), std::move(teamA),
                             std::move(teamB), watchedId);
}

void SpectatorBoardPresenter::OnBoardSettled() {
  if (!HasPendingEnd()) return;
  const BoardEndRecord record = *TakeEndRecord();
  // Any side text other than the first side's key counts as team B.
  const std::vector<BoardTeamRecord>& winners =
      record.side == BoardTexts::kFirstSideKey ? teamA_ : teamB_;
  std::string names;
  bool first = true;
  for (const BoardTeamRecord& record : winners) {
    if (record.IsCompanion()) continue;
    // The flag decides, not names.empty(), so a first winner with an empty text is still followed
    // by a separator. Winners Ann, a companion and Bo give Ann, separator, Bo.
    if (!first) names += BoardTexts::kWinnerSeparator;
    names += record.displayText;
    first = false;
  }
  RaiseMessage(names);
}

}  // namespace Tarv::Game::Board
