#pragma once
// Raster::DrawTriangles: the rasteriser's core. Clip-space triangles go to the viewport's
// pixels (y up); a pixel is covered when its centre lies inside, edges decided by the
// top-left rule; covered pixels run the fragment program span by span, pass the mask test,
// and are blended into the target with one quantisation to 8 bits. The rules are written
// out in docs/render.md.
// Owned by: stateless. Thread: any; one call changes only its clip rectangle, so calls on
// disjoint rows of one target may run at once (given a fragment program that allows it). Not
// on disjoint columns of one row: a span's last few pixels are blended as a group of eight
// read and written whole, the pixels past the span (up to seven, never past the row's end)
// written back as they were read.

#include <cstdint>
#include <span>

#include "engine/render/ShaderProgram.h"
#include "engine/render/raster/Target.h"
#include "engine/scene/Math/Rect.h"

namespace Engine::Raster {

struct RasterState {
  BlendMode blend = BlendMode::Alpha;
  MaskState mask;
  bool colorWrite = true;
  // Where clip space -1..1 lands, in target pixels.
  Rect viewport;
  // The pixels the draw may write: within the target, the viewport, any scissor rectangle
  // and the rows of a band.
  PixelRect clip;
};

// Draws the triangles indices[3k], indices[3k + 1], indices[3k + 2] of vertices, in order.
// Indices must lie within vertices (the caller checks them). A triangle with a vertex whose
// position is not finite, or whose w is not above 0, draws nothing; so does one of no area.
void DrawTriangles(Target& target, const RasterState& state, std::span<const Varyings> vertices,
                   std::span<const std::int32_t> indices, const FragmentProgram& fragment);

// The same within each of the rectangles (which must not overlap) instead of state.clip: the
// vertices are mapped once, and every pixel is drawn as one call with its rectangle would.
void DrawTrianglesIn(Target& target, const RasterState& state, std::span<const PixelRect> clips,
                     std::span<const Varyings> vertices, std::span<const std::int32_t> indices,
                     const FragmentProgram& fragment);

// Whether blends may take the eight-pixel path where the processor has one (on by default).
// Tests turn it off to hold it against the four-pixel path; main thread, between draws.
void AllowWideBlend(bool allowed);

// Whether alpha blending composites in fixed point (on by default): premultiplied 15-bit
// channels, sixteen lanes at a time where the processor has AVX2 (raster/Simd.h gives the
// arithmetic). The float pipeline, with its one quantisation per write, is the exact reference
// the fixed one is held to (within 2 levels a channel, 0.5 on average, on every golden
// picture). Switching draws the next screen frame whole. Main thread, between draws.
void SetFixedPoint(bool on);
bool FixedPoint();

}  // namespace Engine::Raster
