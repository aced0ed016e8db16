#include "Tarv.Http/Endpoints/SessionViewApiB.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <typeinfo>

#include "Tarv.Config/ConfigValues.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/ApiErrorBody.h"
#include "Tarv.Http/ApiException.h"
#include "Tarv.Http/EndpointCommit.h"
#include "Tarv.Http/Endpoints/EndpointRun.h"
#include "Tarv.Http/Endpoints/EndpointTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Debug.h"

namespace Tarv::Http::EndpointRules {
namespace {

// The request address without its query, or none when it is not an absolute address.
std::optional<std::string> AddressWithoutQuery(const std::string& address) {
  const std::size_t scheme = address.find("://");
  if (scheme == std::string::npos || scheme == 0) return std::nullopt;
  for (std::size_t i = 0; i < scheme; ++i) {
    const char c = address[i];
    const bool schemeChar =
        std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
    if (!schemeChar || (i == 0 && std::isalpha(static_cast<unsigned char>(c)) == 0)) {
      return std::nullopt;
    }
  }
  if (scheme + 3 >= address.size() || address[scheme + 3] == '/') return std::nullopt;
  return address.substr(0, address.find_first_of("?#"));
}

std::string TypeName(const std::exception& error) {
  const char* mangled = typeid(error).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

bool IsBlank(const std::optional<std::string>& text) {
  return !text || Engine::Utf8::Trim(*text).empty();
}

Engine::Task<std::string> PostLogged(std::string path, SealedBody wire) {
  Engine::Debug::Log(std::string(EndpointTexts::kLoggedPostStart) +
                     Config::ConfigValues::GetBaseUrl() +
                     std::string(EndpointTexts::kLoggedPostMiddle) + path);
  std::string text;
  try {
    text = co_await ApiClient::Post(path, std::move(wire), true);
  } catch (const ApiException& failure) {
    const std::optional<std::string> address = AddressWithoutQuery(failure.Url());
    const std::optional<ApiErrorBody>& body = failure.ErrorBody();
    const std::string code = body && body->Code && !body->Code->empty()
                                 ? *body->Code
                                 : std::string(EndpointTexts::kLoggedPostNoErrorCode);
    Engine::Debug::LogErrorFormat(EndpointTexts::kLoggedPostApiFailureFormat,
                                  address.value_or(path), failure.StatusCode(), code);
    throw;
  } catch (const std::exception& failure) {
    Engine::Debug::LogError(std::string(EndpointTexts::kLoggedPostOpening) + path +
                            std::string(EndpointTexts::kLoggedPostFailedType) + TypeName(failure) +
                            std::string(EndpointTexts::kLoggedPostFailedMessage) + failure.what());
    throw;
  }
  Engine::Debug::Log(std::string(EndpointTexts::kLoggedPostOpening) + path +
                     std::string(EndpointTexts::kLoggedPostClosing));
  co_return text;
}

}  // namespace

Engine::Task<std::string> LoggedPost::Send(std::string path, SealedBody wire) {
  return PostLogged(std::move(path), std::move(wire));
}

void Validate1129::Before(const Dto::PlayerDataRequest742& request) {
  Engine::Debug::Log(std::string(EndpointTexts::kCall1129Sending) +
                     request.text.value_or(std::string()) +
                     std::string(EndpointTexts::kSessionViewLogEnd));
}

void Validate1129::After(const std::shared_ptr<Dto::SessionViewRecord1129>& answer,
                         const Dto::PlayerDataRequest742& request) {
  const bool noError = answer && (!answer->Error || answer->Error->empty());
  if (noError && !IsBlank(answer->Result)) {
    Engine::Debug::Log(std::string(EndpointTexts::kCall1129Accepted) +
                       request.text.value_or(std::string()) +
                       std::string(EndpointTexts::kCall1129AcceptedResult) + *answer->Result +
                       std::string(EndpointTexts::kSessionViewLogEnd));
    return;
  }
  const std::string errorText = answer && answer->Error ? *answer->Error : std::string();
  throw Engine::InvalidOperationError(std::string(EndpointTexts::kCall1129Rejected) + errorText);
}

void CommitLogged1130::Before(const Dto::SessionViewRequest1130& request) {
  Engine::Debug::Log(std::string(EndpointTexts::kCall1130Sending) +
                     request.text.value_or(std::string()) +
                     std::string(EndpointTexts::kSessionViewLogEnd));
}

void CommitLogged1130::After(SessionStateStore::Store& store, const Core::StoreToken& token,
                             const std::shared_ptr<Dto::AccountRecord415>& answer,
                             const Dto::SessionViewRequest1130&) {
  EndpointCommit::CommitResponse<Dto::DataModel>(store, token, answer);
}

}  // namespace Tarv::Http::EndpointRules

TARV_SESSION_VIEW_API_B_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, SessionViewApiB)
