// The group utilities: the group tag of a name (blank, short, long, several words, one-letter
// words), tagged names, the owner test against the held group, and the two level views (the
// indicator's fallback to the first object and its single click subscription however often a
// level is shown; the step view's clamp and its empty form for a negative level).

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "Tarv.Dto/Endpoints/MenuActionsRecord573.h"
#include "Tarv.Dto/ModeStateRecord.h"
#include "Tarv.Game/Grants/ModeSessionState.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "Tarv.UI/Social/Groups/GroupUtil.h"
#include "engine/ui/Button.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

// The group scenes' names (docs/menu-names.md) are these types.
static_assert(std::is_base_of_v<Dto::ModeStateRecord, Dto::MenuActionsRecord573>);
static_assert(std::is_same_v<decltype(Game::ModeStatusRecord::PictureAddress),
                             std::optional<std::string>>);
static_assert(std::is_same_v<decltype(Game::ModeSessionState::LinkedA()), std::int64_t>);

TEST(GroupUtilTest, AbbreviateMakesTheGroupTag) {
  struct Case {
    std::optional<std::string> name;
    const char* tag;
  };
  for (const Case& c : {Case{std::nullopt, ""}, Case{"   ", ""}, Case{"", ""}, Case{"ab", "AB"},
                        Case{"  ab  ", "AB"}, Case{"falcon", "FAL"}, Case{"abc", "ABC"},
                        Case{"iron   tide  of    night", "ITO"}, Case{"a b", "AB"},
                        Case{"Night Owls", "NO"}, Case{"\xC3\xA9toile rouge", "\xC3\xA9R"}}) {
    SCOPED_TRACE(c.name.value_or("(none)"));
    EXPECT_EQ(GroupUtil::Abbreviate(c.name), c.tag);
  }
}

TEST(GroupUtilTest, TagNamePutsTheTagBeforeTheName) {
  EXPECT_EQ(GroupUtil::TagName("Sefa", std::string("night owls")),
            std::string(GroupTexts::kTagOpen) + "NO" + std::string(GroupTexts::kTagClose) + "Sefa");
  EXPECT_EQ(GroupUtil::TagName("Sefa", std::nullopt),
            std::string(GroupTexts::kTagOpen) + std::string(GroupTexts::kTagClose) + "Sefa");
}

class GroupViewsTest : public testing::Test {
 protected:
  std::vector<Engine::Ref<Engine::GameObject>> Objects(const char* prefix, bool buttons) {
    std::vector<Engine::Ref<Engine::GameObject>> objects;
    for (int i = 0; i < 4; ++i) {
      Engine::Ref<Engine::GameObject> object = world_.CreateObject(prefix + std::to_string(i));
      if (buttons) object->AddComponent<Engine::Button>();
      objects.push_back(object);
    }
    return objects;
  }
  static std::vector<bool> Active(const std::vector<Engine::Ref<Engine::GameObject>>& objects) {
    std::vector<bool> active;
    for (const auto& object : objects) active.push_back(object->ActiveSelf());
    return active;
  }

  Orlith::Testing::TestWorld world_;
};

TEST_F(GroupViewsTest, TheIndicatorShowsOneObjectAndForwardsOneClick) {
  auto indicator = world_.CreateObject("Indicator")->AddComponent<GroupLevelIndicator>();
  const auto objects = Objects("Level", true);
  indicator->SetLevelObjects(objects);
  int clicks = 0;
  indicator->Clicked = [&] { ++clicks; };

  struct Case {
    std::int64_t level;
    std::vector<bool> shown;
  };
  for (const Case& c : {Case{5, {true, false, false, false}}, Case{-1, {true, false, false, false}},
                        Case{0, {true, false, false, false}}, Case{2, {false, false, true, false}},
                        Case{3, {false, false, false, true}}, Case{1, {false, true, false, false}}}) {
    SCOPED_TRACE(c.level);
    indicator->Show(c.level);
    EXPECT_EQ(Active(objects), c.shown);
  }
  // Shown again and again, a level's object still raises the click once.
  indicator->Show(2);
  indicator->Show(2);
  objects[2]->GetComponent<Engine::Button>()->Press();
  EXPECT_EQ(clicks, 1);
  indicator->HideAll();
  EXPECT_EQ(Active(objects), (std::vector<bool>{false, false, false, false}));

  // Without a callback a click does nothing.
  indicator->Clicked = nullptr;
  indicator->Show(0);
  objects[0]->GetComponent<Engine::Button>()->Press();
  EXPECT_EQ(clicks, 1);
}

TEST_F(GroupViewsTest, TheStepViewClampsLargeLevelsAndHidesNegativeOnes) {
  auto view = world_.CreateObject("Steps")->AddComponent<LevelStepView>();
  const auto steps = Objects("Step", false);
  view->SetSteps(steps);
  struct Case {
    std::int64_t level;
    std::vector<bool> shown;
  };
  for (const Case& c : {Case{9, {false, false, false, true}}, Case{-1, {false, false, false, false}},
                        Case{0, {true, false, false, false}}, Case{2, {false, false, true, false}}}) {
    SCOPED_TRACE(c.level);
    view->ShowLevel(c.level);
    EXPECT_EQ(Active(steps), c.shown);
  }
}

TEST_F(GroupViewsTest, TheOwnerTestComparesThePlayerWithTheGroupsOwner) {
  Game::ModeSessionState::ClearRecords();
  EXPECT_FALSE(GroupUtil::IsOwner());
  auto state = Managers::PlayerStateManager::Instance();
  state->Profile = std::make_shared<Managers::PlayerProfile>();
  state->Profile->ValueH = 1001;
  Dto::ModeStateRecord response;
  response.status.emplace().value2 = 1002;
  Game::ModeSessionState::LoadFrom(response);
  EXPECT_FALSE(GroupUtil::IsOwner());
  response.status->value2 = 1001;
  Game::ModeSessionState::LoadFrom(response);
  EXPECT_TRUE(GroupUtil::IsOwner());
  state->Profile.reset();
  EXPECT_FALSE(GroupUtil::IsOwner());
  Game::ModeSessionState::ClearRecords();
}

}  // namespace
}  // namespace Tarv::UI
