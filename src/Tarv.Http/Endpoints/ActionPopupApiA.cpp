#include "Tarv.Http/Endpoints/ActionPopupApiA.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_ACTION_POPUP_API_A_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, ActionPopupApiA)
