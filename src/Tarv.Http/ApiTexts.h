#pragma once
// The backend API client's own fixed texts: error messages, the failure message formats,
// the data keys of ApiException, the log lines of the key exchange and the transport
// failures that are retried. The texts the backend also knows are in
// Tarv.Config/ProtocolTexts.h.
// Owned by: compile-time constants. Thread: any.

#include <array>
#include <string_view>

#include "engine/net/HttpClient.h"

namespace Tarv::Http::ApiTexts {

// ---- ApiClient
inline constexpr std::string_view kNotInitialized =
    "API client: Initialize must run before the first backend call";
inline constexpr std::string_view kEmptyPath = "API client: the endpoint path is empty";
inline constexpr std::string_view kPathParameter = "path";
// {0} is the address.
inline constexpr std::string_view kNotAbsoluteFormat =
    "API client: '{0}' is not an absolute http or https address";
// The message of the ApiException that the send loop raises; {0} is the status code.
inline constexpr std::string_view kSendFailedFormat = "backend call failed with HTTP status {0}";

// The transport failures (texts of Engine::HttpRequestError messages) that the send loop
// retries: the connection broke or the server took too long, so the same request may
// well succeed a moment later. Refused connections, name and TLS failures are not retried.
inline constexpr std::array<std::string_view, 3> kTransientFailures = {
    Engine::HttpFailureText::TimedOut,
    Engine::HttpFailureText::ConnectionReset,
    Engine::HttpFailureText::ClosedWithoutResponse,
};

// ---- ApiException
// The default message; {0} is the status code.
inline constexpr std::string_view kApiExceptionFormat = "backend answered HTTP status {0}";
// Keys of the data entries (ApiErrorHandler reads them back).
inline constexpr std::string_view kDataErrorBody = "ApiException.ErrorBody";
inline constexpr std::string_view kDataStatus = "ApiException.StatusCode";
inline constexpr std::string_view kDataErrorText = "ApiException.ErrorText";

// ---- JsonTextCodec
inline constexpr std::string_view kSerializeWithoutSession =
    "JSON codec: cannot encode a request body without an active session";
inline constexpr std::string_view kDeserializeWithoutSession =
    "JSON codec: cannot decode a response body without an active session";

// ---- key exchange log lines
// {0} is the status code, {1} the response text.
inline constexpr std::string_view kKeyExchangeHttpFailedFormat =
    "key exchange: the backend answered HTTP status {0}: {1}";
// Followed by the decoder's message.
inline constexpr std::string_view kKeyExchangeUndecodable =
    "key exchange: the answer is not Base64 text: ";
// Followed by the reason InstallSession gave.
inline constexpr std::string_view kKeyExchangeNotInstalled =
    "key exchange: the session was not installed: ";

// ---- endpoints
inline constexpr std::string_view kEmptyBodyText = "{}";
inline constexpr std::string_view kBodyNotAllowed = "endpoint: a GET or DELETE carries no body";
inline constexpr std::string_view kCommitRejected =
    "endpoint: the backend did not confirm the new player state";

}  // namespace Tarv::Http::ApiTexts
