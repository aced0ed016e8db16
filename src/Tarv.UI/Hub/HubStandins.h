#pragma once
// Least stand-ins for the screens the hub's menus open that belong to the live session views
// (until those land), and for the hub's first-time intro and once-a-day popups: each is a
// window that its Open shows and its close button hides, calling the close callback a caller
// set. They load nothing.
//   DailyPopup, FollowUpPopup, IntroPopup, LiveSessionPopup, RouterNoticePopup (the key router
//   activates its object).
// Owned by: their GameObjects (registry prefabs). Thread: main thread only.

#include <cstdint>
#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

// The shared body: Open activates the object; the close button (and Close) deactivates it,
// then runs the close callback once.
class HubStandinWindow : public Engine::Behaviour {
  ENGINE_COMPONENT(HubStandinWindow, Engine::Behaviour)
  ENGINE_FIELDS(closeButton_)
  ENGINE_INVOKABLE(Open, Close)

 public:
  HubStandinWindow() = default;

  void Open();
  void Close();
  std::function<void()> CloseCallback;
  std::int32_t OpenCount() const { return openCount_; }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Button> closeButton_;
  std::int32_t openCount_ = 0;
};

#define TARV_HUB_STANDIN(Name)                       \
  class Name final : public HubStandinWindow {       \
    ENGINE_COMPONENT(Name, HubStandinWindow)         \
                                                     \
   public:                                           \
    Name() = default;                                \
  };

TARV_HUB_STANDIN(DailyPopup)
TARV_HUB_STANDIN(FollowUpPopup)
TARV_HUB_STANDIN(IntroPopup)
TARV_HUB_STANDIN(LiveSessionPopup)
TARV_HUB_STANDIN(RouterNoticePopup)

#undef TARV_HUB_STANDIN

}  // namespace Tarv::UI
