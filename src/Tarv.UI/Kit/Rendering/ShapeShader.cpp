// The shape look: a rounded rectangle or an ellipse drawn procedurally over a graphic's
// rectangle, filled with the graphic's look (`_MainTex` × vertex colour) and bordered with
// the border colour. Pixels whose shape coverage falls below the cutoff are discarded rather
// than drawn clear, so that the shape is also the outline of what a mask made from the graphic
// lets through.
//
// Geometry, in the rectangle's units (uv 0..1 spans the rectangle):
//   p = (uv − ½) × rect size − offset; half = shape size / 2 − inset on each side.
//   Rectangle (mode 0): the corner radius r = min(radius, half.x, half.y) and q = |p| − (half − r);
//     d = ‖max(q, 0)‖ₙ + min(max(q.x, q.y), 0) − r, with n the corner power (2: circular corners,
//     higher: squarer ones).
//   Ellipse (mode 1): d = (|p / half| − 1) × min(half.x, half.y), the distance exactly for a
//     circle and an estimate that keeps the same zero line for an ellipse.
//   Coverage of an edge at d: clamp(½ − d / softness, 0, 1). Fill = coverage at d + border,
//   border ring = coverage at d − fill.
#include <algorithm>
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
using Engine::Vector2;
using Engine::Vector4;
using ShaderPrograms::Id;
using ShaderPrograms::Saturate;

struct Shape {
  Engine::TextureSampler texture;
  Vector2 rect{};
  Vector2 half{};
  Vector2 offset{};
  float radius = 0.0f;
  float power = 2.0f;
  float softness = 1.0f;
  float border = 0.0f;
  Color borderColour{};
  bool ellipse = false;
  bool fill = true;
  float cutoff = 0.001f;

  float Distance(Vector2 p) const {
    if (half.x <= 0.0f || half.y <= 0.0f) return 1e30f;  // no area: everything outside
    if (ellipse) {
      const float k = std::hypot(p.x / half.x, p.y / half.y);
      return (k - 1.0f) * std::min(half.x, half.y);
    }
    const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    const float qx = std::fabs(p.x) - (half.x - r);
    const float qy = std::fabs(p.y) - (half.y - r);
    const float ox = std::max(qx, 0.0f);
    const float oy = std::max(qy, 0.0f);
    float outside = 0.0f;
    if (ox > 0.0f && oy > 0.0f) {
      outside = std::pow(std::pow(ox, power) + std::pow(oy, power), 1.0f / power);
    } else {
      outside = std::max(ox, oy);
    }
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
  }

  float Coverage(float d) const { return Saturate(0.5f - d / softness); }

  Color Shade(Fragment& fragment) const {
    const Vector2 p((fragment.uv.x - 0.5f) * rect.x - offset.x,
                    (fragment.uv.y - 0.5f) * rect.y - offset.y);
    const float d = Distance(p);
    const float outer = Coverage(d);
    const float inner = border > 0.0f ? Coverage(d + border) : outer;
    const float ring = outer - inner;
    const float fillShare = fill ? inner : 0.0f;
    if (fillShare + ring < cutoff) {
      fragment.discard = true;
      return Color::Clear();
    }
    const Color look =
        fill ? ShaderPrograms::BaseLook(texture, Color::White(), fragment) : Color::Clear();
    const float fillAlpha = look.a * fillShare;
    const float ringAlpha = borderColour.a * fragment.color.a * ring;
    const float alpha = fillAlpha + ringAlpha;
    if (alpha <= 0.0f) return Color::Clear();
    return {(look.r * fillAlpha + borderColour.r * ringAlpha) / alpha,
            (look.g * fillAlpha + borderColour.g * ringAlpha) / alpha,
            (look.b * fillAlpha + borderColour.b * ringAlpha) / alpha, alpha};
  }
};

const bool kShapeDeclared = [] {
  Engine::ShaderDeclaration declaration;
  declaration.properties = {
      ShaderProperty::Texture(std::string(kMainTexProperty)),
      ShaderProperty::Vector(std::string(kShapeRectSizeProperty), Vector4(100, 100, 0, 0)),
      ShaderProperty::Vector(std::string(kShapeSizeProperty), Vector4(100, 100, 0, 0)),
      ShaderProperty::Float(std::string(kShapeRadiusProperty), 24.0f),
      ShaderProperty::Float(std::string(kShapeCornerPowerProperty), 4.0f),
      ShaderProperty::Float(std::string(kShapeSoftnessProperty), 1.0f),
      ShaderProperty::Float(std::string(kShapeBorderWidthProperty), 0.0f),
      ShaderProperty::Color(std::string(kShapeBorderColorProperty), Color::White()),
      ShaderProperty::Float(std::string(kShapeModeProperty), 0.0f),
      ShaderProperty::Vector(std::string(kShapeOffsetProperty)),
      ShaderProperty::Float(std::string(kShapeFillProperty), 1.0f),
      ShaderProperty::Float(std::string(kShapeCutoffProperty), 0.001f),
      ShaderProperty::Float(std::string(kShapeInsetProperty), 0.0f)};
  Engine::ShaderPass pass;
  pass.name = "Shape";
  pass.fragment = [](const ShaderContext& context) {
    static const std::int32_t mainTexId = Id(kMainTexProperty);
    static const std::int32_t rectId = Id(kShapeRectSizeProperty);
    static const std::int32_t sizeId = Id(kShapeSizeProperty);
    static const std::int32_t radiusId = Id(kShapeRadiusProperty);
    static const std::int32_t powerId = Id(kShapeCornerPowerProperty);
    static const std::int32_t softnessId = Id(kShapeSoftnessProperty);
    static const std::int32_t borderId = Id(kShapeBorderWidthProperty);
    static const std::int32_t borderColourId = Id(kShapeBorderColorProperty);
    static const std::int32_t modeId = Id(kShapeModeProperty);
    static const std::int32_t offsetId = Id(kShapeOffsetProperty);
    static const std::int32_t fillId = Id(kShapeFillProperty);
    static const std::int32_t cutoffId = Id(kShapeCutoffProperty);
    static const std::int32_t insetId = Id(kShapeInsetProperty);
    // The component keeps every value in its range; a material set by hand is held to the
    // same limits here, so no value divides by zero or takes a root of a negative number.
    Shape shape{.texture = context.GetTexture(mainTexId)};
    const Vector4 rect = context.GetVector(rectId);
    const Vector4 size = context.GetVector(sizeId);
    const float inset = std::clamp(context.GetFloat(insetId), 0.0f, 8.0f);
    shape.rect = Vector2(rect.x, rect.y);
    shape.half = Vector2(size.x * 0.5f - inset, size.y * 0.5f - inset);
    const Vector4 offset = context.GetVector(offsetId);
    shape.offset = Vector2(offset.x, offset.y);
    shape.radius = std::max(0.0f, context.GetFloat(radiusId));
    shape.power = std::clamp(context.GetFloat(powerId), 2.0f, 8.0f);
    shape.softness = std::max(0.001f, context.GetFloat(softnessId));
    shape.border = std::max(0.0f, context.GetFloat(borderId));
    shape.borderColour = context.GetColor(borderColourId);
    shape.ellipse = std::lround(context.GetFloat(modeId)) == 1;
    shape.fill = context.GetFloat(fillId) >= 0.5f;
    shape.cutoff = std::clamp(context.GetFloat(cutoffId), 0.001f, 0.999f);
    return Engine::PerPixel(
        [shape = std::move(shape)](Fragment& fragment) { return shape.Shade(fragment); });
  };
  pass.blend = Engine::BlendMode::Alpha;
  declaration.passes.push_back(std::move(pass));
  return Engine::Shader::Register(kShapeShader, std::move(declaration));
}();

}  // namespace
}  // namespace Tarv::UI
