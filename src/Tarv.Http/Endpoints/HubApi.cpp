#include "Tarv.Http/Endpoints/HubApi.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_HUB_API_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, HubApi)
