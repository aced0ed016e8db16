#include "Tarv.Http/Endpoints/ActionPanelApi.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_ACTION_PANEL_API_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, ActionPanelApi)
