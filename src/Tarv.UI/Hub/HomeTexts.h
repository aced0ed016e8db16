#pragma once
// The fixed texts of the home scene's own components (their wording is ours).
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::HomeTexts {

inline constexpr std::string_view kUnknownSection = "HubSections: the hub has no section '{0}'";

}  // namespace Tarv::UI::HomeTexts
