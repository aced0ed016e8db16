#include "Tarv.Http/Endpoints/PooledListApi.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_POOLED_LIST_API_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, PooledListApi)
