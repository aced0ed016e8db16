#include "Tarv.Http/Endpoints/CollectionPanelApi.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_COLLECTION_PANEL_API_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, CollectionPanelApi)
