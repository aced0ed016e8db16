#include "Tarv.Http/Endpoints/ActionPanelApiC.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_ACTION_PANEL_API_C_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, ActionPanelApiC)
