#pragma once
// The account part of the sign-in answer: status, the four link flags (may be absent),
// kind, balance, login name and the linked part (may be absent) with its two texts.
// JSON member names are the members' own names. Owned by: the sign-in flow that received
// it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountLinkFlagsRecord {
  bool linkA = false;
  bool linkB = false;
  bool linkC = false;
  bool linkD = false;
};
ENGINE_RECORD(AccountLinkFlagsRecord, (linkA), (linkB), (linkC), (linkD));

struct AccountLinkedRecord {
  std::optional<std::string> textA;
  std::optional<std::string> textB;
};
ENGINE_RECORD(AccountLinkedRecord, (textA), (textB));

struct AccountRecord {
  std::optional<std::string> status;
  std::optional<AccountLinkFlagsRecord> linkFlags;
  std::optional<std::string> kind;
  std::int64_t balance = 0;
  std::optional<std::string> loginName;
  std::optional<AccountLinkedRecord> linked;
};
ENGINE_RECORD(AccountRecord, (status), (linkFlags), (kind), (balance), (loginName), (linked));

}  // namespace Tarv::Dto
