#pragma once
// Engine::GuiMessages: the sender of OnGUI, for the immediate-mode GUI (engine/render/gui),
// which decides the events and what each call may draw.
// Owned by: stateless. Thread: main thread only.

#include <functional>

#include "engine/scene/Behaviour.h"

namespace Engine::GuiMessages {

// OnGUI once to every behaviour that gets Update (started, enabled, on an active object), in
// the order Update reaches them; before and after run around each call. A behaviour enabled
// during the walk waits for the next one; one disabled or destroyed is skipped. A throwing
// OnGUI is logged (after still runs) and the walk goes on.
void Send(const std::function<void(Behaviour&)>& before,
          const std::function<void(Behaviour&)>& after);
// The same with plain functions that run only while `*touched` is set: the GUI pass sends
// every frame to every behaviour, most of which have no OnGUI and change nothing, so calling
// its reset and check around each of them was a good part of its cost. `touched` is read
// ahead of each call and again behind it (the call may set it).
void SendPlain(const bool* touched, void (*before)(Behaviour&), void (*after)(Behaviour&));

}  // namespace Engine::GuiMessages
