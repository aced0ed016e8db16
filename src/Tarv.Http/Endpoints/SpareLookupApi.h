#pragma once
// One list read that no screen uses.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/SpareLookupRecord921.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_SPARE_LOOKUP_API_ENDPOINTS(X, G) \
  X(G, Get921, Endpoint<Get, Fixed<kSpareLookup921>, NoBody, ListOf<SpareLookupRecord921>>)

namespace SpareLookupApiOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_SPARE_LOOKUP_API_ENDPOINTS(TARV_ENDPOINT_DECLARE, SpareLookupApi)
}  // namespace SpareLookupApiOps

class SpareLookupApi : public ApiClient {
 public:
  TARV_SPARE_LOOKUP_API_ENDPOINTS(TARV_ENDPOINT_MEMBER, SpareLookupApi)
};

}  // namespace Tarv::Http
