#pragma once
// The GUI's path to glyph coverage: Font::RenderGlyph behind a small memo, so a label drawn
// every repaint rasterises each glyph once. Internal to engine/render/gui; the one place to
// swap for a shared glyph cache.
// Owned by: static state, cleared by the static reset. Thread: main thread only.

#include <cstdint>

#include "engine/render/text/Font.h"

namespace Engine::detail::GuiGlyphs {

// The coverage of a glyph of font at pixelsPerEm (valid until the next call).
const GlyphCoverage& Coverage(const Font& font, std::uint32_t glyph, float pixelsPerEm);

}  // namespace Engine::detail::GuiGlyphs
