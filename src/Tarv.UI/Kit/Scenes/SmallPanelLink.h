#pragma once
// The hub launcher's way to a one-action panel that the scene places as a root object of its
// own (a root BuiltinPrefabSlot, hidden until opened): the button's target finds the root
// object named `panel` in the active scene, inactive ones included, and opens the first of
// its components that is a SmallPanelTarget. The lookup runs at the press, so the order in
// which the scene's objects wake does not matter. An unknown name is one error line.
// Owned by: its GameObject (a launcher button). Thread: main thread.

#include <string>

#include "engine/scene/Behaviour.h"

namespace Tarv::UI::Panels {

// A panel a launcher button opens.
class SmallPanelTarget {
 public:
  virtual ~SmallPanelTarget() = default;
  virtual void Open() = 0;
};

class SmallPanelLink final : public Engine::Behaviour {
  ENGINE_COMPONENT(SmallPanelLink, Engine::Behaviour)
  ENGINE_FIELDS(panel_)
  ENGINE_INVOKABLE(Open)

 public:
  SmallPanelLink() = default;

  void SetPanel(std::string name) { panel_ = std::move(name); }
  void Open();
  // The named root's panel, or null.
  static SmallPanelTarget* Find(std::string_view name);

 private:
  std::string panel_;
};

}  // namespace Tarv::UI::Panels
