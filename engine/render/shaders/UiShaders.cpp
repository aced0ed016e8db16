// The UI's built-in shaders: UI/Default (texture times vertex colour), UI/Text (glyph coverage
// times vertex colour) and the stencil-only pass of masks. All three discard what the stencil
// must not see: fragments of alpha 0 (so a mask's stencil follows its graphic's shape; with
// alpha blending such a fragment would have left the colour as it was anyway) and, when the
// draw asks, fragments outside the clip rect in the root canvas's space.
#include "engine/render/shaders/UiShaders.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/render/Shader.h"
#include "engine/render/raster/Damage.h"
#include "engine/render/raster/Simd.h"
#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/render/shaders/SpanTests.h"

namespace Engine {
namespace {

// The clip as the fragment programs test it: the root canvas position comes in `custom`.
struct ClipTest {
  bool enabled = false;
  Vector4 rect;

  static ClipTest Of(const ShaderContext& context) {
    return {context.GetFloat(UiShaders::Ids().useClipRect) > 0.0f,
            context.GetVector(UiShaders::Ids().clipRect)};
  }
  void Apply(FragmentSpan& span) const {
    if (!enabled) return;
    for (std::int32_t i = 0; i < span.count; ++i) {
      const float x = span.Varying(FragmentSpan::kCustom, i);
      const float y = span.Varying(FragmentSpan::kCustom + 1, i);
      if (!(x >= rect.x && x < rect.z && y >= rect.y && y < rect.w)) span.keep[i] = 0;
    }
  }
};

void DiscardTransparent(FragmentSpan& span) {
  std::int32_t i = 0;
#if defined(__SSE2__)
  // Four alphas at a time; a comparison with not-a-number is false, as below.
  for (; i + 4 <= span.count; i += 4) {
    const __m128 c0 = _mm_loadu_ps(&span.output[i].r);
    const __m128 c1 = _mm_loadu_ps(&span.output[i + 1].r);
    const __m128 c2 = _mm_loadu_ps(&span.output[i + 2].r);
    const __m128 c3 = _mm_loadu_ps(&span.output[i + 3].r);
    const __m128 alphas = _mm_movehl_ps(_mm_unpackhi_ps(c2, c3), _mm_unpackhi_ps(c0, c1));
    const int shown = _mm_movemask_ps(_mm_cmpgt_ps(alphas, _mm_setzero_ps()));
    if (shown == 0xF) continue;
    for (int k = 0; k < 4; ++k) {
      if ((shown & (1 << k)) == 0) span.keep[i + k] = 0;
    }
  }
#endif
  for (; i < span.count; ++i) {
    if (!(span.output[i].a > 0.0f)) span.keep[i] = 0;
  }
}

// The default stages' mapping, with the position in the root canvas's space in `custom` when
// the draw clips in the shader.
VertexStage UiVertexStage() {
  return [](const ShaderContext& context) -> VertexProgram {
    const Matrix4x4 toClip = context.ViewProjection() * context.ObjectToWorld();
    const bool clip = context.GetFloat(UiShaders::Ids().useClipRect) > 0.0f;
    const Matrix4x4 toRoot = context.GetMatrix(UiShaders::Ids().clipMatrix);
    return [toClip, clip, toRoot](const VertexInput& input) {
      const Vector4 position(input.position.x, input.position.y, input.position.z, 1.0f);
      Varyings out;
      out.position = toClip * position;
      out.color = input.color;
      out.uv = input.uv;
      out.uv2 = input.uv2;
      if (clip) out.custom = toRoot * position;
      return out;
    };
  };
}

// `_MainTex` times vertex colour, the product Sprites/Default makes with a white `_Color`.
FragmentStage DefaultFragment() {
  return [](const ShaderContext& context) -> FragmentProgram {
    const TextureSampler texture = context.GetTexture(UiShaders::Ids().mainTex);
    // A single texel (the white of an untextured graphic) reads the same wherever it is
    // sampled, bilinear or not: the span is that texel times the colour.
    const bool single = texture.Width() == 1 && texture.Height() == 1;
    const Color texel = single ? texture.Fetch(0, 0) : Color();
    const ClipTest clip = ClipTest::Of(context);
    // An opaque texel under a colour of alpha 1 is alpha 1 on every pixel (times 1, sampled
    // anywhere finite), and nothing of it is discarded unless the clip rect does.
    if (single && texel.a == 1.0f && !clip.enabled) Raster::PromiseOpaqueProgram();
    return [texture, single, texel, clip](FragmentSpan& span) {
      if (single && ColourIsConstant(span)) {
        Color colour;
        Raster::Store(colour, Raster::Load(texel) * Raster::Load(span.ColorAt(0)));
        // Without the clip, nothing here reads the row: the answer holds on every row whose
        // colour is this one (a plain rectangle's).
        const bool rows = !clip.enabled && ColourIsConstantOnRows(span);
        if (!(colour.a > 0.0f)) {
          std::fill(span.keep, span.keep + span.count, std::uint8_t{0});
          span.sameRows = rows;
          return;
        }
        if (!clip.enabled) {
          span.sameRows = rows;
          if (span.fixed != nullptr && Raster::WithinUnit(colour) && colour.a < 1.0f) {
            Raster::FixedOfColour(colour, span.fixed);
            span.fixedUniform = true;
            return;
          }
          span.output[0] = colour;
          span.uniform = true;
          return;
        }
        std::fill(span.output, span.output + span.count, colour);
        clip.Apply(span);
        return;
      }
      if (ColourIsConstant(span)) {
        // Fixed point: a pixel of no alpha leaves the target as it was, so nothing needs
        // discarding beyond the clip (the mask is not written where this form is offered).
        bool fixedFlat = false;
        bool flatRows = false;
        const bool rows = !clip.enabled && span.rows > 1 && ColourIsConstantOnRows(span);
        const Color tint = span.ColorAt(0);
        if (span.fixed != nullptr &&
            texture.SampleSpanFixed(span, FragmentSpan::kUv, tint, span.fixed, &fixedFlat,
                                    rows ? &flatRows : nullptr)) {
          span.fixedUniform = fixedFlat;
          span.fixedColours = !fixedFlat;
          // The flat middle of a stretched slice: the same texel on every row.
          span.sameRows = flatRows;
          // A sliced image's sides and corners: short rows, shaded several at once.
          if (rows && !fixedFlat && span.fixedRows > 1)
            span.rowsShaded = texture.SampleNextRowsFixed(span, FragmentSpan::kUv, tint, span.fixed);
          clip.Apply(span);
          return;
        }
        const bool flat =
            clip.enabled
                ? texture.SampleSpan(span, FragmentSpan::kUv, span.ColorAt(0), span.output)
                : texture.SampleSpanOrFlat(span, FragmentSpan::kUv, span.ColorAt(0), span.output);
        if (flat && !clip.enabled) {
          // One colour: every pixel is kept or none is.
          if (!(span.output[0].a > 0.0f)) {
            std::fill(span.keep, span.keep + span.count, std::uint8_t{0});
          } else {
            span.uniform = true;
          }
          return;
        }
      } else {
        texture.SampleSpan(span, FragmentSpan::kUv, span.output);
        for (std::int32_t i = 0; i < span.count; ++i) {
          Raster::Store(span.output[i],
                        Raster::Load(span.output[i]) * Raster::Load(span.ColorAt(i)));
        }
      }
      DiscardTransparent(span);
      clip.Apply(span);
    };
  };
}

// The vertex colour with its alpha times the coverage in `_MainTex`'s alpha.
FragmentStage TextFragment() {
  return [](const ShaderContext& context) -> FragmentProgram {
    return [texture = context.GetTexture(UiShaders::Ids().mainTex),
            clip = ClipTest::Of(context)](FragmentSpan& span) {
      // Only the coverage is read: the sampler blends the alpha lane alone.
      if (span.alpha != nullptr && ColourIsConstant(span)) {
        // A label's one colour: only the alphas differ, handed over as they are (the coverage
        // comes side by side into the alphas, and each is scaled where it lies).
        texture.SampleAlphaSpan(span, FragmentSpan::kUv, span.alpha, span.output);
        const Color colour = span.ColorAt(0);
        std::int32_t i = 0;
        if (span.fixed != nullptr && Raster::WithinUnit(Color(colour.r, colour.g, colour.b, 0.0f))) {
          // These alphas are blended in fixed point (the mask is not written where that is
          // offered), where an alpha of 0 or not a number gives back the target's bytes: only
          // the clip discards.
          for (; i < span.count; ++i) span.alpha[i] = colour.a * span.alpha[i];
          span.output[0] = colour;
          span.oneColour = true;
          clip.Apply(span);
          return;
        }
#if defined(__SSE2__)
        // Four at a time; a comparison with not-a-number is false, as below.
        const __m128 scale = _mm_set1_ps(colour.a);
        for (; i + 4 <= span.count; i += 4) {
          const __m128 alpha = _mm_mul_ps(scale, _mm_loadu_ps(span.alpha + i));
          _mm_storeu_ps(span.alpha + i, alpha);
          const int shown = _mm_movemask_ps(_mm_cmpgt_ps(alpha, _mm_setzero_ps()));
          if (shown == 0xF) continue;
          for (int k = 0; k < 4; ++k) {
            if ((shown >> k & 1) == 0) span.keep[i + k] = 0;
          }
        }
#endif
        for (; i < span.count; ++i) {
          const float alpha = colour.a * span.alpha[i];
          span.alpha[i] = alpha;
          if (!(alpha > 0.0f)) span.keep[i] = 0;
        }
        span.output[0] = colour;
        span.oneColour = true;
        clip.Apply(span);
        return;
      }
      texture.SampleAlphaSpan(span, FragmentSpan::kUv, span.output);
      if (ColourIsConstant(span)) {
        // A label's one colour: every pixel's interpolated colour is the first one's.
        const Color colour = span.ColorAt(0);
        for (std::int32_t i = 0; i < span.count; ++i) {
          const float alpha = colour.a * span.output[i].a;
          span.output[i] = Color(colour.r, colour.g, colour.b, alpha);
          if (!(alpha > 0.0f)) span.keep[i] = 0;
        }
      } else {
        for (std::int32_t i = 0; i < span.count; ++i) {
          const Color colour = span.ColorAt(i);
          span.output[i] = Color(colour.r, colour.g, colour.b, colour.a * span.output[i].a);
        }
        DiscardTransparent(span);
      }
      clip.Apply(span);
    };
  };
}

// Only which pixels are drawn matters: the shape (texture times colour, alpha above 0) when
// `_UIStencilShape` is set, else the whole mesh.
FragmentStage StencilFragment() {
  return [](const ShaderContext& context) -> FragmentProgram {
    return [texture = context.GetTexture(UiShaders::Ids().mainTex), clip = ClipTest::Of(context),
            shape = context.GetFloat(UiShaders::Ids().stencilShape) > 0.0f](FragmentSpan& span) {
      if (shape) {
        texture.SampleSpan(span, FragmentSpan::kUv, span.output);
        for (std::int32_t i = 0; i < span.count; ++i) {
          span.output[i].a *= span.Varying(FragmentSpan::kColor + 3, i);
        }
        DiscardTransparent(span);
      }
      clip.Apply(span);
    };
  };
}

ShaderDeclaration UiDeclaration(std::string passName, FragmentStage fragment) {
  ShaderDeclaration declaration;
  declaration.properties = {ShaderProperty::Texture(std::string(BuiltinShaders::kMainTex)),
                            ShaderProperty::Float(std::string(UiShaders::kUseClipRect)),
                            ShaderProperty::Vector(std::string(UiShaders::kClipRect)),
                            ShaderProperty::Matrix(std::string(UiShaders::kClipMatrix))};
  ShaderPass pass;
  pass.name = std::move(passName);
  pass.vertex = UiVertexStage();
  pass.fragment = std::move(fragment);
  pass.blend = BlendMode::Alpha;
  declaration.passes.push_back(std::move(pass));
  return declaration;
}

}  // namespace

const UiShaders::PropertyIds& UiShaders::Ids() {
  static const PropertyIds ids{Shader::PropertyToID(BuiltinShaders::kMainTex),
                               Shader::PropertyToID(kUseClipRect), Shader::PropertyToID(kClipRect),
                               Shader::PropertyToID(kClipMatrix),
                               Shader::PropertyToID(kStencilShape)};
  return ids;
}

void BuiltinShaders::DeclareUi() {
  Shader::Register(kUiDefault, UiDeclaration("UI", DefaultFragment()));
  Shader::Register(kUiText, UiDeclaration("Text", TextFragment()));
  ShaderDeclaration stencil = UiDeclaration("Stencil", StencilFragment());
  stencil.properties.push_back(ShaderProperty::Float(std::string(UiShaders::kStencilShape), 1.0f));
  stencil.passes[0].colorWrite = false;
  Shader::Register(UiShaders::kStencilOnly, std::move(stencil));
}

}  // namespace Engine
