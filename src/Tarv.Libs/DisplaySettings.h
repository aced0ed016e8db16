#pragma once
// Turns the display settings that the program keeps as texts into engine settings:
// quality by name, resolution "<width>x<height>", full screen, frame rate and volume. Keeping
// the texts is the callers' business.
// Owned by: stateless. Thread: main thread.

#include <string_view>

namespace Tarv::Libs {

class DisplaySettings {
 public:
  DisplaySettings() = delete;

  // One of the five quality names (LibsTexts::kQualityNames, exact case) selects its
  // level with the expensive changes applied, then turns vertical sync off; any other
  // name changes nothing.
  static void SetQuality(std::string_view name);
  // "800x600": the parts before and after the first lower-case 'x' (further parts are
  // ignored). No 'x' is an Engine::IndexOutOfRangeError, a part that is not an integer
  // an Engine::FormatError.
  static void SetResolution(std::string_view text, bool fullScreen);
  static void SetFullScreen(bool fullScreen);
  // Vertical sync off first, then the parsed rate as the target frame rate; a text
  // that is not an integer is an Engine::FormatError (vertical sync is off by then).
  static void SetFrameRate(std::string_view text);
  // A percentage ("35") becomes the master listener volume (0.35, clamped to 0..1 by the
  // listener); a text that is not a number is an Engine::FormatError and changes nothing.
  static void SetVolume(std::string_view text);
};

}  // namespace Tarv::Libs
