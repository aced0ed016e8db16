#pragma once
// SessionEntryScreen: the queue scene's root while the realtime session is entered. It makes
// sure the client is connected, shows the player's own card (name, level, variant, avatar) once
// the service has sent it, then opens the curtain 1.0 s later (scaled); it shows the reconnect
// banner once per outage while the client reconnects. It leaves for the battle or the observer
// scene when a session starts, or for the hub when the session ends for good, when the player
// leaves, or when no own card arrived within 15.0 s of real time; once it is leaving every
// handler stops. A card whose avatar fails to load still ends the wait: the overlay goes, the
// failure is logged and alerted, and the curtain opens without the avatar.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.Models/Wire/SessionJoinedPayload.h"
#include "Tarv.UI/Kit/Controls/Switchers.h"
#include "Tarv.UI/Live/RoomPopups.h"
#include "Tarv.UI/Live/ShowHidePanel.h"
#include "Tarv.UI/Live/LiveSubscriptions.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::Live {

class SessionEntryScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(SessionEntryScreen, Engine::Behaviour)
  ENGINE_FIELDS(leaveButton_, nameLabel_, levelLabel_, variantSwitcher_, avatar_, curtain_,
                noticeNoRoom_, noticeRoomEnded_, reconnectBanner_)
  ENGINE_INVOKABLE(Leave, PlayIntro)

 public:
  static constexpr float kProfileWaitSeconds = 15.0f;
  static constexpr float kIntroDelaySeconds = 1.0f;

  SessionEntryScreen() = default;

  void ShowOverlay();
  void Setup();
  void Teardown();
  void Leave();
  void Exit();
  void PlayIntro();

  // ---- realtime handlers
  void OnProfileReady();
  static void OnSessionReady(const std::shared_ptr<Models::SessionJoinedPayload>& record);
  void OnRoomEnded();
  void OnClosed(std::uint16_t code, const std::string& reason);
  void OnOpened();
  void OnConnectionChanged(bool connected);

  bool IsExiting() const { return exiting_; }
  bool Reconnecting() const { return reconnecting_; }
  bool ProfileShown() const { return profileShown_; }
  const Engine::Ref<Engine::Text>& NameLabel() const { return nameLabel_; }
  const Engine::Ref<Engine::Text>& LevelLabel() const { return levelLabel_; }
  const Engine::Ref<Engine::GameObject>& NoticeNoRoom() const { return noticeNoRoom_; }
  const Engine::Ref<Engine::GameObject>& NoticeRoomEnded() const { return noticeRoomEnded_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Task<void> LoadProfileAsync();
  Engine::Coroutine WaitForProfile();
  void Unsubscribe() { subscriptions_.Clear(); }

  Engine::Ref<Engine::Button> leaveButton_;
  Engine::Ref<Engine::Text> nameLabel_;
  Engine::Ref<Engine::Text> levelLabel_;
  Engine::Ref<ChildSwitcher> variantSwitcher_;
  Engine::Ref<DataGame::CharacterAppearance> avatar_;
  Engine::Ref<CurtainReveal> curtain_;
  Engine::Ref<Engine::GameObject> noticeNoRoom_;
  Engine::Ref<Engine::GameObject> noticeRoomEnded_;
  Engine::Ref<ShowHidePanel> reconnectBanner_;

  bool reconnecting_ = false;
  bool exiting_ = false;
  bool profileShown_ = false;
  bool loading_ = false;
  LiveSubscriptions subscriptions_;
};

}  // namespace Tarv::UI::Live
