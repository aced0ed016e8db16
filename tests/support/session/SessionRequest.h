#pragma once
// One API request as the session backend saw it: the HTTP request, the endpoint path, the
// session it named and, when its body opened, the envelope's counter and plain JSON.
// Owned by: a plain value (the journal holds copies). Thread: any (a value).

#include <cstdint>
#include <optional>
#include <string>

#include "tests/support/backend/BackendRequest.h"

namespace TestSupport {

struct SessionRequest {
  BackendRequest Http;
  // The path after the API prefix and separator ("player/state"), without the query.
  std::string Path;
  // The session-id header; none when the request had none.
  std::optional<std::string> SessionId;
  // Whether the backend knew that session (an unknown one gets the expiry answer).
  bool SessionKnown = false;
  // The request envelope's counter and plain text; 0 and empty without a body, or when
  // the body did not open.
  std::int64_t Counter = 0;
  std::string Json;
  // The body was a byte-identical copy of an envelope taken before whose counter is still
  // inside the replay window (a client retry).
  bool Retransmission = false;
  // The status the backend answered.
  int Status = 0;
};

}  // namespace TestSupport
