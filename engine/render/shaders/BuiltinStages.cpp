// Fragment stages several built-in shaders share.
#include "engine/render/Shader.h"
#include "engine/render/raster/Simd.h"
#include "engine/render/shaders/BuiltinShaders.h"

namespace Engine {

FragmentStage BuiltinShaders::TextureTimesVertexColor() {
  return [](const ShaderContext& context) -> FragmentProgram {
    static const std::int32_t mainTex = Shader::PropertyToID(kMainTex);
    return [texture = context.GetTexture(mainTex)](FragmentSpan& span) {
      const bool constantColour =
          span.IsConstant(FragmentSpan::kColor) && span.IsConstant(FragmentSpan::kColor + 1) &&
          span.IsConstant(FragmentSpan::kColor + 2) && span.IsConstant(FragmentSpan::kColor + 3);
      // A constant vertex colour (a GUI quad, a line of one colour) is one tint for the span.
      if (constantColour) {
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

}  // namespace Engine
