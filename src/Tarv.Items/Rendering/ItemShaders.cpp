// The shaders this unit's components draw with, declared by name for Shader::Find (names in
// ItemTexts.h). Both read the sprite's texture as `_MainTex` and the renderer's colour as the
// vertex colour, and grow the sprite's quad by the UV frame's margins so that what they draw
// around the sprite is not cut at its rectangle.
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Core/Rendering/ShaderMaths.h"
#include "Tarv.Items/Rendering/ItemTexts.h"
#include "engine/render/Shader.h"
#include "engine/render/shaders/BuiltinShaders.h"

namespace Tarv::Items {
namespace {

namespace Texts = ItemTexts;
namespace M = Tarv::Core::ShaderMaths;
using Engine::Color;
using Engine::ShaderContext;
using Engine::ShaderDeclaration;
using Engine::ShaderProperty;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

using M::Name;
std::int32_t Id(std::string_view name) { return Engine::Shader::PropertyToID(name); }
Vector2 Xy(Vector4 v) { return {v.x, v.y}; }
bool IsZero(Vector4 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f && v.w == 0.0f; }
float Side(float value) { return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f); }
float Dot(Vector4 a, Color c) { return a.x * c.r + a.y * c.g + a.z * c.b + a.w * c.a; }

std::vector<ShaderProperty> UvFrameProperties() {
  std::vector<ShaderProperty> properties;
  for (std::string_view name :
       {Texts::kUvAxisAProperty, Texts::kUvAxisBProperty, Texts::kUvPerLocalXProperty,
        Texts::kUvPerLocalYProperty, Texts::kUvRectProperty, Texts::kUvMarginXProperty,
        Texts::kUvMarginYProperty, Texts::kWorldMarginXProperty, Texts::kWorldMarginYProperty,
        Texts::kUvInverseXProperty, Texts::kUvInverseYProperty}) {
    properties.push_back(ShaderProperty::Vector(Name(name)));
  }
  return properties;
}

// Grows the quad by the frame's margins: a vertex's side of the sprite is the sign of its uv
// offset from the rectangle's centre carried back into local units by the inverse rows (the
// corners give ±1); it moves outward by the world margin of each side it lies on, and its uv
// by the matching uv margin. Without a frame (zero rows) nothing moves. Custom carries the
// world position, which the mask reads.
Engine::VertexStage GrownVertexStage() {
  return [](const ShaderContext& context) -> Engine::VertexProgram {
    const Vector4 rect = context.GetVector(Texts::kUvRectProperty);
    return [toWorld = context.ObjectToWorld(), toClip = context.ViewProjection(),
            centre = Vector2((rect.x + rect.z) * 0.5f, (rect.y + rect.w) * 0.5f),
            inverseX = Xy(context.GetVector(Texts::kUvInverseXProperty)),
            inverseY = Xy(context.GetVector(Texts::kUvInverseYProperty)),
            uvMarginX = Xy(context.GetVector(Texts::kUvMarginXProperty)),
            uvMarginY = Xy(context.GetVector(Texts::kUvMarginYProperty)),
            worldMarginX = context.GetVector(Texts::kWorldMarginXProperty),
            worldMarginY = context.GetVector(Texts::kWorldMarginYProperty)](
               const Engine::VertexInput& in) {
      const Vector2 d(in.uv.x - centre.x, in.uv.y - centre.y);
      const float sx = Side(inverseX.x * d.x + inverseX.y * d.y);
      const float sy = Side(inverseY.x * d.x + inverseY.y * d.y);
      const Vector3 at = toWorld.MultiplyPoint3x4(in.position);
      const Vector3 world(at.x + sx * worldMarginX.x + sy * worldMarginY.x,
                          at.y + sx * worldMarginX.y + sy * worldMarginY.y,
                          at.z + sx * worldMarginX.z + sy * worldMarginY.z);
      Engine::Varyings out;
      out.position = toClip * Vector4(world.x, world.y, world.z, 1.0f);
      out.color = in.color;
      out.uv = {in.uv.x + sx * uvMarginX.x + sy * uvMarginY.x,
                in.uv.y + sx * uvMarginX.y + sy * uvMarginY.y};
      out.uv2 = in.uv2;
      out.custom = {world.x, world.y, world.z, 0.0f};
      return out;
    };
  };
}

// The item sprite, per pixel:
//   colour = the sprite at uv (clear outside the frame's uv rectangle when there is one),
//            averaged (premultiplied) over the ring of the spread axes when they are not zero,
//            times the vertex colour;
//   colour = colour * multiply + add;
//   colour = lerp(colour, rows . premultiplied colour + offset, weight), the colour rows
//            divided by the pixel's own alpha, so rows R, G, B (0, 0, 0, c) paint the shape
//            in c whatever the pixel's alpha and row A (0, 0, 0, a) scales the alpha by a;
//   alpha *= the mask's alpha at world-to-mask(world position), averaged over the mask axes'
//            ring, clear outside the mask uv rectangle; a zero rectangle means no mask.
// The spread floats and the mask's texel size are declared for the bindings and not read.
const bool kItemSpriteDeclared = [] {
  ShaderDeclaration declaration;
  declaration.properties = UvFrameProperties();
  declaration.properties.push_back(ShaderProperty::Texture(Name(Engine::BuiltinShaders::kMainTex)));
  declaration.properties.push_back(
      ShaderProperty::Vector(Name(Texts::kEffectMultiplyProperty), Vector4(1, 1, 1, 1)));
  declaration.properties.push_back(ShaderProperty::Vector(Name(Texts::kEffectAddProperty)));
  declaration.properties.push_back(ShaderProperty::Float(Name(Texts::kMatrixWeightProperty)));
  declaration.properties.push_back(
      ShaderProperty::Vector(Name(Texts::kMatrixRowRProperty), Vector4(1, 0, 0, 0)));
  declaration.properties.push_back(
      ShaderProperty::Vector(Name(Texts::kMatrixRowGProperty), Vector4(0, 1, 0, 0)));
  declaration.properties.push_back(
      ShaderProperty::Vector(Name(Texts::kMatrixRowBProperty), Vector4(0, 0, 1, 0)));
  declaration.properties.push_back(
      ShaderProperty::Vector(Name(Texts::kMatrixRowAProperty), Vector4(0, 0, 0, 1)));
  declaration.properties.push_back(ShaderProperty::Vector(Name(Texts::kMatrixOffsetProperty)));
  declaration.properties.push_back(ShaderProperty::Float(Name(Texts::kSpreadXProperty)));
  declaration.properties.push_back(ShaderProperty::Float(Name(Texts::kSpreadYProperty)));
  declaration.properties.push_back(ShaderProperty::Float(Name(Texts::kSpreadCountProperty), 1.0f));
  declaration.properties.push_back(ShaderProperty::Texture(Name(Texts::kMaskTextureProperty)));
  declaration.properties.push_back(ShaderProperty::Vector(Name(Texts::kMaskTexelSizeProperty)));
  declaration.properties.push_back(ShaderProperty::Matrix(Name(Texts::kWorldToMaskProperty)));
  declaration.properties.push_back(ShaderProperty::Vector(Name(Texts::kMaskUvRectProperty)));
  declaration.properties.push_back(ShaderProperty::Vector(Name(Texts::kMaskAxisAProperty)));
  declaration.properties.push_back(ShaderProperty::Vector(Name(Texts::kMaskAxisBProperty)));
  Engine::ShaderPass pass;
  pass.name = "Item";
  pass.vertex = GrownVertexStage();
  pass.fragment = [](const ShaderContext& context) {
    const Vector2 axisA = Xy(context.GetVector(Texts::kUvAxisAProperty));
    const Vector2 axisB = Xy(context.GetVector(Texts::kUvAxisBProperty));
    const Vector2 maskA = Xy(context.GetVector(Texts::kMaskAxisAProperty));
    const Vector2 maskB = Xy(context.GetVector(Texts::kMaskAxisBProperty));
    const Vector4 multiply = context.GetVector(Texts::kEffectMultiplyProperty);
    const Vector4 add = context.GetVector(Texts::kEffectAddProperty);
    return Engine::PerPixel(
        [sprite = context.GetTexture(M::MainTexId()),
         rect = context.GetVector(Texts::kUvRectProperty),
         spread = axisA.x != 0 || axisA.y != 0 || axisB.x != 0 || axisB.y != 0,
         taps = M::RingOffsets(axisA, axisB),
         multiply = Color(multiply.x, multiply.y, multiply.z, multiply.w),
         add = Color(add.x, add.y, add.z, add.w),
         weight = M::Clamp01(context.GetFloat(Texts::kMatrixWeightProperty)),
         rowR = context.GetVector(Texts::kMatrixRowRProperty),
         rowG = context.GetVector(Texts::kMatrixRowGProperty),
         rowB = context.GetVector(Texts::kMatrixRowBProperty),
         rowA = context.GetVector(Texts::kMatrixRowAProperty),
         offset = context.GetVector(Texts::kMatrixOffsetProperty),
         mask = context.GetTexture(Id(Texts::kMaskTextureProperty)),
         maskRect = context.GetVector(Texts::kMaskUvRectProperty),
         toMask = context.GetMatrix(Id(Texts::kWorldToMaskProperty)),
         maskSpread = maskA.x != 0 || maskA.y != 0 || maskB.x != 0 || maskB.y != 0,
         maskTaps = M::RingOffsets(maskA, maskB)](Engine::Fragment& f) {
          const bool framed = !IsZero(rect);
          auto sample = [&](Vector2 uv) {
            return framed ? M::SampleInside(sprite, uv, rect) : sprite.Sample(uv);
          };
          Color c = sample(f.uv);
          if (spread) {
            float r = 0, g = 0, b = 0, a = 0;
            for (const Vector2& o : taps) {
              const Color s = sample({f.uv.x + o.x, f.uv.y + o.y});
              r += s.r * s.a;
              g += s.g * s.a;
              b += s.b * s.a;
              a += s.a;
            }
            c = a > 0 ? Color(r / a, g / a, b / a, a / static_cast<float>(M::kRingTaps))
                      : Color::Clear();
          }
          c = c * f.color;
          c = c * multiply + add;
          if (weight > 0) {
            // On the premultiplied colour, brought back by the pixel's own alpha.
            const Color p(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
            auto straight = [&](float v) { return c.a > 0 ? v / c.a : 0.0f; };
            const Color m(straight(Dot(rowR, p)) + offset.x, straight(Dot(rowG, p)) + offset.y,
                          straight(Dot(rowB, p)) + offset.z, Dot(rowA, p) + offset.w);
            c = Color::LerpUnclamped(c, m, weight);
          }
          if (!IsZero(maskRect)) {
            const Vector4 at = toMask * Vector4(f.custom.x, f.custom.y, f.custom.z, 1.0f);
            const Vector2 uv(at.x, at.y);
            auto maskAlpha = [&](Vector2 p) { return M::AlphaInside(mask, p, maskRect); };
            c.a *= maskSpread ? M::SoftenedAlpha(maskAlpha, uv, maskTaps) : maskAlpha(uv);
          }
          return c;
        });
  };
  declaration.passes = {pass};
  return Engine::Shader::Register(Texts::kItemSpriteShader, std::move(declaration));
}();

// The overlay, per pixel: alpha = lerp(grown, softened, softness) of the overlay sprite's
// alpha over the ring of radius size texels (clear outside the frame's uv rectangle when there
// is one), times the intensity, in the overlay colour times the vertex colour's alpha. The
// border is declared for the overlay component and not read.
const bool kItemOverlayDeclared = [] {
  ShaderDeclaration declaration;
  declaration.properties = UvFrameProperties();
  declaration.properties.push_back(ShaderProperty::Texture(Name(Engine::BuiltinShaders::kMainTex)));
  declaration.properties.push_back(
      ShaderProperty::Color(Name(Texts::kOverlayColorProperty), Color(1.0f, 0.6f, 0.2f, 1.0f)));
  declaration.properties.push_back(ShaderProperty::Float(Name(Texts::kOverlayIntensityProperty), 1));
  declaration.properties.push_back(ShaderProperty::Float(Name(Texts::kOverlaySizeProperty), 12));
  declaration.properties.push_back(ShaderProperty::Float(Name(Texts::kOverlaySoftnessProperty), 1));
  declaration.properties.push_back(ShaderProperty::Float(Name(Texts::kOverlayBorderProperty), 96));
  Engine::ShaderPass pass;
  pass.name = "Overlay";
  pass.vertex = GrownVertexStage();
  pass.fragment = [](const ShaderContext& context) {
    const Engine::TextureSampler sprite = context.GetTexture(M::MainTexId());
    const Vector4 texel = sprite.TexelSize();
    const float size = std::fmax(context.GetFloat(Texts::kOverlaySizeProperty), 0.0f);
    return Engine::PerPixel(
        [sprite, rect = context.GetVector(Texts::kUvRectProperty),
         colour = context.GetColor(Texts::kOverlayColorProperty),
         intensity = context.GetFloat(Texts::kOverlayIntensityProperty),
         softness = M::Clamp01(context.GetFloat(Texts::kOverlaySoftnessProperty)),
         taps = M::RingOffsets(Vector2(size * texel.x, size * texel.y))](Engine::Fragment& f) {
          const bool framed = !IsZero(rect);
          auto alphaAt = [&](Vector2 uv) {
            return framed ? M::AlphaInside(sprite, uv, rect) : sprite.Sample(uv).a;
          };
          const float grown = M::DilatedAlpha(alphaAt, f.uv, taps);
          const float soft = softness > 0 ? M::SoftenedAlpha(alphaAt, f.uv, taps) : grown;
          const float a = M::Lerp(grown, soft, softness);
          return M::WithAlpha(colour, colour.a * M::Clamp01(a * intensity) * f.color.a);
        });
  };
  declaration.passes = {pass};
  return Engine::Shader::Register(Texts::kItemOverlayShader, std::move(declaration));
}();

}  // namespace
}  // namespace Tarv::Items
