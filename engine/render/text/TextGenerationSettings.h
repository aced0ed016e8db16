#pragma once
// Engine::TextGenerationSettings: everything a text's layout depends on, handed to
// TextGenerator with the rect to lay it out in. The option enums keep the text package's
// numbering, which content and code quote ("wrapping mode 0", centre alignment 514).
// Owned by: a plain value. Thread: any (generation itself is main thread only).

#include <cstdint>
#include <string>

#include "engine/render/text/FontAsset.h"
#include "engine/render/text/TextSpriteAsset.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Vector4.h"
#include "engine/scene/Object.h"

namespace Engine {

// Flags; <b> and <i> add to them.
enum class FontStyles : std::int32_t { Normal = 0, Bold = 1, Italic = 2 };

constexpr FontStyles operator|(FontStyles a, FontStyles b) {
  return static_cast<FontStyles>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasStyle(FontStyles styles, FontStyles style) {
  return (static_cast<std::int32_t>(styles) & static_cast<std::int32_t>(style)) != 0;
}

// Horizontal part: Left 1, Center 2, Right 4; vertical part: Top 256, Middle 512,
// Bottom 1024. Other values of the package (justified, baseline, ...) are not supported.
enum class TextAlignmentOptions : std::int32_t {
  TopLeft = 257,
  Top = 258,
  TopRight = 260,
  Left = 513,
  Center = 514,
  Right = 516,
  BottomLeft = 1025,
  Bottom = 1026,
  BottomRight = 1028,
};

enum class TextWrappingModes : std::int32_t { NoWrap = 0, Normal = 1 };

enum class TextOverflowModes : std::int32_t { Overflow = 0, Ellipsis = 1 };

struct TextGenerationSettings {
  std::string text;  // UTF-8; ill-formed bytes show as U+FFFD
  Ref<FontAsset> fontAsset;
  float fontSize = 36.0f;
  FontStyles fontStyle = FontStyles::Normal;
  TextAlignmentOptions alignment = TextAlignmentOptions::TopLeft;
  Color color = Color::White();
  // Off: tags show as typed.
  bool richText = true;
  // The largest size in [fontSizeMin, fontSizeMax], in steps of 0.1 from fontSizeMin, at
  // which the text fits; fontSize is then not used.
  bool enableAutoSizing = false;
  float fontSizeMin = 18.0f;
  float fontSizeMax = 72.0f;
  TextWrappingModes textWrappingMode = TextWrappingModes::Normal;
  TextOverflowModes overflowMode = TextOverflowModes::Overflow;
  // Insets of the text area inside the rect: x left, y top, z right, w bottom.
  Vector4 margin;
  // Added to every advance, in hundredths of an em of the character's size.
  float characterSpacing = 0.0f;
  // For <sprite name="x">; none: the text settings' default sprite asset.
  Ref<TextSpriteAsset> spriteAsset;
};

}  // namespace Engine
