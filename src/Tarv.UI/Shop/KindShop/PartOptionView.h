#pragma once
// One option row of the consumable use popup.
//   PartOptionButton  a lock marker and a button: usable shows the button (interactable) and
//                     hides the marker, locked the opposite; one settable click action
//   PartOptionView    names a part by its id and reports a click through its clicked callback,
//                     read at click time, so an owner may set or extend it whenever it likes
// Owned by: their GameObjects. Thread: main thread.

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

class PartOptionButton final : public Engine::Behaviour {
  ENGINE_COMPONENT(PartOptionButton, Engine::Behaviour)
  ENGINE_FIELDS(lockMarker_, button_)

 public:
  PartOptionButton() = default;

  void SetLocked();
  void SetUsable();
  // Every earlier listener of the button goes; an empty action makes clicks do nothing.
  void SetAction(std::function<void()> action);

  const Engine::Ref<Engine::GameObject>& LockMarker() const { return lockMarker_; }
  const Engine::Ref<Engine::Button>& GetButton() const { return button_; }
  void SetParts(Engine::Ref<Engine::GameObject> lockMarker, Engine::Ref<Engine::Button> button);

 private:
  void Apply(bool usable);

  Engine::Ref<Engine::GameObject> lockMarker_;
  Engine::Ref<Engine::Button> button_;
};

class PartOptionView final : public Engine::Behaviour {
  ENGINE_COMPONENT(PartOptionView, Engine::Behaviour)
  ENGINE_FIELDS(partId_, optionButton_)

 public:
  PartOptionView() = default;

  void SetLocked();
  void SetUsable();

  const std::string& PartId() const { return partId_; }
  void SetPartId(std::string id) { partId_ = std::move(id); }
  const Engine::Ref<PartOptionButton>& OptionButton() const { return optionButton_; }
  void SetOptionButton(Engine::Ref<PartOptionButton> button) { optionButton_ = std::move(button); }

  // Set or extended by the owner; may be empty.
  std::function<void()> clicked;

 protected:
  void Awake() override;

 private:
  std::string partId_;
  Engine::Ref<PartOptionButton> optionButton_;
};

}  // namespace Tarv::UI
