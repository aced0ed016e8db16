#include "Tarv.Http/Endpoints/PooledListApiA.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_POOLED_LIST_API_A_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, PooledListApiA)
