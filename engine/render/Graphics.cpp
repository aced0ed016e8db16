/*
 * Draws meshes and full-target quads through Raster::Draw, and copies texel bytes between
 * textures. ExecuteCommandBuffer walks the recorded commands with the current target and viewport
 * held in local variables, while both Blit overloads check their arguments, draw through DrawQuad
 * and then make the destination active. An unassigned render texture stands for the screen and a
 * destroyed one for no target, on which a direct blit raises and a command buffer skips work with
 * a warning. CopyTexture does no drawing.
 */
#include "engine/render/Graphics.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/raster/Draw.h"
#include "engine/render/raster/Screen.h"
#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"

namespace Engine {
namespace {

// The copy shader is built in, so it is always declared.
const Material& CopyMaterial() { return *Material::Shared(BuiltinShaders::kBlitCopy); }

// The id is looked up on the first call and reused by later ones.
std::int32_t MainTexId() {
  static const std::int32_t id = Shader::PropertyToID(BuiltinShaders::kMainTex);
  return id;
}

Rect Whole(const Raster::Target& target) {
  return Rect(0.0f, 0.0f, static_cast<float>(target.Width()), static_cast<float>(target.Height()));
}

// The target a Ref names: the screen when empty, nothing when the texture was destroyed.
Raster::Target* TargetOf(const Ref<RenderTexture>& texture) {
  // Get gives null both for a Ref that was never set and for one whose texture is gone, so
  // IsAssigned has to be asked first to tell the screen from a lost target.
  if (!texture.IsAssigned()) return &Raster::ScreenTarget();
  RenderTexture* live = texture.Get();
  return live != nullptr ? &live->Surface() : nullptr;
}

// A full-target quad in clip space, uv 0..1 across it.
void DrawQuad(Raster::Target& target, const Ref<Texture>& source, const Material& material,
              std::int32_t pass, std::string_view what) {
  // Clip space runs from -1 to 1 on both axes, so these corners cover a target of whatever size
  // and no matrix is set. Corner (-1, -1) carries uv (0, 0) and corner (1, 1) carries uv (1, 1).
  static const VertexInput kQuad[4] = {
      {{-1.0f, -1.0f, 0.0f}, Color::White(), {0.0f, 0.0f}, {0.0f, 0.0f}},
      {{1.0f, -1.0f, 0.0f}, Color::White(), {1.0f, 0.0f}, {1.0f, 0.0f}},
      {{1.0f, 1.0f, 0.0f}, Color::White(), {1.0f, 1.0f}, {1.0f, 1.0f}},
      {{-1.0f, 1.0f, 0.0f}, Color::White(), {0.0f, 1.0f}, {0.0f, 1.0f}}};
  static const std::int32_t kIndices[6] = {0, 1, 2, 0, 2, 3};

  // A source that is the target itself is read from a copy made first.
  Ref<Texture> read = source;
  // Declared outside the if so that the copy stays alive until Draw has returned.
  std::shared_ptr<RenderTexture> snapshot;
  // The tests run left to right: an empty source, or one that is not a render texture, stops at
  // the null check, and Surface() is compared only for a created texture.
  if (auto* self = dynamic_cast<RenderTexture*>(source.Get());
      self != nullptr && self->IsCreated() && &self->Surface() == &target) {
    snapshot = RenderTexture::Create(target.Width(), target.Height());
    // The copy takes over the filter and wrap modes so that it is sampled as the source would be.
    snapshot->SetFilterMode(self->FilterMode());
    snapshot->SetWrapMode(self->WrapMode());
    snapshot->Surface().Pixels() = target.Pixels();
    read = Ref<Texture>(snapshot.get());
  }

  // The request holds only a pointer to this block, so the block must live until Draw returns.
  // With an empty source no block is passed at all, rather than one with an empty texture in it.
  ShaderPropertySheet block;
  if (read) block.Set(MainTexId(), read);
  Raster::DrawRequest request;
  request.material = &material;
  request.pass = pass;
  request.block = read ? &block : nullptr;
  request.vertices = kQuad;
  request.indices = kIndices;
  request.viewport = Whole(target);
  request.what = what;
  Raster::Draw(target, request);
}

// Gives a usable reference or raises, with a message that tells a destroyed texture from one that
// was never assigned.
Texture& LiveTexture(const Ref<Texture>& texture, const char* where) {
  Texture* live = texture.Get();
  if (live == nullptr) {
    throw ArgumentNullError(std::string(where) + (texture.IsAssigned()
                                                      ? ": the texture has been destroyed"
                                                      : ": no texture given"));
  }
  return *live;
}

// The uv and colour lists may be shorter than the positions; vertices past their end keep the
// defaults of VertexInput. With 4 positions and 2 uvs, vertices 2 and 3 keep the default uv.
std::vector<VertexInput> VerticesOf(const Mesh& mesh) {
  const std::vector<Vector3>& positions = mesh.Vertices();
  const std::vector<Vector2>& uv = mesh.Uv();
  const std::vector<Color>& colors = mesh.Colors();
  std::vector<VertexInput> vertices(positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    vertices[i].position = positions[i];
    if (i < uv.size()) vertices[i].uv = uv[i];
    if (i < colors.size()) vertices[i].color = colors[i];
  }
  return vertices;
}

// Joins several lambdas into one object with an overloaded call operator, from which std::visit
// picks by command type. A command type added to the variant without a handler then fails to
// compile.
template <class... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

void Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& dest) {
  // Called for its check alone. DrawQuad accepts an empty source, so without this line the copy
  // would run with no texture given.
  LiveTexture(source, "Graphics::Blit");
  Raster::Target* target = TargetOf(dest);
  if (target == nullptr)
    throw ArgumentNullError("Graphics::Blit: the destination has been destroyed");
  DrawQuad(*target, source, CopyMaterial(), -1, "Graphics::Blit");
  // Comes last, so a throw in the checks or in the draw leaves this step undone.
  RenderTexture::SetActive(dest);
}

void Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& dest,
                    const Ref<Material>& material, std::int32_t pass) {
  const Material* live = material.Get();
  if (live == nullptr) {
    throw ArgumentNullError(material.IsAssigned()
                                ? "Graphics::Blit: the material has been destroyed"
                                : "Graphics::Blit: no material given");
  }
  Raster::Target* target = TargetOf(dest);
  if (target == nullptr)
    throw ArgumentNullError("Graphics::Blit: the destination has been destroyed");
  DrawQuad(*target, source, *live, pass, "Graphics::Blit");
  RenderTexture::SetActive(dest);
}

// The local target and viewport carry state from one command to the next: SetRenderTarget and Blit
// replace both, SetViewport only the rectangle. A null target does not stop the run; clears and
// draws are skipped until a later command brings a live one.
void Graphics::ExecuteCommandBuffer(const CommandBuffer& buffer) {
  const std::string name = "CommandBuffer '" + buffer.Name() + "'";
  Raster::Target* target = TargetOf(RenderTexture::Active());
  Rect viewport = target != nullptr ? Whole(*target) : Rect();
  // Adds the last word of the warning, so each reason is phrased to be followed by it: "DrawMesh
  // of a destroyed mesh" ends as "DrawMesh of a destroyed mesh skipped".
  const auto skip = [&name](const std::string& what) {
    Debug::LogWarning(name + ": " + what + " skipped");
  };
  for (const CommandBuffer::Command& command : buffer.Commands()) {
    std::visit(Overloaded{
                   [&](const CommandBuffer::SetRenderTargetCommand& c) {
                     target = TargetOf(c.target);
                     if (target == nullptr)
                       skip("SetRenderTarget of a destroyed texture: what follows is");
                     // A change of target drops the earlier viewport, so SetViewport has to be
                     // recorded after SetRenderTarget to have an effect.
                     viewport = target != nullptr ? Whole(*target) : Rect();
                   },
                   [&](const CommandBuffer::SetViewportCommand& c) { viewport = c.pixels; },
                   [&](const CommandBuffer::ClearRenderTargetCommand& c) {
                     if (target == nullptr) return skip("ClearRenderTarget without a live target");
                     const Raster::PixelRect area = Raster::PixelRect::Covering(viewport);
                     if (c.clearColor) target->Fill(area, Color32(c.backgroundColor));
                     if (c.clearDepth) target->FillMask(area, 0);
                   },
                   [&](const CommandBuffer::DrawMeshCommand& c) {
                     // The Refs are resolved now and not while recording, because either object
                     // may have been destroyed in between.
                     const Mesh* mesh = c.mesh.Get();
                     const Material* material = c.material.Get();
                     if (target == nullptr) return skip("DrawMesh without a live target");
                     if (mesh == nullptr) return skip("DrawMesh of a destroyed mesh");
                     if (material == nullptr) return skip("DrawMesh with a destroyed material");
                     const std::vector<VertexInput> vertices = VerticesOf(*mesh);
                     const std::string what = name + ": DrawMesh '" + mesh->Name() + "'";
                     Raster::DrawRequest request;
                     request.material = material;
                     request.pass = c.shaderPass;
                     request.block = c.properties ? &c.properties->Properties() : nullptr;
                     request.objectToWorld = c.matrix;
                     request.vertices = vertices;
                     request.indices = mesh->Triangles();
                     request.viewport = viewport;
                     request.what = what;
                     Raster::Draw(*target, request);
                   },
                   [&](const CommandBuffer::SetGlobalVectorCommand& c) {
                     // Needs no target, so it runs even while draws are being skipped.
                     Shader::SetGlobalVector(c.id, c.value);
                   },
                   [&](const CommandBuffer::BlitCommand& c) {
                     Raster::Target* destination = TargetOf(c.dest);
                     // Returning here leaves target and viewport alone, so later commands go on
                     // drawing where they did before this blit.
                     if (destination == nullptr) return skip("Blit into a destroyed texture");
                     const std::string what = name + ": Blit";
                     // IsAssigned separates a plain copy from a blit whose material is gone, which
                     // is skipped instead of falling back to the copy. Only the plain copy insists
                     // on a live source and raises without one.
                     if (c.material.IsAssigned()) {
                       const Material* material = c.material.Get();
                       if (material == nullptr) return skip("Blit with a destroyed material");
                       DrawQuad(*destination, c.source, *material, c.pass, what);
                     } else {
                       LiveTexture(c.source, what.c_str());
                       DrawQuad(*destination, c.source, CopyMaterial(), -1, what);
                     }
                     // Only the local state moves on. Calling Graphics::Blit from this handler
                     // instead would change the active target as well.
                     target = destination;
                     viewport = Whole(*target);
                   },
               },
               command);
  }
}

// Both textures, their sizes and their formats are checked before a byte is written, so a call
// that raises leaves the destination as it was.
void Graphics::CopyTexture(const Ref<Texture>& source, const Ref<Texture>& dest) {
  const Texture& from = LiveTexture(source, "Graphics::CopyTexture (source)");
  Texture& to = LiveTexture(dest, "Graphics::CopyTexture (destination)");
  if (from.Width() != to.Width() || from.Height() != to.Height() ||
      from.GraphicsFormat() != to.GraphicsFormat()) {
    throw ArgumentError(
        "Graphics::CopyTexture: '" + from.Name() + "' (" + std::to_string(from.Width()) + "x" +
        std::to_string(from.Height()) + ", format " +
        std::to_string(static_cast<std::int32_t>(from.GraphicsFormat())) + ") and '" + to.Name() +
        "' (" + std::to_string(to.Width()) + "x" + std::to_string(to.Height()) + ", format " +
        std::to_string(static_cast<std::int32_t>(to.GraphicsFormat())) +
        ") differ in size or format");
  }
  // memcpy needs buffers that do not overlap, so a copy of a texture onto itself ends here.
  if (&from == &to) return;
  auto* fromTexture = dynamic_cast<const Texture2D*>(&from);
  auto* toTexture = dynamic_cast<Texture2D*>(&to);
  if (fromTexture != nullptr && toTexture != nullptr) {
    // With 5 levels on one side and 3 on the other, levels 0 to 2 are copied and the rest keep
    // their content.
    const std::int32_t levels = std::min(fromTexture->MipmapCount(), toTexture->MipmapCount());
    for (std::int32_t level = 0; level < levels; ++level) {
      const std::span<const std::uint8_t> bytes = fromTexture->LevelData(level);
      std::memcpy(toTexture->LevelDataForCopy(level).data(), bytes.data(), bytes.size());
    }
    return;
  }
  // Level 0 only from here: render textures have no other.
  const Raster::TexelView view = from.SamplingView();
  // Rows are taken as tightly packed: 64 x 32 texels of 4 bytes make 8192 bytes.
  const std::size_t size = static_cast<std::size_t>(view.width) *
                           static_cast<std::size_t>(view.height) *
                           static_cast<std::size_t>(Raster::BytesPerTexel(view.layout));
  if (toTexture != nullptr) {
    std::memcpy(toTexture->LevelDataForCopy(0).data(), view.data, size);
  } else {
    // A cast to a reference throws std::bad_cast on a mismatch, so a destination that is neither
    // kind of texture would raise here.
    auto& target = dynamic_cast<RenderTexture&>(to).Surface();
    std::memcpy(target.Pixels().data(), view.data, size);
  }
}

}  // namespace Engine
