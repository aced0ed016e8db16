#include "Tarv.Http/ApiException.h"

#include <utility>

#include "Tarv.Http/ApiTexts.h"
#include "engine/runtime/Format.h"

namespace Tarv::Http {
namespace {

std::string MessageOf(std::int32_t statusCode, std::optional<std::string>& message) {
  if (message) return std::move(*message);
  return Engine::Format(ApiTexts::kApiExceptionFormat, statusCode);
}

}  // namespace

ApiException::ApiException(std::int32_t statusCode, std::string url, std::string responseText,
                           std::optional<ApiErrorBody> errorBody,
                           std::optional<std::string> errorText, std::optional<std::string> message,
                           std::exception_ptr innerException)
    : Engine::Error(MessageOf(statusCode, message)) {
  auto fields = std::make_shared<Fields>();
  fields->statusCode = statusCode;
  fields->url = std::move(url);
  fields->responseText = std::move(responseText);
  fields->errorText = std::move(errorText);
  fields->errorBody = std::move(errorBody);
  fields->innerException = std::move(innerException);
  if (fields->errorBody) {
    fields->data.insert_or_assign(std::string(ApiTexts::kDataErrorBody), *fields->errorBody);
  }
  fields->data.insert_or_assign(std::string(ApiTexts::kDataStatus), statusCode);
  if (fields->errorText && !fields->errorText->empty()) {
    fields->data.insert_or_assign(std::string(ApiTexts::kDataErrorText), *fields->errorText);
  }
  fields_ = std::move(fields);
}

}  // namespace Tarv::Http
