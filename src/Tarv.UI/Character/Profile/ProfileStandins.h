#pragma once
// Least stand-ins for neighbours of the action popups that are not built yet. Each records
// what it receives so tests can read it; the neighbour that lands replaces the stand-in.
//   ShopSceneOpener    opens the content scene where the fee item is obtained
//   RenamePreviewSource loads the prefab of the player's character model for the preview
// (The entry pictures' source is the kit's: Kit/Controls/EntryPreviewSource.h.)
// Owned by: static state, reset with the engine statics. Thread: main thread.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI::Standins {

struct ShopSceneOpener {
  static int& OpenCount();
  static void Open() { ++OpenCount(); }
};

struct RenamePreviewSource {
  using Loader = std::function<Engine::Task<Engine::Ref<Engine::GameObject>>()>;
  // Empty by default: the preview load then fails with a log line and nothing is spawned.
  static Loader& Current();
};

}  // namespace Tarv::UI::Standins
