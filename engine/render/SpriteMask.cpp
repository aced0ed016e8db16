#include "engine/render/SpriteMask.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

std::int32_t MainTexId() {
  static const std::int32_t id = Shader::PropertyToID(BuiltinShaders::kMainTex);
  return id;
}

std::int32_t CutoffId() {
  static const std::int32_t id = Shader::PropertyToID(SpriteMask::kCutoff);
  return id;
}

const bool kMaskShaderDeclared = [] {
  ShaderDeclaration declaration;
  declaration.properties = {ShaderProperty::Texture(std::string(BuiltinShaders::kMainTex)),
                            ShaderProperty::Float(std::string(SpriteMask::kCutoff), 0.2f)};
  ShaderPass pass;
  pass.name = "Mask";
  pass.fragment = [](const ShaderContext& context) -> FragmentProgram {
    return PerPixel([texture = context.GetTexture(MainTexId()),
                     cutoff = context.GetFloat(CutoffId())](Fragment& fragment) {
      const Color texel = texture.Sample(fragment.uv);
      if (!(texel.a > cutoff)) fragment.discard = true;
      return texel;
    });
  };
  pass.blend = BlendMode::Replace;
  pass.colorWrite = false;
  pass.mask.compare = MaskCompare::Always;
  pass.mask.reference = 1;
  pass.mask.operation = MaskOperation::Replace;
  declaration.passes.push_back(std::move(pass));
  return Shader::Register(SpriteMask::kShaderName, std::move(declaration));
}();

}  // namespace

void SpriteMask::SetAlphaCutoff(float cutoff) {
  SceneChanges::Mark();
  if (!std::isfinite(cutoff)) {
    throw ArgumentError("SpriteMask::SetAlphaCutoff: the cut-off " + std::to_string(cutoff) +
                        " is not finite");
  }
  alphaCutoff_ = cutoff;
}

Engine::Bounds SpriteMask::DrawnLocalBounds() const {
  const Engine::Sprite* sprite = sprite_.Get();
  return sprite == nullptr ? Renderer::DrawnLocalBounds() : sprite->Bounds();
}

bool SpriteMask::HasSomethingToDraw() const {
  (void)kMaskShaderDeclared;
  const Engine::Sprite* sprite = sprite_.Get();
  return sprite != nullptr && sprite->GetTexture().Get() != nullptr;
}

void SpriteMask::DrawScene(const SceneDrawContext& context) {
  const Engine::Sprite& sprite = *sprite_.Get();
  const std::vector<Vector2>& positions = sprite.Vertices();
  const std::vector<Vector2>& uvs = sprite.Uv();
  std::vector<VertexInput> vertices;
  vertices.reserve(positions.size());
  for (std::size_t k = 0; k < positions.size(); ++k) {
    vertices.push_back({{positions[k].x, positions[k].y, 0.0f}, Color::White(), uvs[k], uvs[k]});
  }
  const std::vector<std::int32_t> indices(sprite.Triangles().begin(), sprite.Triangles().end());

  MaterialPropertyBlock block = GetPropertyBlock();
  block.SetTexture(MainTexId(), Ref<Texture>(sprite.GetTexture().Get()));
  block.SetFloat(CutoffId(), alphaCutoff_);
  DrawTriangles(context, vertices, indices, GetTransform()->LocalToWorldMatrix(), block,
                "SpriteMask");
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::SpriteMask)
