#include "Tarv.Http/Endpoints/PopupFrameworkApiA.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_POPUP_FRAMEWORK_API_A_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, PopupFrameworkApiA)
