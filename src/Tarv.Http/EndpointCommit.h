#pragma once
// The store commit of the state-changing endpoints: the answer's copy of the player state
// goes into the shared versioned store only when the backend confirmed it and the token
// taken before the request is still current.
// Owned by: stateless. Thread: main thread (the store has no lock).

#include <concepts>
#include <memory>
#include <string>

#include "Tarv.Core/StoreToken.h"
#include "Tarv.Core/VersionedStore.h"
#include "Tarv.Http/ApiTexts.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Http {

// A state-committing response: its base part holds the player state (State, may be null)
// and the backend's success flag (Success).
template <class Response, class Record>
concept StateResponse = requires(const Response& response) {
  { response.State } -> std::convertible_to<std::shared_ptr<Record>>;
  { response.Success } -> std::convertible_to<bool>;
};

class EndpointCommit {
 public:
  EndpointCommit() = delete;

  // In order: the store's owner check (its OperationCanceledError when the store was
  // invalidated since the token was taken), InvalidOperationError for a null response or
  // one whose success flag is false, then VersionedStore::TryCommit of the state (a stale
  // version drops the store's value instead). Returns the response.
  template <class Record, class Response>
  requires StateResponse<Response, Record>
  static std::shared_ptr<Response> CommitResponse(Core::VersionedStore<Record>& store,
                                                  const Core::StoreToken& token,
                                                  std::shared_ptr<Response> response) {
    store.EnsureOwner(token);
    if (!response || !response->Success) {
      throw Engine::InvalidOperationError(std::string(ApiTexts::kCommitRejected));
    }
    store.TryCommit(token, response->State);
    return response;
  }
};

}  // namespace Tarv::Http
