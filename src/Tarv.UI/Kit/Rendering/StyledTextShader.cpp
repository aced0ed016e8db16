// The styled text look: glyph coverage (`_MainTex` alpha, as the engine's UI text) times the
// vertex colour times a vertical gradient across the whole text block, over optional layers
// drawn behind the glyphs (glow, underlay, outline), each switched by its keyword.
//
// The layers work on coverage images, not distance fields: a layer of width r texels is the
// glyph coverage spread by r, the largest coverage among the centre and sixteen taps (eight
// directions at r and at r / 2). That is exact for the pixel art of our glyph caches at the
// widths styles use (a few texels) and costs seventeen taps per layer and pixel.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "Tarv.UI/Kit/Rendering/UiShaderPrograms.h"
#include "Tarv.UI/Kit/Rendering/UiShaderTexts.h"

namespace Tarv::UI {
namespace {

using Engine::Color;
using Engine::Fragment;
using Engine::ShaderContext;
using Engine::ShaderProperty;
using Engine::TextureSampler;
using Engine::Vector2;
using Engine::Vector4;
using ShaderPrograms::Id;
using ShaderPrograms::Over;
using ShaderPrograms::Saturate;

constexpr float kDiagonal = 0.70710678f;
constexpr std::array<Vector2, 8> kDirections = {Vector2(1.0f, 0.0f),
                                                Vector2(-1.0f, 0.0f),
                                                Vector2(0.0f, 1.0f),
                                                Vector2(0.0f, -1.0f),
                                                Vector2(kDiagonal, kDiagonal),
                                                Vector2(-kDiagonal, kDiagonal),
                                                Vector2(kDiagonal, -kDiagonal),
                                                Vector2(-kDiagonal, -kDiagonal)};

// Everything one draw reads, taken from the context once.
struct TextStyle {
  TextureSampler glyphs;
  Vector2 texel{};  // one texel in uv
  Color top{};
  Color bottom{};
  bool outline = false;
  float outlineWidth = 0.0f;
  float outlineSoftness = 0.0f;
  float outlineAlpha = 1.0f;
  Color outlineColour{};
  bool outlineGradient = false;
  float outlineGradientShare = 0.0f;
  bool underlay = false;
  float underlayDilate = 0.0f;
  Vector2 underlayOffset{};
  Color underlayColour{};
  bool glow = false;
  bool innerGlow = false;
  float glowWidth = 0.0f;
  Color glowColour{};

  float Coverage(Vector2 uv) const { return glyphs.Sample(uv).a; }

  // The coverage spread (largest) or shrunk (smallest) by radius texels.
  float Spread(Vector2 uv, float radius, bool largest) const {
    float result = Coverage(uv);
    if (!(radius > 0.0f)) return result;
    for (const float reach : {radius, radius * 0.5f}) {
      for (const Vector2& direction : kDirections) {
        const float c = Coverage(
            Vector2(uv.x + direction.x * reach * texel.x, uv.y + direction.y * reach * texel.y));
        result = largest ? std::max(result, c) : std::min(result, c);
      }
    }
    return result;
  }

  // The full-width spread with its outer half faded by softness 0..1 (0: a hard edge).
  float SoftSpread(Vector2 uv, float radius, float softness) const {
    const float full = Spread(uv, radius, true);
    if (!(softness > 0.0f)) return full;
    const float half = Spread(uv, radius * 0.5f, true);
    return full * (1.0f - softness) + (full + half) * 0.5f * softness;
  }

  Color Shade(const Fragment& fragment) const {
    const Color gradient = Color::LerpUnclamped(bottom, top, Saturate(fragment.uv2.y));
    const Color tinted = fragment.color * gradient;
    const float coverage = Coverage(fragment.uv);
    Color face(tinted.r, tinted.g, tinted.b, tinted.a * coverage);
    if (innerGlow) {
      // The glyph's rim, the part that shrinking by the width takes away, takes the glow colour.
      const float rim = (coverage - Spread(fragment.uv, glowWidth, false)) * glowColour.a;
      face = Color(face.r + (glowColour.r - face.r) * rim, face.g + (glowColour.g - face.g) * rim,
                   face.b + (glowColour.b - face.b) * rim, face.a);
    }
    const float alpha = fragment.color.a;
    Color result = Color::Clear();
    if (glow) {
      // Halo: a falloff from the glyph out to the width.
      const float halo = (coverage + Spread(fragment.uv, glowWidth * 0.5f, true) +
                          Spread(fragment.uv, glowWidth, true)) /
                         3.0f;
      result = Color(glowColour.r, glowColour.g, glowColour.b, glowColour.a * halo * alpha);
    }
    if (underlay) {
      const Vector2 at(fragment.uv.x - underlayOffset.x * texel.x,
                       fragment.uv.y - underlayOffset.y * texel.y);
      const float shadow = Spread(at, underlayDilate, true);
      result = Over(Color(underlayColour.r, underlayColour.g, underlayColour.b,
                          underlayColour.a * shadow * alpha),
                    result);
    }
    if (outline) {
      Color colour = outlineColour;
      if (outlineGradient) {
        const float share = Saturate(outlineGradientShare);
        colour = Color(colour.r + (gradient.r - colour.r) * share,
                       colour.g + (gradient.g - colour.g) * share,
                       colour.b + (gradient.b - colour.b) * share, colour.a);
      }
      const float ring = SoftSpread(fragment.uv, outlineWidth, Saturate(outlineSoftness));
      result = Over(
          Color(colour.r, colour.g, colour.b, colour.a * Saturate(outlineAlpha) * ring * alpha),
          result);
    }
    return Over(face, result);
  }
};

const bool kStyledTextDeclared = [] {
  Engine::ShaderDeclaration declaration;
  declaration.properties = {
      ShaderProperty::Texture(std::string(kMainTexProperty)),
      ShaderProperty::Color(std::string(kStyledTextGradientProperty), Color::White()),
      ShaderProperty::Color(std::string(kStyledTextGradientBottomProperty), Color::White()),
      ShaderProperty::Float(std::string(kOutlineWidthProperty), 1.0f),
      ShaderProperty::Float(std::string(kOutlineSoftnessProperty), 0.0f),
      ShaderProperty::Float(std::string(kOutlineAlphaProperty), 1.0f),
      ShaderProperty::Color(std::string(kOutlineColorProperty), Color::Black()),
      ShaderProperty::Float(std::string(kOutlineGradientProperty), 0.0f),
      ShaderProperty::Float(std::string(kUnderlayDilateProperty), 0.0f),
      ShaderProperty::Vector(std::string(kUnderlayOffsetProperty),
                             Vector4(1.0f, -1.0f, 0.0f, 0.0f)),
      ShaderProperty::Color(std::string(kUnderlayColorProperty), Color(0.0f, 0.0f, 0.0f, 0.5f)),
      ShaderProperty::Float(std::string(kGlowWidthProperty), 2.0f),
      ShaderProperty::Color(std::string(kGlowColorProperty), Color(1.0f, 1.0f, 1.0f, 0.5f))};
  declaration.keywords = {std::string(kOutlineKeyword), std::string(kUnderlayKeyword),
                          std::string(kGlowKeyword), std::string(kInnerGlowKeyword),
                          std::string(kOutlineGradientKeyword)};
  Engine::ShaderPass pass;
  pass.name = "StyledText";
  // The default vertex stage hands uv2 (the block coordinates) on to the fragments.
  pass.fragment = [](const ShaderContext& context) {
    static const std::int32_t mainTexId = Id(kMainTexProperty);
    static const std::int32_t topId = Id(kStyledTextGradientProperty);
    static const std::int32_t bottomId = Id(kStyledTextGradientBottomProperty);
    static const std::int32_t outlineWidthId = Id(kOutlineWidthProperty);
    static const std::int32_t outlineSoftnessId = Id(kOutlineSoftnessProperty);
    static const std::int32_t outlineAlphaId = Id(kOutlineAlphaProperty);
    static const std::int32_t outlineColourId = Id(kOutlineColorProperty);
    static const std::int32_t outlineGradientId = Id(kOutlineGradientProperty);
    static const std::int32_t underlayDilateId = Id(kUnderlayDilateProperty);
    static const std::int32_t underlayOffsetId = Id(kUnderlayOffsetProperty);
    static const std::int32_t underlayColourId = Id(kUnderlayColorProperty);
    static const std::int32_t glowWidthId = Id(kGlowWidthProperty);
    static const std::int32_t glowColourId = Id(kGlowColorProperty);
    TextStyle style{.glyphs = context.GetTexture(mainTexId)};
    const Vector4 texelSize = style.glyphs.TexelSize();
    style.texel = Vector2(texelSize.x, texelSize.y);
    style.top = context.GetColor(topId);
    style.bottom = context.GetColor(bottomId);
    style.outline = context.IsKeywordEnabled(kOutlineKeyword);
    style.outlineWidth = std::max(0.0f, context.GetFloat(outlineWidthId));
    style.outlineSoftness = context.GetFloat(outlineSoftnessId);
    style.outlineAlpha = context.GetFloat(outlineAlphaId);
    style.outlineColour = context.GetColor(outlineColourId);
    style.outlineGradient = context.IsKeywordEnabled(kOutlineGradientKeyword);
    style.outlineGradientShare = context.GetFloat(outlineGradientId);
    style.underlay = context.IsKeywordEnabled(kUnderlayKeyword);
    style.underlayDilate = std::max(0.0f, context.GetFloat(underlayDilateId));
    const Vector4 offset = context.GetVector(underlayOffsetId);
    style.underlayOffset = Vector2(offset.x, offset.y);
    style.underlayColour = context.GetColor(underlayColourId);
    style.glow = context.IsKeywordEnabled(kGlowKeyword);
    style.innerGlow = context.IsKeywordEnabled(kInnerGlowKeyword);
    style.glowWidth = std::max(0.0f, context.GetFloat(glowWidthId));
    style.glowColour = context.GetColor(glowColourId);
    return Engine::PerPixel([style = std::move(style)](Fragment& fragment) {
      return ShaderPrograms::DiscardIfClear(fragment, style.Shade(fragment));
    });
  };
  pass.blend = Engine::BlendMode::Alpha;
  declaration.passes.push_back(std::move(pass));
  return Engine::Shader::Register(kStyledTextShader, std::move(declaration));
}();

}  // namespace
}  // namespace Tarv::UI
