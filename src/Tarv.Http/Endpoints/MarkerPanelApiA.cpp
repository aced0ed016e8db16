#include "Tarv.Http/Endpoints/MarkerPanelApiA.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_MARKER_PANEL_API_A_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, MarkerPanelApiA)
