#pragma once
// The two events a flagged presentation (the leader's one-time first-turn step) publishes on
// TypeEventBus while a battle runs: its end (A) and its start (B). The battle controller
// follows them while it is enabled: for the intro's flag key it shows the standing opponents
// again at the end and hides every opponent at the start, so the presentation has the stage.
// Owned by: a plain value (published by reference). Thread: main thread.

#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Tarv::DataGame {

struct FlaggedEventA {
  // The presentation's object; an event whose object is gone is ignored.
  Engine::Ref<Engine::Object> Source;
  std::string FlagKey;
};

struct FlaggedEventB {
  Engine::Ref<Engine::Object> Source;
  std::string FlagKey;
};

}  // namespace Tarv::DataGame
