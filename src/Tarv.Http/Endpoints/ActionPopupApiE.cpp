#include "Tarv.Http/Endpoints/ActionPopupApiE.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_ACTION_POPUP_API_E_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, ActionPopupApiE)
