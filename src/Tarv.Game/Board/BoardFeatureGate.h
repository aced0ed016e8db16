#pragma once
// Decides when its screen starts whether a feature is open to this player, from the message
// dispatch table's definition under Key(): open to all, or open to the listed players on the
// allowed platforms within the time window. A closed feature shows the blocked panel with a
// message, hides the chosen objects and the loading overlay; an open one calls OnGatePassed.
// While enabled it shows the notice of each dispatched message of its key.
// Definition fields read: Type (the name), Tag (the message: shown flag and text), FlagA
// (open to all), FlagB (open to the listed), Payload (the player ids), State (the window's
// start and end in Pair, the platform names in Texts).
// Owned by: its GameObject. Thread: main thread.

#include <string>
#include <vector>

#include "Tarv.Core/Dispatch/MessageDefinition.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Tarv::Game::Board {

class BoardFeatureGate : public Engine::Behaviour {
  ENGINE_COMPONENT(BoardFeatureGate, Engine::Behaviour)
  ENGINE_FIELDS(key_, hiddenObjects_, blockedPanel_, messageLabel_)

 public:
  BoardFeatureGate() = default;

  const std::string& Key() const { return key_; }
  void SetKey(std::string key) { key_ = std::move(key); }
  std::vector<Engine::Ref<Engine::GameObject>>& HiddenObjects() { return hiddenObjects_; }
  void SetBlockedPanel(Engine::Ref<Engine::GameObject> panel) { blockedPanel_ = std::move(panel); }
  void SetMessageLabel(Engine::Ref<Engine::Text> label) { messageLabel_ = std::move(label); }

  // The start check (also run by Start): open -> OnGatePassed; closed -> blocked.
  void Check();
  // The player's id is in the definition's list. Without a player state: false, with a
  // warning.
  bool IsListed(const Core::MessageDefinition& definition) const;
  bool PassesPlatform(const Core::MessageDefinition& definition) const;
  // Both bounds inclusive. Without a player state a set window is closed, with a warning.
  bool PassesWindow(const Core::MessageDefinition& definition) const;
  bool IsOpen(const Core::MessageDefinition& definition) const;
  void ShowBlocked(const Core::MessageDefinition& definition);
  void ShowBlockedText(const std::string& text);
  // A dispatched message of the key: the notice panel with its text (nothing when open to all).
  static void OnDispatchMessage(Core::MessageDefinition& definition);

 protected:
  // Runs when the feature is open; nothing in the base.
  virtual void OnGatePassed() {}

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string key_;
  std::vector<Engine::Ref<Engine::GameObject>> hiddenObjects_;
  Engine::Ref<Engine::GameObject> blockedPanel_;
  Engine::Ref<Engine::Text> messageLabel_;
};

}  // namespace Tarv::Game::Board
