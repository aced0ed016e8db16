#pragma once
// The backend's player resources: every path starts with the player prefix and the
// caller's player id (see PlayerPath).
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include <string>
#include <string_view>

#include "Tarv.Dto/Endpoints/AccountRequest397.h"
#include "Tarv.Dto/Endpoints/AccountRequest408.h"
#include "Tarv.Dto/Endpoints/ActionPopupRequest719.h"
#include "Tarv.Dto/Endpoints/MenuListRequest524.h"
#include "Tarv.Dto/Endpoints/MenuPanelRequest507.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord733.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord734.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord735.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord736.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord737.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord738.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord739.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord742.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord743.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord745.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord746.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord748.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord750.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord751.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord753.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord755.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord758.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord760.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord770.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord772.h"
#include "Tarv.Dto/Endpoints/PlayerDataRequest742.h"
#include "Tarv.Dto/Endpoints/PlayerDataRequest744.h"
#include "Tarv.Dto/Endpoints/PlayerDataRequest747.h"
#include "Tarv.Dto/Endpoints/PlayerDataRequest751.h"
#include "Tarv.Dto/Endpoints/PlayerDataRequest757.h"
#include "Tarv.Dto/Endpoints/PlayerDataRequest762.h"
#include "Tarv.Dto/Endpoints/PlayerDataRequest766.h"
#include "Tarv.Dto/Endpoints/PlayerDataRequest767.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_PLAYER_DATA_API_ENDPOINTS(X, G)                                                    \
  X(G, Post732, Endpoint<Post, PlayerSuffix<kPlayerData732Suffix>>)                             \
  X(G, Get733,                                                                                  \
    Endpoint<Get, PlayerPath<Sub<kPlayerData733>>, NoBody, RecordOf<PlayerDataRecord733>>)      \
  X(G, Get734,                                                                                  \
    Endpoint<Get, PlayerPath<Sub<kPlayerData734>>, NoBody, RecordOf<PlayerDataRecord734>>)      \
  X(G, Get735,                                                                                  \
    Endpoint<Get, PlayerPath<Sub<kPlayerData735>>, NoBody, RecordOf<PlayerDataRecord735>>)      \
  X(G, Get736,                                                                                  \
    Endpoint<Get, PlayerPath<SubNumber<kPlayerData736Prefix>>, NoBody,                          \
             RecordOf<PlayerDataRecord736>>)                                                    \
  X(G, Get737,                                                                                  \
    Endpoint<Get, PlayerPath<Sub<kPlayerData737>>, NoBody, RecordOf<PlayerDataRecord737>>)      \
  X(G, Get738,                                                                                  \
    Endpoint<Get, PlayerPath<Sub<kPlayerData738>>, NoBody, RecordOf<PlayerDataRecord738>>)      \
  X(G, Get739,                                                                                  \
    Endpoint<Get, PlayerPath<Sub<kPlayerData739>>, NoBody, RecordOf<PlayerDataRecord739>>)      \
  X(G, Post740,                                                                                 \
    Endpoint<Post, PlayerPath<Sub<kPlayerData740>>, Fill<AccountRequest408>, UntypedList>)      \
  X(G, Post741, Endpoint<Post, PlayerPath<Sub<kPlayerData741>>>)                                \
  X(G, Post742,                                                                                 \
    Endpoint<Post, PlayerPath<Sub<kPlayerData742>>, Fill<PlayerDataRequest742>,                 \
             RecordOf<PlayerDataRecord742>>)                                                    \
  /* (playerId, a, b, entries, c, d, amount). */                                                \
  X(G, Post743,                                                                                 \
    Endpoint<Post, PlayerPath<Sub<kPlayerData743>>,                                             \
             Fill<MenuPanelRequest507, M<0>, M<2>, M<3>, M<4>, M<5>, M<1>>,                     \
             RecordOf<PlayerDataRecord743>, CommitState, Required<3>>)                          \
  X(G, Post744, Endpoint<Post, PlayerPath<Sub<kPlayerData744>>, Fill<PlayerDataRequest744>>)    \
  X(G, Get745,                                                                                  \
    Endpoint<Get, PlayerPath<Sub<kPlayerData745>>, NoBody, ListOf<PlayerDataRecord745>>)        \
  X(G, Get746,                                                                                  \
    Endpoint<Get, PlayerPath<Sub<kPlayerData742>>, NoBody, ListOf<PlayerDataRecord746>>)        \
  X(G, Post747, Endpoint<Post, PlayerPath<Sub<kPlayerData747>>, Fill<PlayerDataRequest747>>)    \
  X(G, Get748,                                                                                  \
    Endpoint<Get, PlayerPath<Sub<kPlayerData748>>, NoBody, ListOf<PlayerDataRecord748>>)        \
  X(G, Post749, Endpoint<Post, PlayerPath<Sub<kPlayerData749>>, Fill<MenuListRequest524>>)      \
  X(G, Get750,                                                                                  \
    Endpoint<Get, PlayerPath<Sub<kPlayerData750>>, NoBody, RecordOf<PlayerDataRecord750>>)      \
  X(G, Post751,                                                                                 \
    Endpoint<Post, PlayerPath<Sub<kPlayerData751>>, Fill<PlayerDataRequest751>,                 \
             ArrayOf<PlayerDataRecord751>>)                                                     \
  X(G, Get752, Endpoint<Get, PlayerPath<Sub<kPlayerData752>>, NoBody, Int32>)                   \
  X(G, Get753,                                                                                  \
    Endpoint<Get, PlayerPath<Sub<kPlayerData753>>, NoBody, RecordOf<PlayerDataRecord753>>)      \
  X(G, Post754,                                                                                 \
    Endpoint<Post, PlayerPath<Sub<kPlayerData754>>, Fill<ActionPopupRequest719>,                \
             RecordOf<PlayerDataRecord751>>)                                                    \
  X(G, Get755,                                                                                  \
    Endpoint<Get, PlayerPath<Sub<kPlayerData755>>, NoBody, RecordOf<PlayerDataRecord755>>)      \
  X(G, Get756,                                                                                  \
    Endpoint<Get, PlayerPath<Sub<kPlayerData756>>, NoBody, RecordOf<PlayerDataRecord750>>)      \
  X(G, Post757,                                                                                 \
    Endpoint<Post, PlayerPath<Sub<kPlayerData757>>, Fill<PlayerDataRequest757>,                 \
             RecordOf<PlayerDataRecord751>>)                                                    \
  X(G, Get758,                                                                                  \
    Endpoint<Get, PlayerPath<Sub<kPlayerData758>>, NoBody, RecordOf<PlayerDataRecord758>>)      \
  X(G, Get759,                                                                                  \
    Endpoint<Get, PlayerPath<SubFilter<kPlayerData759, kPlayerData759Join>>, NoBody,            \
             ListOf<PlayerDataRecord758>>)                                                      \
  X(G, Get760,                                                                                  \
    Endpoint<Get, PlayerPath<Sub<kPlayerData760>>, NoBody, ListOf<PlayerDataRecord760>>)        \
  X(G, Get761,                                                                                  \
    Endpoint<Get, PlayerPath<Sub<kPlayerData761>>, NoBody, ListOf<PlayerDataRecord760>>)        \
  X(G, Post762,                                                                                 \
    Endpoint<Post, PlayerPath<Sub<kPlayerData762>>, Fill<PlayerDataRequest762>,                 \
             RecordOf<PlayerDataRecord758>>)                                                    \
  X(G, Post763, Endpoint<Post, PlayerPath<Sub<kPlayerData763>>, Empty, JsonString>)             \
  X(G, Call764, Endpoint<Delete, PlayerPath<Sub<kPlayerData762>>, NoBody, JsonString>)          \
  X(G, Post765,                                                                                 \
    Endpoint<Post, PlayerPath<Sub<kPlayerData765>>, Fill<AccountRequest397>, JsonString>)       \
  X(G, Post766,                                                                                 \
    Endpoint<Post, PlayerPath<Sub<kPlayerData766>>, Fill<PlayerDataRequest766>, JsonString>)    \
  /* (playerId, kind, a, b): kind picks the sub-path. */                                        \
  X(G, Post767,                                                                                 \
    Endpoint<Post,                                                                              \
             PlayerPath<SubKind<kPlayerData767Start, kPlayerData767Kind, kPlayerData767Primary, \
                                kPlayerData767Secondary, kPlayerData767End>>,                   \
             Fill<PlayerDataRequest767>, JsonString>)                                           \
  /* (playerId, kind, a): Post767 with the default b. */                                        \
  X(G, Post768, ForwardAppending<Post767, kPlayerData768Default>)                               \
  X(G, Get769,                                                                                  \
    Endpoint<Get, PlayerPath<Sub<kPlayerData761>>, NoBody, ListOf<PlayerDataRecord760>>)        \
  X(G, Post770,                                                                                 \
    Endpoint<Post, PlayerPath<Sub<kPlayerData770>>, Empty, RecordOf<PlayerDataRecord770>>)      \
  /* As Post743. */                                                                             \
  X(G, Post771,                                                                                 \
    Endpoint<Post, PlayerPath<Sub<kPlayerData771>>,                                             \
             Fill<MenuPanelRequest507, M<0>, M<2>, M<3>, M<4>, M<5>, M<1>>,                     \
             RecordOf<PlayerDataRecord743>, CommitState, Required<3>>)                          \
  X(G, Get772,                                                                                  \
    Endpoint<Get, PlayerPath<Sub<kPlayerData772>>, NoBody, RecordOf<PlayerDataRecord772>>)      \
  X(G, Post773, Endpoint<Post, PlayerPath<Sub<kPlayerData773>>, Fill<MenuListRequest524>>)

namespace PlayerDataApiOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_PLAYER_DATA_API_ENDPOINTS(TARV_ENDPOINT_DECLARE, PlayerDataApi)
}  // namespace PlayerDataApiOps

class PlayerDataApi : public ApiClient {
 public:
  TARV_PLAYER_DATA_API_ENDPOINTS(TARV_ENDPOINT_MEMBER, PlayerDataApi)

  // The player path: player prefix, the percent-encoded id, then the separator and the
  // sub-path when the sub-path is not empty.
  static std::string PlayerPath(std::string_view segment, std::string_view subPath) {
    return EndpointRules::PlayerPathText(segment, subPath);
  }
};

}  // namespace Tarv::Http
