// The sprite glow's three shaders. The builder draws every sprite's silhouette into a square
// render texture (the draw maps world positions straight into it, no camera), softens it with
// two blits of a separable Gaussian (one axis each; the second reads the 8-bit result of the
// first) and shows the texture on a quad in one colour.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "Tarv.Core/Rendering/KitShaders.h"
#include "Tarv.Core/Rendering/RenderTexts.h"
#include "Tarv.Core/Rendering/ShaderMaths.h"
#include "engine/render/Shader.h"
#include "engine/render/shaders/BuiltinShaders.h"

namespace Tarv::Core {
namespace {

namespace Texts = RenderTexts;
namespace M = ShaderMaths;
using Engine::Color;
using Engine::ShaderContext;
using Engine::ShaderDeclaration;
using Engine::ShaderProperty;
using Engine::Vector2;
using Engine::Vector4;
using M::MainTex;
using M::Name;

std::int32_t Id(std::string_view name) { return Engine::Shader::PropertyToID(name); }

// Silhouette: each vertex at ((x - cx) * 2/s, (y - cy) * 2/s) of its world position, so the
// square of side s about the group's centre fills the texture. The pixel is the sprite's
// alpha times the sprite alpha property in all four channels; the largest value wins where
// sprites overlap (max blending), so the union of the shapes is drawn, not their sum.
const bool kGlowDrawDeclared = [] {
  ShaderDeclaration declaration;
  declaration.properties = {
      MainTex(), ShaderProperty::Float(Name(Texts::kGlowSpriteAlphaProperty), 1.0f),
      ShaderProperty::Vector(Name(Texts::kGlowDrawTransformProperty), Vector4(0, 0, 1, 1))};
  Engine::ShaderPass pass;
  pass.name = "Silhouette";
  pass.vertex = [](const ShaderContext& context) -> Engine::VertexProgram {
    static const std::int32_t transformId = Id(Texts::kGlowDrawTransformProperty);
    return [toWorld = context.ObjectToWorld(),
            t = context.GetVector(transformId)](const Engine::VertexInput& in) {
      const Engine::Vector3 world = toWorld.MultiplyPoint3x4(in.position);
      Engine::Varyings out;
      out.position = Vector4((world.x - t.x) * t.z, (world.y - t.y) * t.w, 0.0f, 1.0f);
      out.color = in.color;
      out.uv = in.uv;
      return out;
    };
  };
  pass.fragment = [](const ShaderContext& context) -> Engine::FragmentProgram {
    static const std::int32_t alphaId = Id(Texts::kGlowSpriteAlphaProperty);
    return [sprite = context.GetTexture(M::MainTexId()),
            alpha = context.GetFloat(alphaId)](Engine::FragmentSpan& span) {
      constexpr std::int32_t kChunk = 128;
      Color texels[kChunk];
      for (std::int32_t start = 0; start < span.count; start += kChunk) {
        Engine::FragmentSpan part = span;
        part.x = span.x + start;
        part.count = std::min(kChunk, span.count - start);
        sprite.SampleSpan(part, Engine::FragmentSpan::kUv, texels);
        for (std::int32_t i = 0; i < part.count; ++i) {
          if (span.keep[start + i] == 0) continue;
          const float a = texels[i].a * alpha;
          span.output[start + i] = Color(a, a, a, a);
        }
      }
    };
  };
  pass.blend = Engine::BlendMode::Max;
  declaration.passes = {pass};
  return Engine::Shader::Register(Texts::kGlowDrawShader, std::move(declaration));
}();

// One axis of the blur: centre weight times the texel under the pixel, plus each tap's weight
// times the two bilinear samples at ± its offset along the direction. Each tap sits between
// two whole-pixel distances, placed by their weights, so one bilinear read stands for both.
const bool kGlowBlurDeclared = [] {
  ShaderDeclaration declaration;
  declaration.properties = {MainTex(),
                            ShaderProperty::VectorArray(Name(Texts::kGlowBlurKernelProperty), 32),
                            ShaderProperty::Float(Name(Texts::kGlowBlurTapsProperty), 0.0f),
                            ShaderProperty::Float(Name(Texts::kGlowBlurCentreProperty), 1.0f)};
  Engine::ShaderPass pass;
  pass.name = "Blur";
  pass.fragment = [](const ShaderContext& context) -> Engine::FragmentProgram {
    static const std::int32_t kernelId = Id(Texts::kGlowBlurKernelProperty);
    static const std::int32_t tapsId = Id(Texts::kGlowBlurTapsProperty);
    static const std::int32_t centreId = Id(Texts::kGlowBlurCentreProperty);
    static const std::int32_t directionId = Id(Texts::kGlowBlurDirectionProperty);
    const std::vector<Vector4> kernel = context.GetVectorArray(kernelId);
    const Vector4 direction = context.GetVector(directionId);
    const std::size_t taps = std::min<std::size_t>(
        static_cast<std::size_t>(std::max(context.GetInt(tapsId), 0)), kernel.size());
    // Offsets along the direction and weights, resolved once per draw.
    std::vector<Vector2> steps;
    std::vector<float> weights;
    for (std::size_t j = 0; j < taps; ++j) {
      steps.emplace_back(direction.x * kernel[j].x, direction.y * kernel[j].x);
      weights.push_back(kernel[j].y);
    }
    // A span at a time: each tap's samples are the span's own uvs moved by the tap, so
    // the sampler's row path reads them (v is constant along a row in both passes).
    return [source = context.GetTexture(M::MainTexId()), centre = context.GetFloat(centreId),
            steps = std::move(steps), weights = std::move(weights)](Engine::FragmentSpan& span) {
      constexpr std::int32_t kChunk = 128;
      Color sum[kChunk];
      Color taken[kChunk];
      for (std::int32_t start = 0; start < span.count; start += kChunk) {
        Engine::FragmentSpan part = span;
        part.x = span.x + start;
        part.count = std::min(kChunk, span.count - start);
        source.SampleSpan(part, Engine::FragmentSpan::kUv, sum);
        for (std::int32_t i = 0; i < part.count; ++i) sum[i] = sum[i] * centre;
        for (std::size_t j = 0; j < steps.size(); ++j) {
          for (const float side : {1.0f, -1.0f}) {
            Engine::FragmentSpan moved = part;
            moved.origin[Engine::FragmentSpan::kUv] += side * steps[j].x;
            moved.origin[Engine::FragmentSpan::kUv + 1] += side * steps[j].y;
            source.SampleSpan(moved, Engine::FragmentSpan::kUv, taken);
            const float w = weights[j];
            for (std::int32_t i = 0; i < part.count; ++i) sum[i] = sum[i] + taken[i] * w;
          }
        }
        for (std::int32_t i = 0; i < part.count; ++i) {
          if (span.keep[start + i] != 0) span.output[start + i] = sum[i];
        }
      }
    };
  };
  pass.blend = Engine::BlendMode::Replace;
  declaration.passes = {pass};
  return Engine::Shader::Register(Texts::kGlowBlurShader, std::move(declaration));
}();

// The output: the tint colour, its alpha times the glow's alpha a = clamp01(texture alpha ×
// factor), eased towards smoothstep(a) by the softness (0: the alpha as drawn, a flat
// silhouette; 1: a soft shoulder at both ends of the ramp), alpha blended over the scene.
const bool kGlowCompositeDeclared = [] {
  ShaderDeclaration declaration;
  declaration.properties = {ShaderProperty::Texture(Name(Engine::BuiltinShaders::kMainTex),
                                                    Engine::DefaultTexture::Clear),
                            ShaderProperty::Color(Name(Texts::kGlowTintProperty), Color::White()),
                            ShaderProperty::Float(Name(Texts::kGlowFactorProperty), 1.0f),
                            ShaderProperty::Float(Name(Texts::kGlowSoftnessProperty), 0.0f)};
  Engine::ShaderPass pass;
  pass.name = "Composite";
  pass.fragment = [](const ShaderContext& context) {
    static const std::int32_t tintId = Id(Texts::kGlowTintProperty);
    static const std::int32_t factorId = Id(Texts::kGlowFactorProperty);
    static const std::int32_t softnessId = Id(Texts::kGlowSoftnessProperty);
    return Engine::PerPixel(
        [glow = context.GetTexture(M::MainTexId()), tint = context.GetColor(tintId),
         factor = std::max(context.GetFloat(factorId), 0.0f),
         softness = M::Clamp01(context.GetFloat(softnessId))](Engine::Fragment& f) {
          const float a = M::Clamp01(glow.Sample(f.uv).a * factor);
          const float eased = a * a * (3.0f - 2.0f * a);
          return Color(tint.r * f.color.r, tint.g * f.color.g, tint.b * f.color.b,
                       tint.a * f.color.a * M::Lerp(a, eased, softness));
        });
  };
  declaration.passes = {pass};
  return Engine::Shader::Register(Texts::kGlowCompositeShader, std::move(declaration));
}();

}  // namespace

bool KitShaders::GlowShadersDeclared() {
  return kGlowDrawDeclared && kGlowBlurDeclared && kGlowCompositeDeclared;
}

}  // namespace Tarv::Core
