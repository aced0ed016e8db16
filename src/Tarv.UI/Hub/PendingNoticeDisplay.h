#pragma once
// The hub's pending notice (the hub screen shows it at arrival; this component shows it in
// scenes without one): a screen that left for the hub with something to tell the player
// (the group left or dissolved) stores a title and a text in the session's screen state; the
// first hub that opens shows them once in the message dialog and clears the flag, so a later
// visit shows nothing.
// Owned by: its GameObject (in the home scene). Thread: main thread.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class MessageDialog;

class PendingNoticeDisplay final : public Engine::Behaviour {
  ENGINE_COMPONENT(PendingNoticeDisplay, Engine::Behaviour)

 public:
  PendingNoticeDisplay() = default;

  // Shows the pending notice, if any, and clears it; false when nothing was pending or no
  // dialog could be had (the notice then stays for the next hub). The dialog given, else the
  // registry's message dialog.
  static bool ShowPending(Engine::Ref<MessageDialog> dialog = {});

 protected:
  void Start() override;
};

}  // namespace Tarv::UI
