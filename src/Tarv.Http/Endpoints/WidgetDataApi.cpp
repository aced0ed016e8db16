#include "Tarv.Http/Endpoints/WidgetDataApi.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_WIDGET_DATA_API_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, WidgetDataApi)
