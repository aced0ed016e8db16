#pragma once
// A home button's way into a hub scene: the scene names one entry of the screen navigator
// (its entry name, "OpenHubSectionScene1") and wires the button's click to Open. An entry the
// navigator does not have is one error line naming it, and nothing opens.
// Owned by: its GameObject (a button of the home scene). Thread: main thread.

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace Tarv::UI {

class HubSceneLink final : public Engine::Behaviour {
  ENGINE_COMPONENT(HubSceneLink, Engine::Behaviour)
  ENGINE_FIELDS(entry_)
  ENGINE_INVOKABLE(Open)

 public:
  HubSceneLink() = default;

  void SetEntry(std::string entry) { entry_ = std::move(entry); }
  void Open();
  // Opens the named entry's scene; false (and the error line) for an unknown entry.
  static bool OpenEntry(std::string_view entry, const Engine::Object* context = nullptr);

 private:
  std::string entry_;
};

}  // namespace Tarv::UI
