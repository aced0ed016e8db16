#pragma once
// Two live views' calls, sent through the group's own logged POST: one checks the answer's
// texts, the other commits the answered player state.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include <memory>
#include <string>
#include <string_view>

#include "Tarv.Core/StoreToken.h"
#include "Tarv.Dto/Endpoints/AccountRecord415.h"
#include "Tarv.Dto/Endpoints/PlayerDataRequest742.h"
#include "Tarv.Dto/Endpoints/SessionViewRecord1129.h"
#include "Tarv.Dto/Endpoints/SessionViewRequest1130.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"
#include "Tarv.Http/Endpoints/SessionStateStore.h"

namespace Tarv::Http {

namespace EndpointRules {

// Post1131's send: a log line before, one after success, an error line (and the same error
// again) on failure.
struct LoggedPost {
  static constexpr std::string_view kName = "POST";
  static Engine::Task<std::string> Send(std::string path, SealedBody wire);
};
// Call1129: logs the text, then accepts the answer only when its error text is empty and
// its result text is not blank; InvalidOperationError (with the error text) otherwise.
struct Validate1129 {
  static constexpr bool kUsesStore = false;
  static void Before(const Dto::PlayerDataRequest742& request);
  static void After(const std::shared_ptr<Dto::SessionViewRecord1129>& answer,
                    const Dto::PlayerDataRequest742& request);
};
// Call1130: the common commit, with a log line after the token is taken.
struct CommitLogged1130 {
  static constexpr bool kUsesStore = true;
  static void Before(const Dto::SessionViewRequest1130& request);
  static void After(SessionStateStore::Store& store, const Core::StoreToken& token,
                    const std::shared_ptr<Dto::AccountRecord415>& answer,
                    const Dto::SessionViewRequest1130& request);
};

}  // namespace EndpointRules

// One row per operation: X(class, operation, declaration).
#define TARV_SESSION_VIEW_API_B_ENDPOINTS(X, G)                                           \
  /* (path, body): the body already serialised; answers the envelope text as received. */ \
  X(G, Post1131, Endpoint<LoggedPost, CallerPath, Serialized, RawText>)                   \
  X(G, Call1129,                                                                          \
    Endpoint<Via<Post1131>, Fixed<kSessionViewB1129>, Fill<PlayerDataRequest742>,         \
             RecordOf<SessionViewRecord1129>, Validate1129>)                              \
  X(G, Call1130,                                                                          \
    Endpoint<Via<Post1131>, Fixed<kSessionViewB1130>, Fill<SessionViewRequest1130>,       \
             RecordOf<AccountRecord415>, CommitLogged1130>)

namespace SessionViewApiBOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_SESSION_VIEW_API_B_ENDPOINTS(TARV_ENDPOINT_DECLARE, SessionViewApiB)
}  // namespace SessionViewApiBOps

class SessionViewApiB : public ApiClient {
 public:
  TARV_SESSION_VIEW_API_B_ENDPOINTS(TARV_ENDPOINT_MEMBER, SessionViewApiB)
};

}  // namespace Tarv::Http
