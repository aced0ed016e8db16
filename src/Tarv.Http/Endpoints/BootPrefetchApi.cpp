#include "Tarv.Http/Endpoints/BootPrefetchApi.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_BOOT_PREFETCH_API_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, BootPrefetchApi)
