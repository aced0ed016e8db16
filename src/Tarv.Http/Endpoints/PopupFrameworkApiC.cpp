#include "Tarv.Http/Endpoints/PopupFrameworkApiC.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_POPUP_FRAMEWORK_API_C_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, PopupFrameworkApiC)
