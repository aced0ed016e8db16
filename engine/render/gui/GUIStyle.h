#pragma once
// Engine::GUIStyle: how the immediate-mode GUI lays out and colours a label's text: font,
// size, style, alignment in the label's rect, wrapping, clipping and rich text. Text is laid
// out by the text engine (TextGenerator; docs/ui.md, "Text model"), so CalcHeight answers what
// the text component would measure for the same settings.
// Owned by: a plain value (whoever draws keeps it). Thread: main thread only (measuring reads
// font assets).

#include <cstdint>

#include "engine/render/gui/GUIContent.h"
#include "engine/render/gui/TextAnchor.h"
#include "engine/render/text/FontAsset.h"
#include "engine/render/text/TextGenerationSettings.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Rect.h"
#include "engine/scene/Object.h"

namespace Engine {

enum class FontStyle : std::int32_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// What happens to text that does not fit the label's rect.
enum class TextClipping : std::int32_t { Overflow = 0, Clip = 1 };

struct GUIStyleState {
  Color textColor = Color(0.0f, 0.0f, 0.0f, 1.0f);
};

class GUIStyle {
 public:
  // The size used while fontSize is 0.
  static constexpr float kDefaultFontSize = 13.0f;

  // Empty: the default GUI font (GUI::DefaultFont()).
  Ref<FontAsset> font;
  // In GUI units; 0: kDefaultFontSize.
  std::int32_t fontSize = 0;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  // On: lines break at the rect's width; off: only line breaks in the text end lines.
  bool wordWrap = false;
  TextClipping clipping = TextClipping::Overflow;
  bool richText = false;
  GUIStyleState normal;

  // The height the text of content takes at this width (GUI units): the text engine's
  // preferred height. The width matters only with wordWrap. ArgumentNullError when there is
  // no live font (none set and no default GUI font).
  float CalcHeight(const GUIContent& content, float width) const;

  // The text engine's settings for content in this style, with its colour (normal.textColor
  // times tint), at scale times the font size. Same error as CalcHeight.
  TextGenerationSettings Settings(const GUIContent& content, Color tint = Color::White(),
                                  float scale = 1.0f) const;
  // The font laid out with: font when it is alive, else the default GUI font (may be empty).
  Ref<FontAsset> FontOrDefault() const;
  float EffectiveFontSize() const;
};

}  // namespace Engine
