#pragma once
// The small pooled list screens' reads and writes; four reads share a path with a write.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/AccountRequest408.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord743.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord745.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord750.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord751.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord770.h"
#include "Tarv.Dto/Endpoints/PlayerDataRequest744.h"
#include "Tarv.Dto/Endpoints/PlayerDataRequest747.h"
#include "Tarv.Dto/Endpoints/PooledListRecord1198.h"
#include "Tarv.Dto/Endpoints/PooledListRecord1199.h"
#include "Tarv.Dto/Endpoints/PooledListRecord1200.h"
#include "Tarv.Dto/Endpoints/PooledListRecord1201.h"
#include "Tarv.Dto/Endpoints/PooledListRecord1202.h"
#include "Tarv.Dto/Endpoints/PooledListRecord1204.h"
#include "Tarv.Dto/Endpoints/PooledListRecord1206.h"
#include "Tarv.Dto/Endpoints/PooledListRecord1208.h"
#include "Tarv.Dto/Endpoints/PooledListRecord1211.h"
#include "Tarv.Dto/Endpoints/PooledListRecord1216.h"
#include "Tarv.Dto/Endpoints/PooledListRequest1203.h"
#include "Tarv.Dto/Endpoints/PooledListRequest1209.h"
#include "Tarv.Dto/Endpoints/PooledListRequest1210.h"
#include "Tarv.Dto/Endpoints/PooledListRequest1213.h"
#include "Tarv.Dto/Endpoints/PooledListRequest1217.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_POOLED_LIST_API_ENDPOINTS(X, G)                                                   \
  X(G, Get1198, Endpoint<Get, Fixed<kPooledList1198>, NoBody, RecordOf<PooledListRecord1198>>) \
  X(G, Get1199, Endpoint<Get, Fixed<kPooledList1199>, NoBody, ListOf<PooledListRecord1199>>)   \
  X(G, Get1200,                                                                                \
    Endpoint<Get, Joined<kPooledList1200, Text>, NoBody, RecordOf<PooledListRecord1200>>)      \
  X(G, Get1201, Endpoint<Get, Fixed<kPooledList1201>, NoBody, RecordOf<PooledListRecord1201>>) \
  X(G, Get1202, Endpoint<Get, Fixed<kPooledList1202>, NoBody, ListOf<PooledListRecord1202>>)   \
  X(G, Post1203, Endpoint<Post, Fixed<kPooledList1202>, Fill<PooledListRequest1203>>)          \
  X(G, Get1204, Endpoint<Get, Fixed<kPooledList1204>, NoBody, RecordOf<PooledListRecord1204>>) \
  X(G, Post1205, Endpoint<Post, Fixed<kPooledList1204>, Fill<AccountRequest408>>)              \
  X(G, Get1206, Endpoint<Get, Fixed<kPooledList1206>, NoBody, ListOf<PooledListRecord1206>>)   \
  X(G, Post1207, Endpoint<Post, Fixed<kPooledList1206>, Fill<PlayerDataRequest744>>)           \
  X(G, Get1208, Endpoint<Get, Fixed<kPooledList1208>, NoBody, ListOf<PooledListRecord1208>>)   \
  X(G, Post1209,                                                                               \
    Endpoint<Post, Fixed<kPooledList1209>, Fill<PooledListRequest1209>,                        \
             RecordOf<PlayerDataRecord770>>)                                                   \
  /* (key, a, b, entries, c, d, amount), written key, a, amount, b, entries, c, d. */          \
  X(G, Post1210,                                                                               \
    Endpoint<Post, Fixed<kPooledList1210>,                                                     \
             Fill<PooledListRequest1210, M<0>, M<1>, M<3>, M<4>, M<5>, M<6>, M<2>>,            \
             RecordOf<PlayerDataRecord743>, CommitState, Required<4>>)                         \
  X(G, Get1211, Endpoint<Get, Fixed<kPooledList1211>, NoBody, ListOf<PooledListRecord1211>>)   \
  X(G, Get1212,                                                                                \
    Endpoint<Get, Joined<kPooledList1212, Text>, NoBody, RecordOf<PlayerDataRecord750>>)       \
  X(G, Post1213,                                                                               \
    Endpoint<Post, Fixed<kPooledList1213>, Fill<PooledListRequest1213>,                        \
             ArrayOf<PlayerDataRecord751>>)                                                    \
  X(G, Get1214, Endpoint<Get, Fixed<kPooledList1214>, NoBody, ListOf<PlayerDataRecord745>>)    \
  X(G, Post1215, Endpoint<Post, Fixed<kPooledList1215>, Fill<PlayerDataRequest747>>)           \
  X(G, Get1216, Endpoint<Get, Fixed<kPooledList1216>, NoBody, RecordOf<PooledListRecord1216>>) \
  X(G, Post1217, Endpoint<Post, Fixed<kPooledList1216>, Fill<PooledListRequest1217>>)

namespace PooledListApiOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_POOLED_LIST_API_ENDPOINTS(TARV_ENDPOINT_DECLARE, PooledListApi)
}  // namespace PooledListApiOps

class PooledListApi : public ApiClient {
 public:
  TARV_POOLED_LIST_API_ENDPOINTS(TARV_ENDPOINT_MEMBER, PooledListApi)
};

}  // namespace Tarv::Http
