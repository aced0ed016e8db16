/*
 * Registers the hub's seven lists of names in turn, each name serving both as the entry's key and
 * as its document's name in the hub folder.
 */
#include "Tarv.UI/Kit/Popups/HubPopupEntries.h"

#include <span>
#include <string>

#include "Tarv.UI/Kit/Popups/PopupNames.h"

namespace Tarv::UI {

namespace {

void AddUnder(PopupRegistry& registry, std::span<const std::string_view> names) {
  for (std::string_view name : names) {
    registry.AddBuiltinEntry(name, std::string(PopupNames::kHubPopupFolder) + std::string(name));
  }
}

}  // namespace

// Only the lists passed here are registered, so a new list in PopupNames needs its own call.
void AddHubPopupEntries(PopupRegistry& registry) {
  AddUnder(registry, PopupNames::kHubOwnPopups);
  AddUnder(registry, PopupNames::kHubMailPopups);
  AddUnder(registry, PopupNames::kHubPrizePopups);
  AddUnder(registry, PopupNames::kHubRosterPopups);
  AddUnder(registry, PopupNames::kHubLoadoutPopups);
  AddUnder(registry, PopupNames::kHubChatPopups);
  AddUnder(registry, PopupNames::kHubChoicePopups);
}

}  // namespace Tarv::UI
