#pragma once
// Engine::CommandBuffer: a recorded list of rendering commands (set a target and viewport,
// clear, draw meshes with materials, set globals, blit), run in order and at once by
// Graphics::ExecuteCommandBuffer. Draw commands keep Refs to their meshes, materials and
// textures, and a copy of their property block as it was when recorded; globals and
// everything the Refs point at are read when the buffer runs.
// Owned by: a plain value held by whoever records it. Thread: main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Matrix4x4.h"
#include "engine/scene/Math/Rect.h"
#include "engine/scene/Math/Vector4.h"

namespace Engine {

class CommandBuffer {
 public:
  // ---- The recorded commands (read by Graphics::ExecuteCommandBuffer) ----
  struct SetRenderTargetCommand {
    Ref<RenderTexture> target;  // empty: the screen
  };
  struct SetViewportCommand {
    Rect pixels;
  };
  struct ClearRenderTargetCommand {
    bool clearDepth;  // clears the mask (there is no depth buffer)
    bool clearColor;
    Color backgroundColor;
  };
  struct DrawMeshCommand {
    Ref<Mesh> mesh;
    Matrix4x4 matrix;
    Ref<Material> material;
    std::int32_t shaderPass;
    std::optional<MaterialPropertyBlock> properties;
  };
  struct SetGlobalVectorCommand {
    std::int32_t id;
    Vector4 value;
  };
  struct BlitCommand {
    Ref<Texture> source;
    Ref<RenderTexture> dest;  // empty: the screen
    Ref<Material> material;   // empty: a copy
    std::int32_t pass;
  };
  using Command = std::variant<SetRenderTargetCommand, SetViewportCommand, ClearRenderTargetCommand,
                               DrawMeshCommand, SetGlobalVectorCommand, BlitCommand>;

  CommandBuffer() = default;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::vector<Command>& Commands() const { return commands_; }

  // ---- Recording ----
  // Removes every command.
  void Clear() { commands_.clear(); }
  // The same as Clear: nothing outside the buffer holds its commands.
  void Release() { commands_.clear(); }
  // Profiler sections; nothing is recorded.
  void BeginSample(std::string_view) {}
  void EndSample(std::string_view) {}
  // The target of the commands that follow (empty: the screen), with the whole target as the
  // viewport.
  void SetRenderTarget(const Ref<RenderTexture>& target);
  // In pixels of the current target; what follows draws and clears only there.
  void SetViewport(const Rect& pixels);
  void ClearRenderTarget(bool clearDepth, bool clearColor, Color backgroundColor);
  // Draws the mesh placed by the matrix (its object-to-world matrix) with one pass of the
  // material (-1: every pass), the block's values over the material's. ArgumentNullError
  // without a mesh or material; ArgumentOutOfRangeError for a submesh other than 0.
  void DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix, const Ref<Material>& material,
                std::int32_t submeshIndex = 0, std::int32_t shaderPass = -1,
                const MaterialPropertyBlock* properties = nullptr);
  // Sets the global when the buffer runs (as Shader::SetGlobalVector would).
  void SetGlobalVector(std::string_view name, Vector4 value);
  void SetGlobalVector(std::int32_t id, Vector4 value);
  // As Graphics::Blit when the buffer runs; the destination is then the current target.
  void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& dest,
            const Ref<Material>& material = {}, std::int32_t pass = -1);

 private:
  std::string name_;
  std::vector<Command> commands_;
};

}  // namespace Engine
