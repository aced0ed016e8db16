#pragma once
// Two list fetches of one record type (two paths) and one post.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/BootPrefetchRecord1180.h"
#include "Tarv.Dto/Endpoints/MenuListRequest524.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_BOOT_PREFETCH_API_ENDPOINTS(X, G)                                                   \
  X(G, Get1180, Endpoint<Get, Fixed<kBootPrefetch1180>, NoBody, ListOf<BootPrefetchRecord1180>>) \
  X(G, Get1181, Endpoint<Get, Fixed<kBootPrefetch1181>, NoBody, ListOf<BootPrefetchRecord1180>>) \
  X(G, Post1182, Endpoint<Post, Fixed<kBootPrefetch1182>, Fill<MenuListRequest524>>)

namespace BootPrefetchApiOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_BOOT_PREFETCH_API_ENDPOINTS(TARV_ENDPOINT_DECLARE, BootPrefetchApi)
}  // namespace BootPrefetchApiOps

class BootPrefetchApi : public ApiClient {
 public:
  TARV_BOOT_PREFETCH_API_ENDPOINTS(TARV_ENDPOINT_MEMBER, BootPrefetchApi)
};

}  // namespace Tarv::Http
