// The immediate-mode GUI's shader, Hidden/GUI: `_MainTex` at uv times vertex colour (the GUI
// colour, or a label's text colour over white glyph coverage). Pass 0 blends by alpha, pass 1
// replaces the pixels (a texture drawn without alpha blending). Clipping comes with each draw
// as its scissor.
#include <string>
#include <utility>

#include "engine/render/Shader.h"
#include "engine/render/raster/Simd.h"
#include "engine/render/shaders/BuiltinShaders.h"

namespace Engine {
namespace {

std::int32_t MainTexId() {
  static const std::int32_t id = Shader::PropertyToID(BuiltinShaders::kMainTex);
  return id;
}

bool ColourIsConstant(const FragmentSpan& span) {
  for (int k = 0; k < 4; ++k) {
    if (!span.IsConstant(FragmentSpan::kColor + k)) return false;
  }
  return true;
}

FragmentStage GuiFragmentStage() {
  return [](const ShaderContext& context) -> FragmentProgram {
    return [texture = context.GetTexture(MainTexId())](FragmentSpan& span) {
      // A constant vertex colour (every GUI quad) is one tint for the whole span.
      if (ColourIsConstant(span)) {
        texture.SampleSpan(span, FragmentSpan::kUv, span.ColorAt(0), span.output);
        return;
      }
      texture.SampleSpan(span, FragmentSpan::kUv, span.output);
      for (std::int32_t i = 0; i < span.count; ++i) {
        Raster::Store(span.output[i], Raster::Load(span.output[i]) * Raster::Load(span.ColorAt(i)));
      }
    };
  };
}

}  // namespace

void BuiltinShaders::DeclareGui() {
  ShaderDeclaration declaration;
  declaration.properties = {ShaderProperty::Texture(std::string(kMainTex))};
  ShaderPass blend;
  blend.name = "Blend";
  blend.fragment = GuiFragmentStage();
  blend.blend = BlendMode::Alpha;
  declaration.passes.push_back(std::move(blend));
  ShaderPass replace;
  replace.name = "Replace";
  replace.fragment = GuiFragmentStage();
  replace.blend = BlendMode::Replace;
  declaration.passes.push_back(std::move(replace));
  Shader::Register(kGui, std::move(declaration));
}

}  // namespace Engine
