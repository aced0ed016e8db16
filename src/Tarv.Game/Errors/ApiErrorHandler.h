#pragma once
// Where every failed backend call that the user must see ends: finds the failure behind
// nested wrappers, reads the status and the error body that ApiException carries, opens the
// forbidden notice or the general error notice of the system notice panel, and reports to
// the crash reporter (the player's identity and the error's code, message and status as
// tags, then the exception). Tag values never carry the session token.
// Owned by: stateless (static functions only). Thread: main thread.

#include <cstdint>
#include <exception>
#include <optional>

#include "Tarv.Http/ApiErrorBody.h"
#include "Tarv.Http/ApiException.h"

namespace Tarv::Game {

class ApiErrorHandler {
 public:
  ApiErrorHandler() = delete;

  struct ExtractedError {
    std::optional<Http::ApiErrorBody> body;
    std::int32_t status = 0;  // 0 when the exception carried none
  };

  // The general entry: the forbidden notice for status 403 with the forbidden error code,
  // else the forbidden handling for an ApiException of status 403, else ReportAndShow.
  // A null exception is valid (general notice, nothing captured).
  static void Handle(std::exception_ptr exception);
  // For the user-name sign-in screen's 403: the forbidden notice when the body carries the
  // forbidden code, else the general notice and a capture without tags.
  static void HandleForbidden(const Http::ApiException& exception);
  // The general notice, the identity tags when signed in, the error tags when there is a
  // body, then the exception as it was passed.
  static void ReportAndShow(std::exception_ptr exception);

  // The status and error body of the exception's data entries: the body entry, or else the
  // error text read as JSON (text that is not an error body gives none). Never throws.
  static ExtractedError ExtractError(std::exception_ptr exception);
  // The innermost cause: nested exceptions and an ApiException's inner exception are
  // followed to their end. Null for null.
  static std::exception_ptr Unwrap(std::exception_ptr exception);
};

}  // namespace Tarv::Game
