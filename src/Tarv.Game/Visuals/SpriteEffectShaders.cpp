// The battle's own sprite effect shaders (names in VisualsTexts.h): the shader material and
// the silhouette. Both read the sprite's texture as `_MainTex` and the renderer's colour as
// the vertex colour; the outline they go with is the presentation kit's.
#include <cmath>
#include <string>
#include <utility>

#include "Tarv.Core/Rendering/ShaderMaths.h"
#include "Tarv.Game/Visuals/VisualsTexts.h"
#include "engine/render/Shader.h"
#include "engine/render/shaders/BuiltinShaders.h"

namespace Tarv::Game {
namespace {

namespace Texts = VisualsTexts;
namespace M = Tarv::Core::ShaderMaths;
using Engine::Color;
using Engine::ShaderContext;
using Engine::ShaderDeclaration;
using Engine::ShaderProperty;
using Engine::Vector2;

using M::Name;
// rgb = saturate(contrast(brightness * (sprite * vertex colour * tint))), where contrast
// scales about 0.5 and saturation mixes from the grey (luma) towards the colour; alpha is the
// sprite's times the tint's. The quad is scaled about the object's origin by the scale.
const bool kShaderMaterialDeclared = [] {
  ShaderDeclaration declaration;
  declaration.properties = {
      ShaderProperty::Texture(Name(Engine::BuiltinShaders::kMainTex)),
      ShaderProperty::Color(Name(Texts::kTintProperty), Color::White()),
      ShaderProperty::Float(Name(Texts::kStrengthProperty), 1.0f),
      ShaderProperty::Float(Name(Texts::kContrastProperty), 1.0f),
      ShaderProperty::Float(Name(Texts::kSaturationProperty), 1.0f),
      ShaderProperty::Float(Name(Texts::kScaleProperty), 1.2f)};
  Engine::ShaderPass pass;
  pass.name = "Material";
  pass.vertex = [](const ShaderContext& context) -> Engine::VertexProgram {
    return [toClip = context.ViewProjection() * context.ObjectToWorld(),
            scale = context.GetFloat(Texts::kScaleProperty)](const Engine::VertexInput& in) {
      Engine::Varyings out;
      out.position = toClip * Engine::Vector4(in.position.x * scale, in.position.y * scale,
                                              in.position.z * scale, 1.0f);
      out.color = in.color;
      out.uv = in.uv;
      out.uv2 = in.uv2;
      return out;
    };
  };
  pass.fragment = [](const ShaderContext& context) {
    return Engine::PerPixel([sprite = context.GetTexture(M::MainTexId()),
                             tint = context.GetColor(Texts::kTintProperty),
                             brightness = context.GetFloat(Texts::kStrengthProperty),
                             contrast = context.GetFloat(Texts::kContrastProperty),
                             saturation = context.GetFloat(Texts::kSaturationProperty)](
                                Engine::Fragment& f) {
      const Color base = sprite.Sample(f.uv) * f.color * tint;
      Color c = base * brightness;
      c = {(c.r - 0.5f) * contrast + 0.5f, (c.g - 0.5f) * contrast + 0.5f,
           (c.b - 0.5f) * contrast + 0.5f, base.a};
      const float luma = M::Luma(c);
      return Color(M::Lerp(luma, c.r, saturation), M::Lerp(luma, c.g, saturation),
                   M::Lerp(luma, c.b, saturation), base.a);
    });
  };
  declaration.passes = {pass};
  return Engine::Shader::Register(Texts::kShaderMaterialShader, std::move(declaration));
}();

// The sprite's shape in the main colour: alpha = main alpha * the sprite's alpha averaged
// over the ring of radius (edge / aspect, edge) in uv, so the edge fades over about the edge
// width; an edge of 0 keeps the sprite's own alpha.
const bool kSilhouetteDeclared = [] {
  ShaderDeclaration declaration;
  declaration.properties = {
      ShaderProperty::Texture(Name(Engine::BuiltinShaders::kMainTex)),
      ShaderProperty::Color(Name(Texts::kSilhouetteColorProperty), Color::Red()),
      ShaderProperty::Float(Name(Texts::kSilhouetteEdgeProperty), 0.05f),
      ShaderProperty::Float(Name(Texts::kSilhouetteAspectProperty), 1.0f)};
  Engine::ShaderPass pass;
  pass.name = "Silhouette";
  pass.fragment = [](const ShaderContext& context) {
    const float edge = std::fmax(context.GetFloat(Texts::kSilhouetteEdgeProperty), 0.0f);
    float aspect = context.GetFloat(Texts::kSilhouetteAspectProperty);
    if (!(aspect > 0.0f) || !std::isfinite(aspect)) aspect = 1.0f;
    return Engine::PerPixel([sprite = context.GetTexture(M::MainTexId()),
                             colour = context.GetColor(Texts::kSilhouetteColorProperty),
                             taps = M::RingOffsets(Vector2(edge / aspect, edge)),
                             soft = edge > 0.0f](Engine::Fragment& f) {
      const float alpha =
          soft ? M::SoftenedAlpha([&](Vector2 uv) { return sprite.Sample(uv).a; }, f.uv, taps)
               : sprite.Sample(f.uv).a;
      return M::WithAlpha(colour, colour.a * alpha * f.color.a);
    });
  };
  declaration.passes = {pass};
  return Engine::Shader::Register(Texts::kSilhouetteShader, std::move(declaration));
}();

}  // namespace
}  // namespace Tarv::Game
