#pragma once
// The fixed texts of the battle launch: the log lines of a stage that did not load or has no
// stage flow.
// Owned by: static data. Thread: any.

#include <string_view>

namespace Tarv::UI::Panels::LaunchTexts {

inline constexpr std::string_view kNoStageLog = "the battle's stage did not load: ";
inline constexpr std::string_view kNoStageFlow = "the battle's stage has no stage flow";

}  // namespace Tarv::UI::Panels::LaunchTexts
