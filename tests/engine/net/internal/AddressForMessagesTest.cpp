#include <gtest/gtest.h>

#include "engine/net/internal/AddressForMessages.h"

namespace {

TEST(AddressForMessagesTest, OnlySchemeHostPortAndPathAreShown) {
  struct Case {
    const char* url;
    const char* shown;
  };
  const Case cases[] = {
      {"wss://rt.example:443/rt?token=abc", "wss://rt.example:443/rt"},
      {"http://user:pw@127.0.0.1:8080/login?x=1#frag", "http://127.0.0.1:8080/login"},
      {"https://a@b@host/p", "https://host/p"},      // the last '@' ends the user part
      {"http://host/a@b/c?q", "http://host/a@b/c"},  // an '@' in the path is the path's
      {"ws://host?token=abc", "ws://host"},
      {"ws://host#token=abc", "ws://host"},
      {"http://[::1]:80/x", "http://[::1]:80/x"},
      {"http://host", "http://host"},
      {"not a url?token=abc", "not a url"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Engine::detail::AddressForMessages(c.url), c.shown) << c.url;
  }
}

}  // namespace
