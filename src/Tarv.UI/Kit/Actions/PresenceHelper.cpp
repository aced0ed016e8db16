/*
 * Passes the run's start time and the activity texts to the rich-presence component. Both methods
 * return silently off desktop or without a live component, and nothing is kept for a later try.
 */
#include "Tarv.UI/Kit/Actions/PresenceHelper.h"

#include <chrono>
#include <cstdint>

#include "Tarv.Libs/Platform.h"
#include "engine/platform/RichPresence.h"

namespace Tarv::UI {

void PresenceHelper::SetStartTimestamp() {
  if (!Libs::Platform::IsDesktop()) return;
  Engine::Ref<Engine::RichPresence> presence = Engine::RichPresence::Instance();
  if (!presence) return;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // The cast drops the fraction: 100.9 seconds since the epoch is sent as 100.
  presence->SetStartTimestamp(
      static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count()));
}

void PresenceHelper::SetTexts(std::string_view details, std::string_view state) {
  if (!Libs::Platform::IsDesktop()) return;
  Engine::Ref<Engine::RichPresence> presence = Engine::RichPresence::Instance();
  if (!presence) return;
  presence->SetDetails(details);
  presence->SetState(state);
}

}  // namespace Tarv::UI
