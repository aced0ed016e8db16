/*
 * Looks a scene's entry name up in the navigator's list and runs the opener stored with it; the
 * click handler and direct callers share this one lookup.
 */
#include "Tarv.UI/Kit/Scenes/HubSceneLink.h"

#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.UI/Kit/Scenes/SceneLinkTexts.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

void HubSceneLink::Open() { OpenEntry(entry_, this); }

bool HubSceneLink::OpenEntry(std::string_view entry, const Engine::Object* context) {
  for (const Core::ScreenNavigator::EntryPoint& point : Core::ScreenNavigator::EntryPoints()) {
    // Names must match exactly, case included; the first match ends the search, so a duplicate
    // further on never opens.
    if (point.entry == entry) {
      point.open();
      return true;
    }
  }
  Engine::Debug::LogError(Engine::Format(SceneLinkTexts::kUnknownEntry, std::string(entry)), context);
  return false;
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::HubSceneLink)
