#include "Tarv.Game/Errors/ApiErrorHandler.h"

#include <string>
#include <string_view>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Core/Session/CrashReport.h"
#include "Tarv.Game/Errors/SystemNoticePanel.h"
#include "Tarv.Game/GameTexts.h"
#include "Tarv.Game/Lifetime/SignOut.h"
#include "Tarv.Http/ApiTexts.h"
#include "Tarv.Http/JsonTextCodec.h"
#include "Tarv.Managers/SessionValues.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/LogText.h"
#include "engine/scene/Debug.h"

namespace Tarv::Game {

namespace {

// Every failed call the player hears of leaves one line for whoever reads the log: what was
// called and why it failed, its address without the query (which can carry a token).
void LogFailure(const std::exception_ptr& exception) {
  std::string why = "an unknown failure";
  try {
    if (exception) std::rethrow_exception(exception);
  } catch (const Http::ApiException& error) {
    why = "status " + std::to_string(error.StatusCode()) + " from " + error.Url() + ": " +
          error.what();
  } catch (const std::exception& error) {
    why = error.what();
  } catch (...) {
  }
  Engine::Debug::LogWarning("backend call failed: " + Engine::AddressesWithoutQueries(why));
}

// The entry under the key, or null.
const Http::ApiException::DataValue* Entry(const Http::ApiException::DataMap& data,
                                           std::string_view key) {
  auto found = data.find(std::string(key));
  return found == data.end() ? nullptr : &found->second;
}

// The ApiException inside the pointer, or null.
const Http::ApiException* AsApiException(const std::exception_ptr& exception) {
  if (!exception) return nullptr;
  try {
    std::rethrow_exception(exception);
  } catch (const Http::ApiException& api) {
    // exception_ptr keeps the object alive, so the address stays valid while it is held.
    return &api;
  } catch (...) {
    return nullptr;
  }
}

// The cause one link below, or null.
std::exception_ptr InnerOf(const std::exception_ptr& exception) {
  if (const Http::ApiException* api = AsApiException(exception)) {
    if (api->InnerException()) return api->InnerException();
  }
  try {
    std::rethrow_exception(exception);
  } catch (const std::nested_exception& nested) {
    return nested.nested_ptr();
  } catch (...) {
    return nullptr;
  }
}

bool IsForbiddenCode(const std::optional<Http::ApiErrorBody>& body) {
  return body && body->Code && *body->Code == Config::ProtocolTexts::kForbiddenErrorCode;
}

// A tag value that held the session token would leak it into the reports.
std::string Scrubbed(std::string value) {
  const std::optional<std::string>& token = Config::SessionTokens::Token();
  if (!token || token->empty()) return value;
  for (std::size_t at = value.find(*token); at != std::string::npos; at = value.find(*token, at)) {
    value.replace(at, token->size(), GameTexts::kRedacted);
    at += GameTexts::kRedacted.size();
  }
  return value;
}

void SetTag(std::string_view key, std::string value) {
  Core::CrashReport::SetTag(key, Scrubbed(std::move(value)));
}

// No answer at all (refused, reset, timed out): the network or the backend is away, which
// the player is told and the log says; it is no fault of the program to report.
bool IsTransportFailure(const std::exception_ptr& exception) {
  if (!exception) return false;
  try {
    std::rethrow_exception(exception);
  } catch (const Engine::HttpRequestError&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

std::exception_ptr ApiErrorHandler::Unwrap(std::exception_ptr exception) {
  // Wrapping chains are short; the bound only guards against a cycle of shared causes.
  for (int depth = 0; exception && depth < 64; ++depth) {
    std::exception_ptr inner = InnerOf(exception);
    if (!inner) break;
    exception = inner;
  }
  return exception;
}

ApiErrorHandler::ExtractedError ApiErrorHandler::ExtractError(std::exception_ptr exception) {
  ExtractedError result;
  const Http::ApiException* api = AsApiException(exception);
  if (api == nullptr) return result;
  const Http::ApiException::DataMap& data = api->Data();
  if (const auto* status = Entry(data, Http::ApiTexts::kDataStatus)) {
    if (const auto* value = std::get_if<std::int32_t>(status)) result.status = *value;
  }
  if (const auto* body = Entry(data, Http::ApiTexts::kDataErrorBody)) {
    if (const auto* value = std::get_if<Http::ApiErrorBody>(body)) result.body = *value;
    return result;
  }
  if (const auto* text = Entry(data, Http::ApiTexts::kDataErrorText)) {
    const auto* value = std::get_if<std::string>(text);
    if (value != nullptr && !value->empty()) {
      try {
        result.body =
            Http::JsonTextCodec::JsonDeserializeOrDefault<std::optional<Http::ApiErrorBody>>(
                *value);
      } catch (const std::exception&) {
        // Text that is not an error body only means that no body is known.
        result.body.reset();
      }
    }
  }
  return result;
}

void ApiErrorHandler::Handle(std::exception_ptr exception) {
  exception = Unwrap(exception);
  LogFailure(exception);
  if (SignOut::IsTokenRefused(exception)) {
    SignOut::Ended();
    return;
  }
  ExtractedError error = ExtractError(exception);
  if (error.status == 403 && IsForbiddenCode(error.body)) {
    if (auto panel = SystemNoticePanel::Instance()) panel->ShowNoticeC();
    return;
  }
  const Http::ApiException* api = AsApiException(exception);
  if (api != nullptr && api->StatusCode() == 403) {
    HandleForbidden(*api);
    return;
  }
  ReportAndShow(exception);
}

void ApiErrorHandler::HandleForbidden(const Http::ApiException& exception) {
  Engine::Ref<SystemNoticePanel> panel = SystemNoticePanel::Instance();
  if (!panel) return;
  if (IsForbiddenCode(exception.ErrorBody())) {
    panel->ShowNoticeC();
    return;
  }
  panel->ShowNoticeA();
  Core::CrashReport::CaptureException(exception);
}

void ApiErrorHandler::ReportAndShow(std::exception_ptr exception) {
  // The server was reached and said the sign-in is over: the player is told that at the
  // sign-in, not that the server could not be reached.
  if (SignOut::IsTokenRefused(exception)) {
    SignOut::Ended();
    return;
  }
  ExtractedError error = ExtractError(Unwrap(exception));
  Engine::Ref<SystemNoticePanel> panel = SystemNoticePanel::Instance();
  if (!panel) return;
  panel->ShowNoticeA();
  // The failure's own warning line (Handle's, or the caller's) is all the log needs.
  if (IsTransportFailure(Unwrap(exception))) return;
  if (Managers::SessionValues::SignedIn()) {
    Core::CrashReport::SetScopeValue(Scrubbed(Managers::SessionValues::PlayerId()));
    SetTag(GameTexts::kTagLoginName, Managers::SessionValues::LoginName());
    SetTag(GameTexts::kTagPlayerId, Managers::SessionValues::PlayerId());
  }
  if (error.body) {
    SetTag(GameTexts::kTagErrorCode,
           error.body->Code.value_or(std::string(GameTexts::kMissingValue)));
    SetTag(GameTexts::kTagErrorMessage,
           error.body->Message.value_or(std::string(GameTexts::kMissingValue)));
    SetTag(GameTexts::kTagStatus, std::to_string(error.status));
  }
  Core::CrashReport::CaptureException(exception);
}

}  // namespace Tarv::Game
