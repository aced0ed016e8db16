/*
 * Expands the header's endpoint table with the instantiate macro, one row per operation.
 */
#include "Tarv.UI/Battle/Modes/ModeLobbyEndpoints.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_MODE_LOBBY_API_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, ModeLobbyApi)
