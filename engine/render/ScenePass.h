#pragma once
// Engine::ScenePass: the frame's drawing of cameras, shared by Camera::Render, the Render phase
// and screen captures. Internal to engine/render (and the program's --screenshot).
// Owned by: stateless. Thread: main thread only.

#include <functional>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/raster/Target.h"

namespace Engine::ScenePass {

// Enabled cameras on active objects, by depth (lower first; equal depths in enabling order):
// those with a target texture when `withTarget`, else those that show on the screen.
std::vector<Ref<Camera>> CamerasByDepth(bool withTarget);

// Every enabled camera with a target texture renders into it, by depth.
void RenderTargetCameras();

// The screen: cleared to opaque black (what shows where no camera draws), then every enabled
// screen camera renders, by depth, then the overlays (RenderOverlays).
void RenderScreen();

// The drawables that draw over the screen (overlay canvases), by sorting layer value, order
// and hierarchy, in screen pixels.
void RenderOverlays(Raster::Target& screen);

// What shows the screen every frame (the window). While one is set, the Render phase renders
// the screen every frame and hands it over after writing the pending captures; empty: the
// screen is rendered only for captures.
using ScreenPresenter = std::function<void(const Raster::Target& screen)>;
void SetScreenPresenter(ScreenPresenter presenter);
bool HasScreenPresenter();

}  // namespace Engine::ScenePass
