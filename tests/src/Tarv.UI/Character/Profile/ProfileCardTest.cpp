// The profile card from its shipped document: the badge, the id and the coloured name from the
// player state, the status mark, the keyed slots, the marker on the first free slot (the third
// only with status A) and the marker's way to the content screen where slots are filled.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/ConfigColors.h"
#include "Tarv.Config/ConfigTexts.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.UI/Character/Profile/ProfileCard.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Rewards/Activities/ActivityFixture.h"

namespace Tarv::UI::Panels {
namespace {

namespace Keys = Config::KeyTexts;

class ProfileCardTest : public Testing::ActivityFixture {
 protected:
  ProfileCardTest() {
    auto loadout = std::make_shared<Managers::UnitLoadout>();
    loadout->LabelC = std::string(Config::ConfigTexts::kTints[1].first);
    state_->SetLoadout(loadout);
    state_->Profile->TextA = "Mira";
    state_->Profile->ValueH = 4242;
    state_->Profile->NumberA = 3;
  }

  Engine::Ref<ProfileCardPopup> OpenCard() {
    auto popup = Instantiate<ProfileCardPopup>("UI/Panels/Info/ProfileCardPopup");
    EXPECT_TRUE(popup);
    if (!popup) return {};
    popup->Open();
    world_.Step();
    return popup;
  }
  static Engine::Ref<Engine::GameObject> At(const Engine::Ref<ProfileCardPopup>& popup,
                                            const std::string& path) {
    auto child = popup->GetTransform()->Find("Window/Panel/" + path);
    return child ? child->GetGameObject() : Engine::Ref<Engine::GameObject>();
  }
  static std::string TextAt(const Engine::Ref<ProfileCardPopup>& popup, const std::string& path) {
    auto object = At(popup, path);
    return object ? object->GetComponent<Engine::Text>()->GetText() : "<none>";
  }
  static bool Shown(const Engine::Ref<ProfileCardPopup>& popup, const std::string& path) {
    auto object = At(popup, path);
    return object && object->ActiveSelf();
  }
};

TEST_F(ProfileCardTest, TheCardShowsThePlayerAndPutsTheMarkerOnTheFirstFreeSlot) {
  using Text = std::optional<std::string>;
  const Text key = std::string(Keys::kVariant2);
  const Text none;
  struct Case {
    const char* name;
    Text a, b, c;
    bool statusA;
    std::int32_t marked;  // 0: the marker hidden
  };
  const Case cases[] = {
      {"no slot filled", none, none, none, false, 1},
      {"the first filled", key, none, none, false, 2},
      {"only the second filled: the first is free", none, key, none, true, 1},
      {"two filled, no status A: the third is not offered", key, key, none, false, 0},
      {"two filled, status A: the third", key, key, none, true, 3},
      {"all three filled", key, key, key, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.statusA) {
      account_->SetStatusA();
    } else {
      account_->Status.clear();
    }
    state_->Profile->SetSelections(c.a, c.b, c.c);
    auto popup = OpenCard();
    ASSERT_TRUE(popup);
    auto card = popup->GetComponentInChildren<ProfileCard>(true);
    ASSERT_TRUE(card);
    EXPECT_EQ(TextAt(popup, "Name"), "Mira");
    EXPECT_EQ(At(popup, "Name")->GetComponent<Engine::Text>()->Color(),
              Config::ConfigColors::GetTint(Config::ConfigTexts::kTints[1].first));
    EXPECT_EQ(TextAt(popup, "Number"), "4242");
    EXPECT_TRUE(Shown(popup, "KindBadge/Kind3"));
    EXPECT_FALSE(Shown(popup, "KindBadge/Kind0"));
    EXPECT_EQ(Shown(popup, "Status"), c.statusA);
    EXPECT_EQ(Shown(popup, "Slot1"), c.a.has_value());
    EXPECT_EQ(Shown(popup, "Slot2"), c.b.has_value());
    EXPECT_EQ(Shown(popup, "Slot3"), c.c.has_value());
    EXPECT_EQ(card->MarkedSlot(), c.marked);
    EXPECT_EQ(Shown(popup, "Marker"), c.marked != 0);
    if (c.marked != 0) {
      EXPECT_EQ(At(popup, "Marker")->GetTransform()->LocalPosition(),
                At(popup, "Slot" + std::to_string(c.marked))->GetTransform()->LocalPosition());
    }
    EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
    Engine::Object::Destroy(popup->GetGameObject());
    world_.Step();
  }
}

// A redraw after the slots change moves the marker on; a hidden marker stays where it was.
TEST_F(ProfileCardTest, ARedrawFollowsTheSlotsAndTheMarkerOpensTheSlotScreen) {
  account_->Status.clear();
  state_->Profile->SetSelections(std::nullopt, std::nullopt, std::nullopt);
  auto popup = OpenCard();
  ASSERT_TRUE(popup);
  auto card = popup->GetComponentInChildren<ProfileCard>(true);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->MarkedSlot(), 1);
  const std::string key(Keys::kVariant1);
  state_->Profile->SetSelections(key, std::nullopt, std::nullopt);
  card->Redraw();
  EXPECT_EQ(card->MarkedSlot(), 2);
  const Engine::Vector3 onSecond = At(popup, "Marker")->GetTransform()->LocalPosition();
  state_->Profile->SetSelections(key, key, std::nullopt);
  card->Redraw();
  EXPECT_EQ(card->MarkedSlot(), 0);
  EXPECT_FALSE(Shown(popup, "Marker"));
  EXPECT_EQ(At(popup, "Marker")->GetTransform()->LocalPosition(), onSecond);

  state_->Profile->SetSelections(std::nullopt, std::nullopt, std::nullopt);
  card->Redraw();
  At(popup, "Marker")->GetComponent<Engine::Button>()->OnClick().Invoke();
  // A content scene: the tests' catalogue has none, so the navigator's line names it.
  world_.StepFrames(10);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "of 'FocusTarget'"));
  world_.ClearLog();
}

}  // namespace
}  // namespace Tarv::UI::Panels
