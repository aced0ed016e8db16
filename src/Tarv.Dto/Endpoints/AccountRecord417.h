#pragma once
// An element of the list of AccountApi.Post417 (a granted entry); the calling screens read members
// that no one has named yet, so it is declared empty.
// Owned by: the call that builds or decodes it. Thread: any.

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRecord417 {};
ENGINE_RECORD(AccountRecord417);

}  // namespace Tarv::Dto
