#pragma once
// The text engine's elements: what a text shows, one per character or inline sprite, with
// its style, its face and its shaped glyph in font units, made from the settings by Prepare
// (rich text, fallback fonts, shaping through the caches). The layout (TextGenerator.cpp)
// works on them. Internal to engine/render/text.
// Owned by: a plain value, one per generation. Thread: main thread only.

#include <cstdint>
#include <vector>

#include "engine/render/text/FontAsset.h"
#include "engine/render/text/TextGenerationSettings.h"
#include "engine/render/text/TextSpriteAsset.h"
#include "engine/scene/Math/Color32.h"

namespace Engine::detail {

inline constexpr char32_t kEllipsis = 0x2026;
inline constexpr char32_t kObjectReplacement = 0xFFFC;

enum class Kind : std::uint8_t { Glyph, Sprite, LineFeed, Control };

enum Flag : std::uint8_t {
  kSpace = 1,       // white space: a break follows it, and it hangs at a line's end
  kBreakAfter = 2,  // a line may break after it (spaces, hyphens, zero-width space)
  kMark = 4,        // a combining mark: no break before it
  kBold = 8,
  kItalic = 16,
};

// A face in use by one generation: a font asset and which of its faces.
struct FontSlot {
  FontAsset* asset = nullptr;
  const Font* face = nullptr;  // null when the asset's face is gone: nothing to show
  bool bold = false;           // the asset's Bold face
  float unitsPerEm = 1.0f;
  float ascender = 0.0f;  // font units
  float descender = 0.0f;
  float lineGap = 0.0f;
};

struct Element {
  char32_t character = 0;
  std::int32_t index = 0;   // UTF-16 units
  std::int32_t length = 0;  // UTF-16 units
  Kind kind = Kind::Glyph;
  std::uint8_t flags = 0;
  std::int16_t slot = 0;
  float size = -1.0f;  // from a <size> tag; below 0: the base size
  Color32 color;
  std::uint32_t glyph = 0;   // a sprite's index in its asset
  std::int32_t advance = 0;  // font units
  std::int32_t xOffset = 0;
  std::int32_t yOffset = 0;
  float spriteAspect = 0.0f;  // width / height
};

struct Prepared {
  std::vector<Element> elements;
  std::vector<FontSlot> slots;  // slot 0: the text's font asset, regular face
  TextSpriteAsset* sprites = nullptr;
  std::int32_t utf16Length = 0;
  float characterSpacing = 0.0f;
};

inline float SizeOf(const Element& e, float baseSize) { return e.size < 0.0f ? baseSize : e.size; }

inline bool IsContent(const Element& e) {
  return e.kind == Kind::Sprite || (e.kind == Kind::Glyph && (e.flags & kSpace) == 0);
}

// The advance of an element at `size`, whose face's scale is `scale` (size / units per em;
// a sprite's element is on the text's own regular face, whose lines size the sprite).
inline float ScaledAdvance(const Prepared& p, const Element& e, float size, float scale) {
  const float spacing = p.characterSpacing * 0.01f * size;
  switch (e.kind) {
    case Kind::Glyph:
      return static_cast<float>(e.advance) * scale + spacing;
    case Kind::Sprite: {
      const FontSlot& slot = p.slots[0];
      const float height = (slot.ascender - slot.descender) * scale;
      return height * e.spriteAspect + spacing;
    }
    case Kind::LineFeed:
    case Kind::Control:
      break;
  }
  return 0.0f;
}

inline float Advance(const Prepared& p, const Element& e, float baseSize) {
  const float size = SizeOf(e, baseSize);
  return ScaledAdvance(p, e, size, size / p.slots[static_cast<std::size_t>(e.slot)].unitsPerEm);
}

// The sprite asset <sprite> tags read from: the settings' own, else the text settings'
// default; none when no tag can name a sprite (rich text off, no '<').
TextSpriteAsset* SpriteAssetFor(const TextGenerationSettings& settings);

// Fills p from the settings (whose font asset must be alive): the elements of the text, the
// faces they use (slot 0 is the font asset's regular face) and their shaped glyphs.
void Prepare(const TextGenerationSettings& settings, Prepared& p);

// An ellipsis as it would follow `after` (its style, size and colour; the first element's
// colour without one), its face found like any character's and its glyph shaped. Its index
// and length are left to the caller.
Element EllipsisAfter(Prepared& p, FontAsset& primary, const Element* after);

}  // namespace Engine::detail
