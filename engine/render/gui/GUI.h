#pragma once
// Engine::GUI: the immediate-mode GUI that OnGUI draws with. Rects are in GUI units: from the
// top-left corner of the screen, y down, mapped to screen pixels through Matrix() (a
// translation and a uniform scale) and offset and clipped by the open groups. Drawing happens
// only while a Repaint event is being sent (GUIEvent::Current()); at other events the calls do
// nothing, so OnGUI may draw whatever the event. Before every OnGUI call the matrix is the
// identity, the colour white and no group is open. When and how events reach OnGUI:
// docs/render.md, "The immediate-mode GUI".
// Owned by: static state, reset between tests. Thread: main thread only.

#include <functional>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/render/gui/GUIContent.h"
#include "engine/render/gui/GUIEvent.h"
#include "engine/render/gui/GUIStyle.h"
#include "engine/render/text/FontAsset.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Matrix4x4.h"
#include "engine/scene/Math/Rect.h"

namespace Engine {

enum class ScaleMode : std::int32_t { StretchToFill = 0, ScaleAndCrop = 1, ScaleToFit = 2 };

class GUI {
 public:
  GUI() = delete;

  // ---- State of the current OnGUI call ----
  // GUI units to screen pixels (top-left origin). A matrix with rotation or shear draws
  // quads as it maps them, but groups then clip to the bounding box of their mapped rect.
  static Matrix4x4 Matrix();
  static void SetMatrix(const Matrix4x4& matrix);
  // Multiplies everything drawn (textures and text colours).
  static Engine::Color Color();
  static void SetColor(Engine::Color color);

  // ---- Drawing (at Repaint only) ----
  // The texture stretched over rect, times Color(); with alphaBlend off it replaces the
  // pixels (alpha included). Only StretchToFill is built (NotSupportedError for the others);
  // an empty texture draws nothing.
  static void DrawTexture(const Rect& rect, const Ref<Texture>& texture,
                          ScaleMode scaleMode = ScaleMode::StretchToFill, bool alphaBlend = true);
  // The text laid out in rect by the style, in normal.textColor times Color(); clipped to
  // rect when the style clips. ArgumentNullError when there is no live font.
  static void Label(const Rect& rect, const GUIContent& content, const GUIStyle& style);

  // A group: rects until EndGroup are relative to rect's top-left corner, and nothing is
  // drawn outside rect (nor outside the enclosing groups). Groups work at every event, so
  // that layout and input see the same coordinates as the repaint. EndGroup without a group
  // is an InvalidOperationError; groups left open end with the OnGUI call (logged).
  static void BeginGroup(const Rect& rect);
  static void EndGroup();

  // ---- Events ----
  // Queues an event for the next frame's round of events, after the input events of that
  // frame (tests, and platforms whose events Input does not carry). A Layout or Repaint
  // event is an ArgumentError: the GUI sends those itself.
  static void QueueEvent(const GUIEvent& event);

  // ---- The default GUI font ----
  // What a style without a font lays out with: the engine's built-in font, which the content
  // area supplies through SetDefaultFontSource (engine/render cannot see it). Empty when no
  // source is set or it answers none.
  static Ref<FontAsset> DefaultFont();
  // Kept through static resets (it is wiring, not state); an empty function clears it.
  static void SetDefaultFontSource(std::function<Ref<FontAsset>()> source);
};

}  // namespace Engine
