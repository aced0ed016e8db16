#pragma once
// Where the group panel's close leads in the scene that hosts it: a navigator entry, by name
// as a home button names one ("OpenHomeScene"), that becomes the panel's close action. It sits
// on the object whose BuiltinPrefabSlot places the panel and hands the action over at Start,
// once every slot of the scene has placed its copy. Without it the close keeps the panel's own
// destination. A slot that placed no group panel is one error line; nothing is changed.
// Owned by: its GameObject (a scene document's slot). Thread: main thread.

#include <string>

#include "engine/scene/Behaviour.h"

namespace Tarv::UI {

class GroupPanelCloseLink final : public Engine::Behaviour {
  ENGINE_COMPONENT(GroupPanelCloseLink, Engine::Behaviour)
  ENGINE_FIELDS(entry_)

 public:
  GroupPanelCloseLink() = default;

  const std::string& Entry() const { return entry_; }
  void SetEntry(std::string entry) { entry_ = std::move(entry); }

 protected:
  void Start() override;

 private:
  std::string entry_;
};

}  // namespace Tarv::UI
