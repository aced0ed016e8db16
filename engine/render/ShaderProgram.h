#pragma once
// The programmable part of a shader pass: its vertex and fragment stages as C++ callables,
// what they read (ShaderContext: properties by the lookup order, matrices, the target) and
// write (Varyings, FragmentSpan), texture samplers, and the pass's blend and mask states.
//
// A stage is called once per draw with the draw's context and answers the program for that
// draw, which reads what it needs from the context up front (uniforms, samplers) and keeps
// it by value: the vertex program then runs once per vertex, the fragment program once per
// span of pixels on a row. Fragment programs must read nothing but what they captured and
// their span: the rasteriser may run one program on several rows at once.
// Owned by: passes are part of a shader's declaration (static, for the program's life); the
// programs a stage answers are owned by the draw that asked. Thread: stages are called on the
// main thread; programs on the drawing thread(s).

#include <bit>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ProgramFunction.h"
#include "engine/render/ShaderProperties.h"
#include "engine/render/Texture.h"
#include "engine/render/raster/TexelView.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Matrix4x4.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector2Int.h"
#include "engine/scene/Math/Vector4.h"

namespace Engine {

class Shader;

// ---- Render states -------------------------------------------------------------------------

// How a pass writes its colour s over the colour d the target holds. Every channel is a float
// in 0..1; the result is clamped and quantised once to 8 bits.
enum class BlendMode : std::int32_t {
  Replace = 0,        // s
  Alpha = 1,          // rgb: s.rgb * s.a + d.rgb * (1 - s.a); alpha: s.a + d.a * (1 - s.a)
  Premultiplied = 2,  // s + d * (1 - s.a), alpha included
  Additive = 3,       // s + d (a program that wants s weighted by its alpha multiplies first)
  Multiply = 4,       // s * d, alpha included
  Max = 5,            // max(s, d) channel by channel
};

// The test of the target's 8-bit mask: (reference & readMask) compared with
// (mask & readMask), the reference on the left (Less passes where reference < mask).
enum class MaskCompare : std::int32_t {
  Always = 0,
  Never = 1,
  Equal = 2,
  NotEqual = 3,
  Less = 4,
  LessEqual = 5,
  Greater = 6,
  GreaterEqual = 7,
};

// What a drawn pixel (one that passed the test and was not discarded) does to the mask.
enum class MaskOperation : std::int32_t {
  Keep = 0,
  Zero = 1,
  Replace = 2,            // the reference
  IncrementSaturate = 3,  // up to 255
  DecrementSaturate = 4,  // down to 0
  Invert = 5,
};

struct MaskState {
  MaskCompare compare = MaskCompare::Always;
  std::uint8_t reference = 0;
  std::uint8_t readMask = 0xFF;
  std::uint8_t writeMask = 0xFF;  // bits the operation may change
  MaskOperation operation = MaskOperation::Keep;

  // Whether the state reads or writes the mask at all.
  bool UsesMask() const {
    return compare != MaskCompare::Always || operation != MaskOperation::Keep;
  }
  friend bool operator==(const MaskState&, const MaskState&) = default;
};

// ---- Stage inputs and outputs -----------------------------------------------------------------

// One vertex as a mesh gives it (object space).
struct VertexInput {
  Vector3 position;
  Engine::Color color = Engine::Color::White();
  Vector2 uv;
  Vector2 uv2;
};

// What the vertex stage answers: the clip-space position (x and y in -1..1 across the
// viewport, y up; w is divided out) and the values interpolated across the triangle.
struct Varyings {
  Vector4 position;
  Engine::Color color = Engine::Color::White();
  Vector2 uv;
  Vector2 uv2;
  Vector4 custom;  // free for the program (world positions, plane distances...)
};

// One pixel of a span, for programs written per pixel (PerPixel below).
struct Fragment {
  Vector2 position;  // the pixel's centre in target pixels, y up
  Engine::Color color;
  Vector2 uv;
  Vector2 uv2;
  Vector4 custom;
  bool discard = false;  // set to leave the pixel (and the mask) untouched
};

// A run of pixels on one row of the target. Interpolated values are affine along the row:
// slot k at pixel column c is origin[k] + step[k] * c (c as a float), the same value for the
// same pixel whichever span holds it. The program writes output[i] for each i with keep[i]
// set, and may clear keep[i] to discard the pixel. A program whose pixels all get one colour
// may instead write output[0] alone and set `uniform`, leaving keep as it was given: the
// rasteriser then blends that one colour over the span without reading a copy of it a pixel.
struct FragmentSpan {
  static constexpr int kColor = 0;   // r, g, b, a
  static constexpr int kUv = 4;      // u, v
  static constexpr int kUv2 = 6;     // u, v
  static constexpr int kCustom = 8;  // x, y, z, w
  static constexpr int kVaryingCount = 12;

  std::int32_t x = 0;  // the first pixel's column
  std::int32_t y = 0;  // the row
  std::int32_t count = 0;
  float origin[kVaryingCount] = {};
  float step[kVaryingCount] = {};
  Engine::Color* output = nullptr;
  std::uint8_t* keep = nullptr;
  bool uniform = false;  // cleared before each call
  // Where the caller gives a buffer for it: a program whose every pixel has output[0]'s red,
  // green and blue and differs only in alpha may write the alphas here, output[0]'s red, green
  // and blue, and set oneColour (cleared before each call); output[1..] are then not read.
  // It has room for whole groups of eight pixels (8 * ceil(count / 8) values).
  float* alpha = nullptr;
  bool oneColour = false;
  // Where the caller gives it (the fixed-point pipeline, blending with alpha, the mask not
  // written): a program may write its pixels as premultiplied 15-bit channels (r, g, b, a;
  // 32767 is 1: raster/Simd.h) into fixed[4 * i ..] and set fixedColours, or one such pixel
  // into fixed[0..4) for the whole span and set fixedUniform (both cleared before each call);
  // output is then not read, and keep still says which pixels are drawn. Whether a program
  // takes this form must not depend on where its span begins or ends (a partial redraw cuts
  // spans elsewhere than a whole one), only on the draw and the span's planes. It has room for
  // whole groups of eight pixels (4 * 8 * ceil(count / 8) values).
  std::uint16_t* fixed = nullptr;
  bool fixedColours = false;
  bool fixedUniform = false;
  // Where the rasteriser gives it (an axis-aligned rectangle's rows, the mask not tested): the
  // span stands for `rows` rows from y up, with the same columns and keep flags; lastOrigin
  // holds the origins of the last of them (origin's own formula for that row; the same as
  // origin where rows is 1). Each slot's origin on the rows between lies between origin[k] and
  // lastOrigin[k], and is origin[k] on every row where the two have the same bits. A program
  // whose answer on this row (its outputs and keep flags, in whichever form) is what it would
  // answer on every one of those rows may set sameRows (cleared before each call): the
  // rasteriser then blends that answer on each of them without calling the program again.
  std::int32_t rows = 1;
  float lastOrigin[kVaryingCount] = {};
  bool sameRows = false;
  // Where the rasteriser gives room for them (fixedRows above 1: a rectangle's spans,
  // fixed given, as for rows): a program answering in fixedColours form may shade the next rows
  // too, row r (0 being this one) into fixed + 4 * FixedRowRoom() * r, and set rowsShaded (1
  // before each call) to how many it shaded, at most rows and fixedRows; the keep flags are
  // then every one of those rows'. Row r's origins are OriginOnRow(slot, r), the bits the
  // span's origin would hold on that row.
  std::int32_t fixedRows = 1;
  std::int32_t rowsShaded = 1;
  double planeAt[kVaryingCount] = {};
  double planeDown[kVaryingCount] = {};
  double planeY = 0.0;
  std::int32_t FixedRowRoom() const { return (count + 7) & ~7; }
  float OriginOnRow(int slot, std::int32_t r) const {
    const double dy = (static_cast<double>(y + r) + 0.5) - planeY;
    return static_cast<float>(planeAt[slot] + planeDown[slot] * dy);
  }

  float Varying(int slot, std::int32_t i) const {
    return origin[slot] + step[slot] * static_cast<float>(x + i);
  }
  // Whether a slot keeps one value along the row.
  bool IsConstant(int slot) const { return step[slot] == 0.0f; }
  // Whether a slot has the same bits at every pixel of every row the span stands for: constant
  // along the row and its origin the same down the rows.
  bool IsConstantOnRows(int slot) const {
    return IsConstant(slot) && std::bit_cast<std::uint32_t>(origin[slot]) ==
                                   std::bit_cast<std::uint32_t>(lastOrigin[slot]);
  }
  // Whether a slot's origin has the same bits on every row the span stands for.
  bool SameOriginOnRows(int slot) const {
    return std::bit_cast<std::uint32_t>(origin[slot]) ==
           std::bit_cast<std::uint32_t>(lastOrigin[slot]);
  }
  Engine::Color ColorAt(std::int32_t i) const {
    return {Varying(kColor, i), Varying(kColor + 1, i), Varying(kColor + 2, i),
            Varying(kColor + 3, i)};
  }
  Vector2 UvAt(std::int32_t i) const { return {Varying(kUv, i), Varying(kUv + 1, i)}; }
  Vector2 Uv2At(std::int32_t i) const { return {Varying(kUv2, i), Varying(kUv2 + 1, i)}; }
  Vector4 CustomAt(std::int32_t i) const {
    return {Varying(kCustom, i), Varying(kCustom + 1, i), Varying(kCustom + 2, i),
            Varying(kCustom + 3, i)};
  }
  Vector2 PixelCentre(std::int32_t i) const {
    return {static_cast<float>(x + i) + 0.5f, static_cast<float>(y) + 0.5f};
  }
  Fragment FragmentAt(std::int32_t i) const {
    return {PixelCentre(i), ColorAt(i), UvAt(i), Uv2At(i), CustomAt(i), false};
  }
};

// ---- Textures in programs -------------------------------------------------------------------

// What a texture property reads when nothing gives it a texture.
enum class DefaultTexture : std::int32_t {
  White = 0,  // (1, 1, 1, 1)
  Black = 1,  // (0, 0, 0, 1)
  Clear = 2,  // (0, 0, 0, 0)
  Grey = 3,   // (0.5, 0.5, 0.5, 1), as 128 / 255
};

// Reads a texture's level 0 with its filter and wrap modes. Bilinear puts texel centres at
// (i + 0.5) / size and blends the two rows first, then the two columns (the order is part of
// the result). Coordinates that are not finite read as 0. Valid for the draw that made it.
class TextureSampler {
 public:
  // A 1 x 1 texture of the default's colour.
  explicit TextureSampler(DefaultTexture fallback = DefaultTexture::White);
  // The texture as it is now; its filter and wrap modes.
  explicit TextureSampler(const Texture& texture);

  Engine::Color Sample(Vector2 uv) const;
  // The texel at (x, y) after wrapping.
  Engine::Color Fetch(std::int32_t x, std::int32_t y) const;
  // Sample(span.UvAt(i)) (or Uv2At for kUv2) for every pixel of the span, into out; the same
  // values, made faster where the coordinates allow (one row of texels along the span).
  // Answers true when it found every value to be out[0] (a flat run of texels); false says
  // nothing.
  bool SampleSpan(const FragmentSpan& span, int uvSlot, Engine::Color* out) const;
  // The same, each sample times tint (Sample(uv) * tint, pixel by pixel).
  bool SampleSpan(const FragmentSpan& span, int uvSlot, Engine::Color tint,
                  Engine::Color* out) const;
  // The same, except that a flat run writes out[0] alone (for a program that then sets the
  // span's `uniform`).
  bool SampleSpanOrFlat(const FragmentSpan& span, int uvSlot, Engine::Color tint,
                        Engine::Color* out) const;
  // Only each sample's alpha, out[i].a, as SampleSpan gives it (bit for bit, except that a
  // zero may come as +0 for -0); the other channels are left undefined.
  void SampleAlphaSpan(const FragmentSpan& span, int uvSlot, Engine::Color* out) const;
  // The same alphas into alphas[0..count), side by side; scratch (count colours) may be
  // written. alphas has room for whole groups of eight (8 * ceil(count / 8) values, as
  // FragmentSpan::alpha has): those past count may be written with anything.
  void SampleAlphaSpan(const FragmentSpan& span, int uvSlot, float* alphas,
                       Engine::Color* scratch) const;

  // Fixed point: SampleSpan(span, uvSlot, tint, ...) as premultiplied 15-bit channels
  // (FragmentSpan::fixed's form) into fixed[4 * i ..], for Rgba8 texels read bilinear and a
  // tint within 0..1; false where it does not apply (nothing written). Each pixel runs the same
  // integer operations whatever span holds it: the rows' blend of each texel column, the blend
  // of the two columns, the tint, then the alpha. Sets *flat when every pixel is fixed[0..4)
  // (a flat run of texels; only those four are written then). fixed has room for whole groups
  // of eight pixels (4 * 8 * ceil(count / 8) values, as FragmentSpan::fixed has): the pixels
  // past count of the last group may be written with anything.
  // Where flatRows is given, sets it when the span is flat and every row it stands for
  // (FragmentSpan::rows) reads texels of those same bytes, so that the flat pixel, under the
  // same tint, is every row's (u's origin the same on those rows, v anywhere between its ends).
  bool SampleSpanFixed(const FragmentSpan& span, int uvSlot, Engine::Color tint,
                       std::uint16_t* fixed, bool* flat, bool* flatRows = nullptr) const;
  // The span's next rows (FragmentSpan::fixedRows), each as SampleSpanFixed gives its row (a
  // flat one written out pixel by pixel), row r into fixed + 4 * span.FixedRowRoom() * r, for
  // a tint the same on every row; answers how many rows fixed holds from row 0 (the caller's
  // SampleSpanFixed) on, at least 1.
  std::int32_t SampleNextRowsFixed(const FragmentSpan& span, int uvSlot, Engine::Color tint,
                                   std::uint16_t* fixed) const;

  std::int32_t Width() const { return view_.width; }
  std::int32_t Height() const { return view_.height; }
  // (1 / width, 1 / height, width, height).
  Vector4 TexelSize() const;
  Engine::FilterMode Filter() const { return filter_; }
  TextureWrapMode Wrap() const { return wrap_; }

 private:
  Raster::TexelView view_;
  Engine::FilterMode filter_ = Engine::FilterMode::Point;
  TextureWrapMode wrap_ = TextureWrapMode::Clamp;
};

// ---- The context of a draw --------------------------------------------------------------------

// What the stages of one draw read. Properties are looked up in the draw's property block,
// then its material, then the globals (Shader::SetGlobal*), then the shader's declared
// default; a property found nowhere reads as zero (a matrix as the identity, a texture as
// white, an array as empty).
class ShaderContext {
 public:
  struct Sources {
    const Engine::Shader* shader = nullptr;
    const ShaderPropertySheet* block = nullptr;
    const ShaderPropertySheet* material = nullptr;
    const ShaderPropertySheet* globals = nullptr;
    const std::vector<std::string>* keywords = nullptr;
    Matrix4x4 objectToWorld = Matrix4x4::Identity();
    Matrix4x4 viewProjection = Matrix4x4::Identity();
    Vector2Int targetSize;
  };
  explicit ShaderContext(const Sources& sources) : sources_(sources) {}

  // ---- Properties (cache ids with Shader::PropertyToID; the names are looked up each call)
  float GetFloat(std::int32_t id) const;
  std::int32_t GetInt(std::int32_t id) const;
  Engine::Color GetColor(std::int32_t id) const;
  Vector4 GetVector(std::int32_t id) const;
  Matrix4x4 GetMatrix(std::int32_t id) const;
  std::vector<Vector4> GetVectorArray(std::int32_t id) const;
  TextureSampler GetTexture(std::int32_t id) const;
  float GetFloat(std::string_view name) const;
  Vector4 GetVector(std::string_view name) const;
  Engine::Color GetColor(std::string_view name) const;
  // The material's keywords.
  bool IsKeywordEnabled(std::string_view keyword) const;

  // ---- The draw
  // The mesh's placement (the matrix given with the draw).
  const Matrix4x4& ObjectToWorld() const { return sources_.objectToWorld; }
  // World to clip space: a camera's, or the identity outside cameras (command buffers and
  // blits), where programs map world positions themselves.
  const Matrix4x4& ViewProjection() const { return sources_.viewProjection; }
  Vector2Int TargetSize() const { return sources_.targetSize; }

 private:
  Sources sources_;
};

// ---- Stages and passes --------------------------------------------------------------------

// The programs a draw builds keep their closures in themselves (room for two matrices and a
// flag, or a sampler with a few colours): an allocation each was most of what building them
// cost.
using VertexProgram = ProgramFunction<Varyings(const VertexInput&), 160>;
using VertexStage = std::function<VertexProgram(const ShaderContext&)>;
using FragmentProgram = ProgramFunction<void(FragmentSpan&), 160>;
using FragmentStage = std::function<FragmentProgram(const ShaderContext&)>;

// A fragment program written per pixel: shade(Fragment&) answers the pixel's colour (or sets
// discard). Inlined into the span loop.
template <class Shade>
FragmentProgram PerPixel(Shade shade) {
  return [shade = std::move(shade)](FragmentSpan& span) {
    for (std::int32_t i = 0; i < span.count; ++i) {
      if (span.keep[i] == 0) continue;
      Fragment fragment = span.FragmentAt(i);
      const Engine::Color colour = shade(fragment);
      if (fragment.discard) {
        span.keep[i] = 0;
      } else {
        span.output[i] = colour;
      }
    }
  };
}

// Object space through ObjectToWorld and ViewProjection; colour and uvs as given, custom 0.
VertexStage DefaultVertexStage();
// `_MainTex` sampled at uv, times (vertex colour times `_Color`): the default sprite look.
FragmentStage DefaultFragmentStage();

struct ShaderPass {
  std::string name;
  VertexStage vertex;      // empty: DefaultVertexStage()
  FragmentStage fragment;  // empty: DefaultFragmentStage()
  BlendMode blend = BlendMode::Alpha;
  MaskState mask;
  bool colorWrite = true;  // false: only the mask is written
};

}  // namespace Engine
