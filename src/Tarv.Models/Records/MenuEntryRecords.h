#pragma once
// The records of one menu entry, converted from the parts of the entry answer
// (PlayerDataApi::Get733) and from the entry status answer (Get735):
//   EntryReward      one granted entry: kind, id, amount
//   MenuEntry        the entry: id, reference, active flag, end time (none when the text is
//                    absent or unreadable), the second time (read only when the answer flags
//                    it), and the state text (the answer's further reference)
//   MenuEntryGrant   a number and an optional reward
//   EntryStatus      the player's status in the entry: counter A, score, the two bought flags
//                    (never on the wire today: false), rank, claimed, reward, progress
//   StandingRecord   the player's standing: two references, a value text, its entries, a score
//                    and an optional rank
// Date-time texts are read with the invariant culture.
// Owned by: plain values (the bars and panels that hold them). Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/PlayerDataRecord733.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord735.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord738.h"
#include "engine/runtime/DateTime.h"

namespace Tarv::Models {

struct EntryReward {
  std::string Kind;
  std::string Id;
  std::int32_t Amount = 0;

  EntryReward() = default;
  EntryReward(std::string kind, std::string id, std::int32_t amount)
      : Kind(std::move(kind)), Id(std::move(id)), Amount(amount) {}
  explicit EntryReward(const Dto::PlayerDataRecord738& record);
};

struct MenuEntry {
  std::string Id;
  std::string Reference;
  bool Active = false;
  std::optional<Engine::DateTime> EndTime;
  std::optional<Engine::DateTime> SecondTime;
  std::string State;

  MenuEntry() = default;
  explicit MenuEntry(const Dto::ActivityInfoPart733& part);
};

struct MenuEntryGrant {
  std::int32_t Number = 0;
  std::optional<EntryReward> Reward;

  MenuEntryGrant() = default;
  explicit MenuEntryGrant(const Dto::ActivityGrantPart733& part);
};

struct EntryStatus {
  std::int32_t CounterA = 0;
  std::int32_t Score = 0;
  bool BoughtWithWallet = false;
  bool BoughtWithBalance = false;
  std::int32_t Rank = 0;
  bool Claimed = false;
  std::optional<EntryReward> Reward;
  std::int32_t Progress = 0;

  EntryStatus() = default;
  explicit EntryStatus(const Dto::PlayerDataRecord735& part);
};

struct StandingRecord {
  std::string ReferenceA;
  std::string ReferenceB;
  std::string Value;
  std::vector<EntryReward> Entries;  // empty when the answer has none
  std::int32_t Score = 0;
  std::optional<std::int32_t> Rank;

  StandingRecord() = default;
  explicit StandingRecord(const Dto::ActivityStandingPart733& part);
};

}  // namespace Tarv::Models
