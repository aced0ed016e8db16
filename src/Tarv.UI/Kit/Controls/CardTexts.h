#pragma once
// The toggle cards' and lockable buttons' own texts (key texts are in KeyTexts.h).

#include <string_view>

namespace Tarv::UI::CardTexts {

// The object a picture card draws its highlight outline on.
inline constexpr std::string_view kOutlineName = "Outline";

// LockableButton: the title is name + opening + category label + closing.
inline constexpr std::string_view kTitleOpening = " (";
inline constexpr std::string_view kTitleClosing = ")";
inline constexpr std::string_view kNoIconWarning =
    "LockableButton: no icon image to take the sprite; the icon is not changed";
// Diagnostic lines: {0} the definition's key text, {1} mobile, {2} visible.
inline constexpr std::string_view kEnterLog =
    "LockableButton: pointer enter ({0}, mobile {1}, visible {2})";
inline constexpr std::string_view kExitLog = "LockableButton: pointer exit ({0})";
inline constexpr std::string_view kLongPressLog = "LockableButton: long press ({0}, visible {1})";

}  // namespace Tarv::UI::CardTexts
