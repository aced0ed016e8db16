#include "Tarv.Http/Endpoints/PlayerScreenApi.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_PLAYER_SCREEN_API_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, PlayerScreenApi)
