#pragma once
// The hub's configured menu bars, one entry each:
//   HubMenuBar        the hub event's bar: its key, the event stages' prefix, the bundle pair of
//                     the bundle table, the detail panel's action and the first action
//   ActivityMenuBarB  the arena's bar: its key and prefix, no bundle pair, the first action
// Both play their highlight once the entry has loaded.
// Owned by: their GameObjects (components of their scenes). Thread: main thread.

#include "Tarv.UI/Kit/MenuBar/MenuBars.h"

namespace Tarv::UI {

class HubMenuBar final : public HighlightedMenuBar {
  ENGINE_COMPONENT(HubMenuBar, HighlightedMenuBar)

 public:
  void Init() override;
};

class ActivityMenuBarB final : public HighlightedMenuBar {
  ENGINE_COMPONENT(ActivityMenuBarB, HighlightedMenuBar)

 public:
  void Init() override;
};

}  // namespace Tarv::UI
