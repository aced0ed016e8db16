#pragma once
// The alert the live screens show (the registry's alert popup, fetched by name and tested for
// null), with the realtime error code's text where an answer was refused.
// Owned by: stateless. Thread: main thread.

#include <string_view>

#include "Tarv.Models/Wire/WireTypes.h"

namespace Tarv::UI::Live {

void ShowLiveAlert(std::string_view title, std::string_view message);
// The alert with KeyTextMap's text for the code (its default text for an unknown or no code).
void ShowLiveError(std::string_view title, const Models::TextOrNil& code);
// Hides the shared loading overlay when one exists.
void HideLiveOverlay();
void ShowLiveOverlay();

}  // namespace Tarv::UI::Live
