#pragma once
// Fixed texts of the shared widgets: log texts and labels, and the home summary's hub line,
// unnamed account and log line.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::WidgetTexts {

inline constexpr std::string_view kCountdownZero = "0";

// The one line the program logs when the hub opens: the account's name and its balance.
inline constexpr std::string_view kHubOpenLog = "home: the hub is open for {0}, balance {1}";
// The name shown when the sign-in left none.
inline constexpr std::string_view kUnnamedAccount = "-";
inline constexpr std::string_view kNoAccountManager =
    "HomeSummary: no account is signed in; the header stays empty";

}  // namespace Tarv::UI::WidgetTexts
