// The line and particle looks: the texture times the vertex colour, which is where line and
// particle renderers put their per-vertex tint. No `_Color`: a material of these shaders
// tints nothing by itself, so a renderer's colours are what the pixels show.
#include <string>
#include <utility>

#include "engine/render/Shader.h"
#include "engine/render/shaders/BuiltinShaders.h"

namespace Engine {
namespace {

// The shared stage, then with weightByAlpha the rgb multiplied by the alpha, so that the
// additive blend (the plain sum) adds the source in proportion to its coverage.
FragmentStage TexelTimesVertexColour(bool weightByAlpha) {
  FragmentStage stage = BuiltinShaders::TextureTimesVertexColor();
  if (!weightByAlpha) return stage;
  return [stage = std::move(stage)](const ShaderContext& context) -> FragmentProgram {
    return [program = stage(context)](FragmentSpan& span) {
      program(span);
      for (std::int32_t i = 0; i < span.count; ++i) {
        Color& out = span.output[i];
        out = Color(out.r * out.a, out.g * out.a, out.b * out.a, out.a);
      }
    };
  };
}

void Declare(std::string_view name, std::string passName, BlendMode blend, bool weightByAlpha) {
  ShaderDeclaration declaration;
  declaration.properties = {ShaderProperty::Texture(std::string(BuiltinShaders::kMainTex))};
  ShaderPass pass;
  pass.name = std::move(passName);
  pass.fragment = TexelTimesVertexColour(weightByAlpha);
  pass.blend = blend;
  declaration.passes.push_back(std::move(pass));
  Shader::Register(name, std::move(declaration));
}

}  // namespace

void BuiltinShaders::DeclareEffects() {
  Declare(kLineDefault, "Line", BlendMode::Alpha, false);
  Declare(kParticlesAlpha, "Particles", BlendMode::Alpha, false);
  Declare(kParticlesAdditive, "Particles", BlendMode::Additive, true);
}

}  // namespace Engine
