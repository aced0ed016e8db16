#include "Tarv.Http/Endpoints/PopupFrameworkApiB.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_POPUP_FRAMEWORK_API_B_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, PopupFrameworkApiB)
