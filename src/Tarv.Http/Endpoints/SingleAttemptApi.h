#pragma once
// One POST sent without the send loop's retries.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/SingleAttemptRequest1043.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_SINGLE_ATTEMPT_API_ENDPOINTS(X, G) \
  X(G, PostOnce1043, Endpoint<PostOnce, Fixed<kSingleAttempt1043>, Fill<SingleAttemptRequest1043>>)

namespace SingleAttemptApiOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_SINGLE_ATTEMPT_API_ENDPOINTS(TARV_ENDPOINT_DECLARE, SingleAttemptApi)
}  // namespace SingleAttemptApiOps

class SingleAttemptApi : public ApiClient {
 public:
  TARV_SINGLE_ATTEMPT_API_ENDPOINTS(TARV_ENDPOINT_MEMBER, SingleAttemptApi)
};

}  // namespace Tarv::Http
