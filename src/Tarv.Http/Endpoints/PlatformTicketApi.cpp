#include "Tarv.Http/Endpoints/PlatformTicketApi.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_PLATFORM_TICKET_API_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, PlatformTicketApi)
