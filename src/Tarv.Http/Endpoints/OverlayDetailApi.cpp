#include "Tarv.Http/Endpoints/OverlayDetailApi.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_OVERLAY_DETAIL_API_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, OverlayDetailApi)
