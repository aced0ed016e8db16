#pragma once
// Engine::TextInfo: the result of one text generation: every character (one per Unicode
// scalar of the text, plus inline sprites and an ellipsis) with its place, every line, and
// the mesh, one sub-mesh per font asset or sprite asset. Positions are in the space of the
// rect the text was laid out in (y up). Handlers may change the mesh (the second uv set is
// theirs) before it is drawn.
// Owned by: a plain value (the text component keeps the last one). Thread: any.

#include <cstdint>
#include <vector>

#include "engine/render/text/FontAsset.h"
#include "engine/render/text/TextGenerationSettings.h"
#include "engine/render/text/TextSpriteAsset.h"
#include "engine/scene/Math/Bounds.h"
#include "engine/scene/Math/Color32.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector3.h"

namespace Engine {

enum class TextElementType : std::uint8_t { Character = 0, Sprite = 1 };

struct TextCharacterInfo {
  // The character shown: the scalar of the text (U+FFFD for ill-formed bytes), U+2026 for
  // an ellipsis, U+FFFC for an inline sprite.
  char32_t character = 0;
  // Where it comes from in the text, in UTF-16 units: a character's own unit or pair, a
  // sprite's whole tag. An ellipsis stands at the first character it replaces, length 0.
  std::int32_t index = 0;
  std::int32_t stringLength = 0;
  TextElementType elementType = TextElementType::Character;
  // Drawn: false for white space, line breaks, controls and glyphs without ink.
  bool isVisible = false;
  FontStyles style = FontStyles::Normal;
  std::int32_t lineNumber = 0;
  // A visible character's quad: its glyph's ink box (slanted for italic) or the sprite's
  // box. An invisible one's advance box, from the descender to the ascender.
  Vector3 bottomLeft;
  Vector3 topLeft;
  Vector3 topRight;
  Vector3 bottomRight;
  // Pen position before and after it (x), its baseline and its font's ascender and
  // descender lines (y), at its size.
  float origin = 0.0f;
  float xAdvance = 0.0f;
  float baseLine = 0.0f;
  float ascender = 0.0f;
  float descender = 0.0f;
  float pointSize = 0.0f;
  Color32 color;
  // The sub-mesh it is drawn in and its first of four vertices there (-1 when invisible).
  std::int32_t materialReferenceIndex = 0;
  std::int32_t vertexIndex = -1;
  // Its glyph in the face it came from (the font asset's Bold face when boldFace is set);
  // a sprite's index in its sprite asset.
  std::uint32_t glyphIndex = 0;
  bool boldFace = false;
};

struct TextLineExtents {
  Vector2 min;
  Vector2 max;
};

struct TextLineInfo {
  // Indices into TextInfo::characterInfo; an empty line has characterCount 0.
  std::int32_t firstCharacterIndex = 0;
  std::int32_t lastCharacterIndex = -1;
  std::int32_t characterCount = 0;
  std::int32_t visibleCharacterCount = 0;
  // y of the line's ascender line, descender line and baseline; lineHeight =
  // ascender - descender + line gap of the tallest font on the line.
  float ascender = 0.0f;
  float descender = 0.0f;
  float baseline = 0.0f;
  float lineHeight = 0.0f;
  // Advance width without trailing white space.
  float width = 0.0f;
  // The line's box: from its start to start + width, descender to ascender.
  TextLineExtents lineExtents;
};

struct TextMeshInfo {
  // What the sub-mesh draws: glyphs of a font asset, or sprites of a sprite asset.
  Ref<FontAsset> fontAsset;
  Ref<TextSpriteAsset> spriteAsset;
  // Four vertices per quad (bottom-left, top-left, top-right, bottom-right) and two
  // triangles (0 1 2, 2 3 0). uv0: a glyph's quad runs from (0, 0) to (1, 1) over its
  // coverage (Font::RenderGlyph at the quad's size); a sprite's is its rect in the texture.
  // uv1 starts at zero and is free for handlers.
  std::vector<Vector3> vertices;
  std::vector<Color32> colors32;
  std::vector<Vector2> uv0;
  std::vector<Vector2> uv1;
  std::vector<std::int32_t> triangles;
};

struct TextInfo {
  std::vector<TextCharacterInfo> characterInfo;
  std::vector<TextLineInfo> lineInfo;
  // meshInfo[0] is always the text's own font asset.
  std::vector<TextMeshInfo> meshInfo;
  // The size laid out at: the font size, or the auto-size result.
  float fontSize = 0.0f;
  // Some of the text was cut (ellipsis).
  bool isTruncated = false;
  // The rendered bounds: the box of the visible characters' corners (zero when none is).
  Bounds textBounds;

  std::int32_t CharacterCount() const { return static_cast<std::int32_t>(characterInfo.size()); }
  std::int32_t LineCount() const { return static_cast<std::int32_t>(lineInfo.size()); }
};

}  // namespace Engine
