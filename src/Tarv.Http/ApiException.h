#pragma once
// The failure of a backend call that received an answer other than a success: status,
// address, the answer as received, and the error text and record read from it. The data
// entries repeat status, record and text under fixed keys for the error handler.
// Owned by: a value (exceptions are copied). Thread: any (immutable once built).

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "Tarv.Http/ApiErrorBody.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/OrderedMap.h"

namespace Tarv::Http {

class ApiException : public Engine::Error {
 public:
  // One data entry: the status (int32), the error record, or the error text.
  using DataValue = std::variant<std::int32_t, ApiErrorBody, std::string>;
  using DataMap = Engine::OrderedMap<std::string, DataValue>;

  // A message of none becomes the default format with the status code.
  ApiException(std::int32_t statusCode, std::string url, std::string responseText,
               std::optional<ApiErrorBody> errorBody, std::optional<std::string> errorText,
               std::optional<std::string> message = std::nullopt,
               std::exception_ptr innerException = nullptr);

  std::int32_t StatusCode() const { return fields_->statusCode; }
  const std::string& Url() const { return fields_->url; }
  // The body as received: normally an envelope, or Base64 of plain JSON.
  const std::string& ResponseText() const { return fields_->responseText; }
  // The response text opened as an envelope of the session; none when that failed.
  const std::optional<std::string>& ErrorText() const { return fields_->errorText; }
  // The error text read as JSON; none when there was none or it did not parse.
  const std::optional<ApiErrorBody>& ErrorBody() const { return fields_->errorBody; }
  std::exception_ptr InnerException() const { return fields_->innerException; }

  // In this order: the error record (when there is one), the status (always), the error
  // text (when not empty), under ApiTexts::kDataErrorBody, kDataStatus, kDataErrorText.
  const DataMap& Data() const { return fields_->data; }

 private:
  struct Fields {
    std::int32_t statusCode = 0;
    std::string url;
    std::string responseText;
    std::optional<std::string> errorText;
    std::optional<ApiErrorBody> errorBody;
    std::exception_ptr innerException;
    DataMap data;
  };
  // Shared, so copying the exception (as throwing does) stays cheap and cannot fail.
  std::shared_ptr<const Fields> fields_;
};

}  // namespace Tarv::Http
