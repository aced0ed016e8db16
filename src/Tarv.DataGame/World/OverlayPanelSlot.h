#pragma once
// Fetches a panel from the scene's panel provider (registry slot 4) when it starts, shows it
// and stretches it over its parent, 100 units wider on each side.
// Owned by: its GameObject; the panel belongs to the provider. Thread: main thread.

#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Tarv::DataGame {

class OverlayPanelSlot final : public Engine::Behaviour {
  ENGINE_COMPONENT(OverlayPanelSlot, Engine::Behaviour)
  ENGINE_FIELDS(panelKey_)

 public:
  OverlayPanelSlot() = default;

  // How far the panel reaches past its parent's left and right edges.
  static constexpr float kSideOverhang = 100.0f;

  const std::optional<std::string>& PanelKey() const { return panelKey_; }
  void SetPanelKey(std::optional<std::string> key) { panelKey_ = std::move(key); }

  // Gets the panel of PanelKey, activates it and stretches it: anchors (0, 0) to (1, 1),
  // anchored position and size change zero, then left edge -100 and right edge +100.
  // NullReferenceError without a provider, without a panel for the key, or when the panel
  // has no rectangle.
  void Attach();
  // The provider's panel for no key; NullReferenceError without a provider.
  static Engine::Ref<Engine::GameObject> DefaultPanel();

 protected:
  void Start() override { Attach(); }

 private:
  std::optional<std::string> panelKey_;
};

}  // namespace Tarv::DataGame
