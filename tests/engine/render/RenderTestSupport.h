#pragma once
// Helpers of the renderer's tests: meshes laid out in target pixels, a draw through a command
// buffer, and pixels read back through ReadPixels, as game code does it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Math/Color32.h"
#include "engine/scene/Math/Matrix4x4.h"
#include "engine/scene/Transform.h"

namespace RenderTests {

// A camera ten units in front of the xy plane, 8 units tall, clearing to grey (51) and
// drawing into `target`: the renderers' small scenes.
inline void AimAtTarget(Engine::Camera& camera,
                        const std::shared_ptr<Engine::RenderTexture>& target) {
  camera.GetTransform()->SetPosition({0, 0, -10});
  camera.SetOrthographicSize(4);
  camera.SetClearFlags(Engine::CameraClearFlags::SolidColor);
  camera.SetBackgroundColor(Engine::Color(0.2f, 0.2f, 0.2f, 1));
  camera.SetTargetTexture(Engine::Ref<Engine::RenderTexture>(target.get()));
}

// Maps target pixels (y up) onto clip space, exactly for power-of-two sizes.
inline Engine::Matrix4x4 PixelsToClip(std::int32_t width, std::int32_t height) {
  return Engine::Matrix4x4::Translate(Engine::Vector3(-1.0f, -1.0f, 0.0f)) *
         Engine::Matrix4x4::Scale(Engine::Vector3(2.0f / static_cast<float>(width),
                                                  2.0f / static_cast<float>(height), 1.0f));
}

inline std::shared_ptr<Engine::Mesh> MakeMesh(std::vector<Engine::Vector3> positions,
                                              std::vector<std::int32_t> triangles,
                                              std::vector<Engine::Color> colours = {},
                                              std::vector<Engine::Vector2> uv = {}) {
  auto mesh = Engine::Mesh::Create("test mesh");
  mesh->SetVertices(std::move(positions));
  mesh->SetColors(std::move(colours));
  mesh->SetUv(std::move(uv));
  mesh->SetTriangles(std::move(triangles));
  return mesh;
}

// A rectangle in pixels with a colour per corner and uvs 0..1.
inline std::shared_ptr<Engine::Mesh> Quad(float x0, float y0, float x1, float y1,
                                          Engine::Color colour = Engine::Color::White()) {
  return MakeMesh({{x0, y0, 0.0f}, {x1, y0, 0.0f}, {x1, y1, 0.0f}, {x0, y1, 0.0f}},
                  {0, 1, 2, 0, 2, 3}, {colour, colour, colour, colour},
                  {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}});
}

// Draws the mesh (in the target's pixels) with one pass of the material, now.
inline void DrawPixels(const std::shared_ptr<Engine::RenderTexture>& target,
                       const std::shared_ptr<Engine::Mesh>& mesh,
                       const std::shared_ptr<Engine::Material>& material, std::int32_t pass = -1,
                       const Engine::MaterialPropertyBlock* block = nullptr) {
  Engine::CommandBuffer buffer;
  buffer.SetName("test");
  buffer.SetRenderTarget(target);
  buffer.DrawMesh(mesh, PixelsToClip(target->Width(), target->Height()), material, 0, pass, block);
  Engine::Graphics::ExecuteCommandBuffer(buffer);
}

inline void Clear(const std::shared_ptr<Engine::RenderTexture>& target, Engine::Color colour) {
  Engine::CommandBuffer buffer;
  buffer.SetRenderTarget(target);
  buffer.ClearRenderTarget(true, true, colour);
  Engine::Graphics::ExecuteCommandBuffer(buffer);
}

// Every pixel of the target, bottom row first, read back with ReadPixels.
inline std::vector<Engine::Color32> ReadBack(const std::shared_ptr<Engine::RenderTexture>& target) {
  Engine::RenderTexture::SetActive(target);
  auto texture = Engine::Texture2D::Create(target->Width(), target->Height(), "read back");
  texture->ReadPixels(Engine::Rect(0.0f, 0.0f, static_cast<float>(target->Width()),
                                   static_cast<float>(target->Height())),
                      0, 0, false);
  Engine::RenderTexture::SetActive(nullptr);
  return texture->GetPixels32();
}

inline Engine::Color32 PixelAt(const std::vector<Engine::Color32>& pixels, std::int32_t width,
                               std::int32_t x, std::int32_t y) {
  return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(x)];
}

// Byte k as the float the renderer reads it as.
inline float Unit(int k) { return static_cast<float>(k) * (1.0f / 255.0f); }

}  // namespace RenderTests
