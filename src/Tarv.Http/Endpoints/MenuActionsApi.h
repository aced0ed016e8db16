#pragma once
// The actions of the menu panels, one operation per panel action.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/AccountRequest397.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord571.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord573.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord574.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord576.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord578.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord580.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord581.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord582.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord585.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord586.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord587.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord590.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord596.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord598.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord599.h"
#include "Tarv.Dto/Endpoints/MenuActionsRequest584.h"
#include "Tarv.Dto/Endpoints/MenuActionsRequest600.h"
#include "Tarv.Dto/MenuActionsRequest575.h"
#include "Tarv.Dto/MenuActionsRequest577.h"
#include "Tarv.Dto/MenuActionsRequest579.h"
#include "Tarv.Dto/MenuActionsRequest580.h"
#include "Tarv.Dto/MenuActionsRequest581.h"
#include "Tarv.Dto/MenuActionsRequest582.h"
#include "Tarv.Dto/MenuActionsRequest583.h"
#include "Tarv.Dto/MenuActionsRequest585.h"
#include "Tarv.Dto/MenuActionsRequest586.h"
#include "Tarv.Dto/MenuActionsRequest587.h"
#include "Tarv.Dto/MenuActionsRequest588.h"
#include "Tarv.Dto/MenuActionsRequest591.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_MENU_ACTIONS_API_ENDPOINTS(X, G)                                                   \
  X(G, Get571, Endpoint<Get, Fixed<kMenuActions571>, NoBody, RecordOf<MenuActionsRecord571>>)   \
  X(G, Call572, Forward<Get571>)                                                                \
  X(G, Get573, Endpoint<Get, Fixed<kMenuActions573>, NoBody, RecordOf<MenuActionsRecord573>>)   \
  X(G, Get574, Endpoint<Get, Fixed<kMenuActions574>, NoBody, RecordOf<MenuActionsRecord574>>)   \
  X(G, Post575, Endpoint<Post, Fixed<kMenuActions575>, Fill<MenuActionsRequest575>>)            \
  X(G, Get576, Endpoint<Get, Fixed<kMenuActions576>, NoBody, ListOf<MenuActionsRecord576>>)     \
  X(G, Post577, Endpoint<Post, Fixed<kMenuActions577>, Fill<MenuActionsRequest577>>)            \
  X(G, Post578, Endpoint<Post, Fixed<kMenuActions578>, NoBody, RecordOf<MenuActionsRecord578>>) \
  X(G, Post579,                                                                                 \
    Endpoint<Post, Fixed<kMenuActions579>, Fill<MenuActionsRequest579>,                         \
             RecordOf<MenuActionsRecord578>>)                                                   \
  X(G, Post580,                                                                                 \
    Endpoint<Post, Fixed<kMenuActions580>, Fill<MenuActionsRequest580>,                         \
             RecordOf<MenuActionsRecord580>>)                                                   \
  X(G, Post581,                                                                                 \
    Endpoint<Post, Fixed<kMenuActions581>, Fill<MenuActionsRequest581>,                         \
             ListOf<MenuActionsRecord581>>)                                                     \
  X(G, Post582,                                                                                 \
    Endpoint<Post, Fixed<kMenuActions582>, Fill<MenuActionsRequest582>,                         \
             RecordOf<MenuActionsRecord582>>)                                                   \
  X(G, Post583,                                                                                 \
    Endpoint<Post, Fixed<kMenuActions583>, Fill<MenuActionsRequest583>,                         \
             RecordOf<MenuActionsRecord582>>)                                                   \
  /* (a, b, c, entries, d, e, amount), written a, b, amount, c, entries, d, e. */               \
  X(G, Post584,                                                                                 \
    Endpoint<Post, Fixed<kMenuActions584>,                                                      \
             Fill<MenuActionsRequest584, M<0>, M<1>, M<3>, M<4>, M<5>, M<6>, M<2>>,             \
             RecordOf<MenuActionsRecord582>, NoEffect, Required<4>>)                            \
  X(G, Post585,                                                                                 \
    Endpoint<Post, Fixed<kMenuActions585>, Fill<MenuActionsRequest585>,                         \
             RecordOf<MenuActionsRecord585>>)                                                   \
  X(G, Post586,                                                                                 \
    Endpoint<Post, Fixed<kMenuActions586>, Fill<MenuActionsRequest586>,                         \
             RecordOf<MenuActionsRecord586>>)                                                   \
  X(G, Post587,                                                                                 \
    Endpoint<Post, Fixed<kMenuActions587>, Fill<MenuActionsRequest587>,                         \
             RecordOf<MenuActionsRecord587>>)                                                   \
  X(G, Post588, Endpoint<Post, Fixed<kMenuActions588>, Fill<MenuActionsRequest588>>)            \
  X(G, Post589, Endpoint<Post, Fixed<kMenuActions589>, Empty>)                                  \
  X(G, Get590, Endpoint<Get, Fixed<kMenuActions590>, NoBody, ListOf<MenuActionsRecord590>>)     \
  X(G, Post591, Endpoint<Post, Fixed<kMenuActions591>, Fill<MenuActionsRequest591>>)            \
  X(G, Post592, Endpoint<Post, Fixed<kMenuActions592>, Fill<MenuActionsRequest591>>)            \
  X(G, Post593, Endpoint<Post, Fixed<kMenuActions593>>)                                         \
  X(G, Post594, Endpoint<Post, Fixed<kMenuActions594>>)                                         \
  X(G, Post595, Endpoint<Post, Fixed<kMenuActions595>>)                                         \
  X(G, Get596, Endpoint<Get, Fixed<kMenuActions596>, NoBody, ListOf<MenuActionsRecord596>>)     \
  X(G, Post597, Endpoint<Post, Fixed<kMenuActions597>, Fill<MenuActionsRequest591>>)            \
  X(G, Get598, Endpoint<Get, Fixed<kMenuActions598>, NoBody, ListOf<MenuActionsRecord598>>)     \
  X(G, Get599, Endpoint<Get, Fixed<kMenuActions599>, NoBody, ListOf<MenuActionsRecord599>>)     \
  X(G, Post600, Endpoint<Post, Fixed<kMenuActions600>, Fill<MenuActionsRequest600>>)            \
  X(G, Post601, Endpoint<Post, Fixed<kMenuActions601>, Fill<AccountRequest397>>)

namespace MenuActionsApiOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_MENU_ACTIONS_API_ENDPOINTS(TARV_ENDPOINT_DECLARE, MenuActionsApi)
}  // namespace MenuActionsApiOps

class MenuActionsApi : public ApiClient {
 public:
  TARV_MENU_ACTIONS_API_ENDPOINTS(TARV_ENDPOINT_MEMBER, MenuActionsApi)
};

}  // namespace Tarv::Http
