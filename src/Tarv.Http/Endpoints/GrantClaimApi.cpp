#include "Tarv.Http/Endpoints/GrantClaimApi.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_GRANT_CLAIM_API_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, GrantClaimApi)
