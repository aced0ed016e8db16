#include "Tarv.Http/Endpoints/MessageScreenApi.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_MESSAGE_SCREEN_API_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, MessageScreenApi)
