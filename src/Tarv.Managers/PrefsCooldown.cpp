#include "Tarv.Managers/PrefsCooldown.h"

#include <optional>
#include <string>

#include "Tarv.Managers/ManagerTexts.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/PlayerPrefs.h"

namespace Tarv::Managers {

bool PrefsCooldown::IsElapsed() const {
  const std::string stored = Engine::PlayerPrefs::GetString(ManagerTexts::kCooldownPrefsKey, "");
  if (stored.empty()) return true;
  std::optional<Engine::DateTime> moment = Engine::DateTime::TryParseExact(
      stored, ManagerTexts::kCooldownFormat, Engine::DateTimeStyles::RoundtripKind);
  if (!moment) return true;
  const double days = (Engine::Clock::UtcNow() - moment->ToUniversalTime()).TotalDays();
  return days >= static_cast<double>(ThresholdDays);
}

void PrefsCooldown::MarkNow() {
  Engine::PlayerPrefs::SetString(ManagerTexts::kCooldownPrefsKey,
                                 Engine::Clock::UtcNow().ToString(ManagerTexts::kCooldownFormat));
  Engine::PlayerPrefs::Save();
}

}  // namespace Tarv::Managers
