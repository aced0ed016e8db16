/*
 * Compile-time constants that the map's code either fills through Format, where {0} and {1} stand
 * for arguments, or joins piece by piece. Pieces meant for joining carry their own spaces and
 * punctuation, so trimming one runs words together. The views point at string literals, which live
 * as long as the program, so they can be kept without copying. A changed placeholder must be
 * matched by the arguments at its callers.
 */
#pragma once
// Fixed texts and numbers of the spot map and its panels: the attempts gate, the boost
// dialog, the reward entry strip and the result detail popup, the spot detail and preview
// panels, and their action names and log lines.
// Owned by: constants. Thread: any.

#include <cstdint>
#include <string_view>

namespace Tarv::UI::SpotTexts {

// ---- attempts gate
inline constexpr std::string_view kNoAttemptsRecordLog = "AttemptsGate: no attempts record";
// The lead, a time, the middle and the refill question join into one message: "No attempts left.
// The next one comes back in 4:10. Refill 100 attempts now?"
inline constexpr std::string_view kRecoveryLead = "No attempts left. The next one comes back in ";
inline constexpr std::string_view kRecoveryMiddle = ". ";
inline constexpr std::string_view kRecoveryRefillFormat = "Refill {0} attempts now?";

// ---- boost dialog
inline constexpr std::string_view kBoostTitleFirst = "Raise the first gauge";
inline constexpr std::string_view kBoostTitleSecond = "Raise the second gauge";
// The units are lower case because they stand inside a sentence, unlike the gauge names further
// down, which can open a title.
inline constexpr std::string_view kBoostUnitFirst = "strength";
inline constexpr std::string_view kBoostUnitSecond = "defence";
// {0} is the step and {1} the unit: 100 and "strength" give "+100 strength per boost".
inline constexpr std::string_view kBoostStepFormat = "+{0} {1} per boost";
inline constexpr std::string_view kBoostGainPrefix = "+";
inline constexpr std::string_view kBoostItemCountFormat = "Boost charms: {0}";
// The trailing space belongs to the text, since the gain is appended directly.
inline constexpr std::string_view kBoostToastPrefix = "Gained ";
inline constexpr std::string_view kBoostToastSeparator = " ";
inline constexpr std::string_view kBoostActionId = "gauge boost";
inline constexpr std::string_view kBoostIconLog = "BoostDialogView: the icon failed: {0}";

inline constexpr std::string_view kEntryListAction = "entry list load";
inline constexpr std::string_view kEntryListNoPosition = "Not ranked yet";
// With 3 and 50 this reads "Position 3 of 50".
inline constexpr std::string_view kEntryListPositionFormat = "Position {0} of {1}";
// There is no space before the number, so 7 gives "Entry7".
inline constexpr std::string_view kEntryListRowFormat = "Entry{0}";

// ---- reward entry strip and result detail popup
inline constexpr std::string_view kStripCellPrefix = "RewardEntry";
inline constexpr std::string_view kStripAmountPrefix = "x";
// Lead, middle and end wrap the kind and the id: "no item of kind 2 with id 31; the entry is shown
// by its kind".
inline constexpr std::string_view kStripNoItemLead = "RewardEntryStrip: no item of kind ";
inline constexpr std::string_view kStripNoItemMiddle = " with id ";
inline constexpr std::string_view kStripNoItemEnd = "; the entry is shown by its kind";
inline constexpr std::string_view kStripLoadFailedLog = "RewardEntryStrip: the item {0} failed: {1}";
inline constexpr std::string_view kResultNoOwner = "No owner";
inline constexpr std::string_view kResultFlagSet = "First visit";
inline constexpr std::string_view kResultFlagClear = "Visited before";
inline constexpr std::string_view kResultSucceeded = "Success";
inline constexpr std::string_view kResultFailed = "No luck";
// The format adds the sign but does not scale, so the value must already be a percentage: 45 gives
// "45%", 0.45 would give "0.45%".
inline constexpr std::string_view kResultSecondFormat = "{0}%";
inline constexpr std::string_view kResultNoPictureLog = "ResultDetailView: no picture for ";
// The picture's name follows this piece, then the separator and the error.
inline constexpr std::string_view kResultPictureFailedLog = "ResultDetailView: the picture ";
inline constexpr std::string_view kResultPictureSeparator = " failed: ";

// ---- spot panels: the detail view's fallback name, relation and percent formats, the
// countdown and count texts, the background pictures' name prefix (the world objects'
// pictures are named "spot_bg_01", "spot_bg_02", ...), the panel's log lines and gauge names,
// the preview's log lines and default second line, and the spot map's log lines
inline constexpr std::string_view kSpotOwnerFallback = "Nobody";
inline constexpr std::string_view kSpotOwnerRelationFormat = "Boosts count {0}% and {1}%";
inline constexpr std::string_view kSpotVisitorRelationFormat = "A visit takes {0}% of its defence";
inline constexpr std::string_view kSpotPercentFormat = "{0}%";
inline constexpr std::string_view kSpotCountdownPrefix = "Ends in ";
inline constexpr std::string_view kSpotCountdownSuffix = "";
// D2 pads minutes and seconds to two digits while hours stay as they are: 1, 5 and 9 give
// "1:05:09", and 120 hours still fit.
inline constexpr std::string_view kSpotHourFormat = "{0}:{1:D2}:{2:D2}";
// Both parts are padded here, so 5 minutes and 9 seconds give "05:09".
inline constexpr std::string_view kSpotMinuteFormat = "{0:D2}:{1:D2}";
inline constexpr std::string_view kSpotCountPrefix = "x";
// This is part of a picture's name and not a display text, so it has to change together with the
// pictures.
inline constexpr std::string_view kSpotBackgroundPrefix = "spot_bg_";
inline constexpr std::string_view kSpotBackgroundWarnPrefix = "SpotDetailView: no background for the picture ";
inline constexpr std::string_view kSpotBackgroundWarnSuffix = "; the old one stays";
inline constexpr std::string_view kSpotIconLog = "SpotDetailView: the icon failed: {0}";
inline constexpr std::string_view kSpotLoadAction = "spot load";
inline constexpr std::string_view kSpotReloadAction = "spot reload";
// The preview panel throws with this text too when its load returns no record.
inline constexpr std::string_view kSpotNoRecordLog = "SpotDetailPanel: the backend sent no spot";
inline constexpr std::string_view kSpotNoDialogLog = "SpotDetailPanel: no spot shown or no boost dialog";
inline constexpr std::string_view kSpotNoPurchaseLog = "SpotDetailPanel: no special item purchase popup";
inline constexpr std::string_view kSpotNoResultLog = "SpotDetailPanel: no result popup for the visit";
inline constexpr std::string_view kSpotGaugeFirst = "Strength";
inline constexpr std::string_view kSpotGaugeSecond = "Defence";
// Follows a gauge name, as in "Strength is full"; the next two pieces go before and after the name
// in the message body.
inline constexpr std::string_view kSpotGaugeFullTitleSuffix = " is full";
inline constexpr std::string_view kSpotGaugeFullPrefix = "Your spot's ";
inline constexpr std::string_view kSpotGaugeFullSuffix = " cannot be raised any further.";
inline constexpr std::int32_t kSpotSpecialItemPrice = 20;
inline constexpr std::int32_t kSpotBoostStep = 100;
inline constexpr std::string_view kSpotVisitAction = "spot visit";
inline constexpr std::string_view kPreviewShowLog = "SpotPreviewPanel: showing spot {0}";
// {0} is the title and {1} the number of lines built, with null entries counted.
inline constexpr std::string_view kPreviewLoadedLog = "SpotPreviewPanel: {0} with {1} entries";
// Written before the gate is asked, so this line alone does not show that the spot was entered.
inline constexpr std::string_view kPreviewEnterLog = "SpotPreviewPanel: entering spot {0}";
// The view's default; its format is a component field, and {0} is the spot's title, so "Old Mill"
// gives "Enter Old Mill?".
inline constexpr std::string_view kPreviewSecondLineFormat = "Enter {0}?";

// Ends in a space because "True" or "False" is appended, telling whether a button is assigned; the
// click line does the same for the callback.
inline constexpr std::string_view kPreviewEnableLog = "SpotPreviewView: enabled, enter button ";
inline constexpr std::string_view kPreviewClickLog = "SpotPreviewView: enter clicked, callback ";
inline constexpr std::string_view kPreviewAction = "spot preview load";
// The arguments are the marker's title, its name and its spot id, in that order.
inline constexpr std::string_view kSpotMapClickLog = "SpotMapView: {0} ({1}), spot {2}";
// For a mode outside 1 to 3; the next text is the warning for a known mode whose panel or opener
// is unset.
inline constexpr std::string_view kSpotMapModeLog = "SpotMapView: no panel for the map mode {0}";
inline constexpr std::string_view kSpotMapNoPanelLog = "SpotMapView: the panel of the map mode is not assigned: {0}";
// {0} is filled from the attempts gate's refill constant, so the number is not repeated in the
// text.
inline constexpr std::string_view kSpotMapRecoveryFormat = "Refill {0} attempts for gems?";
inline constexpr std::string_view kSpotMapRefillLog = "SpotMapView: refill confirmed";

}  // namespace Tarv::UI::SpotTexts
