#pragma once
// How a scene document places a screen that ships as a prefab document: the slot names the
// built-in resource's address (a prefab under the program's Resources, "UI/SignIn/SignInPanel")
// and, as it wakes, puts one copy of it in the slot's place (right after the slot under the
// slot's parent, or a root of the scene being loaded when the slot is one), named as the prefab's
// root, so paths below it read as in the prefab ("SignInPanel/NameField"). A screen that
// carries its own canvas sits in a root slot; a part of a screen in a slot below the scene's
// canvas. A missing address or prefab is one error line naming it;
// the scene goes on without the screen. docs/content-format.md, "Screens placed by address".
// Owned by: its GameObject (in a scene document). Thread: main thread.

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class BuiltinPrefabSlot final : public Engine::Behaviour {
  ENGINE_COMPONENT(BuiltinPrefabSlot, Engine::Behaviour)
  ENGINE_FIELDS(address_)

 public:
  BuiltinPrefabSlot() = default;

  const std::string& Address() const { return address_; }
  void SetAddress(std::string address) { address_ = std::move(address); }
  // The placed copy; none before Awake or when the prefab could not be loaded.
  const Engine::Ref<Engine::GameObject>& Placed() const { return placed_; }

 protected:
  void Awake() override;

 private:
  std::string address_;
  Engine::Ref<Engine::GameObject> placed_;
};

}  // namespace Tarv::UI
