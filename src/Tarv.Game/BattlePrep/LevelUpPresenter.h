#pragma once
// What announces the player's new derived values after a level-up: the holder of scene
// registry slot 6 answers it when it shows them (the stat result panel does).
// Owned by: the holder's own. Thread: main thread.

#include <cstdint>

namespace Tarv::Game::BattlePrep {

class LevelUpPresenter {
 public:
  virtual ~LevelUpPresenter() = default;
  virtual void Announce(std::int64_t level, std::int64_t poolA, std::int64_t poolB,
                        std::int64_t speed) = 0;
};

}  // namespace Tarv::Game::BattlePrep
