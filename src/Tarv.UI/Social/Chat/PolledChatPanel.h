#pragma once
// PolledChatPanel: the slide-in chat panel over the backend's message list. Opening loads the
// list with its header, polls it every 15 s of real time while open (a poll never overlaps
// another; the later of two overlapping loads is the one shown) and slides in after the first
// load. Sending posts the text, reloads, and blocks the button for 3 s; a failed post puts the
// text back and frees the button. A pool of 100 lines shows the first 100 messages in answer
// order, and the list follows the newest line unless the player has scrolled away.
// Owned by: its GameObject (a registry prefab, opened by name). Thread: main thread.

#include <cstddef>
#include <string>
#include <vector>

#include "Tarv.UI/Social/Chat/ChatLineView.h"
#include "engine/anim/Tween.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class PolledChatPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(PolledChatPanel, Engine::Behaviour)
  ENGINE_FIELDS(headerTitle_, headerIcon_, closeButton_, messageInput_, sendButton_, panelRoot_,
                lineParent_, linePool_, linePrefab_, scrollbar_, scrollView_)
  ENGINE_INVOKABLE(Close, SendMessageNow)

 public:
  static constexpr std::size_t kPoolSize = 100;
  static constexpr float kPollSeconds = 15.0f;
  static constexpr float kSendBlockSeconds = 3.0f;
  static constexpr float kScrollDelaySeconds = 0.1f;
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr Engine::Vector2 kHiddenPosition{-800.0f, 0.0f};
  static constexpr Engine::Vector2 kShownPosition{0.0f, 0.0f};

  PolledChatPanel() = default;

  // The open flow; the caller does not await it.
  static Engine::Task<void> Open(Engine::Ref<PolledChatPanel> panel);
  void Close();
  static Engine::Task<void> Load(Engine::Ref<PolledChatPanel> panel, bool withHeader);
  static Engine::Task<void> Refresh(Engine::Ref<PolledChatPanel> panel);
  static Engine::Task<void> SendMessage(Engine::Ref<PolledChatPanel> panel);
  // The send button's target: starts SendMessage.
  void SendMessageNow();
  static Engine::Task<void> SetHeader(Engine::Ref<PolledChatPanel> panel, std::string title, std::string iconId);
  void StartPolling();
  void StopPolling();
  void ScrollToBottom();
  void OnScrolled(float value);

  // ---- read-backs
  bool IsOpen() const { return open_; }
  bool Busy() const { return busy_; }
  bool Polling() const { return poll_.IsRunning(); }
  bool Rebuilding() const { return rebuilding_; }
  bool ScrolledAway() const { return scrolledAway_; }
  const std::vector<Engine::Ref<ChatLineView>>& Lines() const { return linePool_; }
  const Engine::Ref<Engine::Button>& SendButton() const { return sendButton_; }
  const Engine::Ref<Engine::InputField>& MessageInput() const { return messageInput_; }
  const Engine::Ref<Engine::Text>& HeaderTitle() const { return headerTitle_; }
  const Engine::Ref<Engine::GameObject>& PanelRoot() const { return panelRoot_; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Coroutine PollLoop();
  void Slide(Engine::Vector2 to, bool hideAtEnd);
  void ShowAnswer(const ChatLines::Entries& messages);
  void EnsurePool();

  Engine::Ref<Engine::Text> headerTitle_;
  Engine::Ref<Engine::Image> headerIcon_;
  Engine::Ref<Engine::Button> closeButton_;
  Engine::Ref<Engine::InputField> messageInput_;
  Engine::Ref<Engine::Button> sendButton_;
  Engine::Ref<Engine::GameObject> panelRoot_;
  Engine::Ref<Engine::Transform> lineParent_;
  std::vector<Engine::Ref<ChatLineView>> linePool_;
  Engine::Ref<ChatLineView> linePrefab_;
  Engine::Ref<Engine::Scrollbar> scrollbar_;
  Engine::Ref<Engine::ScrollRect> scrollView_;

  bool poolFilled_ = false;
  bool busy_ = false;
  bool open_ = false;
  bool rebuilding_ = false;
  bool scrolledAway_ = false;
  Engine::CoroutineHandle poll_;
  Engine::Tween slide_;
};

}  // namespace Tarv::UI
