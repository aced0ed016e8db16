#include "Tarv.Http/ApiClient.h"

#include <cstddef>
#include <optional>
#include <utility>

#include "Tarv.Config/ConfigValues.h"
#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Core/Crypto/SessionCrypto.h"
#include "Tarv.Http/ApiTexts.h"
#include "Tarv.Http/JsonTextCodec.h"
#include "Tarv.Http/SessionRefresher.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Base64.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/StaticReset.h"
#include "engine/runtime/Utf8.h"

namespace Tarv::Http {
namespace {

namespace Protocol = Tarv::Config::ProtocolTexts;
using Tarv::Core::SessionCrypto;

constexpr std::size_t kHeaderValueCount = 22;

struct State {
  // Read once, when the client is first used: the configuration seam must be set before.
  std::string baseUrl = Tarv::Config::ConfigValues::GetBaseUrl();
  // Header values 1 to 22 at indices 0 to 21; empty is "not set".
  std::array<std::string, kHeaderValueCount> headerValues{};
  std::optional<std::string> authorization;
  bool initialized = false;
};

std::optional<State>& Storage() {
  static std::optional<State> state;
  return state;
}

State& Shared() {
  auto& state = Storage();
  if (!state) state.emplace();
  return *state;
}

ENGINE_STATIC_RESET("Tarv::Http::ApiClient", { Storage().reset(); })

// The header name of rows 1 to 22 of the fixed order.
std::string_view HeaderName(std::size_t row) {
  switch (row) {
    case 1:
      return Protocol::kClientHeader;
    case 2:
      return Protocol::kContentTypeHeader;
    case 3:
      return Protocol::kAcceptEncodingHeader;
    case 4:
      return Protocol::kOperatingSystemHeader;
    case 5:
      return Protocol::kPlatformHeader;
    case 10:
      return Protocol::kUserAgentHeader;
    default:
      break;
  }
  if (row >= 6 && row <= 9) return Protocol::kExtraHeadersA[row - 6];
  return Protocol::kExtraHeadersB[row - 11];
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         Engine::Utf8::ToLowerInvariant(text.substr(0, prefix.size())) == prefix;
}

// An absolute http(s) address: scheme, "://", a host, and nothing that cannot stand in an
// address (white space, control characters).
void CheckAbsoluteAddress(std::string_view address) {
  std::size_t start = 0;
  if (StartsWithIgnoringCase(address, "http://")) {
    start = 7;
  } else if (StartsWithIgnoringCase(address, "https://")) {
    start = 8;
  }
  bool valid = start != 0;
  if (valid) {
    std::size_t hostEnd = address.find_first_of("/?#", start);
    if (hostEnd == std::string_view::npos) hostEnd = address.size();
    valid = hostEnd > start;
  }
  for (char c : address) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F) valid = false;
  }
  if (!valid) throw Engine::FormatError(Engine::Format(ApiTexts::kNotAbsoluteFormat, address));
}

bool IsSuccess(std::int32_t status) { return (status >= 200 && status <= 299) || status == 304; }
bool IsServerError(std::int32_t status) { return status >= 500 && status <= 599; }

// The failure of a non-success answer. Reading the error is best effort: an answer that
// is not an envelope of this session, or not the error record, leaves the fields none.
ApiException MakeFailure(const std::string& address, std::int32_t status, std::string text) {
  std::optional<std::string> errorText;
  std::optional<ApiErrorBody> errorBody;
  try {
    errorText = SessionCrypto::DecryptPayload(text);
    errorBody = JsonTextCodec::JsonDeserializeOrDefault<std::optional<ApiErrorBody>>(*errorText);
  } catch (const Engine::Error&) {
    // Expected for expiry answers, plain-text errors and bodies of an older session; the
    // ApiException is raised all the same, with what was read so far.
  }
  return ApiException(status, address, std::move(text), std::move(errorBody), std::move(errorText),
                      Engine::Format(ApiTexts::kSendFailedFormat, status));
}

// The session id the request carries in its header, none without one.
std::optional<std::string> SessionIdOf(const Engine::HttpRequest& request) {
  for (const auto& header : request.Headers) {
    if (header.Name == Protocol::kSessionIdHeader) return header.Value;
  }
  return std::nullopt;
}

}  // namespace

ApiClient::ApiClient() { Shared(); }

// ---- configuration

void ApiClient::Initialize() {
  State& state = Shared();
  state.headerValues[0] = std::string(Protocol::kClientHeaderValue);
  state.headerValues[1] = std::string(Protocol::kContentTypeValue);
  state.headerValues[2] = std::string(Protocol::kAcceptEncodingValue);
  state.initialized = true;
}

bool ApiClient::Initialized() { return Shared().initialized; }

void ApiClient::EnsureInitialized() {
  if (!Shared().initialized)
    throw Engine::InvalidOperationError(std::string(ApiTexts::kNotInitialized));
}

void ApiClient::SetAuthToken(std::string_view token) {
  State& state = Shared();
  if (token.empty()) {
    state.authorization.reset();
  } else {
    state.authorization = std::string(Protocol::kAuthorizationScheme) + std::string(token);
  }
}

void ApiClient::SetHeaderValue1(std::string value) { Shared().headerValues[3] = std::move(value); }
void ApiClient::SetHeaderValue2(std::string value) { Shared().headerValues[4] = std::move(value); }

void ApiClient::SetHeaderValues5(std::array<std::string, 5> values) {
  State& state = Shared();
  for (std::size_t i = 0; i < values.size(); ++i) state.headerValues[5 + i] = std::move(values[i]);
}

void ApiClient::SetHeaderValues12(std::array<std::string, 12> values) {
  State& state = Shared();
  for (std::size_t i = 0; i < values.size(); ++i) state.headerValues[10 + i] = std::move(values[i]);
}

std::string ApiClient::BaseUrl() { return Shared().baseUrl; }
std::string_view ApiClient::PathPrefix() { return Protocol::kPathPrefix; }
std::optional<std::string> ApiClient::AuthorizationValue() { return Shared().authorization; }

// ---- requests

std::string ApiClient::BuildUrl(std::string_view path, bool prefixed) {
  if (path.empty()) {
    throw Engine::ArgumentError(std::string(ApiTexts::kEmptyPath) + " (parameter '" +
                                std::string(ApiTexts::kPathParameter) + "')");
  }
  const State& state = Shared();
  std::string url;
  url.reserve(state.baseUrl.size() + Protocol::kPathPrefix.size() +
              Protocol::kPathSeparator.size() + path.size());
  url += state.baseUrl;
  if (prefixed) {
    url += Protocol::kPathPrefix;
    url += Protocol::kPathSeparator;
  }
  url += path;
  return url;
}

Engine::HttpRequest ApiClient::CreateRequest(std::string_view address, Engine::HttpMethod method,
                                             std::string_view body) {
  CheckAbsoluteAddress(address);
  const State& state = Shared();
  Engine::HttpRequest request(method, std::string(address));
  request.Headers.reserve(8);
  for (std::size_t row = 1; row <= kHeaderValueCount; ++row) {
    AddHeaderIfNotEmpty(request, HeaderName(row), state.headerValues[row - 1]);
  }
  if (state.authorization) {
    AddHeaderIfNotEmpty(request, Protocol::kAuthorizationHeader, *state.authorization);
  }
  // Taken per request, so a request built after a refresh names the new session.
  if (std::optional<std::string> sessionId = SessionCrypto::ActiveSessionId()) {
    request.AddHeader(std::string(Protocol::kSessionIdHeader), std::move(*sessionId));
    request.AddHeader(std::string(Protocol::kSessionVersionHeader),
                      std::string(Protocol::kProtocolVersion));
  }
  if (!body.empty()) request.SetBody(body);
  return request;
}

void ApiClient::AddHeaderIfNotEmpty(Engine::HttpRequest& request, std::string_view name,
                                    std::string_view value) {
  if (!value.empty()) request.AddHeader(std::string(name), std::string(value));
}

// ---- verbs

Engine::Task<std::string> ApiClient::Get(std::string path, bool prefixed,
                                         Engine::CancellationToken token) {
  EnsureInitialized();
  std::string url = BuildUrl(path, prefixed);
  co_return co_await Send(std::move(url), Engine::HttpMethod::Get, std::string(), token, true);
}

Engine::Task<std::string> ApiClient::Delete(std::string path, bool prefixed,
                                            Engine::CancellationToken token) {
  EnsureInitialized();
  std::string url = BuildUrl(path, prefixed);
  co_return co_await Send(std::move(url), Engine::HttpMethod::Delete, std::string(), token, true);
}

Engine::Task<std::string> ApiClient::Post(std::string path, std::string body, bool prefixed,
                                          Engine::CancellationToken token) {
  return Post(std::move(path), SealedBody{std::move(body)}, prefixed, std::move(token));
}

Engine::Task<std::string> ApiClient::Post(std::string path, SealedBody body, bool prefixed,
                                          Engine::CancellationToken token) {
  EnsureInitialized();
  std::string url = BuildUrl(path, prefixed);
  co_return co_await Send(std::move(url), Engine::HttpMethod::Post, std::move(body), token, true);
}

Engine::Task<std::string> ApiClient::PostOnce(std::string path, std::string body, bool prefixed,
                                              Engine::CancellationToken token) {
  return PostOnce(std::move(path), SealedBody{std::move(body)}, prefixed, std::move(token));
}

Engine::Task<std::string> ApiClient::PostOnce(std::string path, SealedBody body, bool prefixed,
                                              Engine::CancellationToken token) {
  EnsureInitialized();
  std::string url = BuildUrl(path, prefixed);
  co_return co_await Send(std::move(url), Engine::HttpMethod::Post, std::move(body), token, false);
}

Engine::Task<std::string> ApiClient::Patch(std::string path, std::string body, bool prefixed,
                                           Engine::CancellationToken token) {
  return Patch(std::move(path), SealedBody{std::move(body)}, prefixed, std::move(token));
}

Engine::Task<std::string> ApiClient::Patch(std::string path, SealedBody body, bool prefixed,
                                           Engine::CancellationToken token) {
  EnsureInitialized();
  std::string url = BuildUrl(path, prefixed);
  co_return co_await Send(std::move(url), Engine::HttpMethod::Patch, std::move(body), token, true);
}

// ---- the send loop

Engine::Task<std::string> ApiClient::Send(std::string address, Engine::HttpMethod method,
                                          std::string body, Engine::CancellationToken token,
                                          bool retry, SessionRefresh refresh) {
  return Send(std::move(address), method, SealedBody{std::move(body)}, std::move(token), retry,
              refresh);
}

Engine::Task<std::string> ApiClient::Send(std::string address, Engine::HttpMethod method,
                                          SealedBody sealed, Engine::CancellationToken token,
                                          bool retry, SessionRefresh refresh) {
  std::int32_t attempt = 0;
  bool refreshed = false;
  std::string body = std::move(sealed.Wire);
  // The plain text of a body that is our own envelope, and the session that sealed it: a
  // resend after another call's refresh (or a retry that waited across one) then never
  // depends on the old key. A body sealed by JsonTextCodec::Seal brings both; another
  // one is opened now, while the session that sealed it is still the current one. Bodies
  // that are not our envelopes (the key exchange's) are sent as they are.
  std::optional<std::string> plain = std::move(sealed.Plain);
  std::optional<std::string> sealedUnder = std::move(sealed.SealedUnder);
  if (!plain && !body.empty()) {
    plain = SessionCrypto::TryDecryptOwnRequest(body);
    if (plain) sealedUnder = SessionCrypto::GetSessionId();
  }

  while (true) {
    token.ThrowIfCancellationRequested();
    // The headers name the current session; the body must be sealed for the same one.
    if (plain && SessionCrypto::IsActiveUnderAnotherId(sealedUnder)) {
      body = SessionCrypto::EncryptPayload(*plain);
      sealedUnder = SessionCrypto::GetSessionId();
    }
    Engine::HttpRequest request = CreateRequest(address, method, body);
    const std::optional<std::string> requestSession = SessionIdOf(request);

    std::optional<ApiException> failure;
    bool transportRetry = false;
    try {
      Engine::HttpResponse response = co_await Engine::HttpClient::Send(std::move(request), token);
      if (IsSuccess(response.StatusCode)) co_return response.Text();
      failure.emplace(MakeFailure(address, response.StatusCode, response.Text()));
    } catch (const Engine::HttpRequestError& error) {
      if (!retry || !ShouldRetry(&error, attempt)) throw;
      transportRetry = true;
    }

    if (transportRetry) {
      ++attempt;
      co_await Engine::Delay(kRetryDelaySeconds, token);
      continue;
    }

    if (!refreshed && refresh == SessionRefresh::OnExpiry && IsSessionExpired(*failure) &&
        SessionCrypto::IsActive()) {
      refreshed = true;
      const bool hasBody = !body.empty();
      // The fallback for a body that was not ours when the call began.
      if (hasBody && !plain) {
        plain = SessionCrypto::TryDecryptOwnRequest(body);
        if (plain) sealedUnder = SessionCrypto::GetSessionId();
      }
      // The session the request was built under: if another call's refresh has already
      // replaced it, this returns true without a second key exchange.
      const bool renewed = co_await SessionRefresher::Run(requestSession);
      if (renewed && (!hasBody || plain)) {
        if (plain) {
          body = SessionCrypto::EncryptPayload(*plain);
          sealedUnder = SessionCrypto::GetSessionId();
        }
        continue;
      }
    }

    if (retry && IsServerError(failure->StatusCode()) && attempt < kMaxRetries) {
      ++attempt;
      co_await Engine::Delay(kRetryDelaySeconds, token);
      continue;
    }
    throw *failure;
  }
}

bool ApiClient::IsSessionExpired(const ApiException& exception) {
  if (exception.StatusCode() != 401 || exception.ResponseText().empty()) return false;
  try {
    const std::string decoded = Engine::Utf8::Sanitize(
        Engine::Base64::DecodeToString(Engine::Utf8::Trim(exception.ResponseText())));
    return decoded.find(Protocol::kSessionExpiredMarker) != std::string::npos;
  } catch (const Engine::FormatError&) {
    // Not Base64: an envelope error or a plain text, so not the expiry answer.
    return false;
  }
}

bool ApiClient::ShouldRetry(const std::exception* error, std::int32_t attempt) {
  if (attempt >= kMaxRetries || error == nullptr) return false;
  const std::string_view message = error->what();
  for (std::string_view transient : ApiTexts::kTransientFailures) {
    if (message.find(transient) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace Tarv::Http
