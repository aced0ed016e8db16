#include "Tarv.Http/Endpoints/AuthApi.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_AUTH_API_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, AuthApi)
