#pragma once
// The hub's link router for the pooled list screens: a link key opens its screen (the screens
// are placed in the hub by their slots; the router reaches each through its slot). Keys are
// the hub's link keys of KeyTexts.h; an unknown key, or a screen whose slot placed nothing, is
// a warning line and nothing else. The points shop opens with the event status the router
// fetches and keeps (its points published as PointsChanged).
// ScreenLinkButton is what a hub button calls: its own key, handed to the router.
// Owned by: the hub scene's canvas. Thread: main thread.

#include <memory>
#include <string>
#include <string_view>

#include "Tarv.Dto/Endpoints/PooledListRecord1198.h"
#include "Tarv.UI/Home/BuiltinPrefabSlot.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class ScreenLinkRouter final : public Engine::Behaviour {
  ENGINE_COMPONENT(ScreenLinkRouter, Engine::Behaviour)
  ENGINE_FIELDS(offerShopSlot_, tokenExchangeSlot_, pointsShopSlot_, rankRewardSlot_, ownStatusSlot_)

 public:
  // Answers whether the key had a route that opened a screen.
  bool OpenLink(std::string_view key);
  const std::shared_ptr<Dto::PooledListRecord1198>& Status() const { return status_; }

 private:
  template <class T>
  Engine::Ref<T> ScreenIn(const Engine::Ref<BuiltinPrefabSlot>& slot) const;
  void OpenPointsShop();

  Engine::Ref<BuiltinPrefabSlot> offerShopSlot_;
  Engine::Ref<BuiltinPrefabSlot> tokenExchangeSlot_;
  Engine::Ref<BuiltinPrefabSlot> pointsShopSlot_;
  Engine::Ref<BuiltinPrefabSlot> rankRewardSlot_;
  Engine::Ref<BuiltinPrefabSlot> ownStatusSlot_;
  std::shared_ptr<Dto::PooledListRecord1198> status_;
};

class ScreenLinkButton final : public Engine::Behaviour {
  ENGINE_COMPONENT(ScreenLinkButton, Engine::Behaviour)
  ENGINE_FIELDS(router_, key_)
  ENGINE_INVOKABLE(Open)

 public:
  void Open();

 private:
  Engine::Ref<ScreenLinkRouter> router_;
  std::string key_;
};

}  // namespace Tarv::UI
