#pragma once
// How the hub's launcher reaches one of several screens that share a scene:
//   SeriesLaunchLink: a launcher button's target; Open stores its panel key as the requested
//     one and opens the navigator entry it names.
//   SeriesScreenSwitch: in the scene, activates the panel whose key was requested (taken
//     once) and leaves the others inactive; with no request, or one the scene does not hold,
//     the first panel (a scene opened by its entry alone, as a battle's close reopens it).
// Owned by: their GameObjects; the request is static state, emptied by the static reset.
// Thread: main thread only.

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI::Panels {

class SeriesLaunchLink final : public Engine::Behaviour {
  ENGINE_COMPONENT(SeriesLaunchLink, Engine::Behaviour)
  ENGINE_FIELDS(entry_, panelKey_)
  ENGINE_INVOKABLE(Open)

 public:
  SeriesLaunchLink() = default;
  void Open();

  static std::string& RequestedPanel();

 private:
  std::string entry_;
  std::string panelKey_;
};

class SeriesScreenSwitch final : public Engine::Behaviour {
  ENGINE_COMPONENT(SeriesScreenSwitch, Engine::Behaviour)
  ENGINE_FIELDS(keys_, panels_)

 public:
  SeriesScreenSwitch() = default;
  // The index shown: the requested key's among keys, else 0.
  static std::size_t Choose(const std::vector<std::string>& keys, const std::string& requested);

 protected:
  void Awake() override;

 private:
  std::vector<std::string> keys_;
  std::vector<Engine::Ref<Engine::GameObject>> panels_;
};

}  // namespace Tarv::UI::Panels
