#include "Tarv.Http/Endpoints/BattleFlowApi.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"
#include "Tarv.Http/JsonTextCodec.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Http::EndpointRules {

namespace Detail {
template <>
struct Decoder<SuccessfulState> {
  static std::shared_ptr<Dto::DataModel> Decode(std::string_view text) {
    auto answer = JsonTextCodec::Deserialize<std::shared_ptr<Dto::BattleFlowRecord1098>>(text);
    if (!answer || !answer->Success) {
      throw Engine::InvalidOperationError(std::string(EndpointTexts::kBattleFlowLoadRejected));
    }
    return answer->State;
  }
};
}  // namespace Detail

template <class Loader>
template <class... A>
Engine::Task<std::shared_ptr<Dto::DataModel>> LoadThroughStore<Loader>::Run(A...) {
  // A coroutine, so that a missing store fails the task rather than the call.
  const std::shared_ptr<SessionStateStore::Store> store = SessionStateStore::Require();
  co_return co_await store->GetAsync([] { return Detail::Invoker<Loader>::Call(); });
}

void CommitFlagged::After(SessionStateStore::Store& store, const Core::StoreToken& token,
                          const std::shared_ptr<Dto::BattleFlowRecord1097>& answer,
                          const std::monostate&) {
  store.EnsureOwner(token);
  if (!answer || !answer->States) return;
  std::shared_ptr<Dto::DataModel> selected;
  for (const auto& state : *answer->States) {
    if (state && state->Selected) {
      selected = state;
      break;
    }
  }
  store.TryCommit(token, selected);
}

void CommitIfSameKey::After(SessionStateStore::Store& store, const Core::StoreToken& token,
                            const std::shared_ptr<Dto::BattleFlowRecord1098>& answer,
                            const Dto::BattleFlowRequest1100& request) {
  store.EnsureOwner(token);
  if (!answer || !answer->State || answer->State->Id != request.key) {
    throw Engine::InvalidOperationError(std::string(EndpointTexts::kBattleFlowKeyMismatch));
  }
  store.TryCommit(token, answer->State);
}

void ClearIfKey::After(SessionStateStore::Store& store, const Core::StoreToken& token,
                       const Dto::BattleFlowRequest1100& request) {
  store.EnsureOwner(token);
  store.TryCommitIfKey(token, request.key);
}

void SetFieldIfKey::After(SessionStateStore::Store& store, const Core::StoreToken& token,
                          const Dto::BattleFlowRequest1101& request) {
  store.EnsureOwner(token);
  store.SetFieldIfKey(token, request.key, request.text);
}

void SetListIfKey::After(SessionStateStore::Store& store, const Core::StoreToken& token,
                         const std::shared_ptr<Dto::BattleFlowRecord1102>& answer,
                         const Dto::BattleFlowRequest1102& request) {
  store.EnsureOwner(token);
  if (!answer || answer->Key != request.key || !answer->List) {
    throw Engine::InvalidOperationError(std::string(EndpointTexts::kBattleFlowListRejected));
  }
  store.SetListIfKey(token, answer->Key, answer->List);
}

}  // namespace Tarv::Http::EndpointRules

template class ::Tarv::Http::EndpointOp<::Tarv::Http::BattleFlowApiOps::Loader1096>;

TARV_BATTLE_FLOW_API_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, BattleFlowApi)
