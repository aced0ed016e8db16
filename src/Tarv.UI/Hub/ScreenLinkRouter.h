#pragma once
// The hub's link router for the pooled list screens: a link key opens its screen. The routes are
// one table (Routes()): a key, the prefab document its screen is placed from and how the placed
// screen is opened. The screens are placed in the hub by their slots (the router's slots list);
// the router reaches each through the slot whose address is the route's. Keys are the hub's link
// keys of KeyTexts.h; an unknown key, or a screen whose slot placed nothing, is a warning line
// and nothing else. The points shop opens with the event status the router fetches and keeps
// (its points published as PointsChanged).
// ScreenLinkButton is what a hub button calls: its own key, handed to the router.
// Owned by: the hub scene's canvas. Thread: main thread.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Dto/Endpoints/PooledListRecord1198.h"
#include "Tarv.UI/Rewards/Events/EventRecords.h"
#include "Tarv.UI/Kit/Scenes/BuiltinPrefabSlot.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/runtime/Task.h"

namespace Tarv::UI {

class PointsShopScreen;

class ScreenLinkRouter final : public Engine::Behaviour {
  ENGINE_COMPONENT(ScreenLinkRouter, Engine::Behaviour)
  ENGINE_FIELDS(slots_)

 public:
  // One route. `address` is the document the screen's slot places; `open` gets the placed copy
  // and answers whether a screen was there to open.
  struct Route {
    std::string_view key;
    std::string_view address;
    bool (*open)(ScreenLinkRouter& router, std::string_view key,
                 const Engine::Ref<Engine::GameObject>& placed);
  };
  static std::span<const Route> Routes();

  // Answers whether the key had a route that opened a screen.
  bool OpenLink(std::string_view key);
  const std::shared_ptr<Dto::PooledListRecord1198>& Status() const { return status_; }
  // The copy placed from the address by one of the router's slots; none when no slot has it.
  Engine::Ref<Engine::GameObject> PlacedFrom(std::string_view address) const;

  // The placed copy's screen of type T; a warning line when the copy or the screen is missing.
  template <class T>
  Engine::Ref<T> ScreenOn(const Engine::Ref<Engine::GameObject>& placed) const;
  // The popup registry's popup of type T; a warning line when there is none.
  template <class T>
  Engine::Ref<T> Popup() const;
  // Fetches the event status, then opens the shop with its points.
  void OpenPointsShop(Engine::Ref<PointsShopScreen> screen);

  // The current event the event screens are opened with, and its status (the entry counter
  // screen writes its counter); the stand-in event until the event status carries them. Made
  // on first use.
  void EnsureEvent();
  const std::shared_ptr<PooledEventRecord>& Event() const { return event_; }
  const std::shared_ptr<PooledEventStatus>& EventStatus() const { return eventStatus_; }
  const std::shared_ptr<PooledModeFlag>& ModeFlag() const { return modeFlag_; }

  // The hub action: the event status read and kept (its grant notice shown when the status's
  // notice flag is set), then the hub's result record, fetched and handed by its mode: 1 and 2
  // to the styled entry list, 3 to the timed row list (any other mode: a warning line).
  void OpenHubResults();

 protected:
  // The two-choice prompt's choices: 1 the grant claim screen, 2 the cell claim screen; the
  // styled list's and the opponent lobby's close hide them. After a mode session ended
  // (ModeStore's ended flag, taken) the opponent lobby opens.
  void Start() override;

 private:
  void OnClaimChosen(std::int32_t choice);
  static Engine::Task<void> OpenHubResultsAsync(Engine::Ref<ScreenLinkRouter> self);
  void OpenHubResultsList();
  // The grant notice popup (placed from its document) with the kept status's notice record,
  // when the status's notice flag is set.
  void ShowGrantNotice();

  std::vector<Engine::Ref<BuiltinPrefabSlot>> slots_;
  std::shared_ptr<Dto::PooledListRecord1198> status_;
  std::shared_ptr<PooledEventRecord> event_;
  std::shared_ptr<PooledEventStatus> eventStatus_;
  std::shared_ptr<PooledModeFlag> modeFlag_;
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
