/*
 * Carries one panel key across a scene change in a static string, which the link writes and the
 * switch in the opened scene reads. The switch clears it on reading, so each request serves a
 * single opening.
 */
#include "Tarv.UI/Battle/Series/SeriesScreenSwitch.h"

#include <algorithm>

#include "Tarv.UI/Kit/Scenes/HubSceneLink.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::UI::Panels {

ENGINE_STATIC_RESET("Tarv::UI::Panels::SeriesLaunchLink",
                    { SeriesLaunchLink::RequestedPanel().clear(); })

std::string& SeriesLaunchLink::RequestedPanel() {
  static std::string requested;
  return requested;
}

void SeriesLaunchLink::Open() {
  // Stored before OpenEntry, so the key is already there when the scene's Awake looks for it.
  RequestedPanel() = panelKey_;
  HubSceneLink::OpenEntry(entry_, this);
}

std::size_t SeriesScreenSwitch::Choose(const std::vector<std::string>& keys,
                                       const std::string& requested) {
  // With keys a, b, c, a request for c gives 2; for d, find returns end and the result is 0.
  const auto found = std::find(keys.begin(), keys.end(), requested);
  return found == keys.end() ? 0 : static_cast<std::size_t>(found - keys.begin());
}

void SeriesScreenSwitch::Awake() {
  const std::size_t shown = Choose(keys_, SeriesLaunchLink::RequestedPanel());
  // Taken once: the next opening of the scene by its entry alone shows the first panel.
  SeriesLaunchLink::RequestedPanel().clear();
  // Keys and panels are paired by index, so both lists must keep the same order.
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    if (panels_[i]) panels_[i]->SetActive(i == shown);
  }
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::SeriesLaunchLink)
ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::SeriesScreenSwitch)
