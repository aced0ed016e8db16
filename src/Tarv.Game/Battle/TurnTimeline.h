#pragma once
// TurnTimeline: the active-time gauge. Every unit fills its entry at a rate set by its speed;
// the first to reach the end pauses the gauge and is announced as the next actor.
// Owned by: its GameObject (a single-instance component). Thread: main thread.

#include "Tarv.Core/Singletons/SingletonBehaviour.h"

namespace Tarv::Game {

class TurnTimeline final : public Core::SingletonBehaviour<TurnTimeline> {
  ENGINE_COMPONENT(TurnTimeline, Core::SingletonBehaviour<TurnTimeline>)

 public:
  TurnTimeline() = default;
};

}  // namespace Tarv::Game
