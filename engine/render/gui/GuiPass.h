#pragma once
// Engine::GuiPass: how the frame reaches OnGUI. Internal to engine/render (the scene pass
// calls Repaint).
// Owned by: the GUI's static state. Thread: main thread only.

#include "engine/render/raster/Target.h"

namespace Engine::GuiPass {

// The frame's Layout event, then its input events, to every behaviour's OnGUI. Runs once a
// frame from the player loop (before the Render phase); a second call in a frame does nothing.
void SendEvents();

// A Repaint event to every behaviour's OnGUI, drawing into the screen (bottom-up rows). The
// frame's other events go first when they have not been sent yet.
void Repaint(Raster::Target& screen);

}  // namespace Engine::GuiPass
