#pragma once
// Ties an interface element to one definition of the message dispatch table: the element
// is shown only while the definition makes it available to this player on this platform (or
// a lock display beside the gate shows it), and a notice-only definition turns its click into
// the definition's notice. It applies the current definition when it starts and every new
// one of its type that arrives.
// Owned by: its GameObject. Thread: main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Core/Dispatch/MessageDefinition.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent1.h"

namespace Tarv::Game {

class FeatureGate final : public Engine::Behaviour {
  ENGINE_COMPONENT(FeatureGate, Engine::Behaviour)
  ENGINE_FIELDS(messageType_, target_, interceptClick_, persistentListenerMode_, useLockDisplay_)

 public:
  // The data names of the click events the gate intercepts: the button's own click event,
  // and the field through which other components report a click with a text.
  static constexpr std::string_view kButtonClickField = "onClick";
  static constexpr std::string_view kTextClickField = "onClicked";

  FeatureGate() = default;

  const std::string& MessageType() const { return messageType_; }
  void SetMessageType(std::string type) { messageType_ = std::move(type); }
  const Engine::Ref<Engine::GameObject>& Target() const { return target_; }
  void SetTarget(Engine::Ref<Engine::GameObject> target) { target_ = std::move(target); }
  bool InterceptClick() const { return interceptClick_; }
  void SetInterceptClick(bool value) { interceptClick_ = value; }
  // Which interception Apply installs: the target's button (set) or the text click events of
  // the target's components (clear). Intercepting a button sets it again to whether the
  // button's click had listeners wired in data.
  bool PersistentListenerMode() const { return persistentListenerMode_; }
  void SetPersistentListenerMode(bool value) { persistentListenerMode_ = value; }
  bool UseLockDisplay() const { return useLockDisplay_; }
  void SetUseLockDisplay(bool value) { useLockDisplay_ = value; }

  // Shows the availability (the target active when available, or with the lock display the
  // ToggleStateView beside the gate) and, with click interception, routes the target's
  // clicks through OnGatedClick. Each click event is intercepted once: a repeated Apply does
  // not stack. Nothing for no definition.
  void Apply(Core::MessageDefinition& definition);
  // Availability of an evaluated definition: the allow list, the bounds over the profile's
  // first value, then the platform list.
  bool Evaluate(const Core::MessageDefinition& definition) const;
  // The availability the flags decide: always hidden, evaluated, allow-listed, else notice
  // only (available when its notice is enabled).
  bool IsAvailable(const Core::MessageDefinition& definition) const;
  // A gated click: for a notice-only definition the notice panel's message (with the notice
  // text when enabled), without running the element's action; otherwise the action once.
  void OnGatedClick(const std::function<void()>& wrapped);

  static bool IsNoticeOnly(const Core::MessageDefinition& definition);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // A button whose click the gate took over, and the listeners the click had before.
  struct InterceptedButton {
    Engine::Ref<Engine::Button> button;
    std::shared_ptr<const Engine::Button::ButtonClickedEvent> ownListeners;
  };

  void InterceptButtonClick();
  void InterceptTextClicks();

  std::string messageType_;
  Engine::Ref<Engine::GameObject> target_;
  bool interceptClick_ = false;
  bool persistentListenerMode_ = false;
  bool useLockDisplay_ = false;
  std::vector<InterceptedButton> interceptedButtons_;
  std::vector<Engine::Ref<Engine::Behaviour>> interceptedTextSources_;
};

}  // namespace Tarv::Game
