/*
 * Turns a GUIStyle and its content into the text engine's settings, and measures text from those
 * same settings. Settings is the hub: it resolves the font and size, translates the style's enums
 * through the two local helpers, and throws when no font can be found. CalcHeight goes through it
 * too, so measuring fails on the same bad styles.
 */
#include "engine/render/gui/GUIStyle.h"

#include "engine/render/gui/GUI.h"
#include "engine/render/text/TextGenerator.h"
#include "engine/runtime/Errors.h"

namespace Engine {
namespace {

// No default case: a number cast to TextAnchor from outside 0 to 8 falls out of the switch and
// throws.
TextAlignmentOptions AlignmentOf(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::UpperLeft:
      return TextAlignmentOptions::TopLeft;
    case TextAnchor::UpperCenter:
      return TextAlignmentOptions::Top;
    case TextAnchor::UpperRight:
      return TextAlignmentOptions::TopRight;
    case TextAnchor::MiddleLeft:
      return TextAlignmentOptions::Left;
    case TextAnchor::MiddleCenter:
      return TextAlignmentOptions::Center;
    case TextAnchor::MiddleRight:
      return TextAlignmentOptions::Right;
    case TextAnchor::LowerLeft:
      return TextAlignmentOptions::BottomLeft;
    case TextAnchor::LowerCenter:
      return TextAlignmentOptions::Bottom;
    case TextAnchor::LowerRight:
      return TextAlignmentOptions::BottomRight;
  }
  throw ArgumentOutOfRangeError("GUIStyle: alignment " +
                                std::to_string(static_cast<std::int32_t>(anchor)) +
                                " is not a TextAnchor");
}

FontStyles StylesOf(FontStyle style) {
  switch (style) {
    case FontStyle::Normal:
      return FontStyles::Normal;
    case FontStyle::Bold:
      return FontStyles::Bold;
    case FontStyle::Italic:
      return FontStyles::Italic;
    case FontStyle::BoldAndItalic:
      return FontStyles::Bold | FontStyles::Italic;
  }
  // Reached only by a value that is none of the four enumerators, such as 4.
  throw ArgumentOutOfRangeError("GUIStyle: font style " +
                                std::to_string(static_cast<std::int32_t>(style)) +
                                " is not a FontStyle");
}

}  // namespace

// Looked up on every call, so a default font source set later takes effect without touching the
// style.
Ref<FontAsset> GUIStyle::FontOrDefault() const { return font ? font : GUI::DefaultFont(); }

// Negative sizes also get the default.
float GUIStyle::EffectiveFontSize() const {
  return fontSize > 0 ? static_cast<float>(fontSize) : kDefaultFontSize;
}

TextGenerationSettings GUIStyle::Settings(const GUIContent& content, Color tint,
                                          float scale) const {
  TextGenerationSettings settings;
  settings.fontAsset = FontOrDefault();
  if (!settings.fontAsset) {
    throw ArgumentNullError(
        "GUIStyle: no font to lay the text out with (none set, and no "
        "default GUI font)");
  }
  settings.text = content.text;
  // Scaling comes after the default is applied: fontSize 0 at scale 2 gives 26.
  settings.fontSize = EffectiveFontSize() * scale;
  settings.fontStyle = StylesOf(fontStyle);
  settings.alignment = AlignmentOf(alignment);
  settings.color = normal.textColor * tint;
  settings.richText = richText;
  settings.textWrappingMode = wordWrap ? TextWrappingModes::Normal : TextWrappingModes::NoWrap;
  // Fixed whatever the style's clipping says, so clipping never changes the measured height.
  settings.overflowMode = TextOverflowModes::Overflow;
  return settings;
}

float GUIStyle::CalcHeight(const GUIContent& content, float width) const {
  // Settings keeps its default scale of 1 here, so the height comes out in GUI units.
  return TextGenerator::GetPreferredValues(Settings(content), wordWrap ? width : 0.0f, 0.0f).y;
}

}  // namespace Engine
