#include "Tarv.Http/Endpoints/AccountApi.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_ACCOUNT_API_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, AccountApi)
