#include "Tarv.Http/Endpoints/MarkerPanelApiC.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_MARKER_PANEL_API_C_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, MarkerPanelApiC)
