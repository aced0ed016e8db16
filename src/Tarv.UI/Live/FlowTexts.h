/*
 * Holds display texts, log templates and text fragments as compile-time constants, with no logic
 * of its own. Some entries are whole sentences, some carry numbered placeholders for a formatter,
 * and others are openings, separators and closings to be joined around values. The views point at
 * string literals, which live as long as the program, so they can be kept without copying.
 */
#pragma once
// The session flow's, the mode's and the match result panel's fixed texts (the codes and keys
// the backend and the message screens share are KeyTexts.h's).
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::FlowTexts {

// The mode.
inline constexpr std::string_view kModeDisplayText = "Ranked match";
inline constexpr std::string_view kModeProgressLabel = "Preparing the match";
// The trailing space is part of the text: the value is meant to follow directly. The other
// prefixes here that end in a space work the same way.
inline constexpr std::string_view kModeNothingToPrepare = "Nothing could be prepared for ";

// The flow.
inline constexpr std::string_view kBlankCode = "A session needs a content code";
// Takes three arguments in this order: round, number of rounds, number of units. Changing the
// placeholders means changing the arguments at the place of use too.
inline constexpr std::string_view kSetupLog = "OnlineSessionFlow: set-up round {0} of {1} with {2} units";
inline constexpr std::string_view kNullValue = "null";
inline constexpr std::string_view kApplyFailedPrefix = "The board could not be set up: ";
inline constexpr std::string_view kErrorLogPrefix = "OnlineSessionFlow: ";
inline constexpr std::string_view kModeFailLogPrefix = "OnlineSessionFlow: the mode session failed: ";
// One message in two halves with the refusal's value between them; kQuietEndSuffix brings its own
// comma and space.
inline constexpr std::string_view kQuietEndLog = "OnlineSessionFlow: the join was refused with ";
inline constexpr std::string_view kQuietEndSuffix = ", ending quietly";
inline constexpr std::string_view kLossLog = "OnlineSessionFlow: the session ended as a loss";
inline constexpr std::string_view kResultLabel = "Session";
inline constexpr std::string_view kOutcomeWin = "win";
inline constexpr std::string_view kOutcomeLoss = "loss";
inline constexpr std::string_view kNoResult = "The session result did not arrive";
inline constexpr std::string_view kResultErrorPrefix = "The result could not be fetched: ";
inline constexpr std::string_view kModeResultErrorPrefix = "The match result could not be read: ";
inline constexpr std::string_view kNoDefinition = "No stage definition for ";
inline constexpr std::string_view kNoPrefabKey = "No stage prefab key for ";
inline constexpr std::string_view kNoTemplate = "No stage template for ";
inline constexpr std::string_view kNoParent = "No parent for the stage";
inline constexpr std::string_view kStageChild = "Stage";
// Needs four arguments, in the order stage, source, kind and parent.
inline constexpr std::string_view kStageLog = "OnlineSessionFlow: stage {0} from {1} (kind {2}) under {3}";
inline constexpr std::string_view kNoPreview = "No preview panel for the intro";
inline constexpr std::string_view kIntroLog = "OnlineSessionFlow: the intro ended";

// The match result panel.
inline constexpr std::string_view kTitleWin = "Victory";
inline constexpr std::string_view kTitleDraw = "Draw";
inline constexpr std::string_view kTitleOther = "Defeat";
inline constexpr std::string_view kRetryTitle = "Result pending";
inline constexpr std::string_view kRetryText = "The match result is not in yet.";
inline constexpr std::string_view kRetryNote = "Close to check again.";
inline constexpr std::string_view kDefaultNote = "Well played.";
inline constexpr std::string_view kRatingOpening = "Rating ";
// Each of the three styles opens a color tag and does not close it. The closing tag is in
// kRatingClosing, so a text that begins with a style must also end with that piece, or the color
// runs on.
inline constexpr std::string_view kStyleRise = "<color=#3FBF5F>";
inline constexpr std::string_view kStyleFall = "<color=#D94A3A>";
inline constexpr std::string_view kStyleSame = "<color=#C8C8C8>";
inline constexpr std::string_view kRatingAfterStyle = "";
// The bytes are escaped so that they do not depend on the source file's encoding. The space after
// the last escape also ends it: a hex digit placed directly there would be read as part of the
// escape.
inline constexpr std::string_view kRatingSeparator = " \xE2\x86\x92 ";
inline constexpr std::string_view kRatingDeltaOpening = " (";
inline constexpr std::string_view kRatingClosing = ")</color>";
inline constexpr std::string_view kTierRiseOpening = "Tier up: ";
inline constexpr std::string_view kTierRiseClosing = "!";
inline constexpr std::string_view kTierFallOpening = "Tier down: ";
inline constexpr std::string_view kTierFallClosing = "";
inline constexpr std::string_view kTierSeparator = " \xE2\x86\x92 ";
inline constexpr std::string_view kTierSamePrefix = "Tier ";
inline constexpr std::string_view kBonusOpening = "Bonus: ";
inline constexpr std::string_view kBonusSeparator = " x";
inline constexpr std::string_view kBonusClosing = "";
inline constexpr std::string_view kGrantsHeading = "Rewards: ";
inline constexpr std::string_view kGrantsSeparator = ", ";
// Same text as kBonusSeparator but a separate constant, so either wording can change without the
// other.
inline constexpr std::string_view kGrantLineSeparator = " x";
inline constexpr std::string_view kCurrencyPrefix = "Coins x";
inline constexpr std::string_view kIconErrorPrefix = "MatchResultPanel: the currency icon failed: ";

}  // namespace Tarv::UI::FlowTexts
