#pragma once
// The answer of MenuActionsApi.Post580 (the group battle lobby's list): the groups the player's
// group can challenge, the event's banner (a Base64 image text, present in every valid answer,
// possibly empty) and the event key, Id, that the lobby passes as the key of Post581, Post582 and
// Post583.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

// One group that can be challenged: its id, name, a text and three values.
struct BattleTargetPart580 {
  std::int64_t id = 0;
  std::optional<std::string> name;
  std::optional<std::string> text;
  std::int64_t value1 = 0;
  std::int64_t value2 = 0;
  std::int64_t value3 = 0;
};
ENGINE_RECORD(BattleTargetPart580, (id, "Z3JvdXBJZDU4MA==" /* groupId580 */),
              (name, "bmFtZTU4MA==" /* name580 */), (text, "dGV4dDU4MA==" /* text580 */),
              (value1, "dmFsdWUxXzU4MA==" /* value1_580 */),
              (value2, "dmFsdWUyXzU4MA==" /* value2_580 */),
              (value3, "dmFsdWUzXzU4MA==" /* value3_580 */));

// The event's banner picture.
struct BattleBannerPart580 {
  std::optional<std::string> image;
};
ENGINE_RECORD(BattleBannerPart580, (image, "aW1hZ2U1ODA=" /* image580 */));

struct MenuActionsRecord580 {
  std::optional<std::vector<BattleTargetPart580>> groups;
  std::optional<BattleBannerPart580> banner;
  std::optional<std::string> Id;
};
ENGINE_RECORD(MenuActionsRecord580, (groups, "Z3JvdXBzNTgw" /* groups580 */),
              (banner, "YmFubmVyNTgw" /* banner580 */), (Id, "aWQ1ODA=" /* id580 */));

}  // namespace Tarv::Dto
