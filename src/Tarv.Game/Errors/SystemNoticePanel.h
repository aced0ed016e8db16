#pragma once
// The full-screen blocking panel for notices that stop the normal use of the game: four
// fixed notices prepared in its prefab (A the general error, B and D two start-up statuses,
// C the forbidden error code) and one free message. Showing activates one child more (the
// ones already shown stay); Close hides the message and the panel and leaves to the exit
// scene; Restart publishes SystemRestartRequested at once and opens the start scene 0.4 s
// later (scaled, on the coroutine host, so it happens also when the panel is gone). It is
// built from the built-in prefab (KitPaths::kSystemNoticePanelPrefab) when one loads, so
// it works when content fails; a missing notice object only skips that notice.
// Owned by: its GameObject (a single-instance component; callers use Instance()).
// Thread: main thread.

#include <optional>
#include <string>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Tarv::Game {

// Published by SystemNoticePanel::Restart before the start scene opens.
struct SystemRestartRequested {};

class SystemNoticePanel final : public Core::SingletonBehaviour<SystemNoticePanel> {
  ENGINE_COMPONENT(SystemNoticePanel, Core::SingletonBehaviour<SystemNoticePanel>)
  ENGINE_FIELDS(noticeA_, noticeB_, noticeC_, noticeD_, message_, messageLabel_)
  ENGINE_INVOKABLE(Restart, OpenStorePage, Close, Hide)

 public:
  static constexpr float kRestartDelaySeconds = 0.4f;
  static constexpr std::string_view kStoreAddressAndroid = "https://play.example/store/apps/orlith";
  static constexpr std::string_view kStoreAddressDesktop = "https://store.example/app/orlith";

  SystemNoticePanel() = default;

  // The live instance; without one in the loaded scenes it is made from the built-in prefab,
  // or, when that does not load, as a bare panel.
  static Engine::Ref<SystemNoticePanel> Instance();

  // The notice objects (set in the prefab; tests set them here).
  void SetNoticeObjects(Engine::Ref<Engine::GameObject> noticeA,
                        Engine::Ref<Engine::GameObject> noticeC,
                        Engine::Ref<Engine::GameObject> message);

  // Activates the notice's object, then the panel.
  void ShowNoticeA();
  void ShowNoticeB();
  void ShowNoticeC();
  void ShowNoticeD();
  // Activates the message object and the panel; the text is replaced only when given.
  void ShowMessage(const std::optional<std::string>& text);
  void Hide();

  // ---- button targets
  void Restart();
  void OpenStorePage();
  void Close();

  const std::string& MessageText() const { return messageText_; }
  // How often each was shown (the notices' own views count their showings the same way).
  int NoticeACount() const { return noticeACount_; }
  int NoticeCCount() const { return noticeCCount_; }
  int MessageCount() const { return messageCount_; }
  const Engine::Ref<Engine::GameObject>& NoticeObjectA() const { return noticeA_; }
  const Engine::Ref<Engine::GameObject>& NoticeObjectB() const { return noticeB_; }
  const Engine::Ref<Engine::GameObject>& NoticeObjectC() const { return noticeC_; }
  const Engine::Ref<Engine::GameObject>& NoticeObjectD() const { return noticeD_; }
  const Engine::Ref<Engine::GameObject>& MessageObject() const { return message_; }

 private:
  static void Activate(const Engine::Ref<Engine::GameObject>& object);
  void ActivatePanel();

  Engine::Ref<Engine::GameObject> noticeA_;
  Engine::Ref<Engine::GameObject> noticeB_;
  Engine::Ref<Engine::GameObject> noticeC_;
  Engine::Ref<Engine::GameObject> noticeD_;
  Engine::Ref<Engine::GameObject> message_;
  Engine::Ref<Engine::Text> messageLabel_;
  std::string messageText_;
  int noticeACount_ = 0;
  int noticeCCount_ = 0;
  int messageCount_ = 0;
};

}  // namespace Tarv::Game
