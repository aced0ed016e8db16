#include "Tarv.Http/Endpoints/MenuPanelApi.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_MENU_PANEL_API_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, MenuPanelApi)
