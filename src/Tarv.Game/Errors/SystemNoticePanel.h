#pragma once
// The least of the system notice panel that the error handler and the feature gate need:
// a panel object that blocks the screen with one of its notices, the general error notice
// (A), the notice of the forbidden error code (C) or a message with an optional text. The
// full panel of the interface framework (its buttons and restart action) replaces this one
// when it lands.
// Owned by: its GameObject (a single-instance component; callers use Instance()).
// Thread: main thread.

#include <optional>
#include <string>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::Game {

class SystemNoticePanel final : public Core::SingletonBehaviour<SystemNoticePanel> {
  ENGINE_COMPONENT(SystemNoticePanel, Core::SingletonBehaviour<SystemNoticePanel>)
  ENGINE_FIELDS(noticeA_, noticeC_, message_)

 public:
  SystemNoticePanel() = default;

  // The notice objects (set in the scene; tests set them here).
  void SetNoticeObjects(Engine::Ref<Engine::GameObject> noticeA,
                        Engine::Ref<Engine::GameObject> noticeC,
                        Engine::Ref<Engine::GameObject> message);

  // Activates the notice's object, then the panel.
  void ShowNoticeA();
  void ShowNoticeC();
  // Activates the message object and the panel; the text is replaced only when given.
  void ShowMessage(const std::optional<std::string>& text);

  const std::string& MessageText() const { return messageText_; }
  // How often each was shown (the notices' own views count their showings the same way).
  int NoticeACount() const { return noticeACount_; }
  int NoticeCCount() const { return noticeCCount_; }
  int MessageCount() const { return messageCount_; }

 private:
  static void Activate(const Engine::Ref<Engine::GameObject>& object);
  void ActivatePanel();

  Engine::Ref<Engine::GameObject> noticeA_;
  Engine::Ref<Engine::GameObject> noticeC_;
  Engine::Ref<Engine::GameObject> message_;
  std::string messageText_;
  int noticeACount_ = 0;
  int noticeCCount_ = 0;
  int messageCount_ = 0;
};

}  // namespace Tarv::Game
