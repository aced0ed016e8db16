#include "Tarv.Http/Endpoints/EndpointRules.h"

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Core/Crypto/SessionCrypto.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/ApiTexts.h"
#include "Tarv.Http/Endpoints/EndpointRun.h"
#include "Tarv.Http/Endpoints/EndpointTexts.h"
#include "engine/records/JsonReader.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Http::EndpointRules {

// Every endpoint sends with the path prefix and without a cancellation token.
Engine::Task<std::string> Get::Send(std::string path, SealedBody) {
  return ApiClient::Get(std::move(path), true);
}
Engine::Task<std::string> Post::Send(std::string path, SealedBody wire) {
  return ApiClient::Post(std::move(path), std::move(wire), true);
}
Engine::Task<std::string> PostOnce::Send(std::string path, SealedBody wire) {
  return ApiClient::PostOnce(std::move(path), std::move(wire), true);
}
Engine::Task<std::string> Patch::Send(std::string path, SealedBody wire) {
  return ApiClient::Patch(std::move(path), std::move(wire), true);
}
Engine::Task<std::string> Delete::Send(std::string path, SealedBody) {
  return ApiClient::Delete(std::move(path), true);
}

std::optional<std::vector<UntypedJson>> DecodeUntypedList(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (!Core::SessionCrypto::IsActive()) {
    throw Engine::InvalidOperationError(std::string(ApiTexts::kDeserializeWithoutSession));
  }
  const std::string plain = Core::SessionCrypto::DecryptPayload(text);
  nlohmann::json document;
  try {
    // The same nesting bound as the record codecs, so a hostile answer cannot exhaust the
    // stack when the elements are written back out.
    const nlohmann::json::parser_callback_t depthLimit =
        [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
          if (static_cast<std::size_t>(depth) > Engine::JsonReader::kMaxDepth) {
            throw Engine::SerializationError("decode JSON: values nest deeper than the limit");
          }
          return true;
        };
    document = nlohmann::json::parse(plain, depthLimit);
  } catch (const nlohmann::json::exception& failure) {
    throw Engine::SerializationError(std::string("decode JSON: ") + failure.what());
  }
  if (document.is_null()) return std::nullopt;
  if (!document.is_array()) {
    throw Engine::SerializationError(std::string(EndpointTexts::kUntypedListNotArray));
  }
  std::vector<UntypedJson> elements;
  elements.reserve(document.size());
  for (const auto& element : document) elements.push_back({element.dump()});
  return elements;
}

}  // namespace Tarv::Http::EndpointRules
