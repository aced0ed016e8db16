/*
 * Keeps the wording as compile-time string views over literals, so a view stays valid for as long
 * as the program runs. The texts come in three shapes: complete texts, leads that end in a colon
 * and a space and expect detail after them, and formats with numbered places such as {0}. That
 * shape is part of the contract with the code that uses a text, so closing spaces and numbered
 * places have to survive a rewording. Code that needs a std::string, such as SetStatus of the
 * picker's view, has to convert the view explicitly.
 */
#pragma once
// The slot picker's and the slot visuals' fixed texts: content keys, statuses, headers, hints,
// the missing marker, validation messages, log prefixes and error formats.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::UI::SlotPickerTexts {

// Content: the slot catalogue and the prefab every slot visual is spawned from.
inline constexpr std::string_view kCatalogueKey = "Live/Slots/catalog";
inline constexpr std::string_view kSlotPrefabKey = "Live/Slots/slot";
inline constexpr std::string_view kSessionDisposed = "The slot visuals were released";
inline constexpr std::string_view kSessionCancelled = "The slot visuals were released during a load";
inline constexpr std::string_view kBadGroupEntry = "A slot group entry has no valid asset reference";
inline constexpr std::string_view kLoadFailed = "Slot content did not load: ";

// Statuses.
inline constexpr std::string_view kStatusLoading = "Loading your slots...";
inline constexpr std::string_view kStatusLoaded = "Pick a slot or an entry to place.";
inline constexpr std::string_view kStatusNothingOwned = "You own nothing to place yet.";
inline constexpr std::string_view kStatusEntriesFailed = "Some pictures could not be loaded.";
inline constexpr std::string_view kStatusSomeMissing = "Some entries have no picture yet.";
inline constexpr std::string_view kStatusSlotSelected = "Now pick the entry for this slot.";
inline constexpr std::string_view kStatusEntryPicked = "Now pick the slot for this entry.";
// Kept apart from the plain picked text because an entry may fill one slot only: choosing a slot
// now moves the entry and does not add a second copy.
inline constexpr std::string_view kStatusEntryPickedPlaced =
    "This entry is already placed: pick a slot to move it.";
inline constexpr std::string_view kStatusCleared = "Slot cleared.";
inline constexpr std::string_view kStatusSameSlot = "That entry is already in this slot.";
inline constexpr std::string_view kStatusPlaced = "Placed.";
inline constexpr std::string_view kStatusReplaced = "Replaced.";
inline constexpr std::string_view kStatusSwapped = "Swapped.";
// One text covers both rejections, an unowned entry and a repeated one, so it does not tell the
// player which of the two applies.
inline constexpr std::string_view kStatusInvalidChoice =
    "This choice cannot be saved: a slot holds an entry you do not own or twice.";
inline constexpr std::string_view kStatusSaving = "Saving...";
inline constexpr std::string_view kStatusSaved = "Saved.";

// Headers and hints (none shown: empty).
inline constexpr std::string_view kHeaderLoading = "Loading";
inline constexpr std::string_view kHeaderAllEmpty = "All slots are empty";
inline constexpr std::string_view kHeaderNotLoaded = "Your slots could not be loaded";
inline constexpr std::string_view kHintLoading = "Loading pictures...";
inline constexpr std::string_view kHintNothingOwned = "Entries you own appear here.";
inline constexpr std::string_view kHintNoEntries = "No pictures were found for your entries.";
inline constexpr std::string_view kHintNotLoaded = "Close and open the panel to try again.";
inline constexpr std::string_view kMissingMarker = "?";

// Validation.
inline constexpr std::string_view kInvalidNoRecord = "The slot answer is empty";
inline constexpr std::string_view kInvalidNoSlots = "The slot answer has no slots";
// {0} takes the count found, so 8 gives "The slot answer has 8 slots, not 9". The 9 is written out
// and has to stay equal to the length of SlotIds in SlotPickerPanel.h.
inline constexpr std::string_view kInvalidSlotCount = "The slot answer has {0} slots, not 9";
inline constexpr std::string_view kInvalidNoOwned = "The slot answer has no owned list";
inline constexpr std::string_view kInvalidOwned = "The slot answer's owned list has a blank or repeated id";
inline constexpr std::string_view kInvalidSlotId = "The slot answer has a blank or repeated slot id";
inline constexpr std::string_view kInvalidNotOwned = "The slot answer places an id that is not owned";

// Logs and errors.
inline constexpr std::string_view kLoadWarning = "SlotPickerPanel: the load failed: ";
inline constexpr std::string_view kSaveWarning = "SlotPickerPanel: the save failed: ";
inline constexpr std::string_view kLoadErrorPrefix = "Loading failed";
inline constexpr std::string_view kSaveErrorPrefix = "Saving failed";
// With "Loading failed" and 503 this reads "Loading failed (HTTP 503)".
inline constexpr std::string_view kErrorFormatStatus = "{0} (HTTP {1})";
// Needs a third value for the message: "Saving failed", 409 and "busy" give "Saving failed (HTTP
// 409): busy".
inline constexpr std::string_view kErrorFormatText = "{0} (HTTP {1}): {2}";
inline constexpr std::string_view kErrorSeparator = ": ";

}  // namespace Tarv::UI::SlotPickerTexts
