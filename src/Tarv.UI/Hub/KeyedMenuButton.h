#pragma once
// One button of the hub's keyed menu: a click raises OnClicked with the button's key (the scene
// binds it to MenuKeyRouter::Route); the pointer over it shows its hover object and scales it
// up a little. The web-address key's button hides itself, with the wrappers that hold only it,
// when the build allows no external links.
// Owned by: its GameObject. Thread: main thread only.

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent1.h"

namespace Tarv::UI {

class KeyedMenuButton final : public Engine::Behaviour,
                              public Engine::IPointerClickHandler,
                              public Engine::IPointerEnterHandler,
                              public Engine::IPointerExitHandler {
  ENGINE_COMPONENT(KeyedMenuButton, Engine::Behaviour)
  ENGINE_FIELDS(key_, hoverObject_, onClicked_)

 public:
  KeyedMenuButton() = default;

  const std::string& Key() const { return key_; }
  void SetKey(std::string key) { key_ = std::move(key); }
  bool Hovered() const { return hovered_; }
  Engine::UiEvent1<std::string>& OnClicked() { return onClicked_; }

  // From the button's own transform up through every parent that holds only it (and itself
  // has a parent): the transform a hide deactivates. Never a root.
  Engine::Ref<Engine::Transform> FindHideRoot() const;

  void OnPointerClick(Engine::PointerEventData& eventData) override;
  void OnPointerEnter(Engine::PointerEventData& eventData) override;
  void OnPointerExit(Engine::PointerEventData& eventData) override;

 protected:
  void Start() override;

 private:
  std::string key_;
  Engine::Ref<Engine::GameObject> hoverObject_;
  Engine::UiEvent1<std::string> onClicked_;
  bool hovered_ = false;
};

}  // namespace Tarv::UI
