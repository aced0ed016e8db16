#pragma once
// The answer of SessionViewApiB.Call1129: the result text and the error text (the calling view
// reads further members that no one has named yet).
// Owned by: the call that builds or decodes it. Thread: any.

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct SessionViewRecord1129 {
  std::optional<std::string> Result;
  std::optional<std::string> Error;
};
ENGINE_RECORD(SessionViewRecord1129, (Result, "cmVzdWx0MTEyOQ==" /* result1129 */),
              (Error, "ZXJyb3IxMTI5" /* error1129 */));

}  // namespace Tarv::Dto
