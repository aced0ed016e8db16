/*
 * Turns each recording call into one entry appended to the command list, so the order of calls is
 * the order of execution. Nothing is drawn here, and DrawMesh alone checks its arguments, doing so
 * before it appends, so a call that throws leaves the list as it was.
 */
#include "engine/render/CommandBuffer.h"

#include "engine/render/Shader.h"
#include "engine/runtime/Errors.h"

namespace Engine {

void CommandBuffer::SetRenderTarget(const Ref<RenderTexture>& target) {
  commands_.emplace_back(SetRenderTargetCommand{target});
}

void CommandBuffer::SetViewport(const Rect& pixels) {
  commands_.emplace_back(SetViewportCommand{pixels});
}

void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, Color backgroundColor) {
  commands_.emplace_back(ClearRenderTargetCommand{clearDepth, clearColor, backgroundColor});
}

void CommandBuffer::DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix,
                             const Ref<Material>& material, std::int32_t submeshIndex,
                             std::int32_t shaderPass, const MaterialPropertyBlock* properties) {
  if (!mesh) throw ArgumentNullError("CommandBuffer '" + name_ + "': DrawMesh: no mesh");
  if (!material) throw ArgumentNullError("CommandBuffer '" + name_ + "': DrawMesh: no material");
  // The index is checked but not stored, since the command has no place for it.
  if (submeshIndex != 0) {
    throw ArgumentOutOfRangeError("CommandBuffer '" + name_ + "': DrawMesh: submesh " +
                                  std::to_string(submeshIndex) + " does not exist");
  }
  // The caller's block may change or go away after this call, so its values are copied; a null
  // pointer stays an empty optional.
  std::optional<MaterialPropertyBlock> block;
  if (properties != nullptr) block = *properties;
  commands_.emplace_back(DrawMeshCommand{mesh, matrix, material, shaderPass, std::move(block)});
}

// The name is resolved while recording, and only the id is stored.
void CommandBuffer::SetGlobalVector(std::string_view name, Vector4 value) {
  SetGlobalVector(Shader::PropertyToID(name), value);
}

void CommandBuffer::SetGlobalVector(std::int32_t id, Vector4 value) {
  commands_.emplace_back(SetGlobalVectorCommand{id, value});
}

void CommandBuffer::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& dest,
                         const Ref<Material>& material, std::int32_t pass) {
  commands_.emplace_back(BlitCommand{source, dest, material, pass});
}

}  // namespace Engine
