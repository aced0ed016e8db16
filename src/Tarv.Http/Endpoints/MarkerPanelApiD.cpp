#include "Tarv.Http/Endpoints/MarkerPanelApiD.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_MARKER_PANEL_API_D_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, MarkerPanelApiD)
