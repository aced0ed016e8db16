/*
 * Converts answer parts into plain panel records. Absent texts become empty strings, while times
 * and the nested reward stay optional, so a reader can still tell that they are missing. The
 * launch id sits in one static string, which lets it outlast the panel that set it.
 */
#include "Tarv.UI/Rewards/Activities/ActivityRecords.h"

#include <utility>

#include "engine/runtime/StaticReset.h"

namespace Tarv::UI {
namespace {

// A function-local static is built on first use, so it is ready whatever the order of static
// initialisation.
std::string& LaunchId() {
  static std::string id;
  return id;
}

}  // namespace

namespace ActivityConversion {

std::optional<Engine::DateTime> ParseTime(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  return Engine::DateTime::TryParse(*text);
}

AttemptInfoRecord Info(const Dto::ActivityInfoPart733& part) {
  AttemptInfoRecord info;
  info.id = part.id.value_or(std::string());
  info.reference = part.reference.value_or(std::string());
  info.open = part.open;
  info.endTime = ParseTime(part.endTime);
  info.furtherReference = part.furtherReference.value_or(std::string());
  // A time sent without its flag is dropped, so none here can mean no flag, no text or an
  // unreadable one.
  if (part.hasSecondTime) info.secondTime = ParseTime(part.secondTime);
  return info;
}

RewardEntryRecord Reward(const Dto::PlayerDataRecord738& record) {
  // The values are matched by position to kind, id and amount; swapping the two strings in the
  // struct would still compile and mix them up.
  return RewardEntryRecord{record.kind.value_or(std::string()), record.id.value_or(std::string()),
                           record.amount};
}

ActivityStateRecord State(const Dto::PlayerDataRecord735& part) {
  ActivityStateRecord state;
  state.remaining = part.remaining;
  state.progress = part.progress;
  state.numberA = part.numberA;
  state.numberB = part.numberB;
  state.claimed = part.claimed;
  if (part.reward) state.reward = Reward(*part.reward);
  return state;
}

AttemptListRecord List(const Dto::ActivityListPart733& part) {
  AttemptListRecord list;
  list.key = part.key.value_or(std::string());
  if (part.entries) {
    for (const Dto::PlayerDataRecord738& entry : *part.entries)
      list.entries.push_back(Reward(entry));
  }
  return list;
}

RewardTrackEntry TrackEntry(const Dto::PlayerDataRecord745& record) {
  RewardTrackEntry entry;
  entry.claimNumber = record.number;
  entry.kind = record.kind.value_or(std::string());
  entry.itemId = record.itemId.value_or(std::string());
  entry.amount = record.amount;
  // The flags are crossed here: an answer with flagA true and flagB false gives Claimed() true and
  // Claimable() false.
  entry.flagA = record.flagB;
  entry.flagB = record.flagA;
  return entry;
}

}  // namespace ActivityConversion

// This is a reference to the live string, so a later SetId changes what its holder sees.
const std::string& LaunchSelection::Id() { return LaunchId(); }
void LaunchSelection::SetId(std::string id) { LaunchId() = std::move(id); }

}  // namespace Tarv::UI

ENGINE_STATIC_RESET("Tarv::UI::LaunchSelection", { Tarv::UI::LaunchSelection::SetId({}); })
