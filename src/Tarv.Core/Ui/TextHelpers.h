#pragma once
// The interface's small text helpers and the wait diagnostics setting.
//   TextHelpers: single-line fitting, colour by style (a StyledText beside the graphic) or by
//     tint name, and inline icons sized to the font.
//   WaitDiagnostics: a level and a longest wait that screens set and waiting routines read.
// (The named styles themselves are TextStyleSet and StyledText, Tarv.Core/Rendering.)
// Owned by: stateless / static state reset with the statics. Thread: main thread.

#include <cstdint>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Tarv::Core {

class TextHelpers {
 public:
  TextHelpers() = delete;
  static constexpr float kFitMinSize = 16.0f;
  static constexpr float kFitMaxSize = 20.0f;

  // No wrapping, auto-size 16..20, ellipsis; nothing for no text.
  static void FitSingleLine(const Engine::Ref<Engine::Text>& text);
  // The style of the name when the target carries a StyledText; else the named colour when
  // the name is one (a player's name colour is one of them), else the tint of the name;
  // nothing for no target.
  static void ApplyColour(const Engine::Ref<Engine::Graphic>& target, std::string_view name);
  // An inline sprite or tag sized to 0.6 of the font size, with spacing -0.15 of it.
  static void SetScaledIconText(const Engine::Ref<Engine::Text>& text, std::string_view inner);
};

class WaitDiagnostics {
 public:
  WaitDiagnostics() = delete;
  static std::int32_t Level();
  static void SetLevel(std::int32_t level);
  static float TimeoutSeconds();
  static void SetTimeoutSeconds(float seconds);
  // A log line with the real time since start-up, only while Level is not 0.
  static void Log(std::string_view text);
};

}  // namespace Tarv::Core
