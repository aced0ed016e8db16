#pragma once
// The quality levels: a fixed list of names, the current level and the vertical-sync
// count.
// Owned by: static state (reset between tests). Thread: main thread.

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class QualitySettings {
 public:
  QualitySettings() = delete;

  // "Very Low", "Low", "Medium", "High", "Very High" (levels 0 to 4).
  static std::vector<std::string> Names();
  // Level 3 ("High") until set.
  static std::int32_t GetQualityLevel();
  // A level outside the names is an ArgumentOutOfRangeError. The software renderer
  // has nothing expensive to rebuild, so applyExpensiveChanges changes nothing.
  static void SetQualityLevel(std::int32_t index, bool applyExpensiveChanges = true);
  // Frames between presents: 0 (off) to 4; 1 until set. Values are clamped into 0..4.
  static std::int32_t VSyncCount();
  static void SetVSyncCount(std::int32_t count);
};

}  // namespace Engine
