#include "Tarv.Http/EndpointCall.h"

#include "Tarv.Http/ApiTexts.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Http {

Engine::Task<std::string> EndpointCall::Verb(EndpointVerb verb, std::string path, SealedBody wire) {
  switch (verb) {
    case EndpointVerb::Get:
      return ApiClient::Get(std::move(path), true);
    case EndpointVerb::Delete:
      return ApiClient::Delete(std::move(path), true);
    case EndpointVerb::Post:
      return ApiClient::Post(std::move(path), std::move(wire), true);
    case EndpointVerb::PostOnce:
      return ApiClient::PostOnce(std::move(path), std::move(wire), true);
    case EndpointVerb::Patch:
      return ApiClient::Patch(std::move(path), std::move(wire), true);
  }
  return ApiClient::Get(std::move(path), true);
}

void EndpointCall::ThrowBodyNotAllowed() {
  throw Engine::ArgumentError(std::string(ApiTexts::kBodyNotAllowed));
}

}  // namespace Tarv::Http
