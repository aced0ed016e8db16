#pragma once
// The texts the part change, title, name colour and paid choice screens show and log (the key
// texts they compare are in Tarv.Config/KeyTexts.h, their names in PopupNames.h).
// Owned by: constants. Thread: any.

#include <array>
#include <cstdint>
#include <string_view>

namespace Tarv::UI::HubMailTexts {

// ---- part change
inline constexpr std::int64_t kPartChangePrice = 5;
inline constexpr std::int64_t kPartChangeStatusPrice = 1;
inline constexpr float kPartChangeCloseSeconds = 0.5f;
inline constexpr std::string_view kPartChangeOpenState = "Open";
inline constexpr std::string_view kPartChangeCloseState = "Close";
inline constexpr std::string_view kPartChangeAddress = "https://orlith.example/pass";
inline constexpr std::string_view kPartChangeNoneTitle = "Nothing chosen";
inline constexpr std::string_view kPartChangeNoneMessage = "Pick at least one part to change.";

// ---- titles
inline constexpr std::string_view kTitleUnknownKindLog = "TitleSelectionScreen: no colour for the kind '{0}'";

// ---- name colours: the background of a cell whose label carries the colour
inline constexpr std::uint8_t kNameColourCellBackground[4] = {107, 128, 147, 255};

// ---- paid choice
inline constexpr std::int32_t kPaidChoiceStatusPrice = 1000;
inline constexpr std::int32_t kPaidChoicePrice = 2000;
inline constexpr std::string_view kPaidChoiceLayer = "Popup";
inline constexpr std::array<std::string_view, 5> kPaidChoiceNames = {"Attacker", "Defender", "Supporter",
                                                                     "Scout", "Rester"};
inline constexpr std::string_view kPaidChoiceTitle = "Change your style";
// {0} the choice's name, {1} the price.
inline constexpr std::string_view kPaidChoiceMessage = "Change your style to {0} for {1:N0} coins?";

}  // namespace Tarv::UI::HubMailTexts
