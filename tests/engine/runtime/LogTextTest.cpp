#include "engine/runtime/LogText.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Case {
  const char* text;
  const char* logged;
};

TEST(LogText, AddressesLoseTheirQueriesAndFragmentsOnly) {
  const Case cases[] = {
      {"no address here", "no address here"},
      {"", ""},
      {"HTTP POST http://127.0.0.1:1/api/session/key-exchange: connection refused",
       "HTTP POST http://127.0.0.1:1/api/session/key-exchange: connection refused"},
      {"GET https://cdn.example/content/catalog.json?sig=abc&exp=1: 404",
       "GET https://cdn.example/content/catalog.json: 404"},
      {"'http://h/a?token=s3cret' failed", "'http://h/a' failed"},
      {"http://h/a#frag and https://h/b?q", "http://h/a and https://h/b"},
      {"httpd said http://h/?x=1", "httpd said http://h/"},
      {"ends with http", "ends with http"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AddressesWithoutQueries(c.text), c.logged) << c.text;
  }
}

}  // namespace
}  // namespace Engine
