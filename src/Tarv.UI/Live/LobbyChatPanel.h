#pragma once
// LobbyChatPanel: the session-wide chat (the client's session text log, not a room's chat):
// the list redrawn whole on every new line or new log (ChatListView: the newest 50 lines), an
// input and a send button with a 3.0 s cooldown. Text of spaces is sent as typed; an empty
// input sends nothing. There is no failure answer for this chat.
// Owned by: its GameObject. Thread: main thread.

#include <vector>

#include "Tarv.UI/Live/ChatListView.h"
#include "Tarv.UI/Live/LiveSubscriptions.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::Live {

class LobbyChatPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(LobbyChatPanel, Engine::Behaviour)
  ENGINE_FIELDS(sendButton_, chatInput_, chatScrollbar_, chatScroll_, chatContent_, chatLines_,
                chatLinePrefab_)
  ENGINE_INVOKABLE(SendChat, RebuildChat)

 public:
  LobbyChatPanel() = default;

  void Setup();
  void Teardown();
  void RebuildChat();
  void SendChat();
  void OnChatScrolled(float value) { chat_.OnScrolled(value); }

  const std::vector<Engine::Ref<Engine::Text>>& ChatLines() const { return chatLines_; }
  const Engine::Ref<Engine::Button>& SendButton() const { return sendButton_; }
  const Engine::Ref<Engine::InputField>& ChatInput() const { return chatInput_; }
  const ChatListView& Chat() const { return chat_; }

 protected:
  void Start() override { Setup(); }
  void OnDestroy() override { Teardown(); }

 private:
  Engine::Ref<Engine::Button> sendButton_;
  Engine::Ref<Engine::InputField> chatInput_;
  Engine::Ref<Engine::Scrollbar> chatScrollbar_;
  Engine::Ref<Engine::ScrollRect> chatScroll_;
  Engine::Ref<Engine::Transform> chatContent_;
  std::vector<Engine::Ref<Engine::Text>> chatLines_;
  Engine::Ref<Engine::Text> chatLinePrefab_;
  ChatListView chat_;
  LiveSubscriptions subscriptions_;
};

}  // namespace Tarv::UI::Live
