#pragma once
// RealtimeEventSubscriber: the slide-in chat panel over the second realtime channel's feed. A
// pool of 50 lines shows the newest entries, a label the online count, and a light is green
// only while the socket is open and the hello was accepted. Sending goes through the channel
// and blocks the send button for 3 s; the list follows the newest line unless the player has
// scrolled away from the bottom. The subscriptions live from start-up to destruction, so a
// hidden panel stays current.
// Owned by: its GameObject (placed on the hub from its prefab document). Thread: main thread.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Tarv.Managers/Channel/RealtimeChannel.h"
#include "Tarv.UI/Social/Chat/ChatLineView.h"
#include "engine/anim/Tween.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class RealtimeEventSubscriber final : public Engine::Behaviour {
  ENGINE_COMPONENT(RealtimeEventSubscriber, Engine::Behaviour)
  ENGINE_FIELDS(closeButton_, messageInput_, sendButton_, countLabel_, panelRoot_, lineParent_,
                linePool_, linePrefab_, scrollbar_, scrollView_, statusLight_)
  ENGINE_INVOKABLE(Show, Hide, SendMessage)

 public:
  static constexpr std::size_t kPoolSize = 50;
  static constexpr float kSendBlockSeconds = 3.0f;
  static constexpr float kScrollDelaySeconds = 0.1f;
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr Engine::Vector2 kHiddenPosition{-800.0f, 0.0f};
  static constexpr Engine::Vector2 kShownPosition{0.0f, 0.0f};
  static constexpr Engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr Engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

  RealtimeEventSubscriber() = default;

  // Panel root on, then the slide in from wherever the panel stands (a running slide is
  // killed first, so a hide's completion cannot switch the root off afterwards).
  void Show();
  // The slide out; the root goes off when it completes.
  void Hide();
  // The send button's target.
  void SendMessage();
  void ScrollToBottom();

  // ---- steps and handlers (public for the channel's events and the tests)
  void Rebuild();
  void OnScrolled(float value);
  void OnCount(std::int32_t count);
  void UpdateLight();

  // ---- read-backs
  bool Ready() const { return ready_; }
  bool Rebuilding() const { return rebuilding_; }
  bool ScrolledAway() const { return scrolledAway_; }
  const std::vector<Engine::Ref<ChatLineView>>& Lines() const { return linePool_; }
  const Engine::Ref<Engine::Button>& SendButton() const { return sendButton_; }
  const Engine::Ref<Engine::InputField>& MessageInput() const { return messageInput_; }
  const Engine::Ref<Engine::Text>& CountLabel() const { return countLabel_; }
  const Engine::Ref<Engine::GameObject>& PanelRoot() const { return panelRoot_; }
  const Engine::Ref<Engine::Graphic>& StatusLight() const { return statusLight_; }
  const Engine::Ref<Engine::Scrollbar>& Scrollbar() const { return scrollbar_; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  // Ready, the lines, the light and the count label from the channel as it is now.
  void Refresh();
  void SetCountLabel(std::int32_t count);
  void Slide(Engine::Vector2 to, bool hideAtEnd);

  Engine::Ref<Engine::Button> closeButton_;
  Engine::Ref<Engine::InputField> messageInput_;
  Engine::Ref<Engine::Button> sendButton_;
  Engine::Ref<Engine::Text> countLabel_;
  Engine::Ref<Engine::GameObject> panelRoot_;
  Engine::Ref<Engine::Transform> lineParent_;
  std::vector<Engine::Ref<ChatLineView>> linePool_;
  Engine::Ref<ChatLineView> linePrefab_;
  Engine::Ref<Engine::Scrollbar> scrollbar_;
  Engine::Ref<Engine::ScrollRect> scrollView_;
  Engine::Ref<Engine::Graphic> statusLight_;

  Engine::Ref<Managers::RealtimeChannel> channel_;
  bool started_ = false;
  bool ready_ = false;
  bool rebuilding_ = false;
  bool scrolledAway_ = false;
  Engine::Tween slide_;
  Engine::EventToken countToken_{};
  Engine::EventToken addedToken_{};
  Engine::EventToken replacedToken_{};
  Engine::EventToken rejectedToken_{};
  Engine::EventToken acceptedToken_{};
  Engine::EventToken closedToken_{};
};

}  // namespace Tarv::UI
