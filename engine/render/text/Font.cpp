/*
 * Turns the bytes of a font file into a face that answers metric queries, shapes text and
 * rasterises single glyphs. FromBytes opens the same bytes twice: FreeType checks the format and
 * later draws coverage, while HarfBuzz supplies the integers in font units. Shape runs HarfBuzz
 * over one reused buffer and accepts its result only when glyphs and characters still pair up one
 * to one, otherwise it falls back to nominal glyphs. Both libraries point into the font's own byte
 * vector, so those bytes must stay unchanged while the handles live. Destroying a font also
 * notifies the text caches through FontSetupChanged.
 */
#include "engine/render/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cmath>

#include "engine/render/text/internal/TextCacheState.h"
#include "engine/render/text/internal/Unicode.h"
#include "engine/runtime/Errors.h"

namespace Engine {
namespace {

// Composing and decomposing would merge or split characters (e + U+0301 becomes one
// glyph where the font has é); the text engine needs one glyph per character, with
// GPOS placing the mark. These refuse both, and HarfBuzz keeps the characters as given.
hb_bool_t NoCompose(hb_unicode_funcs_t*, hb_codepoint_t, hb_codepoint_t, hb_codepoint_t*, void*) {
  return false;
}
hb_bool_t NoDecompose(hb_unicode_funcs_t*, hb_codepoint_t, hb_codepoint_t*, hb_codepoint_t*,
                      void*) {
  return false;
}

hb_unicode_funcs_t* KeepCharacters() {
  // Immutable once made and never freed: a constant table of functions, not state.
  static hb_unicode_funcs_t* funcs = [] {
    hb_unicode_funcs_t* made = hb_unicode_funcs_create(hb_unicode_funcs_get_default());
    hb_unicode_funcs_set_compose_func(made, NoCompose, nullptr, nullptr);
    hb_unicode_funcs_set_decompose_func(made, NoDecompose, nullptr, nullptr);
    hb_unicode_funcs_make_immutable(made);
    return made;
  }();
  return funcs;
}

// Every ligature kind off; the rest of the font's default features stay on.
constexpr const char* kFeatureTexts[] = {"-liga", "-clig", "-dlig", "-hlig", "-rlig"};

const std::vector<hb_feature_t>& LigaturesOff() {
  static const std::vector<hb_feature_t> features = [] {
    std::vector<hb_feature_t> made;
    for (const char* text : kFeatureTexts) {
      // A bare "-liga" parses to value 0 over the whole buffer, so one list serves runs of any
      // length.
      hb_feature_t feature;
      hb_feature_from_string(text, -1, &feature);
      made.push_back(feature);
    }
    return made;
  }();
  return features;
}

// The shaping buffer and the code point copy, reused by every call: scratch memory that
// holds nothing between calls (main thread only, like every font).
struct Scratch {
  hb_buffer_t* buffer = nullptr;
  hb_language_t language = HB_LANGUAGE_INVALID;
  std::vector<hb_codepoint_t> codePoints;
};

Scratch& ScratchOf() {
  static Scratch scratch = [] {
    Scratch made;
    made.buffer = hb_buffer_create();
    hb_buffer_set_unicode_funcs(made.buffer, KeepCharacters());
    // A fixed language keeps shaping the same whatever the process locale says.
    made.language = hb_language_from_string("en", 2);
    return made;
  }();
  return scratch;
}

}  // namespace

namespace detail {

// Judged by the Unicode general category alone, without any font: U+0301 is a non-spacing mark and
// gives true, the letter e gives false.
bool IsCombiningMark(char32_t character) {
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
      return true;
    default:
      return false;
  }
}

}  // namespace detail

// Each handle stays null until FromBytes creates it, so a throw halfway through loading releases
// exactly what exists so far.
struct Font::Handles {
  FT_Library library = nullptr;
  FT_Face ftFace = nullptr;
  hb_blob_t* blob = nullptr;
  hb_face_t* face = nullptr;
  hb_font_t* font = nullptr;

  ~Handles() {
    if (font != nullptr) hb_font_destroy(font);
    if (face != nullptr) hb_face_destroy(face);
    if (blob != nullptr) hb_blob_destroy(blob);
    // The face goes before its library, because FT_Done_FreeType destroys the faces it still owns
    // and would leave this pointer dangling.
    if (ftFace != nullptr) FT_Done_Face(ftFace);
    if (library != nullptr) FT_Done_FreeType(library);
  }
};

// Defined here, where Handles is complete, as the unique_ptr needs to delete it. The notice goes
// out before any member is released, and also for a font whose loading threw.
Font::~Font() { detail::FontSetupChanged(); }

// The handles are not released here; they last until the destructor, which sends the notice again.
void Font::DestroyNow() {
  detail::FontSetupChanged();
  Object::DestroyNow();
}

std::shared_ptr<Font> Font::FromBytes(std::vector<std::uint8_t> bytes, std::string name) {
  auto font = std::make_shared<Font>();
  font->SetName(name);
  // The bytes reach their final place before either library sees them, since both keep raw
  // pointers into this vector.
  font->bytes_ = std::move(bytes);
  font->handles_ = std::make_unique<Handles>();
  Handles& h = *font->handles_;
  const std::vector<std::uint8_t>& data = font->bytes_;
  if (data.empty()) throw FormatError(name + ": the font file is empty");

  // Each font has its own FreeType library: no shared handle outlives the faces.
  if (FT_Error error = FT_Init_FreeType(&h.library)) {
    throw FormatError(name + ": FreeType could not start (error " + std::to_string(error) + ")");
  }
  // Index 0 opens the first face when the file is a collection, matching the index given to
  // HarfBuzz below.
  if (FT_Error error = FT_New_Memory_Face(h.library, data.data(), static_cast<FT_Long>(data.size()),
                                          0, &h.ftFace)) {
    throw FormatError(name + ": FreeType cannot read the font (error " + std::to_string(error) +
                      ")");
  }
  // FreeType also opens formats such as Type 1 and bitmap-only faces; these two tests turn them
  // away.
  if (!FT_IS_SFNT(h.ftFace) || !FT_IS_SCALABLE(h.ftFace)) {
    throw FormatError(name + ": not a TrueType or OpenType font");
  }

  // Read-only mode without a destroy callback means HarfBuzz neither copies nor frees the data.
  h.blob =
      hb_blob_create(reinterpret_cast<const char*>(data.data()), static_cast<unsigned>(data.size()),
                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  h.face = hb_face_create(h.blob, 0);
  font->unitsPerEm_ = static_cast<std::int32_t>(hb_face_get_upem(h.face));
  font->glyphCount_ = static_cast<std::int32_t>(hb_face_get_glyph_count(h.face));
  // HarfBuzz reports unusable data as an empty face rather than a null pointer, so the glyph count
  // is what reveals it.
  if (font->glyphCount_ <= 0 || font->unitsPerEm_ <= 0) {
    throw FormatError(name + ": HarfBuzz finds no glyphs in the font");
  }
  h.font = hb_font_create(h.face);
  hb_ot_font_set_funcs(h.font);
  // Scale = units per em and no pixel size: positions come out in font units, unhinted.
  hb_font_set_scale(h.font, font->unitsPerEm_, font->unitsPerEm_);

  hb_position_t value = 0;
  hb_ot_metrics_get_position(h.font, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER, &value);
  font->ascender_ = value;
  // Cleared before the next query, so a metric the font lacks reads 0 and not the ascender.
  value = 0;
  hb_ot_metrics_get_position(h.font, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER, &value);
  font->descender_ = value;
  value = 0;
  hb_ot_metrics_get_position(h.font, HB_OT_METRICS_TAG_HORIZONTAL_LINE_GAP, &value);
  font->lineGap_ = value;

  if (h.ftFace->family_name != nullptr) font->familyName_ = h.ftFace->family_name;
  if (h.ftFace->style_name != nullptr) font->styleName_ = h.ftFace->style_name;
  if (auto* head = static_cast<TT_Header*>(FT_Get_Sfnt_Table(h.ftFace, FT_SFNT_HEAD))) {
    // The revision is 16.16 fixed point: a stored 163840 becomes 2.5.
    font->revision_ = static_cast<double>(head->Font_Revision) / 65536.0;
  }
  return font;
}

bool Font::HasCharacter(char32_t character) const { return GlyphIndex(character) != 0; }

std::uint32_t Font::GlyphIndex(char32_t character) const {
  hb_codepoint_t glyph = 0;
  if (!hb_font_get_nominal_glyph(handles_->font, character, &glyph)) return 0;
  return glyph;
}

std::int32_t Font::GlyphAdvance(std::uint32_t glyph) const {
  return hb_font_get_glyph_h_advance(handles_->font, glyph);
}

GlyphExtents Font::GetGlyphExtents(std::uint32_t glyph) const {
  hb_glyph_extents_t extents{};
  if (!hb_font_get_glyph_extents(handles_->font, glyph, &extents)) return {};
  return {extents.x_bearing, extents.y_bearing, extents.width, extents.height};
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text, bool fontFeatures) const {
  const std::size_t count = text.size();
  std::vector<ShapedGlyph> out(count);
  if (count == 0) return out;
  hb_font_t* font = handles_->font;

  if (fontFeatures) {
    Scratch& scratch = ScratchOf();
    scratch.codePoints.assign(text.begin(), text.end());
    hb_buffer_t* buffer = scratch.buffer;
    // Clears the text and segment properties but keeps the Unicode functions set in ScratchOf;
    // hb_buffer_reset would drop them and let characters compose again.
    hb_buffer_clear_contents(buffer);
    // At this level a mark keeps its own cluster. The default would merge e + U+0301 into clusters
    // 0, 0, and the test below would reject the run.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
    hb_buffer_add_codepoints(buffer, scratch.codePoints.data(), static_cast<int>(count), 0,
                             static_cast<int>(count));
    // No bidirectional reordering: every run is laid out left to right.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, scratch.language);
    // Fills in only what is still unset, here the script, taken from the text.
    hb_buffer_guess_segment_properties(buffer);
    const std::vector<hb_feature_t>& features = LigaturesOff();
    hb_shape(font, buffer, features.data(), static_cast<unsigned>(features.size()));

    unsigned int glyphs = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &glyphs);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &glyphs);
    // Equal counts are not enough, since a merge and a split can cancel out. Three characters pass
    // with clusters 0, 1, 2 and fail with 0, 0, 2.
    bool oneToOne = glyphs == count;
    for (unsigned int i = 0; oneToOne && i < glyphs; ++i) oneToOne = infos[i].cluster == i;
    if (oneToOne) {
      for (unsigned int i = 0; i < glyphs; ++i) {
        out[i] = {infos[i].codepoint, positions[i].x_advance, positions[i].x_offset,
                  positions[i].y_offset};
      }
      return out;
    }
    // A substitution merged or split characters (a font's multiple or contextual ligature
    // lookups): keep one glyph per character with nominal advances for this run.
  }
  // Offsets keep their default of 0 here, so marks are not positioned over their bases.
  for (std::size_t i = 0; i < count; ++i) {
    hb_codepoint_t glyph = 0;
    if (!hb_font_get_nominal_glyph(font, text[i], &glyph)) glyph = 0;
    out[i].glyph = glyph;
    out[i].advance = hb_font_get_glyph_h_advance(font, glyph);
  }
  return out;
}

GlyphCoverage Font::RenderGlyph(std::uint32_t glyph, float pixelsPerEm) const {
  // Written as a negated range so that not-a-number is refused too.
  if (!(pixelsPerEm > 0.0f && pixelsPerEm <= 4096.0f)) {
    throw ArgumentOutOfRangeError("Font.RenderGlyph: pixels per em must lie in (0, 4096], not " +
                                  std::to_string(pixelsPerEm));
  }
  FT_Face face = handles_->ftFace;
  // Size in 26.6 fixed point: 16 pixels become 1024. At 72 dpi one point is one pixel.
  const auto size = static_cast<FT_F26Dot6>(std::lround(pixelsPerEm * 64.0f));
  // This changes the size held by the shared FreeType face, even in a const method; the HarfBuzz
  // metrics do not depend on it.
  if (FT_Set_Char_Size(face, 0, size, 72, 72) != 0) return {};
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) != 0) {
    return {};
  }
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  GlyphCoverage coverage;
  coverage.width = static_cast<std::int32_t>(bitmap.width);
  coverage.height = static_cast<std::int32_t>(bitmap.rows);
  coverage.left = slot->bitmap_left;
  coverage.top = slot->bitmap_top;
  // 16.16 font units to 26.6 pixels.
  coverage.pixelsPerUnitX = static_cast<float>(static_cast<double>(face->size->metrics.x_scale) /
                                               (65536.0 * 64.0));
  // With 2048 units per em at 16 pixels the scale is 32768, giving 0.0078125, which is 16 / 2048.
  coverage.pixelsPerUnitY = static_cast<float>(static_cast<double>(face->size->metrics.y_scale) /
                                               (65536.0 * 64.0));
  coverage.alpha.resize(static_cast<std::size_t>(coverage.width) * coverage.height);
  for (std::int32_t row = 0; row < coverage.height; ++row) {
    // Source rows lie pitch bytes apart, which may exceed the width; the copy packs them tightly.
    // It is needed because the next glyph loaded reuses the slot's bitmap.
    const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    std::copy(source, source + coverage.width,
              coverage.alpha.begin() + static_cast<std::ptrdiff_t>(row) * coverage.width);
  }
  return coverage;
}

}  // namespace Engine
