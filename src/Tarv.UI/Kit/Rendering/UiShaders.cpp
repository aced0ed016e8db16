// The shaders this unit's components draw with, declared by name for Shader::Find: the clip
// shaders, the greyed look, the pixel border, the shine and the garland bend. The styled text
// and the shape have files of their own beside this one.
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "Tarv.UI/Kit/Rendering/UiShaderPrograms.h"
#include "Tarv.UI/Kit/Rendering/UiShaderTexts.h"
#include "engine/render/shaders/BuiltinShaders.h"

namespace Tarv::UI {
namespace {

using Engine::Color;
using Engine::Fragment;
using Engine::ShaderContext;
using Engine::ShaderDeclaration;
using Engine::ShaderPass;
using Engine::ShaderProperty;
using Engine::Vector2;
using Engine::Vector4;
using ShaderPrograms::Id;
using ShaderPrograms::Saturate;

// ---- Clip shaders --------------------------------------------------------------------------

// The clip state of one draw. Planes that nobody set read (0, 0, 0, 0), which keeps every
// point, so a material with the switch on and no planes yet draws unclipped.
struct ClipPlanes {
  bool on = false;
  std::array<Vector4, 4> planes{};

  static ClipPlanes Read(const ShaderContext& context) {
    static const std::int32_t switchId = Id(kClipSwitchProperty);
    static const std::array<std::int32_t, 4> planeIds = {
        Id(kClipPlane0Property), Id(kClipPlane1Property), Id(kClipPlane2Property),
        Id(kClipPlane3Property)};
    ClipPlanes clip;
    // Written as 0 or 1; anything from one half up counts as on.
    clip.on = context.GetFloat(switchId) >= 0.5f;
    for (std::size_t i = 0; i < planeIds.size(); ++i)
      clip.planes[i] = context.GetVector(planeIds[i]);
    return clip;
  }

  bool Keeps(Vector2 point) const {
    if (!on) return true;
    for (const Vector4& plane : planes) {
      if (plane.x * point.x + plane.y * point.y + plane.z < 0.0f) return false;
    }
    return true;
  }
};

// The look of the material shader the clip shader stands in for, then the planes.
enum class ClipLook { Sprite, ParticlesAlpha, ParticlesAdditive };

Engine::FragmentStage ClippedFragmentStage(ClipLook look) {
  return [look](const ShaderContext& context) -> Engine::FragmentProgram {
    static const std::int32_t mainTexId = Id(kMainTexProperty);
    static const std::int32_t colorId = Id(kColorProperty);
    const Color tint = look == ClipLook::Sprite ? context.GetColor(colorId) : Color::White();
    return Engine::PerPixel([look, tint, texture = context.GetTexture(mainTexId),
                             clip = ClipPlanes::Read(context)](Fragment& fragment) {
      if (!clip.Keeps(Vector2(fragment.custom.x, fragment.custom.y))) {
        fragment.discard = true;
        return Color::Clear();
      }
      Color colour = ShaderPrograms::BaseLook(texture, tint, fragment);
      // The additive blend is a plain sum: the source counts in proportion to its coverage.
      if (look == ClipLook::ParticlesAdditive) {
        colour = Color(colour.r * colour.a, colour.g * colour.a, colour.b * colour.a, colour.a);
      }
      return colour;
    });
  };
}

bool DeclareClipShader(std::string_view name, ClipLook look) {
  ShaderDeclaration declaration;
  declaration.properties = {ShaderProperty::Texture(std::string(kMainTexProperty)),
                            ShaderProperty::Float(std::string(kClipSwitchProperty), 0.0f),
                            ShaderProperty::Vector(std::string(kClipPlane0Property)),
                            ShaderProperty::Vector(std::string(kClipPlane1Property)),
                            ShaderProperty::Vector(std::string(kClipPlane2Property)),
                            ShaderProperty::Vector(std::string(kClipPlane3Property))};
  if (look == ClipLook::Sprite) {
    declaration.properties.push_back(ShaderProperty::Color(std::string(kColorProperty)));
  }
  ShaderPass pass;
  pass.name = "Clipped";
  pass.vertex = ShaderPrograms::ViewportVertexStage();
  pass.fragment = ClippedFragmentStage(look);
  pass.blend =
      look == ClipLook::ParticlesAdditive ? Engine::BlendMode::Additive : Engine::BlendMode::Alpha;
  declaration.passes.push_back(std::move(pass));
  return Engine::Shader::Register(name, std::move(declaration));
}

const bool kClipShadersDeclared = DeclareClipShader(kClipShaderOne, ClipLook::Sprite) &&
                                  DeclareClipShader(kClipShaderTwo, ClipLook::ParticlesAlpha) &&
                                  DeclareClipShader(kClipShaderThree, ClipLook::ParticlesAdditive);

// ---- Greyed ----------------------------------------------------------------------------------

// Luma weights of the usual television standard: the grey that keeps a colour's brightness.
constexpr float kLumaRed = 0.299f;
constexpr float kLumaGreen = 0.587f;
constexpr float kLumaBlue = 0.114f;
// At amount 1 the grey is half as bright as the colour's luma: locked icons read as dimmed,
// not merely colourless.
constexpr float kDarkenPerAmount = 0.5f;

const bool kGreyDeclared = [] {
  ShaderDeclaration declaration;
  declaration.properties = {ShaderProperty::Texture(std::string(kGreyTextureProperty)),
                            ShaderProperty::Float(std::string(kGreyAmountProperty), 1.0f)};
  ShaderPass pass;
  pass.name = "Greyed";
  pass.fragment = [](const ShaderContext& context) {
    static const std::int32_t textureId = Id(kGreyTextureProperty);
    static const std::int32_t amountId = Id(kGreyAmountProperty);
    const float amount = Saturate(context.GetFloat(amountId));
    return Engine::PerPixel([amount, texture = context.GetTexture(textureId)](Fragment& fragment) {
      const Color c = ShaderPrograms::BaseLook(texture, Color::White(), fragment);
      const float luma = c.r * kLumaRed + c.g * kLumaGreen + c.b * kLumaBlue;
      const float keep = 1.0f - amount;
      const float dim = 1.0f - amount * kDarkenPerAmount;
      return ShaderPrograms::DiscardIfClear(
          fragment, Color((c.r * keep + luma * amount) * dim, (c.g * keep + luma * amount) * dim,
                          (c.b * keep + luma * amount) * dim, c.a));
    });
  };
  pass.blend = Engine::BlendMode::Alpha;
  declaration.passes.push_back(std::move(pass));
  return Engine::Shader::Register(kGreyShader, std::move(declaration));
}();

// ---- Pixel border -----------------------------------------------------------------------------

const bool kPixelBorderDeclared = [] {
  ShaderDeclaration declaration;
  declaration.properties = {
      ShaderProperty::Texture(std::string(kMainTexProperty)),
      ShaderProperty::Vector(std::string(kRectSizeProperty)),
      ShaderProperty::Float(std::string(kPixelBorderWidthProperty), 1.0f),
      ShaderProperty::Color(std::string(kPixelBorderColorProperty), Color::White())};
  ShaderPass pass;
  pass.name = "PixelBorder";
  pass.fragment = [](const ShaderContext& context) {
    static const std::int32_t mainTexId = Id(kMainTexProperty);
    static const std::int32_t sizeId = Id(kRectSizeProperty);
    static const std::int32_t widthId = Id(kPixelBorderWidthProperty);
    static const std::int32_t colourId = Id(kPixelBorderColorProperty);
    const Vector4 size = context.GetVector(sizeId);
    return Engine::PerPixel([texture = context.GetTexture(mainTexId), width = size.x,
                             height = size.y, border = context.GetFloat(widthId),
                             borderColour = context.GetColor(colourId)](Fragment& fragment) {
      // uv runs 0..1 across the graphic, so uv × size is the pixel position inside it; the
      // pixel centres sit at k + 0.5, which puts a border of b pixels on exactly b columns and
      // rows on each side when b is whole. Until the size is known there is no border.
      const float x = fragment.uv.x * width;
      const float y = fragment.uv.y * height;
      const bool onBorder = width > 0.0f && height > 0.0f && border > 0.0f &&
                            (x < border || y < border || x > width - border || y > height - border);
      return ShaderPrograms::DiscardIfClear(
          fragment, onBorder ? borderColour * fragment.color
                             : ShaderPrograms::BaseLook(texture, Color::White(), fragment));
    });
  };
  pass.blend = Engine::BlendMode::Alpha;
  declaration.passes.push_back(std::move(pass));
  return Engine::Shader::Register(kRectSizeShader, std::move(declaration));
}();

// ---- Shine --------------------------------------------------------------------------------

const bool kShineDeclared = [] {
  ShaderDeclaration declaration;
  declaration.properties = {
      ShaderProperty::Texture(std::string(kMainTexProperty)),
      ShaderProperty::Color(std::string(kColorProperty)),
      ShaderProperty::Color(std::string(kShineColorProperty), Color(1.0f, 1.0f, 1.0f, 0.6f)),
      ShaderProperty::Float(std::string(kShineWidthProperty), 0.25f),
      ShaderProperty::Float(std::string(kShineSpeedProperty), 0.5f),
      ShaderProperty::Float(std::string(kShineOffsetProperty), 0.0f)};
  declaration.keywords = {std::string(kShineKeyword)};
  ShaderPass pass;
  pass.name = "Shine";
  pass.fragment = [](const ShaderContext& context) {
    static const std::int32_t mainTexId = Id(kMainTexProperty);
    static const std::int32_t colorId = Id(kColorProperty);
    static const std::int32_t shineId = Id(kShineColorProperty);
    static const std::int32_t widthId = Id(kShineWidthProperty);
    static const std::int32_t speedId = Id(kShineSpeedProperty);
    static const std::int32_t offsetId = Id(kShineOffsetProperty);
    static const std::int32_t timeId = Id(Engine::BuiltinShaders::kTime);
    const float width = context.GetFloat(widthId);
    const bool on = context.IsKeywordEnabled(kShineKeyword) && width > 0.0f;
    // The sweep's phase: 0 puts the whole band just before the sprite's lower left corner, 1
    // just past its upper right one; it repeats every 1 / speed seconds of game time.
    const float turns =
        context.GetVector(timeId).y * context.GetFloat(speedId) + context.GetFloat(offsetId);
    const float phase = turns - std::floor(turns);
    const float centre = -0.5f * width + (1.0f + width) * phase;
    return Engine::PerPixel([on, width, centre, texture = context.GetTexture(mainTexId),
                             tint = context.GetColor(colorId),
                             shine = context.GetColor(shineId)](Fragment& fragment) {
      Color colour = ShaderPrograms::BaseLook(texture, tint, fragment);
      if (!on) return colour;
      // Across the diagonal: 0 at the lower left corner, 1 at the upper right one; the band's
      // strength falls linearly from its centre line to its edges.
      const float across = (fragment.uv.x + fragment.uv.y) * 0.5f;
      const float strength = Saturate(1.0f - std::fabs(across - centre) / (0.5f * width)) * shine.a;
      colour.r += shine.r * strength;
      colour.g += shine.g * strength;
      colour.b += shine.b * strength;
      return colour;
    });
  };
  pass.blend = Engine::BlendMode::Alpha;
  declaration.passes.push_back(std::move(pass));
  return Engine::Shader::Register(kShineShader, std::move(declaration));
}();

// ---- Garland bend ---------------------------------------------------------------------------

const bool kGarlandDeclared = [] {
  ShaderDeclaration declaration;
  declaration.properties = {ShaderProperty::Texture(std::string(kMainTexProperty)),
                            ShaderProperty::Color(std::string(kColorProperty)),
                            ShaderProperty::Float(std::string(kGarlandMinXProperty), 0.0f),
                            ShaderProperty::Float(std::string(kGarlandWidthProperty), 1.0f),
                            ShaderProperty::Float(std::string(kGarlandBendProperty), 0.0f),
                            ShaderProperty::Float(std::string(kGarlandSecondaryProperty), 0.0f)};
  ShaderPass pass;
  pass.name = "Garland";
  pass.vertex = [](const ShaderContext& context) -> Engine::VertexProgram {
    static const std::int32_t minXId = Id(kGarlandMinXProperty);
    static const std::int32_t widthId = Id(kGarlandWidthProperty);
    static const std::int32_t bendId = Id(kGarlandBendProperty);
    static const std::int32_t secondaryId = Id(kGarlandSecondaryProperty);
    const Engine::Matrix4x4 toClip = context.ViewProjection() * context.ObjectToWorld();
    const float minX = context.GetFloat(minXId);
    // The component keeps the width at least 0.0001; a material set by hand may not.
    const float width = std::max(context.GetFloat(widthId), 0.0001f);
    const float bend = context.GetFloat(bendId);
    const float secondary = context.GetFloat(secondaryId);
    return [=](const Engine::VertexInput& input) {
      // The same lift the hangers get, so they ride on the bent line; the ends stay put.
      const float u = Saturate((input.position.x - minX) / width);
      const float lift = std::sin(u * std::numbers::pi_v<float>) * bend +
                         std::sin(u * 2.0f * std::numbers::pi_v<float>) * secondary;
      Engine::Varyings out;
      out.position =
          toClip * Vector4(input.position.x, input.position.y + lift, input.position.z, 1.0f);
      out.color = input.color;
      out.uv = input.uv;
      out.uv2 = input.uv2;
      return out;
    };
  };
  // Empty fragment stage: the default sprite look (`_MainTex` × vertex colour × `_Color`).
  pass.blend = Engine::BlendMode::Alpha;
  declaration.passes.push_back(std::move(pass));
  return Engine::Shader::Register(kGarlandShader, std::move(declaration));
}();

}  // namespace

Engine::VertexStage ShaderPrograms::ViewportVertexStage() {
  return [](const ShaderContext& context) -> Engine::VertexProgram {
    const Engine::Matrix4x4 toClip = context.ViewProjection() * context.ObjectToWorld();
    return [toClip](const Engine::VertexInput& input) {
      Engine::Varyings out;
      out.position = toClip * Vector4(input.position.x, input.position.y, input.position.z, 1.0f);
      out.color = input.color;
      out.uv = input.uv;
      out.uv2 = input.uv2;
      // Clip space -1..1 covers the viewport, after the division by w the rasteriser makes too.
      const float w = out.position.w != 0.0f ? out.position.w : 1.0f;
      out.custom = Vector4((out.position.x / w + 1.0f) * 0.5f, (out.position.y / w + 1.0f) * 0.5f,
                           0.0f, 0.0f);
      return out;
    };
  };
}

}  // namespace Tarv::UI
