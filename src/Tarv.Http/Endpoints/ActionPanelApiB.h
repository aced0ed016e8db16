#pragma once
// Three variants of one feature panel: status, text with a flag, state-committing submission
// and claim; five path-taking operations and the overloads that give each variant its path.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/AccountRecord415.h"
#include "Tarv.Dto/Endpoints/AccountRequest415.h"
#include "Tarv.Dto/Endpoints/ActionPanelModel1067.h"
#include "Tarv.Dto/Endpoints/ActionPanelRecord1067.h"
#include "Tarv.Dto/Endpoints/ActionPanelRequest1071.h"
#include "Tarv.Dto/Endpoints/OverlayDetailRequest552.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord742.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord751.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_ACTION_PANEL_API_B_ENDPOINTS(X, G)                                                   \
  /* (path): the status, converted; an empty answer fails the conversion. */                      \
  X(G, Get1067,                                                                                   \
    Endpoint<Get, CallerPath, NoBody, Converted<ActionPanelRecord1067, ActionPanelModel1067>>)    \
  X(G, Call1064, ForwardWithPath<Get1067, Fixed<kActionPanelB1064>>)                              \
  X(G, Call1065, ForwardWithPath<Get1067, Fixed<kActionPanelB1065>>)                              \
  X(G, Call1066, ForwardWithPath<Get1067, Fixed<kActionPanelB1066>>)                              \
  /* (path, text, flag). */                                                                       \
  X(G, Post1071,                                                                                  \
    Endpoint<Post, CallerPath, Fill<ActionPanelRequest1071>, RecordOf<PlayerDataRecord742>>)      \
  X(G, Call1068, ForwardWithPath<Post1071, Fixed<kActionPanelB1068>>)                             \
  X(G, Call1069, ForwardWithPath<Post1071, Fixed<kActionPanelB1069>>)                             \
  X(G, Call1070, ForwardWithPath<Post1071, Fixed<kActionPanelB1070>>)                             \
  /* (path, a, b, entries, c, d, amount, extra). */                                               \
  X(G, Post1075,                                                                                  \
    Endpoint<Post, CallerPath, Fill<AccountRequest415, M<2>, M<6>, M<5>, M<1>, M<0>, M<3>, M<4>>, \
             RecordOf<AccountRecord415>, CommitState, Required<5>>)                               \
  X(G, Call1072, ForwardWithPath<Post1075, Fixed<kActionPanelB1072>>)                             \
  X(G, Call1073, ForwardWithPath<Post1075, Fixed<kActionPanelB1073>>)                             \
  X(G, Call1074, ForwardWithPath<Post1075, Fixed<kActionPanelB1074>>)                             \
  /* (path): a POST without a body. */                                                            \
  X(G, Post1079, Endpoint<Post, CallerPath, NoBody, ListOf<PlayerDataRecord751>>)                 \
  X(G, Call1076, ForwardWithPath<Post1079, Fixed<kActionPanelB1076>>)                             \
  X(G, Call1077, ForwardWithPath<Post1079, Fixed<kActionPanelB1077>>)                             \
  X(G, Post1078,                                                                                  \
    Endpoint<Post, Fixed<kActionPanelB1078>, Fill<OverlayDetailRequest552>,                       \
             ListOf<PlayerDataRecord751>>)

namespace ActionPanelApiBOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_ACTION_PANEL_API_B_ENDPOINTS(TARV_ENDPOINT_DECLARE, ActionPanelApiB)
}  // namespace ActionPanelApiBOps

class ActionPanelApiB : public ApiClient {
 public:
  TARV_ACTION_PANEL_API_B_ENDPOINTS(TARV_ENDPOINT_MEMBER, ActionPanelApiB)
};

}  // namespace Tarv::Http
