#pragma once
// Ties an interface element to one definition of the message dispatch table: the element
// is shown only while the definition makes it available to this player on this platform,
// and a notice-only definition turns its click into the definition's notice. It applies
// the current definition when it starts and every new one of its type that arrives.
// Owned by: its GameObject. Thread: main thread.

#include <functional>
#include <optional>
#include <string>

#include "Tarv.Core/Dispatch/DispatchDefinition.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Tarv::Game {

class FeatureGate final : public Engine::Behaviour {
  ENGINE_COMPONENT(FeatureGate, Engine::Behaviour)
  ENGINE_FIELDS(messageType_, target_)

 public:
  FeatureGate() = default;

  const std::string& MessageType() const { return messageType_; }
  void SetMessageType(std::string type) { messageType_ = std::move(type); }
  const Engine::Ref<Engine::GameObject>& Target() const { return target_; }
  void SetTarget(Engine::Ref<Engine::GameObject> target) { target_ = std::move(target); }

  // Availability shown on the target (active when available); nothing for no definition.
  void Apply(Core::DispatchDefinition& definition);
  // Availability of an evaluated definition: the allow list, the bounds over the profile's
  // first value, then the platform list.
  bool Evaluate(const Core::DispatchDefinition& definition) const;
  // The availability the flags decide: always hidden, evaluated, allow-listed, else notice
  // only (available when its notice is enabled).
  bool IsAvailable(const Core::DispatchDefinition& definition) const;
  // A gated click: for a notice-only definition the notice panel's message (with the notice
  // text when enabled), without running the element's action; otherwise the action once.
  void OnGatedClick(const std::function<void()>& wrapped);

  static bool IsNoticeOnly(const Core::DispatchDefinition& definition);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string messageType_;
  Engine::Ref<Engine::GameObject> target_;
};

}  // namespace Tarv::Game
