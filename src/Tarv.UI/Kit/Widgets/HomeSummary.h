#pragma once
// The home scene's player summary: the signed-in account's name in the header, and the one
// log line that says the hub is open, naming the account and its balance (the balance text
// itself is the value label beside it, which follows later changes).
// Owned by: its GameObject (in the home scene). Thread: main thread.

#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class HomeSummary final : public Engine::Behaviour {
  ENGINE_COMPONENT(HomeSummary, Engine::Behaviour)
  ENGINE_FIELDS(nameText_)

 public:
  HomeSummary() = default;

  // The account's name: its login name, else the session's, else a dash.
  static std::string AccountName();

  void SetNameText(Engine::Ref<Engine::Text> text) { nameText_ = std::move(text); }

 protected:
  void Start() override;

 private:
  Engine::Ref<Engine::Text> nameText_;
};

}  // namespace Tarv::UI
