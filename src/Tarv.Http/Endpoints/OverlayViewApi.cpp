#include "Tarv.Http/Endpoints/OverlayViewApi.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_OVERLAY_VIEW_API_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, OverlayViewApi)
