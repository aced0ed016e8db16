#pragma once
// Engine::Font: one TrueType or OpenType face read from the bytes of a font file. HarfBuzz,
// with its own OpenType functions and the scale left at the font's units per em, gives the
// metrics and shapes text, so every number here is an integer of the font, the same at any
// pixel size and free of hinting; callers scale by size / UnitsPerEm(). FreeType only
// rasterises glyph coverage (RenderGlyph) for whoever draws.
// Owned by: whoever made or loaded it (the content system, a test) through std::shared_ptr;
// font assets that use it hold it too. Thread: main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine {

// One glyph of a shaped run, in font units. Glyph 0 is the font's missing-glyph box.
struct ShapedGlyph {
  std::uint32_t glyph = 0;
  std::int32_t advance = 0;
  std::int32_t xOffset = 0;
  std::int32_t yOffset = 0;
};

// A glyph's ink box in font units, from its origin on the baseline; y grows upwards, so
// height is negative for a glyph that reaches below yBearing.
struct GlyphExtents {
  std::int32_t xBearing = 0;
  std::int32_t yBearing = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// 8-bit coverage of a rasterised glyph, rows from the top; left and top place the bitmap's
// top-left pixel relative to the glyph origin (pixels, y up). pixelsPerUnitX/Y are the scale
// the outline was rasterised at (pixels per font unit): a face may ask for whole pixels per
// em, so they can differ from the size asked for, and whoever maps font-unit boxes onto the
// bitmap uses these.
struct GlyphCoverage {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t left = 0;
  std::int32_t top = 0;
  float pixelsPerUnitX = 0.0f;
  float pixelsPerUnitY = 0.0f;
  std::vector<std::uint8_t> alpha;
};

class Font final : public Object {
 public:
  // FormatError "<name>: ..." when FreeType cannot read the bytes as a face, the face is not
  // TrueType or OpenType, or HarfBuzz finds no glyphs in it. name names the file.
  static std::shared_ptr<Font> FromBytes(std::vector<std::uint8_t> bytes, std::string name);
  ~Font() override;

  // ---- Metrics (font units) ----
  std::int32_t UnitsPerEm() const { return unitsPerEm_; }
  // The horizontal ascender, descender (negative below the baseline) and line gap of the
  // OS/2 table (hhea when the font asks for it), as HarfBuzz reads them.
  std::int32_t Ascender() const { return ascender_; }
  std::int32_t Descender() const { return descender_; }
  std::int32_t LineGap() const { return lineGap_; }
  std::int32_t GlyphCount() const { return glyphCount_; }
  const std::string& FamilyName() const { return familyName_; }
  const std::string& StyleName() const { return styleName_; }
  // The head table's font revision (2.37 for DejaVu 2.37).
  double Revision() const { return revision_; }

  // ---- Glyphs ----
  bool HasCharacter(char32_t character) const;
  // The font's own glyph for the character, 0 when it has none.
  std::uint32_t GlyphIndex(char32_t character) const;
  std::int32_t GlyphAdvance(std::uint32_t glyph) const;
  GlyphExtents GetGlyphExtents(std::uint32_t glyph) const;

  // One glyph per input character, in order. With fontFeatures the font's layout features
  // apply (kerning, mark positioning, contextual forms) except ligatures, which stay off
  // so that every character keeps its own glyph; when shaping could not keep one glyph per
  // character the run falls back to nominal glyphs. Without fontFeatures: nominal glyphs
  // and nominal advances only. A character the font lacks gets glyph 0.
  std::vector<ShapedGlyph> Shape(std::u32string_view text, bool fontFeatures) const;

  // The glyph's coverage at pixelsPerEm (unhinted, antialiased). Empty for a glyph without
  // outline; ArgumentOutOfRangeError for a size outside (0, 4096].
  GlyphCoverage RenderGlyph(std::uint32_t glyph, float pixelsPerEm) const;

  std::string TypeName() const override { return "Font"; }

  Font() = default;  // use FromBytes; public only for make_shared

 protected:
  // A face that goes away changes what the fallback choices and measurements were made of.
  void DestroyNow() override;

 private:
  struct Handles;

  std::vector<std::uint8_t> bytes_;  // both libraries read from it in place
  std::unique_ptr<Handles> handles_;
  std::int32_t unitsPerEm_ = 0;
  std::int32_t ascender_ = 0;
  std::int32_t descender_ = 0;
  std::int32_t lineGap_ = 0;
  std::int32_t glyphCount_ = 0;
  std::string familyName_;
  std::string styleName_;
  double revision_ = 0.0;
};

}  // namespace Engine
