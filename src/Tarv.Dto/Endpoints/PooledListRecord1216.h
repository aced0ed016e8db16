#pragma once
// The answer of PooledListApi.Get1216: the polled chat's header (a title and an icon id) and its
// messages in display order. A message is the realtime feed's entry record (header-only), so
// both chat panels fill their lines from one struct.
// Owned by: the call that builds or decodes it. Thread: any.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Models/Wire/ChannelFeedEntry.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct PooledListRecord1216 {
  std::optional<std::string> title;
  std::optional<std::string> iconId;
  std::optional<std::vector<std::shared_ptr<Models::ChannelFeedEntry>>> messages;
};
ENGINE_RECORD(PooledListRecord1216, (title, "dGl0bGUxMjE2" /* title1216 */),
              (iconId, "aWNvbklkMTIxNg==" /* iconId1216 */),
              (messages, "bWVzc2FnZXMxMjE2" /* messages1216 */));

}  // namespace Tarv::Dto
