// The demo account's group routes over the real client: no group at first (home code 1), a
// creation that pays and founds the group a re-read shows, the creation's refusals (balance,
// name, already in a group) taking nothing, the list and join requests, the notice's
// acknowledgement, and the settings' faults.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Http/Endpoints/MenuActionsApi.h"
#include "tests/src/Tarv.Http/DemoAccount/DemoAccountFixture.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::Http::Testing {
namespace {

namespace Demo = TestSupport::DemoTexts;
namespace Keys = Config::KeyTexts;
using Fault = TestSupport::DemoAccountSettings::GroupFault;

class DemoAccountGroupsTest : public DemoAccountFixture {
 protected:
  static std::string Code(std::string_view code) { return "400 " + std::string(code); }
};

// No group: the state answers home code 1. Founding "  Tide  " pays 400 and makes the entry the
// owner of "Tide" with its members' parts, the notice pending until it is acknowledged.
TEST_F(DemoAccountGroupsTest, FoundingAGroupPaysAndTheStateShowsIt) {
  TestSupport::DemoAccount& demo = Start();
  EnterFirstEntry();
  EXPECT_EQ(OutcomeOf(MenuActionsApi::Get573()), Code(Keys::kGroupHomeCode1));
  EXPECT_EQ(OutcomeOf(MenuActionsApi::Post575(std::string("  Tide  "))), "ok");
  EXPECT_EQ(demo.Balance(), Demo::kStartingBalance - Demo::kGroupCreationCost);

  auto state = Await(MenuActionsApi::Get573());
  ASSERT_TRUE(state && state->status && state->capacity && state->entry);
  EXPECT_EQ(state->status->text1, std::string("Tide"));
  EXPECT_EQ(state->status->value2, static_cast<std::int64_t>(Demo::kEntries[0].id));
  EXPECT_EQ(state->status->keyed4, Demo::kOwnGroupLevels[3]);
  EXPECT_EQ(state->status->picture, std::string(Demo::kOwnGroupPicture));
  EXPECT_EQ(state->capacity->maximum, Demo::kGroupEnergyCap);
  EXPECT_TRUE(state->capacity->flagA);
  EXPECT_EQ(state->linkedB, Demo::kGroupSessionValueB);
  EXPECT_TRUE(state->entry->timestamp && !state->entry->timestamp->empty());

  EXPECT_EQ(OutcomeOf(MenuActionsApi::Post589()), "ok");
  EXPECT_FALSE(Await(MenuActionsApi::Get573())->capacity->flagA);
  EXPECT_EQ(Await(MenuActionsApi::Get574())->value, Demo::kGroupDisplayValue);
}

// Refusals take nothing: a name too short or too long once trimmed, with a control character,
// another group's name (case-blind) are code 2; a second group while in one is code 2.
TEST_F(DemoAccountGroupsTest, CreationRefusalsTakeNothing) {
  TestSupport::DemoAccount& demo = Start();
  EnterFirstEntry();
  for (const std::string name : {std::string("  ab  "), std::string(21, 'x'), std::string("Ti\tde"),
                                 std::string("iron tide")}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(OutcomeOf(MenuActionsApi::Post575(name)), Code(Keys::kGroupCreateCode2));
  }
  EXPECT_EQ(demo.Balance(), Demo::kStartingBalance);
  EXPECT_EQ(OutcomeOf(MenuActionsApi::Post575(std::string(20, 'x'))), "ok");
  EXPECT_EQ(OutcomeOf(MenuActionsApi::Post575(std::string("Tide"))), Code(Keys::kGroupCreateCode2));
  EXPECT_EQ(demo.Balance(), Demo::kStartingBalance - Demo::kGroupCreationCost);
}

// A balance below the price is creation code 1.
TEST_F(DemoAccountGroupsTest, ABalanceBelowThePriceIsCode1) {
  TestSupport::DemoAccountSettings settings;
  settings.StartingBalance = Demo::kGroupCreationCost - 1;
  TestSupport::DemoAccount& demo = Start(settings);
  EnterFirstEntry();
  EXPECT_EQ(OutcomeOf(MenuActionsApi::Post575(std::string("Tide"))), Code(Keys::kGroupCreateCode1));
  EXPECT_EQ(demo.Balance(), Demo::kGroupCreationCost - 1);
}

// The list names the groups; a join request is recorded once (code 1 the second time), an
// unknown group is 404.
TEST_F(DemoAccountGroupsTest, JoinRequestsAreRecordedOnce) {
  Start();
  EnterFirstEntry();
  auto list = Await(MenuActionsApi::Get576());
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), Demo::kListedGroups.size());
  EXPECT_EQ((*list)[0].name, std::string(Demo::kListedGroups[0].name));
  EXPECT_EQ((*list)[0].valueB, Demo::kListedGroups[0].capacity);
  const std::int64_t id = Demo::kListedGroups[1].id;
  EXPECT_EQ(OutcomeOf(MenuActionsApi::Post577(id)), "ok");
  EXPECT_EQ(OutcomeOf(MenuActionsApi::Post577(id)), Code(Keys::kGroupJoinCode1));
  EXPECT_EQ(OutcomeOf(MenuActionsApi::Post577(99)), "404 GROUP_NOT_FOUND");
  // A join does not make the entry a member.
  EXPECT_EQ(OutcomeOf(MenuActionsApi::Get573()), Code(Keys::kGroupHomeCode1));
}

// The settings' faults answer instead of the model; an account that starts in a group reads it.
TEST_F(DemoAccountGroupsTest, TheFaultsAnswerInsteadOfTheModel) {
  struct Case {
    Fault fault;
    const char* state;
    const char* create;
    const char* join;
  };
  const std::string ok = "ok";
  for (const Case& c : {Case{Fault::HomeGone, "400 GROUP_GONE", "ok", "ok"},
                        Case{Fault::HomeUnknownCode, "400 GROUP_SOMETHING_ELSE", "ok", "ok"},
                        Case{Fault::HomeServerError, "500 SERVER_ERROR", "ok", "ok"},
                        Case{Fault::HomeNotJson, "400 ", "ok", "ok"},
                        Case{Fault::CreateFunds, "400 GROUP_NONE", "400 GROUP_CREATE_FUNDS", "ok"},
                        Case{Fault::CreateRefused, "400 GROUP_NONE", "400 GROUP_CREATE_REFUSED", "ok"},
                        Case{Fault::JoinRefused, "400 GROUP_NONE", "ok", "400 GROUP_JOIN_REFUSED"}}) {
    SCOPED_TRACE(c.state);
    TestSupport::DemoAccountSettings settings;
    settings.GroupFaults = c.fault;
    Start(settings);
    EnterFirstEntry();
    EXPECT_EQ(OutcomeOf(MenuActionsApi::Get573()), c.state);
    EXPECT_EQ(OutcomeOf(MenuActionsApi::Post577(Demo::kListedGroups[0].id)), c.join);
    EXPECT_EQ(OutcomeOf(MenuActionsApi::Post575(std::string("Tide"))), c.create);
  }
  TestSupport::DemoAccountSettings settings;
  settings.StartInGroup = true;
  Start(settings);
  EnterFirstEntry();
  auto state = Await(MenuActionsApi::Get573());
  ASSERT_TRUE(state && state->status);
  EXPECT_FALSE(state->status->text1.value_or("").empty());
  EXPECT_EQ(TestSupport::DemoAccountSettings::GroupFaultNamed("home-500"), Fault::HomeServerError);
  EXPECT_FALSE(TestSupport::DemoAccountSettings::GroupFaultNamed("nothing"));
}

}  // namespace
}  // namespace Tarv::Http::Testing
