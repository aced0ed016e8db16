#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Http/ApiException.h"
#include "Tarv.Http/ApiTexts.h"

namespace Tarv::Http {
namespace {

std::vector<std::string> KeysOf(const ApiException& exception) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : exception.Data()) keys.push_back(key);
  return keys;
}

TEST(ApiExceptionTest, DataEntriesHoldRecordStatusAndTextInThisOrderWhenPresent) {
  const std::string body(ApiTexts::kDataErrorBody);
  const std::string status(ApiTexts::kDataStatus);
  const std::string text(ApiTexts::kDataErrorText);
  const ApiErrorBody record{"FORBIDDEN", "no"};
  struct Case {
    std::optional<ApiErrorBody> errorBody;
    std::optional<std::string> errorText;
    std::vector<std::string> keys;
  };
  const std::vector<Case> cases = {
      {record, R"({"code":"FORBIDDEN"})", {body, status, text}},
      {std::nullopt, std::nullopt, {status}},
      {std::nullopt, "", {status}},
      {std::nullopt, "not json", {status, text}},
      {record, std::nullopt, {body, status}},
  };
  for (const auto& c : cases) {
    const ApiException exception(403, "http://b/x", "raw", c.errorBody, c.errorText);
    EXPECT_EQ(KeysOf(exception), c.keys);
    EXPECT_EQ(std::get<std::int32_t>(exception.Data().find(status)->second), 403);
    if (c.errorBody) {
      EXPECT_EQ(std::get<ApiErrorBody>(exception.Data().find(body)->second), record);
    }
  }
}

TEST(ApiExceptionTest, MessageIsTheGivenOneOrTheDefaultWithTheStatus) {
  const ApiException defaulted(404, "http://b/x", "", std::nullopt, std::nullopt);
  EXPECT_STREQ(defaulted.what(), "backend answered HTTP status 404");
  const ApiException given(404, "http://b/x", "", std::nullopt, std::nullopt, "own message");
  EXPECT_STREQ(given.what(), "own message");
}

TEST(ApiExceptionTest, CopiesKeepEveryField) {
  const ApiException original(502, "http://b/x", "raw text", ApiErrorBody{"C", "M"}, "{}", "m",
                              std::make_exception_ptr(std::runtime_error("inner")));
  const ApiException copy = original;  // what throwing does
  EXPECT_EQ(copy.StatusCode(), 502);
  EXPECT_EQ(copy.Url(), "http://b/x");
  EXPECT_EQ(copy.ResponseText(), "raw text");
  EXPECT_EQ(copy.ErrorText(), "{}");
  EXPECT_EQ(copy.ErrorBody(), (ApiErrorBody{"C", "M"}));
  EXPECT_TRUE(copy.InnerException());
  EXPECT_STREQ(copy.what(), "m");
}

}  // namespace
}  // namespace Tarv::Http
