#include "Tarv.Http/Endpoints/SessionViewApi.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_SESSION_VIEW_API_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, SessionViewApi)
