#pragma once
// The backend's error record: what an error answer's envelope holds. ApiException carries
// it; the error handler picks its notice by the code.
// Owned by: a plain value. Thread: any (a value).

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Http {

struct ApiErrorBody {
  std::optional<std::string> Code;
  std::optional<std::string> Message;
};
// JSON names: ProtocolTexts::kErrorCodeMember ("code") and kErrorMessageMember ("message").
ENGINE_RECORD(ApiErrorBody, (Code, "Y29kZQ=="), (Message, "bWVzc2FnZQ=="));

}  // namespace Tarv::Http
