#pragma once
// The answer of ActionPanelApi.Post941, one player's detail: the name, level, body part and frame,
// three badge keys (absent: no badge), five attribute values (A to E), the appearance (the part
// ids and texts that dress the figure, the ids of the items shown and the name's colour), the
// flag, the picture's address and the slot entries (one icon each). The appearance, the
// attributes and the slots may be absent.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PlayerDetailAttributes941 {
  std::int32_t a = 0;
  std::int32_t b = 0;
  std::int32_t c = 0;
  std::int32_t d = 0;
  std::int32_t e = 0;
};
ENGINE_RECORD(PlayerDetailAttributes941, (a, "YTk0MQ==" /* a941 */), (b, "Yjk0MQ==" /* b941 */),
              (c, "Yzk0MQ==" /* c941 */), (d, "ZDk0MQ==" /* d941 */), (e, "ZTk0MQ==" /* e941 */));

struct PlayerDetailAppearance941 {
  std::optional<std::string> partIdC;
  std::optional<std::string> firstText;
  std::optional<std::string> partIdB;
  std::optional<std::vector<std::string>> itemIds;
  std::optional<std::string> secondText;
  std::optional<std::string> partIdD;
  std::optional<std::string> colourName;
};
ENGINE_RECORD(PlayerDetailAppearance941, (partIdC, "cGFydElkQzk0MQ==" /* partIdC941 */),
              (firstText, "Zmlyc3RUZXh0OTQx" /* firstText941 */),
              (partIdB, "cGFydElkQjk0MQ==" /* partIdB941 */),
              (itemIds, "aXRlbUlkczk0MQ==" /* itemIds941 */),
              (secondText, "c2Vjb25kVGV4dDk0MQ==" /* secondText941 */),
              (partIdD, "cGFydElkRDk0MQ==" /* partIdD941 */),
              (colourName, "Y29sb3VyTmFtZTk0MQ==" /* colourName941 */));

struct PlayerDetailSlot941 {
  std::int32_t iconId = 0;
};
ENGINE_RECORD(PlayerDetailSlot941, (iconId, "aWNvbklkOTQx" /* iconId941 */));

struct ActionPanelRecord941 {
  std::optional<std::string> name;
  std::int64_t level = 0;
  std::optional<std::string> partId;
  std::int32_t frameIndex = 0;
  std::optional<std::string> badgeKey1;
  std::optional<std::string> badgeKey2;
  std::optional<std::string> badgeKey3;
  std::optional<PlayerDetailAttributes941> attributes;
  std::optional<PlayerDetailAppearance941> appearance;
  bool flag = false;
  std::optional<std::string> pictureUrl;
  std::optional<std::vector<std::shared_ptr<PlayerDetailSlot941>>> slots;
};
ENGINE_RECORD(ActionPanelRecord941, (name, "bmFtZTk0MQ==" /* name941 */),
              (level, "bGV2ZWw5NDE=" /* level941 */), (partId, "cGFydElkOTQx" /* partId941 */),
              (frameIndex, "ZnJhbWVJbmRleDk0MQ==" /* frameIndex941 */),
              (badgeKey1, "YmFkZ2VLZXkxOTQx" /* badgeKey1941 */),
              (badgeKey2, "YmFkZ2VLZXkyOTQx" /* badgeKey2941 */),
              (badgeKey3, "YmFkZ2VLZXkzOTQx" /* badgeKey3941 */),
              (attributes, "YXR0cmlidXRlczk0MQ==" /* attributes941 */),
              (appearance, "YXBwZWFyYW5jZTk0MQ==" /* appearance941 */),
              (flag, "ZmxhZzk0MQ==" /* flag941 */),
              (pictureUrl, "cGljdHVyZVVybDk0MQ==" /* pictureUrl941 */),
              (slots, "c2xvdHM5NDE=" /* slots941 */));

// The detail screens' name for the record.
using PlayerDetailRecord = ActionPanelRecord941;

}  // namespace Tarv::Dto
