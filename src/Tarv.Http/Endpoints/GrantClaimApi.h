#pragma once
// The grants a screen shows and the claim of one of them (the screen applies it after).
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/GrantClaimRecord704.h"
#include "Tarv.Dto/Endpoints/GrantClaimRequest.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_GRANT_CLAIM_API_ENDPOINTS(X, G)                                                      \
  X(G, GetGrants, Endpoint<Get, Fixed<kGrantClaimGrants>, NoBody, RecordOf<GrantClaimRecord704>>) \
  X(G, ClaimGrant, Endpoint<Post, Fixed<kGrantClaimClaim>, Fill<GrantClaimRequest>>)

namespace GrantClaimApiOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_GRANT_CLAIM_API_ENDPOINTS(TARV_ENDPOINT_DECLARE, GrantClaimApi)
}  // namespace GrantClaimApiOps

class GrantClaimApi : public ApiClient {
 public:
  TARV_GRANT_CLAIM_API_ENDPOINTS(TARV_ENDPOINT_MEMBER, GrantClaimApi)
};

}  // namespace Tarv::Http
