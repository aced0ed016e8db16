#pragma once
// The two reads of one pooled list screen.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/PooledListRecord994.h"
#include "Tarv.Dto/Endpoints/PooledListRecord995.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_POOLED_LIST_API_A_ENDPOINTS(X, G)                                               \
  X(G, Get994, Endpoint<Get, Fixed<kPooledListA994>, NoBody, RecordOf<PooledListRecord994>>) \
  X(G, Get995, Endpoint<Get, Fixed<kPooledListA995>, NoBody, RecordOf<PooledListRecord995>>)

namespace PooledListApiAOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_POOLED_LIST_API_A_ENDPOINTS(TARV_ENDPOINT_DECLARE, PooledListApiA)
}  // namespace PooledListApiAOps

class PooledListApiA : public ApiClient {
 public:
  TARV_POOLED_LIST_API_A_ENDPOINTS(TARV_ENDPOINT_MEMBER, PooledListApiA)
};

}  // namespace Tarv::Http
