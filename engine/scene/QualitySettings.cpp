#include "engine/scene/QualitySettings.h"

#include <array>

#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"

namespace Engine {

namespace {

constexpr std::array<const char*, 5> kNames = {"Very Low", "Low", "Medium", "High", "Very High"};
constexpr std::int32_t kDefaultLevel = 3;
constexpr std::int32_t kDefaultVSyncCount = 1;
constexpr std::int32_t kMaxVSyncCount = 4;

struct QualityState {
  std::int32_t level = kDefaultLevel;
  std::int32_t vSyncCount = kDefaultVSyncCount;
};

QualityState& State() {
  static QualityState state;
  return state;
}

ENGINE_STATIC_RESET("Engine::QualitySettings", { State() = QualityState{}; })

}  // namespace

std::vector<std::string> QualitySettings::Names() { return {kNames.begin(), kNames.end()}; }

std::int32_t QualitySettings::GetQualityLevel() { return State().level; }

void QualitySettings::SetQualityLevel(std::int32_t index, bool) {
  if (index < 0 || index >= static_cast<std::int32_t>(kNames.size())) {
    throw ArgumentOutOfRangeError("QualitySettings.SetQualityLevel: level " +
                                  std::to_string(index) + " is outside 0.." +
                                  std::to_string(kNames.size() - 1));
  }
  State().level = index;
}

std::int32_t QualitySettings::VSyncCount() { return State().vSyncCount; }

void QualitySettings::SetVSyncCount(std::int32_t count) {
  State().vSyncCount = count < 0 ? 0 : (count > kMaxVSyncCount ? kMaxVSyncCount : count);
}

}  // namespace Engine
