#pragma once
// The menu panels' actions, a timed record and a state-committing selection.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/MenuPanelRecord501.h"
#include "Tarv.Dto/Endpoints/MenuPanelRecord502.h"
#include "Tarv.Dto/Endpoints/MenuPanelRecord503.h"
#include "Tarv.Dto/Endpoints/MenuPanelRecord507.h"
#include "Tarv.Dto/Endpoints/MenuPanelRequest502.h"
#include "Tarv.Dto/Endpoints/MenuPanelRequest503.h"
#include "Tarv.Dto/Endpoints/MenuPanelRequest507.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord742.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_MENU_PANEL_API_ENDPOINTS(X, G)                                                        \
  X(G, Get501, Endpoint<Get, Fixed<kMenuPanel501>, NoBody, RecordOf<MenuPanelRecord501>>)          \
  X(G, Post502,                                                                                    \
    Endpoint<Post, Fixed<kMenuPanel502>, Fill<MenuPanelRequest502>, RecordOf<MenuPanelRecord502>>) \
  X(G, Post503,                                                                                    \
    Endpoint<Post, Fixed<kMenuPanel503>, Fill<MenuPanelRequest503>, RecordOf<MenuPanelRecord503>>) \
  X(G, Post504,                                                                                    \
    Endpoint<Post, Fixed<kMenuPanel504>, Fill<MenuPanelRequest502>, RecordOf<MenuPanelRecord502>>) \
  X(G, Post505,                                                                                    \
    Endpoint<Post, Fixed<kMenuPanel505>, Fill<MenuPanelRequest502>, RecordOf<MenuPanelRecord502>>) \
  X(G, Post506,                                                                                    \
    Endpoint<Post, Fixed<kMenuPanel506>, Fill<MenuPanelRequest502>,                                \
             RecordOf<PlayerDataRecord742>>)                                                       \
  /* (a, b, entries, c, d, amount). */                                                             \
  X(G, Post507,                                                                                    \
    Endpoint<Post, Fixed<kMenuPanel507>,                                                           \
             Fill<MenuPanelRequest507, M<0>, M<2>, M<3>, M<4>, M<5>, M<1>>,                        \
             RecordOf<MenuPanelRecord507>, CommitState, Required<3>>)

namespace MenuPanelApiOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_MENU_PANEL_API_ENDPOINTS(TARV_ENDPOINT_DECLARE, MenuPanelApi)
}  // namespace MenuPanelApiOps

class MenuPanelApi : public ApiClient {
 public:
  TARV_MENU_PANEL_API_ENDPOINTS(TARV_ENDPOINT_MEMBER, MenuPanelApi)
};

}  // namespace Tarv::Http
