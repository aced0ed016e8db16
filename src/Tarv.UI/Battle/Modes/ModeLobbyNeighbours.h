#pragma once
// Least stand-ins for the neighbours the mode lobby controller calls that are not built yet,
// each recording what it received (the object preview popup it calls is the real one):
//   ModeLobbyService    one mode's lobby over the backend (ModeLobbyEndpoints.h): load the
//                       state, claim a track entry by its threshold, buy the entry refill
//   ModeSidePanel       the lobby's side panel: OpenAsync(service), ItemClicked, Changed
//   SelectionState      what one scene hands the next: the mode-entry record's text
// Owned by: the controller (the service); their GameObjects (the components); static state,
// emptied by the static reset (the selection). Thread: main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.UI/Battle/Modes/ModeLobbySettings.h"
#include "Tarv.UI/Battle/Modes/ModeLobbyStandins.h"
#include "Tarv.UI/Kit/Popups/ObjectPreviewPopup.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"

namespace Tarv::UI {

class ModeLobbyService {
 public:
  // Keyed by the settings' mode key as it stands now; none gives the default settings' key.
  explicit ModeLobbyService(const Engine::Ref<ModeLobbySettings>& settings);

  const std::string& ModeKey() const { return modeKey_; }

  // The state, never with an absent title or totals record; absent lists read as empty and
  // absent elements are left out. Backend failures fault the task (ApiException).
  Engine::Task<std::shared_ptr<ModeLobbyState>> LoadStateAsync();
  Engine::Task<void> ClaimAsync(std::int32_t threshold);
  Engine::Task<void> RefillAsync();

 private:
  std::string modeKey_;
};

class ModeSidePanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(ModeSidePanel, Engine::Behaviour)

 public:
  ModeSidePanel() = default;

  Engine::Task<void> OpenAsync(std::shared_ptr<ModeLobbyService> service);
  const std::vector<std::shared_ptr<ModeLobbyService>>& Opened() const { return opened_; }

  Engine::Event<std::shared_ptr<GrantEntry>> ItemClicked;
  Engine::Event<> Changed;

 private:
  std::vector<std::shared_ptr<ModeLobbyService>> opened_;
};

class SelectionState {
 public:
  SelectionState() = delete;

  // The mode-entry record's text, written by the lobby before it opens the play scene.
  static const std::string& ModeEntry();
  static void SetModeEntry(std::string value);
  static void Reset();
};

}  // namespace Tarv::UI
