#include "Tarv.Http/Endpoints/OverlayStateApi.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_OVERLAY_STATE_API_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, OverlayStateApi)
