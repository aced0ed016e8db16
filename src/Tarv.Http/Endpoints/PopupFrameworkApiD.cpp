#include "Tarv.Http/Endpoints/PopupFrameworkApiD.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_POPUP_FRAMEWORK_API_D_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, PopupFrameworkApiD)
