#pragma once
// Engine::TextGenerator: the text engine. Settings and a rect in, TextInfo (characters,
// lines, mesh) out; preferred sizes without a mesh. A pure function of its arguments, the
// font and sprite assets they name and the text settings in use (TextSettings::Instance);
// what it remembers (TextCaches) only saves work. The model (metrics, fallback, breaking,
// auto-size, ellipsis, rich text) is in docs/ui.md, "Text model".
// Owned by: stateless. Thread: main thread only (it reads engine assets).

#include "engine/render/text/TextGenerationSettings.h"
#include "engine/render/text/TextInfo.h"
#include "engine/scene/Math/Rect.h"
#include "engine/scene/Math/Vector2.h"

namespace Engine {

class TextGenerator {
 public:
  TextGenerator() = delete;

  // Lays the text out in rect minus the margins. ArgumentNullError without a live font
  // asset; ArgumentOutOfRangeError for an alignment, wrapping or overflow value the engine
  // does not support.
  static TextInfo Generate(const TextGenerationSettings& settings, Rect rect);

  // The size the text wants, margins included, when laid out in a rect `width` wide
  // (0: unbounded, so only line breaks in the text end lines) at the font size (the
  // largest size when auto-sizing). height is accepted for the text component's signature
  // and does not change the answer. Same errors as Generate.
  static Vector2 GetPreferredValues(const TextGenerationSettings& settings, float width,
                                    float height);
};

}  // namespace Engine
