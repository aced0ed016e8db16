#pragma once
// Engine::GlyphCache: glyph coverage as the UI draws it. Each glyph is rasterised once per
// (font, glyph index, pixel size, Bold face) by Font::RenderGlyph (unhinted, grey
// antialiasing) into an atlas page, a white RGBA32 texture whose alpha is the coverage, and
// answered as the rectangle of the page that holds the glyph's ink box (the box the text
// engine measured the quad from), so a quad drawn with those uvs shows the coverage exactly
// where the layout put the glyph. The coverage's antialiased edge reaches up to a pixel past
// that box: `drawMin`/`drawMax` give the rectangle that holds all of it (and a pixel more), in
// the box's own 0..1 units, for drawers that widen the quad so no edge pixel is lost.
// `bitmap` gives the rasterised bitmap itself, for drawers that put its texels on whole
// pixels (the immediate-mode GUI).
// Owned by: static state (reset between tests). Pages are shared: an entry keeps its page
// alive after the cache lets it go. Thread: main thread only.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/render/Texture2D.h"
#include "engine/scene/Math/Vector2.h"

namespace Engine {

class Font;

// Where Font::RenderGlyph's bitmap lies in the page and how it sits on the glyph's origin.
struct GlyphBitmap {
  // Its bottom-left texel in the page, and its size in texels.
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  // Its top-left pixel from the glyph origin (pixels, y up), as GlyphCoverage gives it.
  std::int32_t left = 0;
  std::int32_t top = 0;
};

struct GlyphAtlasEntry {
  // Empty for a glyph with nothing to draw (no outline, or a size that shows nothing).
  std::shared_ptr<Texture2D> page;
  // The ink box's bottom-left and top-right corners in the page's uv space.
  Vector2 uvMin;
  Vector2 uvMax;
  // The bitmap and a pixel around it, in the ink box's units ((0, 0) to (1, 1) is the box).
  Vector2 drawMin{0.0f, 0.0f};
  Vector2 drawMax{1.0f, 1.0f};
  GlyphBitmap bitmap;

  // A point of the ink box given as 0..1 across it (a glyph quad's uv0) in the page.
  Vector2 PageUv(Vector2 boxUv) const {
    return {uvMin.x + (uvMax.x - uvMin.x) * boxUv.x, uvMin.y + (uvMax.y - uvMin.y) * boxUv.y};
  }
};

class GlyphCache {
 public:
  // The side of an atlas page (a glyph larger than a page gets a page of its own).
  static constexpr std::int32_t kPageSize = 1024;
  // Pages kept at most: when another one is needed the cache starts again empty.
  static constexpr std::size_t kMaxPages = 8;
  // The largest pixel size rasterised; larger glyphs are rasterised at this size and
  // stretched over their box.
  static constexpr float kMaxPixelSize = 4096.0f;

  // The glyph of the font at pixelsPerEm pixels per em (a glyph quad's point size times its
  // device scale), rasterised now when it was not yet. A size that is not positive and finite
  // gives an empty entry.
  static GlyphAtlasEntry Find(const Font& font, std::uint32_t glyph, float pixelsPerEm,
                              bool bold);

  // What the cache holds (tests and diagnostics), and how many glyphs it rasterised since
  // start-up or the last static reset.
  static std::size_t GlyphCount();
  static std::size_t PageCount();
  static std::int64_t RasterCount();
  // Forgets every glyph and page (entries handed out keep their pages).
  static void Clear();
  // Moves whenever the cache lets its glyphs go (cleared, started again when full, reset),
  // never back: what a drawer kept of the entries it was given is the cache's while it holds.
  static std::uint64_t Generation();
};

}  // namespace Engine
