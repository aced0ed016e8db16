#include "Tarv.Http/Endpoints/StateBootstrapApi.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_STATE_BOOTSTRAP_API_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, StateBootstrapApi)
