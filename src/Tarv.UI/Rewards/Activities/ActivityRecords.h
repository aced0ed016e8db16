#pragma once
// The activity panels' own records, converted from the PlayerDataApi answers:
//   AttemptInfoRecord    the info part of an attempt hub's answer (end date-time parsed with the
//                        invariant culture; an absent or unparsable end time is none)
//   ActivityStateRecord  the state of one activity: remaining count, progress, two further
//                        numbers, the claimed flag and the nested reward
//   AttemptListRecord    the optional list part (kept, never shown)
//   RewardTrackEntry     one entry of a reward track
// and LaunchSelection, the id an opened activity scene reads to know which activity to run.
// Owned by: plain values (LaunchSelection: static state, reset with the engine statics).
// Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/PlayerDataRecord733.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord735.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord738.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord745.h"
#include "engine/runtime/DateTime.h"

namespace Tarv::UI {

struct RewardEntryRecord {
  std::string kind;
  std::string id;
  std::int32_t amount = 0;
};

struct AttemptInfoRecord {
  std::string id;
  std::string reference;
  bool open = false;
  std::optional<Engine::DateTime> endTime;
  std::string furtherReference;
  std::optional<Engine::DateTime> secondTime;  // only when the answer's flag is set
};

struct ActivityStateRecord {
  std::int32_t remaining = 0;
  std::int32_t progress = 0;
  std::int32_t numberA = 0;
  std::int32_t numberB = 0;
  bool claimed = false;
  std::optional<RewardEntryRecord> reward;
};

struct AttemptListRecord {
  std::string key;
  std::vector<RewardEntryRecord> entries;
};

struct RewardTrackEntry {
  std::int32_t claimNumber = 0;
  std::string kind;
  std::string itemId;
  std::int32_t amount = 0;
  bool flagA = false;
  bool flagB = false;

  bool HasItemId() const { return !itemId.empty(); }
  // The step can be claimed now / has been claimed (the answer sends them the other way round).
  bool Claimable() const { return flagA; }
  bool Claimed() const { return flagB; }
};

namespace ActivityConversion {

// A date-time text of the answer in the invariant culture; none when absent, empty or
// unreadable.
std::optional<Engine::DateTime> ParseTime(const std::optional<std::string>& text);
AttemptInfoRecord Info(const Dto::ActivityInfoPart733& part);
ActivityStateRecord State(const Dto::PlayerDataRecord735& part);
RewardEntryRecord Reward(const Dto::PlayerDataRecord738& record);
AttemptListRecord List(const Dto::ActivityListPart733& part);
// The answer's flags arrive in the other order than the entry keeps them.
RewardTrackEntry TrackEntry(const Dto::PlayerDataRecord745& record);

}  // namespace ActivityConversion

class LaunchSelection {
 public:
  LaunchSelection() = delete;
  static const std::string& Id();
  static void SetId(std::string id);
};

}  // namespace Tarv::UI
