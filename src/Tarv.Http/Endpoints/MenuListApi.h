#pragma once
// The menu lists: one record type from four paths, one from a path with a text, four posts.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include <cstdint>

#include "Tarv.Dto/Endpoints/MenuListRecord523.h"
#include "Tarv.Dto/Endpoints/MenuListRecord525.h"
#include "Tarv.Dto/Endpoints/MenuListRecord528.h"
#include "Tarv.Dto/Endpoints/MenuListRequest524.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_MENU_LIST_API_ENDPOINTS(X, G)                                                     \
  X(G, Get523, Endpoint<Get, Joined<kMenuList523, Text>, NoBody, RecordOf<MenuListRecord523>>) \
  X(G, Post524, Endpoint<Post, Fixed<kMenuList524>, Fill<MenuListRequest524>>)                 \
  X(G, Get525, Endpoint<Get, Fixed<kMenuList525>, NoBody, RecordOf<MenuListRecord525>>)        \
  X(G, Get526, Endpoint<Get, Fixed<kMenuList526>, NoBody, RecordOf<MenuListRecord525>>)        \
  X(G, Post527, Endpoint<Post, Fixed<kMenuList527>, Fill<MenuListRequest524>>)                 \
  X(G, Get528,                                                                                 \
    Endpoint<Get, Formatted<kMenuList528, Number<std::int32_t>>, NoBody,                       \
             RecordOf<MenuListRecord528>>)                                                     \
  X(G, Post529, Endpoint<Post, Fixed<kMenuList529>, Fill<MenuListRequest524>>)                 \
  X(G, Get530, Endpoint<Get, Fixed<kMenuList530>, NoBody, RecordOf<MenuListRecord525>>)        \
  X(G, Post531, Endpoint<Post, Fixed<kMenuList531>>)

namespace MenuListApiOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_MENU_LIST_API_ENDPOINTS(TARV_ENDPOINT_DECLARE, MenuListApi)
}  // namespace MenuListApiOps

class MenuListApi : public ApiClient {
 public:
  TARV_MENU_LIST_API_ENDPOINTS(TARV_ENDPOINT_MEMBER, MenuListApi)
};

}  // namespace Tarv::Http
