// The group battle scene over the loopback backend: an incomplete pending battle goes back to
// the group home without a load or a call; a pending battle builds every sheet (the party and
// the opponents tagged with their groups' names, the facility levels' bonuses on both sides),
// plays the stage's intro, hands both sides to the battle with the side damage bonuses and the
// battle id, and clears the pending battle at the finish; a victory is reported with the
// player's ids and the damage and its answer shown on the result panel, an ending shows the two
// names and zeros without a call; closing the panel leads to the group home; a failed report
// shows one notice and no panel; a failed set-up one notice and the group home; leaving while
// the content loads shows nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Dto/Endpoints/AccountRecord395.h"
#include "Tarv.Game/Grants/ModeSessionState.h"
#include "Tarv.UI/Battle/Modes/BattleModeTexts.h"
#include "Tarv.UI/Battle/Modes/GroupBattleController.h"
#include "Tarv.UI/Social/Groups/GroupPickers.h"
#include "Tarv.UI/Social/Groups/GroupUtil.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Battle/Modes/ModeBattleFixture.h"

namespace Tarv::UI::BattleModes {
namespace {

namespace Keys = Config::KeyTexts;
using Session = Game::ModeSessionState;
using TestSupport::SessionAnswer;

constexpr const char* kReport = "menu-actions/584";
constexpr const char* kReportAnswer =
    R"({"ownName582":"Tide","ownValue582":120,"otherValue582":80,"otherName582":"Ember Court",)"
    R"("extraValue582":15})";

constexpr const char* kResultPanelJson = R"({"objects": [{"name": "ResultPanel", "active": false,
  "components": [{"type": "ResultPanel", "fields": {"closeButton": {"ref": 1},
    "value1Label": {"ref": 2}, "name1Label": {"ref": 3}, "value2Label": {"ref": 4},
    "name2Label": {"ref": 5}, "value3Label": {"ref": 6}}}],
  "children": [
    {"name": "Close", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}, {"type": "Button", "id": 1}]},
    {"name": "Value1", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 2}]},
    {"name": "Name1", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 3}]},
    {"name": "Value2", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 4}]},
    {"name": "Name2", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 5}]},
    {"name": "Value3", "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 6}]}]}]})";

Dto::AccountRecord395 Unit(const char* name, std::int64_t number) {
  Dto::AccountRecord395 unit;
  unit.name = name;
  unit.level = 8;
  unit.largeValue = number;
  unit.attribute4 = 10;
  unit.attribute3 = 10;
  return unit;
}

class GroupBattleTest : public Testing::ModeBattleFixture {
 protected:
  GroupBattleTest() {
    session_.Route("POST", kReport, SessionAnswer::Json(kReportAnswer));
    panel_ = world_.InstantiateJson(kResultPanelJson)->GetComponent<ResultPanel>();
    Pend();
  }
  ~GroupBattleTest() override { Session::Reset(); }

  static void Pend(bool withKey = true) {
    Session::SetContext(std::make_shared<std::string>("gb-7"));
    Session::Working()[0] = withKey ? std::make_shared<std::string>("group-event") : nullptr;
    Session::Working()[1] = std::make_shared<std::string>("Tide");
    Session::Working()[2] = std::make_shared<std::string>("Ember Court");
    Session::SetFirstList({Unit("Wren", 31), Unit("Finch", 32), Unit("Lark", 33)});
    Session::SetSecondList({Unit("Ash", 41), Unit("Cinder", 42)});
    Session::SetThirdList({0, 1, 2, 3, 1, 0, 0, 2});
  }
  Engine::Ref<GroupBattleController> OpenBattle() {
    Engine::Ref<GroupBattleController> battle = world_.CreateWith<GroupBattleController>("Group");
    battle->SetResultView(panel_);
    battle->SetHudButton(hud_);
    battle->SetBattleSetup(setup_);
    battle->SetStageRoot(stageRoot_->GetTransform());
    battle->SetLoaders(Loaders());
    world_.Step();
    if (!holdPreload_) Settle();
    return battle;
  }
  std::string Label(const char* name) const {
    return panel_->GetTransform()->Find(name)->GetComponent<Engine::Text>()->GetText();
  }
  bool PanelShown() const { return panel_->GetGameObject()->ActiveSelf(); }
  void ClosePanel() {
    panel_->GetTransform()->Find("Close")->GetComponent<Engine::Button>()->OnClick().Invoke();
    world_.Step();
  }
  static std::string Tagged(const char* name, const char* group) {
    return GroupUtil::TagName(name, std::string_view(group));
  }

  Engine::Ref<ResultPanel> panel_;
};

TEST_F(GroupBattleTest, AnIncompletePendingBattleGoesBackWithoutALoadOrACall) {
  struct Case {
    const char* name;
    bool battleId;
    bool eventKey;
  };
  for (const Case& c : {Case{"no battle id", false, true}, Case{"no event key", true, false}}) {
    SCOPED_TRACE(c.name);
    Pend(c.eventKey);
    if (!c.battleId) Session::SetContext(nullptr);
    OpenBattle();
    EXPECT_TRUE(Opened("DataList"));
    EXPECT_TRUE(preloads_.empty());
    EXPECT_TRUE(stageKeys_.empty());
    EXPECT_EQ(Sent("POST", kReport), 0u);
    EXPECT_EQ(host_.started, 0);
  }
}

TEST_F(GroupBattleTest, ThePendingBattleBuildsBothSidesWithTheirTagsAndBonuses) {
  Engine::Ref<GroupBattleController> battle = OpenBattle();

  EXPECT_EQ(preloads_, std::vector<std::string>{std::string(BattleModeTexts::kGroupBattleStageKey) +
                                                " 3+2"});
  EXPECT_EQ(battle->PlayerLevels(), (std::array<std::int32_t, 4>{0, 1, 2, 3}));
  EXPECT_EQ(battle->OpponentLevels(), (std::array<std::int32_t, 4>{1, 0, 0, 2}));
  ASSERT_TRUE(battle->PlayerProfile());
  EXPECT_EQ(battle->PlayerProfile()->Name, Tagged("Kestrel", "Tide"));
  EXPECT_EQ(Leader().GetProfile(), battle->PlayerProfile());
  ASSERT_TRUE(Opponent(0).GetProfile());
  ASSERT_TRUE(Opponent(1).GetProfile());
  EXPECT_EQ(Opponent(0).GetProfile()->Name, Tagged("Ash", "Ember Court"));
  EXPECT_EQ(Opponent(1).GetProfile()->Name, Tagged("Cinder", "Ember Court"));
  EXPECT_TRUE(Opponent(0).GetGameObject()->ActiveSelf());
  EXPECT_TRUE(Opponent(1).GetGameObject()->ActiveSelf());
  EXPECT_FALSE(Opponent(2).GetGameObject()->ActiveSelf()) << "no third opponent";
  // The records name no equipment: the units fight without its effects (an empty source each,
  // where a missing one stopped the battle at the first effect lookup), and the battle chooses
  // the opponents' actions; the leader's are the player's.
  for (const auto& unit : {Opponent(0).GetProfile(), Opponent(1).GetProfile()}) {
    EXPECT_TRUE(unit->SourceA() && unit->SourceB() && unit->SourceC());
  }
  EXPECT_TRUE(Opponent(0).SkillPicker());
  EXPECT_TRUE(Opponent(1).SkillPicker());
  EXPECT_FALSE(Leader().SkillPicker());

  // The party: tagged, raised by the player's group's levels 1 and 2, two of three picked.
  ASSERT_TRUE(state_->Entries().has_value());
  ASSERT_EQ(state_->Entries()->size(), 3u);
  EXPECT_EQ((*state_->Entries())[0]->Name, Tagged("Wren", "Tide"));
  EXPECT_EQ(*state_->PickList, (std::vector<std::int64_t>{31, 32}));

  // Opponent level 1 at index 1 (maximum HP +30 %), none at index 2; the player's side index 1
  // is level 1 as well: the same record on both sides would differ only in the pool.
  EXPECT_EQ(host_.partySide.attackPercent, 90);
  EXPECT_EQ(host_.opponentSide.attackPercent, 60);
  EXPECT_EQ(host_.battleKeys, std::vector<std::string>{"gb-7"});
  EXPECT_EQ(host_.started, 1);
  EXPECT_EQ(host_.party.size(), 1u);
  EXPECT_EQ(host_.opponents.size(), 2u);
  EXPECT_EQ(stageKeys_.size(), 1u);
  EXPECT_TRUE(battle->StageInstance());
  EXPECT_FALSE(OverlayOpen());
  ASSERT_TRUE(world_.RunForSettled(2.0));
  EXPECT_EQ(host_.begun, 1);
}

TEST_F(GroupBattleTest, TheFinishReportsAVictoryOrShowsTheEndingAndClosingLeadsToTheGroupHome) {
  struct Case {
    std::string_view key;
    bool reported;
  };
  // The group battle's finish comes straight from the battle: a win by the battle's own key.
  for (const Case c : {Case{Tarv::Config::BattleKeys::WinResult, true},
                       Case{Keys::kBattleOutcomeWon, true}, Case{Keys::kBattleOutcomeLost, false},
                       Case{Keys::kBattleOutcomeLeft, false}}) {
    SCOPED_TRACE(std::string(c.key));
    Pend();
    session_.ClearJournal();
    OpenBattle();
    Finish(std::string(c.key), 4321);

    EXPECT_EQ(Session::Context(), nullptr) << "one pending battle starts one battle";
    ASSERT_EQ(Sent("POST", kReport), c.reported ? 1u : 0u);
    ASSERT_TRUE(PanelShown());
    EXPECT_FALSE(OverlayOpen());
    if (c.reported) {
      const std::string body = session_.Requests("POST", kReport)[0].Json;
      // The body's members in the row's order: event key, battle id, the damage, then the ids.
      const std::size_t key = body.find("group-event");
      const std::size_t id = body.find("gb-7");
      const std::size_t amount = body.find("4321");
      ASSERT_NE(key, std::string::npos);
      ASSERT_NE(id, std::string::npos);
      ASSERT_NE(amount, std::string::npos);
      EXPECT_LT(key, id);
      EXPECT_LT(id, amount);
      EXPECT_EQ(Label("Name1"), "Tide");
      EXPECT_EQ(Label("Value1"), "120");
      EXPECT_EQ(Label("Name2"), "Ember Court");
      EXPECT_EQ(Label("Value2"), "80");
      EXPECT_EQ(Label("Value3"), "15");
    } else {
      EXPECT_EQ(Label("Name1"), "Tide");
      EXPECT_EQ(Label("Name2"), "Ember Court");
      EXPECT_EQ(Label("Value1"), "0");
      EXPECT_EQ(Label("Value3"), "0");
    }
    ClosePanel();
    EXPECT_TRUE(Opened("DataList"));
  }
}

TEST_F(GroupBattleTest, AFailedReportShowsOneNoticeAndNoPanel) {
  session_.Route("POST", kReport, SessionAnswer::Error(500, "", "down"));
  OpenBattle();
  const int notices = NoticeA();
  Finish(std::string(Keys::kBattleOutcomeWon), 10);
  EXPECT_EQ(NoticeA(), notices + 1);
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(GroupBattleTest, AFailedSetUpShowsOneNoticeAndLeadsToTheGroupHome) {
  enum class Fault { Preload, Stage, Slots };
  for (const Fault fault : {Fault::Preload, Fault::Stage, Fault::Slots}) {
    SCOPED_TRACE(static_cast<int>(fault));
    HideNotices();
    Pend();
    const int notices = NoticeA();
    failPreload_ = fault == Fault::Preload;
    stageLoads_ = fault != Fault::Stage;
    if (fault == Fault::Slots) setup_->OpponentSlots().resize(1);  // two opponents, one slot
    OpenBattle();
    EXPECT_EQ(NoticeA(), notices + 1);
    EXPECT_FALSE(OverlayOpen());
    EXPECT_TRUE(Opened("DataList"));
    EXPECT_FALSE(host_.finish && fault == Fault::Preload);
  }
}

TEST_F(GroupBattleTest, LeavingWhileTheContentLoadsShowsNothing) {
  holdPreload_ = true;
  Engine::Ref<GroupBattleController> battle = OpenBattle();
  ASSERT_EQ(preloads_.size(), 1u);
  Engine::Object::Destroy(battle->GetGameObject());
  world_.Step();
  held_.SetResult();
  world_.StepFrames(5);
  EXPECT_EQ(NoticeA(), 0);
  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(stageKeys_.empty());
  EXPECT_EQ(host_.started, 0);
}

}  // namespace
}  // namespace Tarv::UI::BattleModes
