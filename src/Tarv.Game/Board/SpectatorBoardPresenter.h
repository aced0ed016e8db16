#pragma once
// SpectatorBoardPresenter: the board presenter of a scene where the local player only watches.
// It starts the board in watching mode (no highlights, no target choice; the first non-
// companion unit of team A stands in as the own unit) and, when the battle ends, announces the
// winning team's non-companion members as one text through MessageRaised.
// Owned by: its GameObject; one live instance (a second destroys its own object at wake-up).
// Thread: main thread only.

#include <vector>

#include "Tarv.Game/Board/BoardPresenter.h"

namespace Tarv::Game::Board {

class SpectatorBoardPresenter final : public BattleBoardPresenter {
  ENGINE_COMPONENT(SpectatorBoardPresenter, BattleBoardPresenter)

 public:
  SpectatorBoardPresenter() = default;

  static Engine::Ref<SpectatorBoardPresenter> Instance();
  static void SetInstance(Engine::Ref<SpectatorBoardPresenter> instance);

  // InvalidOperationError when team A holds only companions (before the session starts).
  Engine::Task<void> StartAsync(std::vector<BoardTeamRecord> teamA,
                                std::vector<BoardTeamRecord> teamB);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnBoardSettled() override;

 private:
  std::vector<BoardTeamRecord> teamA_;
  std::vector<BoardTeamRecord> teamB_;
};

}  // namespace Tarv::Game::Board
