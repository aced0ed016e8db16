#pragma once
// The hub's sections: a strip of keyed tabs over pages of buttons, one page shown at a time.
// Each page is a GameObject named by its tab's key ("Battle", "Shops"), so a scene document adds
// a section by adding a tab and a page of the same name. The first page is shown at start; a
// key without a page is one error line and the shown page stays.
// Owned by: its GameObject (the hub's button area). Thread: main thread.

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class KeyedTabStrip;

class HubSections final : public Engine::Behaviour {
  ENGINE_COMPONENT(HubSections, Engine::Behaviour)
  ENGINE_FIELDS(tabs_, pages_)
  ENGINE_INVOKABLE(Show)

 public:
  HubSections() = default;

  // Shows the page named key and hides the others.
  void Show(const std::string& key);
  const std::string& Shown() const { return shown_; }

 protected:
  void Start() override;

 private:
  Engine::Ref<KeyedTabStrip> tabs_;
  std::vector<Engine::Ref<Engine::GameObject>> pages_;
  std::string shown_;
};

}  // namespace Tarv::UI
