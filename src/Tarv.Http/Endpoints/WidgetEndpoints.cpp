#include "Tarv.Http/Endpoints/WidgetEndpoints.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_WIDGET_API_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, WidgetApi)
