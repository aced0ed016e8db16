/*
 * Stores the key and clears the second text before the session opens, since OpenForContent is
 * handed the stored key; an ArgumentError is logged here, while any other exception reaches the
 * caller.
 */
#include "Tarv.UI/Battle/Catalogue/LiveEntryLauncher.h"

#include <utility>

#include "Tarv.UI/Live/OnlineSessionFlow.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "Tarv.Managers/ScreenStateStore.h"

namespace Tarv::UI::Panels {

void LiveEntryLauncher::Open(std::string key) {
  Managers::ScreenStateStore::SectionText = std::move(key);
  Managers::ScreenStateStore::Selection->TextB.clear();
  try {
    OnlineSessionFlow::OpenForContent(Managers::ScreenStateStore::SectionText);
  } catch (const Engine::ArgumentError& error) {
    Engine::Debug::LogError(std::string("LiveEntryLauncher: ") + error.what());
  }
}

}  // namespace Tarv::UI::Panels
