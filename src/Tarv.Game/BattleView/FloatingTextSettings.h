#pragma once
// The tuning of the floating texts, shared by the hub and every emitter's lanes. A scene
// may give none: the lanes and the hub then use the defaults below. Values are read once,
// when lanes are built, and clamped there (a settings record never needs to be valid).
// Owned by: the hub (shared with the lanes it binds). Thread: main thread.

#include <cstdint>

namespace Tarv::Game::BattleView {

struct FloatingTextSettings {
  // Texts a flagged lane shows at once (clamped to 1..3).
  std::int32_t maxActive = 3;
  // Seconds one text lives (at least 0.4).
  float duration = 1.6f;
  // Seconds between two starts in a flagged lane (at least 0).
  float laneGap = 0.22f;
  // Rise distance between two texts of an unflagged lane (at least 28).
  float separation = 28.0f;
  // Vertical start offset of the texts of an unflagged lane (at least 0).
  float riseOffset = 60.0f;
  // Seconds the last started text holds the hub's gap actions back (clamped to 0..0.3).
  float hubGap = 0.2f;
};

}  // namespace Tarv::Game::BattleView
