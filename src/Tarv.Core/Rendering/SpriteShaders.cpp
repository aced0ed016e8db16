// The kit's sprite shaders: the outline, the material style and the self-animating shimmer.
// Each reads the sprite's texture as `_MainTex` and the renderer's colour as the vertex colour.
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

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

using M::kTwoPi;
using M::MainTex;
using M::Name;
// The copy's pixels: the outline colour wherever the sprite, grown by the width, has alpha.
// The copy draws on the sprite's own quad, so the art needs transparent padding of the width
// around it (or the component enlarges the copy); nothing is drawn outside the quad.
const bool kOutlineDeclared = [] {
  ShaderDeclaration declaration;
  declaration.properties = {MainTex(),
                            ShaderProperty::Color(Name(Texts::kOutlineColorProperty), Color::Red()),
                            ShaderProperty::Float(Name(Texts::kOutlineWidthProperty), 0.05f),
                            ShaderProperty::Float(Name(Texts::kOutlineAlphaProperty), 1.0f),
                            ShaderProperty::Float(Name(Texts::kOutlineGainProperty), 1.0f),
                            ShaderProperty::Float(Name(Texts::kOutlineAspectProperty), 1.0f)};
  Engine::ShaderPass pass;
  pass.name = "Outline";
  pass.fragment = [](const ShaderContext& context) {
    const float width = std::fmax(context.GetFloat(Texts::kOutlineWidthProperty), 0.0f);
    float aspect = context.GetFloat(Texts::kOutlineAspectProperty);
    // A box with no ratio keeps the width as it is on both axes.
    if (!(aspect > 0.0f) || !std::isfinite(aspect)) aspect = 1.0f;
    return Engine::PerPixel(
        [sprite = context.GetTexture(M::MainTexId()),
         colour = context.GetColor(Texts::kOutlineColorProperty),
         opacity = context.GetFloat(Texts::kOutlineAlphaProperty),
         gain = context.GetFloat(Texts::kOutlineGainProperty),
         taps = M::RingOffsets(Vector2(width / aspect, width))](Engine::Fragment& f) {
          const float grown =
              M::DilatedAlpha([&](Vector2 uv) { return sprite.Sample(uv).a; }, f.uv, taps);
          const Color tinted = colour * f.color;
          return M::WithAlpha(tinted, tinted.a * M::Clamp01(grown * gain) * M::Clamp01(opacity));
        });
  };
  declaration.passes = {pass};
  return Engine::Shader::Register(Texts::kSpriteOutlineShader, std::move(declaration));
}();

// The twelve style values on a sprite: colour steps on the sprite's colour (grey, brightness,
// contrast, tint, flash, flash added, invert, opacity), laid over an outline of the sprite's
// alpha grown by the edge width in the edge colour.
const bool kMaterialStyleDeclared = [] {
  ShaderDeclaration declaration;
  declaration.properties = {
      MainTex(),
      ShaderProperty::Float(Name(Texts::kStyleGreyProperty), 0.0f),
      ShaderProperty::Float(Name(Texts::kStyleBrightnessProperty), 1.0f),
      ShaderProperty::Float(Name(Texts::kStyleContrastProperty), 1.0f),
      ShaderProperty::Float(Name(Texts::kStyleAlphaProperty), 1.0f),
      ShaderProperty::Color(Name(Texts::kStyleTintProperty), Color::White()),
      ShaderProperty::Float(Name(Texts::kStyleEdgeWidthProperty), 0.0f),
      ShaderProperty::Float(Name(Texts::kStyleEdgeMixProperty), 0.0f),
      ShaderProperty::Color(Name(Texts::kStyleEdgeColorProperty), Color::Black()),
      ShaderProperty::Float(Name(Texts::kStyleFlashMixProperty), 0.0f),
      ShaderProperty::Color(Name(Texts::kStyleFlashColorProperty), Color::White()),
      ShaderProperty::Float(Name(Texts::kStyleFlashAddProperty), 0.0f),
      ShaderProperty::Float(Name(Texts::kStyleInvertProperty), 0.0f)};
  Engine::ShaderPass pass;
  pass.name = "Style";
  pass.fragment = [](const ShaderContext& context) {
    const float edgeWidth = std::fmax(context.GetFloat(Texts::kStyleEdgeWidthProperty), 0.0f);
    return Engine::PerPixel(
        [sprite = context.GetTexture(M::MainTexId()),
         grey = context.GetFloat(Texts::kStyleGreyProperty),
         brightness = context.GetFloat(Texts::kStyleBrightnessProperty),
         contrast = context.GetFloat(Texts::kStyleContrastProperty),
         opacity = context.GetFloat(Texts::kStyleAlphaProperty),
         tint = context.GetColor(Texts::kStyleTintProperty),
         edgeMix = M::Clamp01(context.GetFloat(Texts::kStyleEdgeMixProperty)),
         edgeColour = context.GetColor(Texts::kStyleEdgeColorProperty),
         flashMix = M::Clamp01(context.GetFloat(Texts::kStyleFlashMixProperty)),
         flash = context.GetColor(Texts::kStyleFlashColorProperty),
         flashAdd = context.GetFloat(Texts::kStyleFlashAddProperty),
         invert = M::Clamp01(context.GetFloat(Texts::kStyleInvertProperty)),
         taps = M::RingOffsets(Vector2(edgeWidth, edgeWidth)),
         hasEdge = edgeWidth > 0.0f](Engine::Fragment& f) {
          const Color base = sprite.Sample(f.uv) * f.color;
          Color c = M::LerpRgb(base, Color(M::Luma(base), M::Luma(base), M::Luma(base)),
                               M::Clamp01(grey));
          c = M::WithAlpha(c * brightness, base.a);
          c = {(c.r - 0.5f) * contrast + 0.5f, (c.g - 0.5f) * contrast + 0.5f,
               (c.b - 0.5f) * contrast + 0.5f, base.a};
          c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, base.a};
          c = M::LerpRgb(c, flash, flashMix);
          c = {c.r + flash.r * flashAdd, c.g + flash.g * flashAdd, c.b + flash.b * flashAdd, c.a};
          c = M::LerpRgb(c, Color(1.0f - c.r, 1.0f - c.g, 1.0f - c.b), invert);
          c.a = M::Clamp01(base.a * tint.a * opacity);
          if (!hasEdge || edgeMix <= 0.0f) return c;
          const float grown =
              M::DilatedAlpha([&](Vector2 uv) { return sprite.Sample(uv).a * f.color.a; }, f.uv,
                              taps);
          return M::Over(c, M::WithAlpha(edgeColour, edgeColour.a * grown * edgeMix));
        });
  };
  declaration.passes = {pass};
  return Engine::Shader::Register(Texts::kSpriteMaterialStyleShader, std::move(declaration));
}();

// The self-animating sprite, with t the scaled time in seconds (`_Time`.y) and
// phase = rate * t:
//   uv' = uv + (wobble * sin(phase + phase6), 0)             a sideways sway
//   w   = 0.5 + 0.5 * sin(phase6 + phase + 2 pi * scale * (uv.x + uv.y))   a moving band
//   h   = 0.5 + 0.5 * sin(phase7 + phase)                     the hue wave, whole sprite
//   rgb = sprite(uv').rgb * lerp(min, max, w) * lerp(1, tint.rgb, h * tint.a); alpha as is.
// The two random angles of the component start each copy at another point of both waves.
const bool kShimmerDeclared = [] {
  ShaderDeclaration declaration;
  declaration.properties = {
      MainTex(),
      ShaderProperty::Color(Name(Texts::kShimmerTintProperty), Color(0.0f, 3.0f, 3.0f, 1.0f)),
      ShaderProperty::Float(Name(Texts::kShimmerMinProperty), 0.6f),
      ShaderProperty::Float(Name(Texts::kShimmerMaxProperty), 1.4f),
      ShaderProperty::Float(Name(Texts::kShimmerWobbleProperty), 0.015f),
      ShaderProperty::Float(Name(Texts::kShimmerScaleProperty), 1.0f),
      ShaderProperty::Float(Name(Texts::kShimmerPhaseProperty), 0.0f),
      ShaderProperty::Float(Name(Texts::kShimmerHuePhaseProperty), 0.0f),
      ShaderProperty::Float(Name(Texts::kShimmerRateProperty), 1.5f)};
  Engine::ShaderPass pass;
  pass.name = "Shimmer";
  pass.fragment = [](const ShaderContext& context) {
    const float seconds = context.GetVector(Engine::BuiltinShaders::kTime).y;
    const float phase = context.GetFloat(Texts::kShimmerRateProperty) * seconds;
    const float phase6 = context.GetFloat(Texts::kShimmerPhaseProperty);
    const float phase7 = context.GetFloat(Texts::kShimmerHuePhaseProperty);
    const Color tint = context.GetColor(Texts::kShimmerTintProperty);
    const float hue = (0.5f + 0.5f * std::sin(phase7 + phase)) * tint.a;
    return Engine::PerPixel(
        [sprite = context.GetTexture(M::MainTexId()),
         sway = context.GetFloat(Texts::kShimmerWobbleProperty) * std::sin(phase + phase6),
         bandPhase = phase6 + phase, bands = kTwoPi * context.GetFloat(Texts::kShimmerScaleProperty),
         low = context.GetFloat(Texts::kShimmerMinProperty),
         high = context.GetFloat(Texts::kShimmerMaxProperty),
         hueFactor = Color(M::Lerp(1.0f, tint.r, hue), M::Lerp(1.0f, tint.g, hue),
                           M::Lerp(1.0f, tint.b, hue), 1.0f)](Engine::Fragment& f) {
          const Color base = sprite.Sample(Vector2(f.uv.x + sway, f.uv.y)) * f.color;
          const float w = 0.5f + 0.5f * std::sin(bandPhase + bands * (f.uv.x + f.uv.y));
          const float level = M::Lerp(low, high, w);
          return Color(base.r * level * hueFactor.r, base.g * level * hueFactor.g,
                       base.b * level * hueFactor.b, base.a);
        });
  };
  declaration.passes = {pass};
  return Engine::Shader::Register(Texts::kSpriteShimmerShader, std::move(declaration));
}();

}  // namespace

bool KitShaders::SpriteShadersDeclared() {
  return kOutlineDeclared && kMaterialStyleDeclared && kShimmerDeclared;
}

}  // namespace Tarv::Core
