#include "Tarv.Http/Endpoints/PlayerDataApi.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_PLAYER_DATA_API_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, PlayerDataApi)
