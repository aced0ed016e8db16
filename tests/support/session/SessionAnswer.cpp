#include "tests/support/session/SessionAnswer.h"

#include <utility>

namespace TestSupport {

SessionAnswer SessionAnswer::Json(std::string json, int status) {
  SessionAnswer answer;
  answer.Status = status;
  answer.Body = std::move(json);
  return answer;
}

SessionAnswer SessionAnswer::Empty(int status) { return Json(std::string(), status); }

SessionAnswer SessionAnswer::Error(int status, std::string code, std::string message) {
  SessionAnswer answer;
  answer.kind = Kind::Error;
  answer.Status = status;
  answer.ErrorCode = std::move(code);
  answer.ErrorMessage = std::move(message);
  return answer;
}

SessionAnswer SessionAnswer::Expired() {
  SessionAnswer answer;
  answer.kind = Kind::Expired;
  answer.Status = 401;
  return answer;
}

SessionAnswer SessionAnswer::Raw(int status, std::string body) {
  SessionAnswer answer;
  answer.kind = Kind::Raw;
  answer.Status = status;
  answer.Body = std::move(body);
  return answer;
}

SessionAnswer SessionAnswer::RepeatLastReply() {
  SessionAnswer answer;
  answer.kind = Kind::RepeatLastReply;
  return answer;
}

SessionAnswer SessionAnswer::WithCounter(std::int64_t counter) && {
  Counter = counter;
  return std::move(*this);
}

SessionAnswer SessionAnswer::WithDelay(double seconds) && {
  DelaySeconds = seconds;
  return std::move(*this);
}

}  // namespace TestSupport
