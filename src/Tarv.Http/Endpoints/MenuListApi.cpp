#include "Tarv.Http/Endpoints/MenuListApi.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_MENU_LIST_API_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, MenuListApi)
