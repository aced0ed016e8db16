// The demo account's character creation over the real client: an account started without
// entries, a creation that appends an entry and answers the value it signs in with, the list
// and the state that follow, and the names and choices it refuses (nothing made).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Tarv.Dto/Endpoints/AccountRequest392.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "tests/src/Tarv.Http/DemoAccount/DemoAccountFixture.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::Http::Testing {
namespace {

namespace Demo = TestSupport::DemoTexts;

Dto::AccountRequest392 Request(std::string name, std::string choice = "forest") {
  Dto::AccountRequest392 request;
  request.a = std::move(choice);
  request.b = "VariantB";
  request.c = "#6B8FB8";
  request.d = "body_b_02";
  request.e = std::move(name);
  return request;
}

class DemoAccountCreationTest : public DemoAccountFixture {};

TEST_F(DemoAccountCreationTest, ACreatedEntryIsListedSignsInAndCarriesItsNameAndVariant) {
  TestSupport::DemoAccountSettings settings;
  settings.NoEntries = true;
  TestSupport::DemoAccount& demo = Start(settings);
  ApiClient::SetAuthToken(demo.AccountToken());
  auto entries = Await(AccountApi::Get388());
  ASSERT_TRUE(entries);
  EXPECT_TRUE(entries->empty());

  auto created = Await(AccountApi::Post392(Request("Brave Hero")));
  ASSERT_TRUE(created);
  EXPECT_NE(created->id, 0u);
  auto second = Await(AccountApi::Post392(Request("Second Hero")));
  ASSERT_TRUE(second);
  EXPECT_NE(second->id, created->id);

  entries = Await(AccountApi::Get388());
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 2u);
  EXPECT_EQ((*entries)[0]->id, created->id);
  EXPECT_EQ((*entries)[0]->name, "Brave Hero");
  EXPECT_EQ((*entries)[0]->variant, "VariantB");
  EXPECT_NE((*entries)[0]->number, (*entries)[1]->number);

  auto signIn = Await(AccountApi::PostSignIn(created->id));
  ASSERT_TRUE(signIn && signIn->Token);
  ApiClient::SetAuthToken(*signIn->Token);
  auto state = Await(AccountApi::GetState());
  ASSERT_TRUE(state && state->profile);
  EXPECT_EQ(state->profile->name, "Brave Hero");
  EXPECT_EQ(state->profile->variant, "VariantB");
  EXPECT_EQ(state->profile->amount5, static_cast<std::int64_t>(created->id));
}

TEST_F(DemoAccountCreationTest, UnusableNamesAndAMissingChoiceAreRefusedAndMakeNothing) {
  TestSupport::DemoAccount& demo = Start();
  ApiClient::SetAuthToken(demo.AccountToken());
  struct Case {
    const char* name;
    const char* choice;
  };
  const Case cases[] = {
      {"abc", "forest"},
      {"    ", "forest"},
      {"aaaaaaaaaaaaaaaaaaaaa", "forest"},  // 21 units
      {"Hero\x01Name", "forest"},
      {"Brave Hero", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OutcomeOf(AccountApi::Post392(Request(c.name, c.choice))),
              "400 " + std::string(Demo::kBadCreation));
  }
  // Trimmed before the count: four letters between blanks are a name.
  EXPECT_EQ(OutcomeOf(AccountApi::Post392(Request("  abcd  "))), "ok");
  auto entries = Await(AccountApi::Get388());
  ASSERT_TRUE(entries);
  EXPECT_EQ(entries->size(), Demo::kEntries.size() + 1);
  EXPECT_EQ(entries->back()->name, "abcd");
}

}  // namespace
}  // namespace Tarv::Http::Testing
