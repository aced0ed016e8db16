#pragma once
// The quick slots' own texts: the panel's labels and the log lines of the button and panel.
// Owned by: nothing (constants). Thread: any.

#include <string_view>

namespace Tarv::UI::QuickSlotTexts {

inline constexpr std::string_view kLoading = "Loading...";
inline constexpr std::string_view kEmpty = "No quick slots saved yet";
inline constexpr std::string_view kIncomplete = "Some quick slots could not be loaded";
inline constexpr std::string_view kMissingReference = "The quick slot button needs its button and panel";
inline constexpr std::string_view kPreloadFailed = "Quick slots could not be preloaded: ";
inline constexpr std::string_view kBuildFailed = "Quick slots could not be loaded: ";
inline constexpr std::string_view kChosen = "Quick slot chosen: ";

}  // namespace Tarv::UI::QuickSlotTexts
