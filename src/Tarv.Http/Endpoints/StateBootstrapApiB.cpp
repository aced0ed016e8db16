#include "Tarv.Http/Endpoints/StateBootstrapApiB.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_STATE_BOOTSTRAP_API_B_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, StateBootstrapApiB)
