#pragma once
// The answer of MessageLinkApi.Get879: a number, a kind and a list of entries (may be absent).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Tarv.Dto/Endpoints/MessageLinkKind.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord885.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct MessageLinkRecord879 {
  std::int32_t Number = 0;
  MessageLinkKind Kind;
  std::optional<std::vector<std::shared_ptr<MessageLinkRecord885>>> Entries;
};
ENGINE_RECORD(MessageLinkRecord879, (Number, "bnVtYmVyODc5" /* number879 */),
              (Kind, "a2luZDg3OQ==" /* kind879 */), (Entries, "ZW50cmllczg3OQ==" /* entries879 */));

}  // namespace Tarv::Dto
