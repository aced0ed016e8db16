#pragma once
// Picks the graphics quality preset for this device on the first run and keeps a stored
// preset within what the device can take (the presets are the five quality names, levels
// 0 to 4). Only mobile devices are ever lowered.
// Owned by: stateless. Thread: main thread (reads SystemInfo and Application).

#include <string>
#include <string_view>

namespace Tarv::Game {

class DeviceTierProbe {
 public:
  DeviceTierProbe() = delete;

  // Desktop: preset 2. Mobile: GetMobileTier.
  static std::string GetTier();
  // Preset 0 for a listed device model, under 3000 MB or shader level under 35; preset 1
  // under 4000 MB or shader level under 45; else preset 2.
  static std::string GetMobileTier();
  static bool IsListedDevice();
  // Always off mobile; on mobile above 5999 MB and shader level above 44.
  static bool CanUseHighPreset();
  // Mobile preset 4 becomes 3 (when the high preset is allowed) or 2; preset 3 becomes 2
  // where the high preset is not allowed; everything else (unknown names too) stays.
  static std::string ClampPreset(std::string_view preset);
};

}  // namespace Tarv::Game
