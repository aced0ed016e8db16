#include "Tarv.Http/Endpoints/MapEndpoints.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_MAP_API_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, MapApi)
