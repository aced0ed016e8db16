/*
 * Turns group log records into the coloured lines and times that list cells show, and holds the
 * tab button's highlight. From copies a server record into an entry with no optional parts, and a
 * cell's Set then formats that entry into its labels. A history line's wording and colour both
 * follow from LineForm, which compares the entry's group with the player's current one. The
 * GroupLogFormat helpers fall back to a usable value when a text can't be parsed.
 */
#include "Tarv.UI/Social/Groups/GroupLogCells.h"

#include <optional>
#include <utility>

#include "Tarv.Game/Grants/ModeSessionState.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/Math/ColorUtility.h"

namespace Tarv::UI {
namespace {

namespace LogTexts = GroupTexts::Logs;

std::string LogDecimal(std::int64_t value) { return std::to_string(value); }

// Gives 0 without a group, so an entry with any other group id then takes form 0.
std::int64_t LogCurrentGroupId() {
  const std::shared_ptr<Game::ModeStatusRecord>& group = Game::ModeSessionState::Status();
  return group ? group->Value1 : 0;
}

}  // namespace

namespace GroupLogFormat {

std::string TimeText(std::string_view text) {
  const std::optional<Engine::DateTime> time = Engine::DateTime::TryParse(text);
  // A time that can't be parsed is shown as it came rather than left blank.
  if (!time) return std::string(text);
  return time->ToString(LogTexts::kTimeFormat);
}

Engine::Color HtmlColour(std::string_view text) {
  // Falls back to opaque white when the text is no valid colour.
  return Engine::ColorUtility::ParseHtmlString(text).value_or(Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
}

}  // namespace GroupLogFormat

// ---- GroupTabButton -------------------------------------------------------------------------

void GroupTabButton::Select() {
  if (graphic_) graphic_->SetColor(GroupLogFormat::HtmlColour(LogTexts::kTabSelectedColour));
}

void GroupTabButton::Deselect() {
  if (graphic_) graphic_->SetColor(GroupLogFormat::HtmlColour(LogTexts::kTabNormalColour));
}

void GroupTabButton::RaiseClicked() {
  // The callback is optional; a click before one is set does nothing.
  if (clicked_) clicked_();
}

// ---- GroupHistoryEntry / GroupHistoryCell ---------------------------------------------------

GroupHistoryEntry GroupHistoryEntry::From(const Dto::MenuActionsRecord599& record) {
  // Missing texts become empty strings, so the cell code needs no checks for absent values.
  GroupHistoryEntry entry;
  entry.GroupId = record.groupId;
  entry.GroupText = record.groupText.value_or(std::string());
  entry.DetailText = record.detailText.value_or(std::string());
  entry.Amount = record.amount;
  entry.MemberName = record.memberName.value_or(std::string());
  entry.SecondAmount = record.secondAmount;
  entry.Time = record.time.value_or(std::string());
  return entry;
}

int GroupHistoryCell::LineForm(const GroupHistoryEntry& entry, std::int64_t currentGroupId) {
  // The group is compared first, so the amounts play no part for another group. With current group
  // 7, an entry of group 9 gives 0; one of group 7 gives 1 for a SecondAmount of 5 and 2 for a
  // SecondAmount of 0.
  if (entry.GroupId != currentGroupId) return 0;
  return entry.SecondAmount > 0 ? 1 : 2;
}

std::string GroupHistoryCell::LineText(const GroupHistoryEntry& entry, std::int64_t currentGroupId) {
  std::string line;
  switch (LineForm(entry, currentGroupId)) {
    case 0:
      // Member Ana, group text Fox and id 9 give kHistory1, Ana, kHistory2, Fox, the joiner, 9,
      // kHistory3.
      line.append(LogTexts::kHistory1).append(entry.MemberName).append(LogTexts::kHistory2);
      line.append(entry.GroupText).append(LogTexts::kNumberJoiner).append(LogDecimal(entry.GroupId));
      line.append(LogTexts::kHistory3);
      break;
    case 1:
      line.append(LogTexts::kHistory4).append(entry.MemberName).append(LogTexts::kHistory5);
      line.append(entry.DetailText).append(LogTexts::kNumberJoiner).append(LogDecimal(entry.Amount));
      line.append(LogTexts::kHistory6).append(LogDecimal(entry.SecondAmount)).append(LogTexts::kHistory7);
      break;
    // Takes form 2, which has no second amount to show. It opens with the same piece as form 0 but
    // continues with the detail text and Amount.
    default:
      line.append(LogTexts::kHistory1).append(entry.MemberName).append(LogTexts::kHistory8);
      line.append(entry.DetailText).append(LogTexts::kNumberJoiner).append(LogDecimal(entry.Amount));
      line.append(LogTexts::kHistory9);
      break;
  }
  return line;
}

// Looks up the current group once and passes it on, so colour and text are judged against the same
// id.
void GroupHistoryCell::Set(const GroupHistoryEntry& entry) { Set(entry, LogCurrentGroupId()); }

void GroupHistoryCell::Set(const GroupHistoryEntry& entry, std::int64_t currentGroupId) {
  if (timeLabel_) timeLabel_->SetText(GroupLogFormat::TimeText(entry.Time));
  // The time is already set by now, so a cell without a line label still shows it.
  if (!lineLabel_) return;
  const int form = LineForm(entry, currentGroupId);
  if (form == 0) lineLabel_->SetColor(GroupLogFormat::HtmlColour(LogTexts::kHistoryColourA));
  if (form == 1) lineLabel_->SetColor(GroupLogFormat::HtmlColour(LogTexts::kHistoryColourB));
  lineLabel_->SetText(LineText(entry, currentGroupId));
}

// ---- GroupContributionCell ------------------------------------------------------------------

std::string GroupContributionCell::LineText(std::string_view kind, std::int64_t amount) {
  // The kind must match a key exactly; its suffix then follows the amount. An amount of 250 gives
  // the prefix, 250 and that suffix, while an unknown kind gives an empty line.
  for (const auto& [key, suffix] : LogTexts::kContributionKinds) {
    if (kind == key) {
      return std::string(LogTexts::kContributionPrefix) + LogDecimal(amount) + std::string(suffix);
    }
  }
  return std::string();
}

GroupContributionEntry GroupContributionEntry::From(const Dto::MenuActionsRecord598& record) {
  GroupContributionEntry entry;
  entry.Kind = record.kind.value_or(std::string());
  // The amount is an optional object of its own; when it is absent the entry counts 0.
  entry.Amount.Value = record.amount ? record.amount->value : 0;
  entry.Time = record.time.value_or(std::string());
  return entry;
}

void GroupContributionCell::Set(const GroupContributionEntry& entry) {
  // White is set on every call, so no earlier colour of the label carries over to this entry.
  if (lineLabel_) lineLabel_->SetColor(Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
  if (timeLabel_) timeLabel_->SetText(GroupLogFormat::TimeText(entry.Time));
  if (lineLabel_) lineLabel_->SetText(LineText(entry.Kind, entry.Amount.Value));
}

}  // namespace Tarv::UI

// Registers the three components; the entry structs are plain data and need no such line.
ENGINE_DEFINE_FIELDS(Tarv::UI::GroupTabButton)
ENGINE_DEFINE_FIELDS(Tarv::UI::GroupHistoryCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::GroupContributionCell)
