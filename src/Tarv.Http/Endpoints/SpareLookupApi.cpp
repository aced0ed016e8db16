#include "Tarv.Http/Endpoints/SpareLookupApi.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_SPARE_LOOKUP_API_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, SpareLookupApi)
