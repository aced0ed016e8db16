#pragma once
// The small controls' own texts: countdown titles, the ten-minute counter's formats and the
// end-time label's number format and placeholder.

#include <string_view>

namespace Tarv::UI::ControlTexts {

// LabeledCountdown's titles for the two KeyTexts labels.
inline constexpr std::string_view kLabeledTitleA = "Starts in";
inline constexpr std::string_view kLabeledTitleB = "Ends in";
// NamedCountdown: prefix + name + suffix.
inline constexpr std::string_view kNamedPrefix = "";
inline constexpr std::string_view kNamedRunningSuffix = " ends in";
inline constexpr std::string_view kNamedEndedSuffix = " has ended";
// SimpleCountdown's titles.
inline constexpr std::string_view kSimpleRunning = "Time left";
inline constexpr std::string_view kSimpleEnded = "Ended";

// TenMinuteCounter: "current/maximum", the time to the next step, and its titles.
inline constexpr std::string_view kCounterFormat = "{0}/{1}";
inline constexpr std::string_view kUntilNextFormat = "{0:D2}:{1:D2}";
inline constexpr std::string_view kCounterTitlePrefix = "Next in ";
inline constexpr std::string_view kCounterFull = "Full";
inline constexpr std::string_view kCounterNoButton =
    "CounterView: the refill object carries no button; its clicks go nowhere";

// The map parts.
inline constexpr std::string_view kRelayWithoutTarget =
    "MapStateKeyRelay: no state switch to hand the key to";
inline constexpr std::string_view kNoticeTestText = "This is a test notice.";
inline constexpr std::string_view kNoticeTestShown = "NoticeTestTrigger: showing the notice";
inline constexpr std::string_view kNoticeTestPressed =
    "NoticeTestTrigger: pressed; the notice opens in four seconds";
inline constexpr std::string_view kNoticeTestConfirmed =
    "NoticeTestTrigger: the notice was confirmed";
inline constexpr std::string_view kNoticeTestNoPopup =
    "NoticeTestTrigger: no notice popup is registered";

// ---- End-time label
// The number format of the four parts, and the text they show without an end time.
inline constexpr std::string_view kEndTimeNumberFormat = "00";
inline constexpr std::string_view kEndTimePlaceholder = "00";

}  // namespace Tarv::UI::ControlTexts
