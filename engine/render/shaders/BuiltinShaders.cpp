/*
 * Registers the sprite and copy shaders, has the UI, effect and GUI ones declared, and supplies
 * the default vertex and fragment stages. Each stage works in two steps: the outer function reads
 * matrices, textures and colours from the context once, and the program it returns runs per vertex
 * or per span on the captured values.
 */
#include "engine/render/shaders/BuiltinShaders.h"

#include "engine/render/Shader.h"
#include "engine/render/raster/Simd.h"
#include "engine/render/shaders/SpanTests.h"

namespace Engine {
namespace {

std::int32_t MainTexId() {
  // Looked up on the first call and kept, so later stage set-ups skip the search by name.
  static const std::int32_t id = Shader::PropertyToID(BuiltinShaders::kMainTex);
  return id;
}

std::int32_t ColorId() {
  static const std::int32_t id = Shader::PropertyToID(BuiltinShaders::kColor);
  return id;
}

// The texture only, for copies.
FragmentStage CopyFragmentStage() {
  return [](const ShaderContext& context) -> FragmentProgram {
    return [texture = context.GetTexture(MainTexId())](FragmentSpan& span) {
      texture.SampleSpan(span, FragmentSpan::kUv, span.output);
    };
  };
}

}  // namespace

VertexStage DefaultVertexStage() {
  return [](const ShaderContext& context) -> VertexProgram {
    // The object's matrix applies first, then the view and projection; one product serves all
    // vertices.
    const Matrix4x4 toClip = context.ViewProjection() * context.ObjectToWorld();
    return [toClip](const VertexInput& input) {
      Varyings out;
      out.position = toClip * Vector4(input.position.x, input.position.y, input.position.z, 1.0f);
      out.color = input.color;
      out.uv = input.uv;
      out.uv2 = input.uv2;
      return out;
    };
  };
}

FragmentStage DefaultFragmentStage() {
  return [](const ShaderContext& context) -> FragmentProgram {
    return [texture = context.GetTexture(MainTexId()),
            tint = Raster::Load(context.GetColor(ColorId()))](FragmentSpan& span) {
      // texel * (vertex colour * tint), pixel by pixel; a constant vertex colour is multiplied
      // once, which gives the same products.
      if (ColourIsConstant(span)) {
        Color factor;
        Raster::Store(factor, Raster::Load(span.ColorAt(0)) * tint);
        bool flat = false;
        // The fixed-point path is tried only when the span offers a buffer for it; if the sampler
        // declines, the float path below shades the span.
        if (span.fixed != nullptr &&
            texture.SampleSpanFixed(span, FragmentSpan::kUv, factor, span.fixed, &flat)) {
          // Exactly one of the two flags is set: one colour for the whole span, or a colour per
          // pixel.
          span.fixedUniform = flat;
          span.fixedColours = !flat;
          // A sprite's rows, several a call: each as its own call would shade it, where the
          // colour holds on all of them.
          if (!flat && span.fixedRows > 1 && span.rows > 1 && ColourIsConstantOnRows(span))
            span.rowsShaded =
                texture.SampleNextRowsFixed(span, FragmentSpan::kUv, factor, span.fixed);
          return;
        }
        span.uniform = texture.SampleSpanOrFlat(span, FragmentSpan::kUv, factor, span.output);
        return;
      }
      // The output first holds the bare texels, then each is multiplied in place: texel 0.5,
      // vertex colour 0.5 and tint 0.5 give 0.125.
      texture.SampleSpan(span, FragmentSpan::kUv, span.output);
      for (std::int32_t i = 0; i < span.count; ++i) {
        const Raster::F4 factor = Raster::Load(span.ColorAt(i)) * tint;
        Raster::Store(span.output[i], Raster::Load(span.output[i]) * factor);
      }
    };
  };
}

void BuiltinShaders::DeclareAll() {
  ShaderDeclaration sprite;
  sprite.properties = {ShaderProperty::Texture(std::string(kMainTex)),
                       ShaderProperty::Color(std::string(kColor))};
  ShaderPass spritePass;
  spritePass.name = "Sprite";
  spritePass.blend = BlendMode::Alpha;
  // The pass is moved into the declaration before that is itself moved into the table; neither is
  // used afterwards.
  sprite.passes.push_back(std::move(spritePass));
  Shader::Register(kSpriteDefault, std::move(sprite));

  ShaderDeclaration copy;
  copy.properties = {ShaderProperty::Texture(std::string(kMainTex))};
  ShaderPass copyPass;
  copyPass.name = "Copy";
  copyPass.fragment = CopyFragmentStage();
  // The sampled texel overwrites the destination, alpha included, where the sprite pass blends by
  // it.
  copyPass.blend = BlendMode::Replace;
  copy.passes.push_back(std::move(copyPass));
  Shader::Register(kBlitCopy, std::move(copy));

  DeclareUi();
  DeclareEffects();
  DeclareGui();
}

}  // namespace Engine
