#pragma once
// The body of AccountApi.Patch402: a list of texts.
// Owned by: the call that builds or decodes it. Thread: any.

#include "Tarv.Dto/Endpoints/TextArray.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct AccountRequest402 {
  TextArray entries;
};
ENGINE_RECORD(AccountRequest402, (entries, "ZW50cmllczQwMg==" /* entries402 */));

}  // namespace Tarv::Dto
