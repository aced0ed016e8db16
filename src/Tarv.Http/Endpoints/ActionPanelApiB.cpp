#include "Tarv.Http/Endpoints/ActionPanelApiB.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_ACTION_PANEL_API_B_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, ActionPanelApiB)
