#include "Tarv.Http/Endpoints/MenuActionsApi.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_MENU_ACTIONS_API_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, MenuActionsApi)
