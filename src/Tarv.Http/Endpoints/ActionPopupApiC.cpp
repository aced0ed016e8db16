#include "Tarv.Http/Endpoints/ActionPopupApiC.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_ACTION_POPUP_API_C_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, ActionPopupApiC)
