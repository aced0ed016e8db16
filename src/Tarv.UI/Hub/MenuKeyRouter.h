#pragma once
// The hub's keyed menu: Route maps a keyed menu button's key (ordinal, exact) to a popup, a
// scene, the web address or the links panel; a key outside the table does nothing. The badge
// shows while any of the account's four link rewards is unclaimed, refreshed as the router
// becomes active.
// Owned by: its GameObject (Home/MenuKeys). Thread: main thread only.

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class MenuKeyRouter final : public Engine::Behaviour {
  ENGINE_COMPONENT(MenuKeyRouter, Engine::Behaviour)
  ENGINE_FIELDS(linkRewardsBadge_)
  ENGINE_INVOKABLE(Route, RefreshBadge)

 public:
  MenuKeyRouter() = default;

  void Route(std::string key);
  // Hidden, then shown again unless all four link flags are set.
  void RefreshBadge();

 protected:
  void OnEnable() override;

 private:
  Engine::Ref<Engine::GameObject> linkRewardsBadge_;
};

}  // namespace Tarv::UI
