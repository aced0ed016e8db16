#pragma once
// The content panel of one tab of the group's management view. The tabs panel finds the
// panel under each tab's content object by this base type (the panels are prefab documents a
// slot places, so the tabs panel knows none of their types) and calls OnTabSelected when its
// tab is chosen; each panel refreshes or opens itself there.
// Owned by: its GameObject. Thread: main thread.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"

namespace Tarv::UI {

class GroupTabContent : public Engine::Behaviour {
  ENGINE_ABSTRACT_COMPONENT(GroupTabContent, Engine::Behaviour)

 public:
  virtual void OnTabSelected() = 0;

 protected:
  GroupTabContent() = default;
};

}  // namespace Tarv::UI
