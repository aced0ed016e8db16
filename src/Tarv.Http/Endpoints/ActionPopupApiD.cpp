#include "Tarv.Http/Endpoints/ActionPopupApiD.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_ACTION_POPUP_API_D_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, ActionPopupApiD)
