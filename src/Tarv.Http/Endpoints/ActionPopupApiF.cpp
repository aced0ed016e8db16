#include "Tarv.Http/Endpoints/ActionPopupApiF.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_ACTION_POPUP_API_F_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, ActionPopupApiF)
