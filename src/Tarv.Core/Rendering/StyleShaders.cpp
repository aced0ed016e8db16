// The kit's style shaders for UI graphics and sprites alike: the four-layer UI style, its
// fallback (the plain look), and the preset style. Sizes given in texels are converted
// with the texture's texel size, so a layer is as many texels wide whatever the texture.
#include <array>
#include <cmath>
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
using Engine::Vector4;

using M::kTwoPi;
using M::MainTex;
using M::Name;

bool On(const ShaderContext& context, std::string_view flag) {
  return context.GetFloat(flag) > 0.5f;
}

// A graphic's texture is its whole uv square; a mesh grown beyond it (the style effect's
// inflation) reads clear there instead of the clamped edge texels.
constexpr Vector4 kUvSquare{0.0f, 0.0f, 1.0f, 1.0f};

// The four layers, bottom to top: shadow, glow (or above the graphic with its over flag),
// outline, the graphic with its colour layer. A layer's level adds one more strength each.
struct UiLayers {
  bool shadow = false;
  Vector2 shadowOffset;  // uv
  float shadowStrength = 0.0f;
  bool glow = false;
  std::array<Vector2, M::kRingTaps> glowTaps{};
  Color glowColour;
  float glowStrength = 0.0f;
  bool glowOver = false;
  bool edge = false;
  std::array<Vector2, M::kRingTaps> edgeTaps{};
  Color edgeColour;
  float edgeStrength = 0.0f;
  bool hollow = false;
  bool colour = false;
  float grey = 0.0f;
  float flash = 0.0f;
  float invert = 0.0f;
};

UiLayers ReadUiLayers(const ShaderContext& context, Vector4 texel) {
  UiLayers l;
  l.shadow = On(context, Texts::kUiShadowOnProperty);
  l.shadowOffset = {context.GetFloat(Texts::kUiShadowXProperty) * texel.x,
                    -context.GetFloat(Texts::kUiShadowYProperty) * texel.y};
  l.shadowStrength = M::Clamp01(0.5f * (1.0f + context.GetFloat(Texts::kUiShadowLevelProperty)));
  l.glow = On(context, Texts::kUiGlowOnProperty);
  l.glowTaps = M::RingOffsets(Vector2(context.GetFloat(Texts::kUiGlowSizeXProperty) * texel.x,
                                      context.GetFloat(Texts::kUiGlowSizeYProperty) * texel.y));
  l.glowColour = context.GetColor(Texts::kUiGlowColorProperty);
  l.glowStrength = context.GetFloat(Texts::kUiGlowAmountProperty) *
                   (1.0f + context.GetFloat(Texts::kUiGlowLevelProperty));
  l.glowOver = On(context, Texts::kUiGlowOverProperty);
  l.edge = On(context, Texts::kUiEdgeOnProperty);
  l.edgeTaps = M::RingOffsets(Vector2(context.GetFloat(Texts::kUiEdgeSizeXProperty) * texel.x,
                                      context.GetFloat(Texts::kUiEdgeSizeYProperty) * texel.y));
  l.edgeColour = context.GetColor(Texts::kUiEdgeColorProperty);
  l.edgeStrength = context.GetFloat(Texts::kUiEdgeMixProperty) *
                   (1.0f + context.GetFloat(Texts::kUiEdgeLevelProperty));
  l.hollow = (l.glow && On(context, Texts::kUiGlowHollowProperty)) ||
             (l.edge && On(context, Texts::kUiEdgeHollowProperty));
  l.colour = On(context, Texts::kUiColorOnProperty);
  const float colourLevel = 1.0f + context.GetFloat(Texts::kUiColorLevelProperty);
  l.grey = M::Clamp01(context.GetFloat(Texts::kUiGreyProperty) * colourLevel);
  l.flash = M::Clamp01(context.GetFloat(Texts::kUiFlashProperty) * colourLevel);
  l.invert = M::Clamp01(context.GetFloat(Texts::kUiInvertProperty) * colourLevel);
  return l;
}

const bool kUiStyleDeclared = [] {
  ShaderDeclaration declaration;
  auto f = [](std::string_view name, float value) { return ShaderProperty::Float(Name(name), value); };
  auto c = [](std::string_view name, Color value) { return ShaderProperty::Color(Name(name), value); };
  // Defaults as the style components' layers start (so a material reads their look).
  declaration.properties = {MainTex(),
                            f(Texts::kUiShadowOnProperty, 0), f(Texts::kUiShadowXProperty, 4),
                            f(Texts::kUiShadowYProperty, 4), f(Texts::kUiShadowLevelProperty, 0),
                            f(Texts::kUiGlowOnProperty, 0), f(Texts::kUiGlowSizeXProperty, 4),
                            f(Texts::kUiGlowSizeYProperty, 4), f(Texts::kUiGlowAmountProperty, 1),
                            c(Texts::kUiGlowColorProperty, Color::Red()),
                            f(Texts::kUiGlowOverProperty, 0), f(Texts::kUiGlowHollowProperty, 0),
                            f(Texts::kUiGlowLevelProperty, 0),
                            f(Texts::kUiEdgeOnProperty, 0), f(Texts::kUiEdgeSizeXProperty, 4),
                            f(Texts::kUiEdgeSizeYProperty, 4), f(Texts::kUiEdgeValue1Property, 4),
                            f(Texts::kUiEdgeValue2Property, 45), f(Texts::kUiEdgeMixProperty, 1),
                            c(Texts::kUiEdgeColorProperty, Color::Black()),
                            f(Texts::kUiEdgeHollowProperty, 0), f(Texts::kUiEdgeFlagBProperty, 0),
                            f(Texts::kUiEdgeFlagCProperty, 0), f(Texts::kUiEdgeLevelProperty, 0),
                            f(Texts::kUiColorOnProperty, 0), f(Texts::kUiGreyProperty, 0),
                            f(Texts::kUiColorLevelProperty, 0), f(Texts::kUiFlashProperty, 0),
                            f(Texts::kUiInvertProperty, 0)};
  Engine::ShaderPass pass;
  pass.name = "Style";
  pass.fragment = [](const ShaderContext& context) {
    const Engine::TextureSampler sprite = context.GetTexture(M::MainTexId());
    return Engine::PerPixel([sprite, l = ReadUiLayers(context, sprite.TexelSize())](
                                Engine::Fragment& fragment) {
      const Vector2 uv = fragment.uv;
      auto alphaAt = [&](Vector2 at) { return M::AlphaInside(sprite, at, kUvSquare) * fragment.color.a; };
      Color graphic = M::SampleInside(sprite, uv, kUvSquare) * fragment.color;
      if (l.colour) {
        const float luma = M::Luma(graphic);
        graphic = M::LerpRgb(graphic, Color(luma, luma, luma), l.grey);
        graphic = M::LerpRgb(graphic, Color::White(), l.flash);
        graphic = M::LerpRgb(graphic, Color(1 - graphic.r, 1 - graphic.g, 1 - graphic.b), l.invert);
      }
      Color out = Color::Clear();
      if (l.shadow) {
        const float a = alphaAt({uv.x - l.shadowOffset.x, uv.y - l.shadowOffset.y});
        out = Color(0, 0, 0, a * l.shadowStrength);
      }
      Color glow = Color::Clear();
      if (l.glow) {
        glow = M::WithAlpha(l.glowColour, l.glowColour.a *
                                               M::Clamp01(M::SoftenedAlpha(alphaAt, uv, l.glowTaps) *
                                                          l.glowStrength));
        if (!l.glowOver) out = M::Over(glow, out);
      }
      if (l.edge) {
        const float grown = M::DilatedAlpha(alphaAt, uv, l.edgeTaps);
        out = M::Over(M::WithAlpha(l.edgeColour, l.edgeColour.a * M::Clamp01(grown * l.edgeStrength)),
                      out);
      }
      if (!l.hollow) out = M::Over(graphic, out);
      if (l.glow && l.glowOver) out = M::Over(glow, out);
      return out;
    });
  };
  declaration.passes = {pass};
  return Engine::Shader::Register(Texts::kUiStyleShader, std::move(declaration));
}();

// The plain look: `_MainTex` times vertex colour times `_Color`, alpha blending.
const bool kUiStyleFallbackDeclared = [] {
  ShaderDeclaration declaration;
  declaration.properties = {MainTex(),
                            ShaderProperty::Color(Name(Engine::BuiltinShaders::kColor))};
  return Engine::Shader::Register(Texts::kUiStyleFallbackShader, std::move(declaration));
}();

// The preset style, with t the scaled time in seconds (`_Time`.y):
//   glow    = rim colour, alpha softened(alpha, radius v11 texels) * v10 * pulse,
//             pulse = 1 - v13 + v13 * (0.5 + 0.5 * sin(v12 * t))
//   outline = edge colour (v16) where the alpha grown by v1 (uv) is, when v1 > 0
//   graphic = the sprite plus the rim colour * v15 * band,
//             band = 0.5 + 0.5 * sin(2 pi * (v3 * (uv.x + uv.y) - v2 * t))
// stacked glow, outline, graphic. The other values are declared for the component and not read.
const bool kPresetStyleDeclared = [] {
  // The component's own defaults, value by value.
  constexpr float kFloatDefaults[23] = {0, 2, 4, 3, 10, 60, 1, 0.7f, 0.25f, 0, 8, 0,
                                        0.3f, 0, 0, 0, 0, 0.1f, 0, 0.1f, 0, 0.02f, 0};
  ShaderDeclaration declaration;
  declaration.properties = {MainTex()};
  for (int i = 0; i < 23; ++i) {
    const std::string name = Name(Texts::kPresetStyleProperties[i]);
    if (i == 13) {
      declaration.properties.push_back(ShaderProperty::Color(name, Color(1, 0.8f, 0.27f, 1)));
    } else if (i == 15) {
      declaration.properties.push_back(ShaderProperty::Color(name, Color(1, 0.4f, 0.27f, 1)));
    } else {
      declaration.properties.push_back(ShaderProperty::Float(name, kFloatDefaults[i]));
    }
  }
  Engine::ShaderPass pass;
  pass.name = "Preset";
  pass.fragment = [](const ShaderContext& context) {
    auto value = [&](int k) { return context.GetFloat(Texts::kPresetStyleProperties[k - 1]); };
    const Engine::TextureSampler sprite = context.GetTexture(M::MainTexId());
    const Vector4 texel = sprite.TexelSize();
    const float seconds = context.GetVector(Engine::BuiltinShaders::kTime).y;
    const float outlineWidth = std::fmax(value(1), 0.0f);
    const float glowRadius = std::fmax(value(11), 0.0f);
    const float depth = M::Clamp01(value(13));
    const float pulse = 1.0f - depth + depth * (0.5f + 0.5f * std::sin(value(12) * seconds));
    return Engine::PerPixel(
        [sprite, glowAmount = value(10) * pulse,
         glowTaps = M::RingOffsets(Vector2(glowRadius * texel.x, glowRadius * texel.y)),
         rim = context.GetColor(Texts::kPresetStyleProperties[13]),
         edge = context.GetColor(Texts::kPresetStyleProperties[15]),
         outlineTaps = M::RingOffsets(Vector2(outlineWidth, outlineWidth)),
         hasOutline = outlineWidth > 0.0f, shimmer = value(15), bands = value(3),
         bandShift = value(2) * seconds](Engine::Fragment& f) {
          auto alphaAt = [&](Vector2 at) { return sprite.Sample(at).a * f.color.a; };
          Color graphic = sprite.Sample(f.uv) * f.color;
          if (shimmer != 0.0f) {
            const float band =
                0.5f + 0.5f * std::sin(kTwoPi * (bands * (f.uv.x + f.uv.y) - bandShift));
            const float add = shimmer * band;
            graphic = {graphic.r + rim.r * add, graphic.g + rim.g * add, graphic.b + rim.b * add,
                       graphic.a};
          }
          Color out = Color::Clear();
          if (glowAmount > 0.0f) {
            out = M::WithAlpha(rim, rim.a * M::Clamp01(M::SoftenedAlpha(alphaAt, f.uv, glowTaps) *
                                                       glowAmount));
          }
          if (hasOutline) {
            out = M::Over(M::WithAlpha(edge, edge.a * M::DilatedAlpha(alphaAt, f.uv, outlineTaps)),
                          out);
          }
          return out.a > 0.0f ? M::Over(graphic, out) : graphic;
        });
  };
  declaration.passes = {pass};
  return Engine::Shader::Register(Texts::kPresetStyleShader, std::move(declaration));
}();

}  // namespace

bool KitShaders::StyleShadersDeclared() {
  return kUiStyleDeclared && kUiStyleFallbackDeclared && kPresetStyleDeclared;
}

}  // namespace Tarv::Core
