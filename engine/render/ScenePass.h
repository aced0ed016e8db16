#pragma once
// Engine::ScenePass: the frame's drawing of cameras, shared by Camera::Render, the Render phase
// and screen captures. Internal to engine/render (and the program's --screenshot).
// Owned by: stateless. Thread: main thread only.

#include <vector>

#include "engine/render/Camera.h"

namespace Engine::ScenePass {

// Enabled cameras on active objects, by depth (lower first; equal depths in enabling order):
// those with a target texture when `withTarget`, else those that show on the screen.
std::vector<Ref<Camera>> CamerasByDepth(bool withTarget);

// Every enabled camera with a target texture renders into it, by depth.
void RenderTargetCameras();

// The screen: cleared to opaque black (what shows where no camera draws), then every enabled
// screen camera renders, by depth.
void RenderScreen();

}  // namespace Engine::ScenePass
