#include "Tarv.Http/Endpoints/ActionPopupApiB.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_ACTION_POPUP_API_B_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, ActionPopupApiB)
