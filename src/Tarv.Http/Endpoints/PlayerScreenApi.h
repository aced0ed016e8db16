#pragma once
// The player API screens' reads and writes, one of them state-committing.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include <cstdint>

#include "Tarv.Dto/Endpoints/AccountRequest408.h"
#include "Tarv.Dto/Endpoints/MenuPanelRequest507.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord742.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord743.h"
#include "Tarv.Dto/Endpoints/PlayerDataRequest742.h"
#include "Tarv.Dto/Endpoints/PlayerDataRequest744.h"
#include "Tarv.Dto/Endpoints/PlayerScreenRecord1001.h"
#include "Tarv.Dto/Endpoints/PlayerScreenRecord1002.h"
#include "Tarv.Dto/Endpoints/PlayerScreenRecord1003.h"
#include "Tarv.Dto/Endpoints/PlayerScreenRecord1004.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_PLAYER_SCREEN_API_ENDPOINTS(X, G)                                                     \
  X(G, Get1001, Endpoint<Get, Fixed<kPlayerScreen1001>, NoBody, RecordOf<PlayerScreenRecord1001>>) \
  X(G, Get1002,                                                                                    \
    Endpoint<Get,                                                                                  \
             Formatted<kPlayerScreen1002Format, Const<kPlayerScreen1001>, Number<std::int32_t>>,   \
             NoBody, RecordOf<PlayerScreenRecord1002>>)                                            \
  X(G, Get1003, Endpoint<Get, Fixed<kPlayerScreen1003>, NoBody, RecordOf<PlayerScreenRecord1003>>) \
  X(G, Get1004, Endpoint<Get, Fixed<kPlayerScreen1004>, NoBody, RecordOf<PlayerScreenRecord1004>>) \
  X(G, Post1005, Endpoint<Post, Fixed<kPlayerScreen1005>, Fill<AccountRequest408>, UntypedList>)   \
  X(G, Post1006, Endpoint<Post, Fixed<kPlayerScreen1006>>)                                         \
  X(G, Post1007,                                                                                   \
    Endpoint<Post, Fixed<kPlayerScreen1007>, Fill<PlayerDataRequest742>,                           \
             RecordOf<PlayerDataRecord742>>)                                                       \
  /* (a, b, entries, c, d, amount). */                                                             \
  X(G, Post1008,                                                                                   \
    Endpoint<Post, Fixed<kPlayerScreen1008>,                                                       \
             Fill<MenuPanelRequest507, M<0>, M<2>, M<3>, M<4>, M<5>, M<1>>,                        \
             RecordOf<PlayerDataRecord743>, CommitState, Required<3>>)                             \
  X(G, Post1009, Endpoint<Post, Fixed<kPlayerScreen1009>, Fill<PlayerDataRequest744>>)

namespace PlayerScreenApiOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_PLAYER_SCREEN_API_ENDPOINTS(TARV_ENDPOINT_DECLARE, PlayerScreenApi)
}  // namespace PlayerScreenApiOps

class PlayerScreenApi : public ApiClient {
 public:
  TARV_PLAYER_SCREEN_API_ENDPOINTS(TARV_ENDPOINT_MEMBER, PlayerScreenApi)
};

}  // namespace Tarv::Http
