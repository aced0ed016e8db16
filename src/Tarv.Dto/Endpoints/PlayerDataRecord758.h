#pragma once
// The answer of PlayerDataApi.Get758 and Post762 (the player's group), and an element of the
// list of Get759 (a group found by the search): name, leader, members, a further number and
// the group's id. The group panel reads only the member list's count.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct GroupMemberRecord {
  std::optional<std::string> name;
};
ENGINE_RECORD(GroupMemberRecord, (name));

struct PlayerDataRecord758 {
  std::optional<std::string> name;
  std::int64_t leaderNumber = 0;
  std::optional<std::string> leaderName;
  std::optional<std::vector<GroupMemberRecord>> members;
  std::int32_t number = 0;
  std::int64_t groupId = 0;
};
ENGINE_RECORD(PlayerDataRecord758, (name, "bmFtZTc1OA==" /* name758 */),
              (leaderNumber, "bGVhZGVyTnVtYmVyNzU4" /* leaderNumber758 */),
              (leaderName, "bGVhZGVyTmFtZTc1OA==" /* leaderName758 */),
              (members, "bWVtYmVyczc1OA==" /* members758 */),
              (number, "bnVtYmVyNzU4" /* number758 */),
              (groupId, "Z3JvdXBJZDc1OA==" /* groupId758 */));

using GroupRecord = PlayerDataRecord758;
using GroupSearchEntry = PlayerDataRecord758;

}  // namespace Tarv::Dto
