#pragma once
// Debug-level log lines: details for whoever looks into a run (a crash reporter's tags and
// breadcrumbs, say), not news for the console of every run. Each is a LogType::Log entry for
// the log's sinks and its log-message event (tests and log readers see it), and reaches the
// console only after SetDebugOnConsole(true). The static reset turns the console off again.
// Thread: any, as Debug.

#include <string_view>

namespace Engine {

void LogDebug(std::string_view message);
void SetDebugOnConsole(bool enabled);

}  // namespace Engine
