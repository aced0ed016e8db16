#include "Tarv.Http/Endpoints/SingleAttemptApi.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_SINGLE_ATTEMPT_API_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, SingleAttemptApi)
