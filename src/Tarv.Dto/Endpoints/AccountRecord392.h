#pragma once
// The answer of AccountApi.Post392 (a new character, and with it an entry of the account): the
// sign-in value the creating screen signs in with next, the new entry's id that
// AccountApi.PostSignIn takes (0 when the answer names none).
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRecord392 {
  std::uint64_t id = 0;
};
ENGINE_RECORD(AccountRecord392, (id, "aWQzOTI=" /* id392 */));

}  // namespace Tarv::Dto
