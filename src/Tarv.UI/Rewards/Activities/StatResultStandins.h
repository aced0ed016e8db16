#pragma once
// Least stand-ins for neighbours of the battle panels that are not built yet; each records
// what it receives.
//   ResultSceneOpener      opens the built-in scene the stat result panel continues to
// Owned by: static state. Thread: main thread.

namespace Tarv::UI::Standins {

struct ResultSceneOpener {
  static int& OpenCount();
  static void Open() { ++OpenCount(); }
};

}  // namespace Tarv::UI::Standins
