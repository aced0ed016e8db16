#include "Tarv.Http/Endpoints/MarkerPanelApiB.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_MARKER_PANEL_API_B_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, MarkerPanelApiB)
