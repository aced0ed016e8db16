// The group battle lobby on its shipped document over the loopback backend: the list with its
// pointer sample, a group picked and two candidates chosen, the battle resolved at once (the
// result panel names the opposing group, the session's group values take the answer), the
// energy check at 10, a started battle stored as the pending battle, and the banner and list
// failures that leave the lobby usable.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/MenuActionsRecord580.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord581.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord582.h"
#include "Tarv.Dto/MenuActionsRequest580.h"
#include "Tarv.Dto/MenuActionsRequest581.h"
#include "Tarv.Dto/MenuActionsRequest582.h"
#include "Tarv.Dto/MenuActionsRequest583.h"
#include "Tarv.Game/Grants/ModeSessionState.h"
#include "Tarv.UI/Kit/Popups/ActionPopupEntries.h"
#include "Tarv.UI/Social/Groups/PictureStripPopup.h"
#include "Tarv.UI/Social/Groups/GroupBattleLobbyScreen.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "engine/records/Record.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Base64.h"
#include "engine/ui/LayoutCheck.h"
#include "tests/src/Tarv.UI/Social/Groups/GroupTabFixture.h"

namespace Tarv::UI::Testing {
namespace {

namespace Texts = GroupTexts;
using Engine::Ref;
using TestSupport::SessionAnswer;
using TestSupport::SessionRequest;

constexpr const char* kList = "menu-actions/580";
constexpr const char* kCandidates = "menu-actions/581";
constexpr const char* kResolve = "menu-actions/582";
constexpr const char* kStart = "menu-actions/583";
constexpr const char* kLobby = "Canvas/GroupBattleLobby";

Dto::MenuActionsRecord580 Targets(std::optional<std::string> banner) {
  Dto::MenuActionsRecord580 answer;
  answer.Id = "event-7";
  answer.groups.emplace();
  for (auto [id, name] : {std::pair{7002, "Ember"}, std::pair{7003, "Frost"}}) {
    Dto::BattleTargetPart580 group;
    group.id = id;
    group.name = name;
    group.text = "motto";
    group.value1 = 900;
    group.value2 = 12;
    group.value3 = 20;
    answer.groups->push_back(group);
  }
  if (banner) answer.banner.emplace().image = *banner;
  return answer;
}

// A strip the banner can show: eight frames of 190 x 190 side by side, as Base64 text.
std::string BannerStrip() {
  std::shared_ptr<Engine::Texture2D> strip = Engine::Texture2D::Create(1520, 190);
  strip->SetPixels32(std::vector<Engine::Color32>(1520 * 190, Engine::Color32(200, 60, 50, 255)));
  return Engine::Base64::Encode(Engine::ImageConversion::EncodeToPNG(*strip));
}

std::vector<Dto::MenuActionsRecord581> Candidates() {
  std::vector<Dto::MenuActionsRecord581> list;
  for (auto [id, name] : {std::pair{11, "Kit"}, std::pair{12, "Rook"}}) {
    Dto::MenuActionsRecord581 candidate;
    candidate.id = id;
    candidate.name = name;
    candidate.value1 = 30;
    list.push_back(candidate);
  }
  return list;
}

Dto::MenuActionsRecord582 Outcome(const char* kind, std::int64_t ownValue) {
  Dto::MenuActionsRecord582 result;
  result.kind = kind;
  result.ownName = "Tide";
  result.ownValue = ownValue;
  result.otherValue = 140;
  result.otherName = "Ember";
  result.extraValue = 25;
  result.energy = 500;
  result.number1 = 3;
  result.number2 = 4;
  result.slotF = 77;
  result.flag = true;
  result.battleId = "battle-1";
  result.party.resize(2);
  result.party[0].name = "Kit";
  result.opponents.resize(3);
  result.facilityLevels = {1, 2, 3, 0, 0, 1, 2, 3};
  return result;
}

class GroupBattleLobbyTest : public GroupTabFixture {
 protected:
  GroupBattleLobbyTest() {
    AddActionPopupEntries(*registry_);
    session_.Route("POST", kList, SessionAnswer::Json(Engine::ToJson(Targets(""))));
    session_.Route("POST", kCandidates, SessionAnswer::Json(Engine::ToJson(Candidates())));
    session_.Route("POST", kResolve,
                   SessionAnswer::Json(Engine::ToJson(Outcome(Texts::kBattleFinishedKind.data(), 5))));
  }
  void Open(std::int64_t energy = 50) {
    HoldGroup(kPlayerNumber, energy);
    root_ = Mount("UI/Groups/GroupBattleLobby");
    ASSERT_TRUE(root_);
    lobby_ = root_->GetComponent<GroupBattleLobbyScreen>();
    ASSERT_TRUE(lobby_);
    world_.Step();
    Settle();
  }
  // Picks the first group of the list through the picker's own buttons.
  void PickFirstGroup() {
    ASSERT_TRUE(world_.Click(std::string(kLobby) + "/OpponentPicker/Cells/Cell0"));
    ASSERT_TRUE(world_.Click(std::string(kLobby) + "/OpponentPicker/PickRecordButton"));
    Settle();
  }
  void ChooseBothAndConfirm() {
    ASSERT_TRUE(world_.Click(std::string(kLobby) + "/CandidatePicker/Cells/Cell0"));
    ASSERT_TRUE(world_.Click(std::string(kLobby) + "/CandidatePicker/Cells/Cell1"));
    ASSERT_TRUE(world_.Click(std::string(kLobby) + "/CandidatePicker/ConfirmButton"));
  }
  template <class R>
  R LastBody(const char* path) const {
    const std::vector<SessionRequest> requests = session_.Requests("POST", path);
    EXPECT_FALSE(requests.empty()) << path;
    return requests.empty() ? R{} : Engine::FromJson<R>(requests.back().Json);
  }

  Ref<Engine::GameObject> root_;
  Ref<GroupBattleLobbyScreen> lobby_;
};

// The whole road: a list with one pointer sample, a group, two candidates, resolved at once;
// the result panel names both groups, and the session's group takes the answer's values.
TEST_F(GroupBattleLobbyTest, AGroupTwoCandidatesResolvedAtOnce) {
  Open();
  const auto list = LastBody<Dto::MenuActionsRequest580>(kList);
  ASSERT_TRUE(list.entries);
  ASSERT_EQ(list.entries->size(), 1u);
  EXPECT_EQ(list.entries->front().TextB, Texts::kInputKindPointer);
  EXPECT_EQ(lobby_->EventKey(), "event-7");
  EXPECT_TRUE(lobby_->OpponentPicker()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(TextAt(root_, "OpponentPicker/Cells/Cell1/Name"), "Frost");
  EXPECT_FALSE(OverlayOpen());

  PickFirstGroup();
  const auto asked = LastBody<Dto::MenuActionsRequest581>(kCandidates);
  EXPECT_EQ(asked.key, "event-7");
  ASSERT_TRUE(asked.entries);
  EXPECT_EQ(asked.entries->size(), 1u);
  EXPECT_EQ(lobby_->SelectedOpponent().Name, "Ember");
  ASSERT_TRUE(lobby_->CandidatePicker()->GetGameObject()->ActiveSelf());

  ChooseBothAndConfirm();
  ASSERT_TRUE(lobby_->ConfirmPanel()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(TextAt(root_, "ConfirmPanel/Title"), "Ember");
  EXPECT_EQ(TextAt(root_, "ConfirmPanel/Line1"), "Kit");
  EXPECT_EQ(TextAt(root_, "ConfirmPanel/Line2"), "Rook");

  ASSERT_TRUE(world_.Click(std::string(kLobby) + "/ConfirmPanel/ResolveButton"));
  Settle();
  const auto resolve = LastBody<Dto::MenuActionsRequest582>(kResolve);
  EXPECT_EQ(resolve.key, "event-7");
  EXPECT_EQ(resolve.value, 7002);
  ASSERT_TRUE(resolve.entries);
  EXPECT_EQ(resolve.entries->size(), 1u);

  EXPECT_TRUE(lobby_->ResultView()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(TextAt(root_, "ResultPanel/Name2"), "Ember");
  EXPECT_EQ(TextAt(root_, "ResultPanel/Name1"), "Tide");
  EXPECT_EQ(TextAt(root_, "ResultPanel/Value2"), "140");
  for (const char* hidden : {"ConfirmPanel", "OpponentPicker", "CandidatePicker"}) {
    EXPECT_FALSE(Shown(root_, hidden)) << hidden;
  }
  const std::shared_ptr<Game::ModeStatusRecord>& group = Game::ModeSessionState::Status();
  EXPECT_EQ(group->Counter1, 140) << "slot E takes the other value when the own value is above 0";
  EXPECT_EQ(group->SmallValue1, 3);
  EXPECT_EQ(group->SmallValue2, 4);
  EXPECT_EQ(group->Counter6, 77);
  EXPECT_TRUE(group->Flag);
  EXPECT_EQ(Game::ModeSessionState::Capacity()->Current, 100) << "capped at the member's cap";
  EXPECT_FALSE(lobby_->EventKey()) << "a new list is needed before the next challenge";
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(Sent("POST", kStart), 0u);
  EXPECT_EQ(FailuresBesideFonts(world_), 0u);
  world_.Step();
  for (const Engine::LayoutFinding& finding : Engine::LayoutCheck::Run()) {
    ADD_FAILURE() << Engine::LayoutCheck::Describe(finding);
  }
}

// 10 energy is enough to ask for candidates; 9 shows the low-energy dialog and sends nothing.
TEST_F(GroupBattleLobbyTest, TenEnergyIsEnough) {
  for (std::int64_t energy : {9, 10}) {
    SCOPED_TRACE(energy);
    Open(energy);
    const std::size_t before = Sent("POST", kCandidates);
    PickFirstGroup();
    const bool enough = energy >= Texts::kBattleEnergy;
    EXPECT_EQ(Sent("POST", kCandidates) - before, enough ? 1u : 0u);
    EXPECT_EQ(lobby_->Dialog()->GetGameObject()->ActiveSelf(), !enough);
    EXPECT_EQ(lobby_->CandidatePicker()->GetGameObject()->ActiveSelf(), enough);
    Engine::Object::Destroy(root_->GetTransform()->Parent()->GetGameObject());
    world_.Step();
  }
}

// An own value of 0 leaves slot E alone; the numbers, slot F and the flag are set all the same.
TEST_F(GroupBattleLobbyTest, ALostBattleLeavesSlotE) {
  session_.Route("POST", kResolve,
                 SessionAnswer::Json(Engine::ToJson(Outcome(Texts::kBattleFinishedKind.data(), 0))));
  Open();
  PickFirstGroup();
  ChooseBothAndConfirm();
  lobby_->ResolveBattle();
  Settle();
  EXPECT_EQ(Game::ModeSessionState::Status()->Counter1, 120);
  EXPECT_EQ(Game::ModeSessionState::Status()->SmallValue1, 3);
  EXPECT_EQ(Game::ModeSessionState::Status()->Counter6, 77);
}

// A start the backend settled is shown like a resolve; one it did not settle becomes the
// pending battle (ids sent, battle id, event key, both names, both sides and the levels).
TEST_F(GroupBattleLobbyTest, AStartedBattleIsStoredAsThePendingBattle) {
  session_.Route("POST", kStart,
                 std::vector<SessionAnswer>{
                     SessionAnswer::Json(Engine::ToJson(Outcome(Texts::kBattleFinishedKind.data(), 5))),
                     SessionAnswer::Json(Engine::ToJson(Outcome("started", 0)))});
  Open();
  PickFirstGroup();
  ChooseBothAndConfirm();
  ASSERT_TRUE(world_.Click(std::string(kLobby) + "/ConfirmPanel/FightButton"));
  Settle();
  EXPECT_EQ(LastBody<Dto::MenuActionsRequest583>(kStart).ids, (std::vector<std::int64_t>{11, 12}));
  EXPECT_TRUE(lobby_->ResultView()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(Game::ModeSessionState::Context());

  lobby_->ResultView()->Close();
  lobby_->Load();
  Settle();
  PickFirstGroup();
  ChooseBothAndConfirm();
  lobby_->StartBattle({11});
  world_.RunUntilRealTime([&] { return Sent("POST", kStart) == 2; }, 10);
  world_.RunForSettled(0.2);
  const auto battle = std::static_pointer_cast<std::string>(Game::ModeSessionState::Context());
  ASSERT_TRUE(battle);
  EXPECT_EQ(*battle, "battle-1");
  const auto& working = Game::ModeSessionState::Working();
  EXPECT_EQ(*std::static_pointer_cast<std::string>(working[0]), "event-7");
  EXPECT_EQ(*std::static_pointer_cast<std::string>(working[1]), "Tide");
  EXPECT_EQ(*std::static_pointer_cast<std::string>(working[2]), "Ember");
  EXPECT_EQ(Game::ModeSessionState::FirstList().size(), 2u);
  EXPECT_EQ(Game::ModeSessionState::SecondList().size(), 3u);
  EXPECT_EQ(Game::ModeSessionState::ThirdList(), (std::vector<std::int32_t>{1, 2, 3, 0, 0, 1, 2, 3}));
  Game::ModeSessionState::Reset();
}

// The banner: an empty picture opens nothing; one that is not Base64 is a warning and the list
// works; an answer without its banner is a failed list: no key, the overlay down, a notice.
TEST_F(GroupBattleLobbyTest, BannerAndListFailuresLeaveTheLobbyUsable) {
  Open();
  Ref<Base64ImageView> banner =
      registry_->GetByName<Base64ImageView>(PopupNames::kPictureStripPopup);
  ASSERT_TRUE(banner);
  EXPECT_FALSE(banner->GetGameObject()->ActiveSelf()) << "an empty banner opens nothing";

  session_.Route("POST", kList, SessionAnswer::Json(Engine::ToJson(Targets("not base64 !"))));
  lobby_->Load();
  Settle();
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "banner"));
  EXPECT_EQ(lobby_->EventKey(), "event-7");
  EXPECT_TRUE(lobby_->OpponentPicker()->GetGameObject()->ActiveSelf());

  session_.Route("POST", kList, SessionAnswer::Json(Engine::ToJson(Targets(std::nullopt))));
  lobby_->Load();
  Settle();
  EXPECT_FALSE(lobby_->EventKey());
  EXPECT_FALSE(OverlayOpen());
  EXPECT_GE(NoticeA(), 1);
}

// A banner that shows and one that cannot (its document without decorations, which the popup
// refuses) leave the same lobby: the event's key and both groups to pick from. The shipped
// document has its decorations, so the banner opens over the list.
TEST_F(GroupBattleLobbyTest, TheLobbyShowsItsListWithTheBannerAndWithoutIt) {
  session_.Route("POST", kList, SessionAnswer::Json(Engine::ToJson(Targets(BannerStrip()))));
  struct Case {
    const char* name;
    bool emptyDecorations;
    bool bannerOpen;
  };
  for (const Case& c : {Case{"shipped decorations", false, true},
                        Case{"no decorations", true, false}}) {
    SCOPED_TRACE(c.name);
    Ref<Base64ImageView> banner =
        registry_->GetByName<Base64ImageView>(PopupNames::kPictureStripPopup);
    ASSERT_TRUE(banner);
    if (c.emptyDecorations) {
      banner->GetGameObject()->SetActive(false);
      banner->SetDecorationSprites({});
    }
    if (!lobby_) {
      Open();
    } else {
      lobby_->Load();
      Settle();
    }
    EXPECT_EQ(banner->GetGameObject()->ActiveSelf(), c.bannerOpen);
    EXPECT_EQ(world_.Logged(Engine::LogType::Warning, "banner"), !c.bannerOpen);
    EXPECT_EQ(lobby_->EventKey(), "event-7");
    EXPECT_TRUE(lobby_->OpponentPicker()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Shown(root_, "OpponentPicker/Cells/Cell1"));
  }
}

}  // namespace
}  // namespace Tarv::UI::Testing
