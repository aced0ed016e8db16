#pragma once
// TabbedInfoScreen: the one screen of the info scene: three tabs, each showing one content
// object and setting the title. Other screens bring it up on its second tab with
// FocusOrOpen: the screen that is up switches tab; otherwise a pending flag survives the
// scene change and the screen starts on the second tab (once: a later start is on the first).
// TabbedInfoScreenStarter applies the same start choice from another object of the scene.
// Owned by: its GameObject (one per scene); the pending flag belongs to the type.
// Thread: main thread.

#include <string_view>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::Panels {

class TabbedInfoScreen final : public Core::SingletonBehaviour<TabbedInfoScreen> {
  ENGINE_COMPONENT(TabbedInfoScreen, Core::SingletonBehaviour<TabbedInfoScreen>)
  ENGINE_FIELDS(tabAButton_, tabBButton_, tabCButton_, backButton_, tabAContent_, tabBContent_,
                tabCContent_, titleText_)
  ENGINE_INVOKABLE(ShowTabA, ShowTabB, ShowTabC)

 public:
  TabbedInfoScreen() = default;

  // The screen on its second tab: switched in place when it is up, else opened.
  static void FocusOrOpen();
  static void ClearPending() { pending_ = false; }
  static bool Pending() { return pending_; }
  static void ExitToHub();
  // Makes FocusOrOpen what the screen link popups open (installed at start-up).
  static void InstallAsScreenLink();

  void SelectTab(std::string_view key);
  void ShowTabA();
  void ShowTabB();
  void ShowTabC();
  // What OnEnable does: the pending second tab, else the first.
  void ApplyStartTab();

  const Engine::Ref<Engine::Text>& TitleText() const { return titleText_; }
  const Engine::Ref<Engine::GameObject>& TabAContent() const { return tabAContent_; }
  const Engine::Ref<Engine::GameObject>& TabBContent() const { return tabBContent_; }
  const Engine::Ref<Engine::GameObject>& TabCContent() const { return tabCContent_; }

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  Engine::Ref<Engine::Button> tabAButton_;
  Engine::Ref<Engine::Button> tabBButton_;
  Engine::Ref<Engine::Button> tabCButton_;
  Engine::Ref<Engine::Button> backButton_;
  Engine::Ref<Engine::GameObject> tabAContent_;
  Engine::Ref<Engine::GameObject> tabBContent_;
  Engine::Ref<Engine::GameObject> tabCContent_;
  Engine::Ref<Engine::Text> titleText_;

  static inline bool pending_ = false;
};

class TabbedInfoScreenStarter final : public Engine::Behaviour {
  ENGINE_COMPONENT(TabbedInfoScreenStarter, Engine::Behaviour)

 public:
  TabbedInfoScreenStarter() = default;

 protected:
  void Start() override;
};

// The hub launcher's button into the info screen: the way other screens bring it up
// (FocusOrOpen, on the second tab).
class TabbedInfoLink final : public Engine::Behaviour {
  ENGINE_COMPONENT(TabbedInfoLink, Engine::Behaviour)
  ENGINE_INVOKABLE(Open)

 public:
  TabbedInfoLink() = default;
  void Open() { TabbedInfoScreen::FocusOrOpen(); }
};

}  // namespace Tarv::UI::Panels
