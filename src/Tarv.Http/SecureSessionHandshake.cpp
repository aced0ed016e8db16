#include "Tarv.Http/SecureSessionHandshake.h"

#include <string>
#include <utility>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Core/Crypto/SessionCrypto.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/ApiTexts.h"
#include "Tarv.Http/HandshakeRequest.h"
#include "engine/net/HttpRequest.h"
#include "engine/records/Record.h"
#include "engine/runtime/Base64.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Debug.h"

namespace Tarv::Http {
namespace {

namespace Protocol = Tarv::Config::ProtocolTexts;
using Tarv::Core::SessionCrypto;

}  // namespace

Engine::Task<std::shared_ptr<HandshakeResponse>> SecureSessionHandshake::Run() {
  const Core::HandshakeStart start = SessionCrypto::BeginHandshake();
  HandshakeRequest request{std::string(Protocol::kProtocolVersion), start.PublicKey, start.Nonce};
  // Plain Base64 of the JSON, never an envelope: an older session may still be active,
  // but the backend must be able to read this without it.
  std::string body = Engine::Base64::Encode(Engine::ToJson(request));

  ApiClient::EnsureInitialized();
  std::string url = ApiClient::BuildUrl(Protocol::kKeyExchangePath, true);
  std::string text;
  try {
    // Retries stay; a refresh never: an expiry answer to this request would wait for the
    // gate that the refresh running this exchange holds.
    text = co_await ApiClient::Send(std::move(url), Engine::HttpMethod::Post, std::move(body), {},
                                    true, ApiClient::SessionRefresh::Never);
  } catch (const ApiException& failure) {
    Engine::Debug::LogErrorFormat(ApiTexts::kKeyExchangeHttpFailedFormat, failure.StatusCode(),
                                  failure.ResponseText());
    throw;
  }

  std::string json;
  try {
    json = Engine::Utf8::Sanitize(Engine::Base64::DecodeToString(Engine::Utf8::Trim(text)));
  } catch (const Engine::FormatError& failure) {
    Engine::Debug::LogError(std::string(ApiTexts::kKeyExchangeUndecodable) + failure.what());
    throw;
  }

  auto response = Engine::FromJson<std::shared_ptr<HandshakeResponse>>(json);
  if (response && response->IsAccepted()) {
    const Core::InstallResult installed = SessionCrypto::InstallSession(
        response->serverPublicKey.value_or(std::string()),
        response->signature.value_or(std::string()), response->sessionId.value_or(std::string()));
    if (!installed) {
      // Nothing of an older session may stay usable beside an answer that failed its check.
      SessionCrypto::Clear();
      Engine::Debug::LogError(std::string(ApiTexts::kKeyExchangeNotInstalled) +
                              installed.Error.value_or(std::string()));
    }
  }
  co_return response;
}

}  // namespace Tarv::Http
