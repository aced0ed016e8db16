// The three series battle scenes over the loopback backend: the start (the pending battle read,
// the second course kept for the victory, the content-key rules of the team refresh, the stage
// placed and bound with its run and opponents, the opening announcements before the first
// step), the victory (the mode's result call with the stage's ids, the popup of zeros, the
// special battles' tier, finale, exit and pending result), the endings (no call, the first
// ending list for both kinds) and every failure on the way (the overlay never stays up,
// nothing is shown as a reward).

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/Battle/BattleHost.h"
#include "Tarv.DataGame/StageScripts/ChoiceScript.h"
#include "Tarv.Game/Battle/BattleStageFlow.h"
#include "Tarv.Game/BattleView/BattleSceneServices.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Battle/Launch/OpponentTables.h"
#include "Tarv.UI/Battle/Series/SeriesBattles.h"
#include "Tarv.UI/Battle/Series/PlayerBadgeHeader.h"
#include "Tarv.UI/Battle/Series/SeriesEntryPanel.h"
#include "Tarv.UI/Battle/Series/SeriesTexts.h"
#include "Tarv.UI/Kit/Popups/RewardPopup.h"
#include "Tarv.UI/Battle/Launch/BattleSceneController.h"
#include "Tarv.UI/Kit/UiKitTexts.h"
#include "Tarv.UI/Kit/Decoration/AnimatorEffect.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/content/Resources.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/src/Tarv.UI/Rewards/Activities/ActivityFixture.h"
#include "tests/src/Tarv.UI/Battle/Team/BattleSceneDoubles.h"

namespace Tarv::UI::Panels {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = SeriesTexts;
using Store = Managers::ScreenStateStore;
using TestSupport::SessionAnswer;

// What the stage's script declares: set by each case before the scene opens.
struct StageLines {
  // The four lists become the script's OptionsA to OptionsD in this order.
  std::vector<std::string> opening;
  std::vector<std::string> firstEnding;
  std::vector<std::string> secondEnding;
  std::vector<std::string> victory;
};
// The script is a component and takes no constructor arguments, so the cases pass their lines
// through this shared object. The fixture empties it before and after each test.
StageLines& Lines() {
  static StageLines lines;
  return lines;
}

// One step that starts nothing: the battle stays set up until the host reports.
class LaunchStageScript final : public DataGame::ChoiceScript {
  ENGINE_COMPONENT(LaunchStageScript, DataGame::ChoiceScript)

 public:
  void Init(DataGame::ChoiceSink* sink) override {
    // The base initialisation runs first, then the lists are filled on top of it. The lines are
    // read at this moment, so a case has to set them before it opens the scene.
    ChoiceScript::Init(sink);
    for (const std::string& line : Lines().opening) AddChoice(OptionsA, line, {}, 0);
    for (const std::string& line : Lines().firstEnding) AddChoice(OptionsB, line, {}, 0);
    for (const std::string& line : Lines().secondEnding) AddChoice(OptionsC, line, {}, 0);
    for (const std::string& line : Lines().victory) AddChoice(OptionsD, line, {}, 0);
    // One empty handler makes progress readable: CurrentStep is 0 while announcements or an intro
    // hold the battle back, and 1 once this step has run.
    Handlers.push_back({[] {}});
  }
};

// Slot 11: keeps what it was asked to show; Finish ends the current list.
class LaunchAnnouncements final : public Core::IAnnouncementPanelSlot {
 public:
  void Show(const std::vector<std::string>& entries, std::function<void()> done) override {
    // Lists are appended, so a test that opens several scenes clears this between them. The
    // callback is kept instead of called, which holds the battle at this point until Finish.
    shown.insert(shown.end(), entries.begin(), entries.end());
    pending = std::move(done);
  }
  void Finish() {
    // The callback is taken out and the slot emptied before the call, because the callback may
    // show another list; clearing afterwards would throw away that list's callback. Calling Finish
    // with nothing pending does nothing.
    std::function<void()> done = std::move(pending);
    pending = nullptr;
    if (done) done();
  }
  std::vector<std::string> shown;
  std::function<void()> pending;
};

using LaunchHost = TestDoubles::SceneBattleHost;

constexpr const char* kRewardPopupJson = TestDoubles::kSceneRewardPopupJson;

// The finale starts inactive and its header does not refresh on start, so showing the finale does
// not set off a profile refresh or an avatar load.
constexpr const char* kFinaleJson = R"({"objects": [{"name": "Finale", "active": false,
  "components": [{"type": "PlayerBadgeHeader", "fields": {"refreshOnStart": false}}]}]})";

// The answer to the team refresh. The name is what the refresh test looks for in the state.
constexpr const char* kEntries =
    R"([{"level395":4,"name395":"Kestrel","largeValue395":77,"attribute0_395":5}])";
constexpr const char* kResultOk = R"({"success":true})";

enum class Member { A, B, C };
struct MemberCase {
  const char* name;
  Member member;
  const char* resultPath;
  std::string_view specialKey;
};
// The endpoint numbers do not follow the letters: A posts to 1073 and B to 1072. The victory test
// counts calls to all three paths to catch a mix-up.
const MemberCase kA{"A", Member::A, "action-panel-b/1073", Texts::kSpecialKeyA};
const MemberCase kB{"B", Member::B, "action-panel-b/1072", Texts::kSpecialKeyB};
const MemberCase kC{"C", Member::C, "action-panel-b/1074", Texts::kSpecialKeyC};

class SeriesBattleTest : public UI::Testing::ActivityFixture {
 protected:
  SeriesBattleTest() {
    // The registry receives plain pointers to members of this fixture, so the destructor has to
    // clear both slots before those members are gone.
    Core::SceneReferenceRegistry::SetSlot0(&host_);
    Core::SceneReferenceRegistry::SetSlot11(&announcements_);
    popup_ = world_.InstantiateJson(kRewardPopupJson)->GetComponent<RewardPopup>();
    // A world object stands in for the loaded prefab. Components added to it before the scene
    // opens end up on the stage that is placed.
    stage_ = world_.CreateObject("StagePrefab");
    stage_->AddComponent<LaunchStageScript>();
    stage_->AddComponent<Game::BattleStageFlow>();
    root_ = world_.CreateObject("StageRoot");
    // An empty team is the default, so a scene opens without a refresh call unless a test picks
    // someone.
    state_->PickList = std::vector<std::int64_t>();
    session_.Route("GET", "account/entries", SessionAnswer::Json(kEntries));
    Lines() = StageLines();
    // Drops what the set-up logged, so that a later check for failures concerns the test's own
    // actions.
    world_.ClearLog();
  }
  ~SeriesBattleTest() override {
    Core::SceneReferenceRegistry::SetSlot0(nullptr);
    Core::SceneReferenceRegistry::SetSlot11(nullptr);
    // The opponents table is shared state outside the fixture; left set, it would reach the next
    // test.
    OpponentTables::Pending() = nullptr;
    Lines() = StageLines();
  }

  // Fills in what the entry screen would leave behind: the run id, the content key, the chosen
  // course and the opponents. It has to run before Open, as the scene reads these when it begins.
  // The health of 1 is there to be recognised later in the stage's overrides.
  static void SetPending(const std::string& content, bool secondCourse) {
    Managers::ScreenSelection& pending = *Store::Selection;
    pending.TextA = "series-run-7";
    pending.TextC = content;
    pending.Flag = secondCourse;
    auto table = std::make_shared<SeriesOpponents::Table>();
    auto wolf = std::make_shared<DataGame::EnemyDefinition>();
    wolf->MaxHp = 1;
    (*table)["wolf"] = wolf;
    OpponentTables::Pending() = table;
  }

  // Makes the scene (its Start binds the HUD and runs Begin 0.4 s later) and runs it until the
  // stage is placed and the overlay is down.
  void Open(Member member) {
    // Everything the scene needs is handed over before the first step, since that step starts it.
    Engine::Ref<Engine::GameObject> object = world_.CreateObject("SeriesBattle");
    switch (member) {
      case Member::A:
        scene_ = object->AddComponent<SeriesBattleA>();
        break;
      case Member::B:
        scene_ = object->AddComponent<SeriesBattleB>();
        break;
      case Member::C:
        scene_ = object->AddComponent<SeriesBattleC>();
        break;
    }
    hud_ = world_.CreateObject("Hud")->AddComponent<Engine::Button>();
    scene_->SetHudButton(hud_);
    scene_->SetStageRoot(root_->GetTransform());
    // Empty for C, which has no finale; A and B get theirs here, with the exit button hidden so
    // that its later appearance can be seen.
    if (auto finale = scene_.As<SeriesFinaleBattle>()) {
      finale_ = world_.InstantiateJson(kFinaleJson);
      exit_ = world_.CreateObject("Exit")->AddComponent<Engine::Button>();
      exit_->GetGameObject()->SetActive(false);
      finale->SetFinale(finale_);
      finale->SetExitButton(exit_);
    }
    BattleLaunchLoaders loaders;
    loaders.Preload = [this](std::string key, BattleLaunchLoaders::OpponentIds ids,
                             Engine::CancellationToken) -> Engine::Task<void> {
      // The content key and then the opponents go into one list, so the test can check the order
      // too: "Stages/SeriesTrial" followed by "wolf".
      preloaded_.push_back(key);
      for (const auto& id : ids) preloaded_.push_back(id.value_or(""));
      co_return;
    };
    loaders.LoadStage =
        [this](std::string key,
               Engine::Ref<Engine::GameObject>) -> Engine::Task<Engine::Ref<Engine::GameObject>> {
      stageKeys_.push_back(key);
      // A null stage is how a failed load is played.
      co_return stageLoads_ ? stage_ : nullptr;
    };
    scene_->SetLaunchLoaders(std::move(loaders));
    world_.Step();
    // 0.6 s reaches past the 0.4 s delay before Begin, and Settle then lets the requests and tasks
    // it started finish.
    world_.RunForSettled(0.6);
    Settle();
  }
  // The host reports the battle's result; the stage flow turns it into the finish kind.
  void Report(const std::string& result, std::int64_t amount) {
    // A failed assertion here leaves just this helper, not the test that called it; it still
    // prevents a call through an empty callback. The host has a callback once a battle has been
    // started on it.
    ASSERT_TRUE(host_.finish) << "no battle is running";
    host_.finish(result, amount);
    world_.Step();
    Settle();
  }
  std::string PopupText(const char* path) const {
    return popup_->GetTransform()->Find(path)->GetComponent<Engine::Text>()->GetText();
  }
  bool PopupShown() const {
    // Visibility is read from the popup's Root child, not from the object that carries the
    // component.
    return popup_->GetTransform()->Find("Root")->GetGameObject()->ActiveSelf();
  }
  DataGame::ChoiceScript* Script() const { return scene_->StageScript(); }

  LaunchHost host_;
  LaunchAnnouncements announcements_;
  Engine::Ref<RewardPopup> popup_;
  Engine::Ref<Engine::GameObject> stage_;
  Engine::Ref<Engine::GameObject> root_;
  Engine::Ref<Engine::GameObject> finale_;
  Engine::Ref<Engine::Button> exit_;
  Engine::Ref<Engine::Button> hud_;
  Engine::Ref<BattleModeController> scene_;
  std::vector<std::string> preloaded_;
  std::vector<std::string> stageKeys_;
  // Set to false by the failure test, and read when the load runs, so it must be set before Open.
  bool stageLoads_ = true;
  // These own the clips and controllers for the length of the test; the animators are handed plain
  // references.
  std::vector<std::shared_ptr<Engine::AnimationClip>> clips_;
  std::vector<std::shared_ptr<Engine::AnimatorController>> controllers_;
};

TEST_F(SeriesBattleTest, TheStartPlacesTheStageWithItsRunAndOpponentsAndKeepsTheCourse) {
  for (const MemberCase& m : {kA, kB, kC}) {
    SCOPED_TRACE(m.name);
    // The recorders keep adding up over the three rounds and the checks compare whole lists, so
    // each round starts with empty ones.
    host_.runs.clear();
    preloaded_.clear();
    stageKeys_.clear();
    // The second course is chosen because true differs from the cleared state: it shows both that
    // the scene keeps its copy and that A and B reset the pending flag.
    SetPending("Stages/SeriesTrial", true);
    Open(m.member);
    EXPECT_FALSE(OverlayOpen());
    ASSERT_TRUE(scene_->StageInstance());
    EXPECT_EQ(scene_->StageInstance()->GetTransform()->Parent(), root_->GetTransform());
    EXPECT_EQ(scene_->BattleId(), "series-run-7");
    EXPECT_EQ(host_.runs, std::vector<std::string>{"series-run-7"});
    EXPECT_EQ(preloaded_, (std::vector<std::string>{"Stages/SeriesTrial", "wolf"}));
    EXPECT_EQ(stageKeys_, std::vector<std::string>{"Stages/SeriesTrial"});
    ASSERT_TRUE(Script());
    ASSERT_TRUE(Script()->EnemyOverrides);
    // Reaches the script through the placed stage, which shows that the pending table was bound to
    // it and not merely preloaded.
    EXPECT_EQ(Script()->EnemyOverrides->at("wolf")->MaxHp, 1);
    EXPECT_EQ(Script()->CurrentStep, 1) << "no announcements, no intro: the first step ran";
    EXPECT_TRUE(scene_->SecondCourse()) << "the course the entry screen chose is kept";
    EXPECT_EQ(Store::Selection->Flag, m.member == Member::C)
        << "A and B clear the pending flag, C leaves it";
    EXPECT_TRUE(session_.Journal().empty()) << "an empty team asks nothing";
    EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
    // The old scene has to be gone, one step later, before the next member opens in the same
    // world.
    Engine::Object::Destroy(scene_->GetGameObject());
    world_.Step();
  }
}

// The shipped scene documents: each holds its member, A and B their finale (hidden) with its
// badge header and exit button (hidden); the shared battle field their slot places gives the
// member, once it starts, the field's leave button as its HUD button and the field's stage root
// as the stage's parent, and brings the reward popup.
TEST_F(SeriesBattleTest, TheShippedSceneDocumentsHoldTheirMembers) {
  struct Case {
    const char* document;
    bool finale;
  };
  for (const Case& c : {Case{"UI/Panels/Launch/SeriesBattleA", true},
                        Case{"UI/Panels/Launch/SeriesBattleB", true},
                        Case{"UI/Panels/Launch/SeriesBattleC", false}}) {
    SCOPED_TRACE(c.document);
    auto prefab = Engine::Resources::Load<Engine::GameObject>(c.document);
    ASSERT_TRUE(prefab);
    EXPECT_FALSE(prefab->GetComponentInChildren<BattleModeController>(true)->HudButton())
        << "the button lives in the field's document, found when the scene starts";
    Engine::Ref<Engine::GameObject> copy = Engine::Object::Instantiate(prefab);
    // The argument includes inactive objects, which matters for the hidden finale and header
    // looked up further down.
    auto scene = copy->GetComponentInChildren<BattleModeController>(true);
    ASSERT_TRUE(scene);
    auto parts = Game::BattleView::BattleFieldParts::Near(*scene);
    ASSERT_TRUE(parts) << "the slot placed the field as the copy woke";
    // Looked at before the frame ends: the fixture's popup is the live one, so the field's
    // copy stands down with the frame.
    EXPECT_TRUE(parts->GetTransform()->Find("ResultPopup"));
    EXPECT_TRUE(parts->GetTransform()->IsChildOf(copy->GetTransform()));
    ASSERT_TRUE(parts->HudButton());
    ASSERT_TRUE(parts->StageRoot());
    EXPECT_EQ(parts->StageRoot()->GetGameObject()->Name(), "StageRoot");
    // With no root of its own the scene falls back to the field's root.
    EXPECT_EQ(scene->StageParent({}), parts->StageRoot());
    EXPECT_EQ(scene->StageParent(root_->GetTransform()), root_->GetTransform())
        << "a root of the scene's own wins";
    // The step runs the member's start, and that is when it takes over the field's button; on the
    // prefab it was still empty.
    world_.Step();
    EXPECT_EQ(scene->HudButton(), parts->HudButton());
    auto finale = copy->GetComponentInChildren<SeriesFinaleBattle>(true);
    EXPECT_EQ(static_cast<bool>(finale), c.finale);
    if (finale) {
      auto header = copy->GetComponentInChildren<PlayerBadgeHeader>(true);
      ASSERT_TRUE(header);
      EXPECT_FALSE(header->GetGameObject()->ActiveSelf());
    }
    // Destroyed at once and not at the end of a frame, so the next document is loaded into a world
    // without this copy.
    Engine::Object::DestroyImmediate(copy);
  }
}

TEST_F(SeriesBattleTest, TheContentKeyAndTheTeamDecideTheRefresh) {
  struct Case {
    const char* name;
    MemberCase member;
    std::string content;
    std::vector<std::int64_t> team;
    bool fetched;
  };
  // The rules differ by member. A refreshes for its listed keys and for no other shown here, B
  // refreshes unless the key is on its skip list, and C ignores the key: it fetches even with one
  // of B's skip keys. An empty team suppresses the refresh for all three.
  const Case cases[] = {
      {"A, a refresh key", kA, std::string(Texts::kRefreshKeysA[0]), {5}, true},
      {"A, any other key", kA, "Stages/SeriesTrial", {5}, false},
      {"A, a refresh key, no team", kA, std::string(Texts::kRefreshKeysA[1]), {}, false},
      {"B, a skip key", kB, std::string(Texts::kSkipKeysB[2]), {5}, false},
      {"B, another key", kB, "Stages/SeriesTrial", {5}, true},
      {"B, another key, no team", kB, "Stages/SeriesTrial", {}, false},
      {"C, a team", kC, std::string(Texts::kSkipKeysB[0]), {5}, true},
      {"C, no team", kC, "Stages/SeriesTrial", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session_.ClearJournal();
    state_->PickList = c.team;
    // Entries fetched by an earlier case are removed, so finding them below proves that this case
    // fetched them.
    state_->SetEntries(std::nullopt);
    SetPending(c.content, false);
    Open(c.member.member);
    // Expecting exactly one call also catches a refresh that is sent twice.
    EXPECT_EQ(Sent("GET", "account/entries"), c.fetched ? 1u : 0u);
    if (c.fetched) {
      ASSERT_TRUE(state_->Entries());
      ASSERT_EQ(state_->Entries()->size(), 1u);
      EXPECT_EQ(state_->Entries()->at(0)->Name, "Kestrel");
    }
    EXPECT_TRUE(scene_->StageInstance()) << "the run follows the refresh";
    EXPECT_FALSE(OverlayOpen());
    Engine::Object::Destroy(scene_->GetGameObject());
    world_.Step();
  }
}

TEST_F(SeriesBattleTest, TheOpeningAnnouncementsComeBeforeTheFirstStep) {
  Lines().opening = {"The gate is shut", "A scout waits"};
  SetPending("Stages/SeriesTrial", false);
  Open(Member::B);
  // Open has run well past Begin, yet the script is still at step 0, because the recorder holds
  // the callback until Finish.
  EXPECT_EQ(announcements_.shown, Lines().opening);
  EXPECT_EQ(Script()->CurrentStep, 0) << "the steps wait for the announcements";
  EXPECT_FALSE(OverlayOpen()) << "the overlay is down for the announcements";
  announcements_.Finish();
  // The callback alone is not enough; the sequence goes on in the next frame.
  world_.Step();
  EXPECT_EQ(Script()->CurrentStep, 1);
  EXPECT_TRUE(Script()->OptionsA->empty()) << "shown once: the list is emptied";
}

// The stage's intro effect plays between the announcements and the first step; its finish
// effect between the victory report and the popup.
TEST_F(SeriesBattleTest, TheStageEffectsPlayBeforeTheFirstStepAndBeforeThePopup) {
  // Builds an effect as a child of the stage, with a single 3 s clip, so that there is a clear
  // stretch of time in which the battle must be waiting.
  auto effectOn = [this](const char* name) {
    Engine::Ref<Engine::GameObject> object = world_.CreateObject(name);
    object->GetTransform()->SetParent(stage_->GetTransform(), false);
    auto controller = Engine::AnimatorController::Create();
    auto clip = Engine::AnimationClip::Create(std::string(name) + "Clip");
    clip->SetLength(3.0f);
    controller->AddState("Play", clip);
    clips_.push_back(clip);
    controllers_.push_back(controller);
    object->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(
        Engine::Ref<Engine::RuntimeAnimatorController>(controller));
    return Engine::Ref<Engine::Component>(object->AddComponent<AnimatorEffect>());
  };
  auto script = stage_->GetComponent<DataGame::ChoiceScript>();
  // Set on the stage before the scene opens, so the placed stage has both: A plays as the intro
  // and B as the finish effect.
  script->HiddenOnInitA = effectOn("Intro");
  script->HiddenOnInitB = effectOn("Finish");
  session_.Route("POST", kB.resultPath, SessionAnswer::Json(kResultOk));
  SetPending("Stages/SeriesTrial", false);
  Open(Member::B);
  EXPECT_EQ(Script()->CurrentStep, 0) << "the intro is playing";
  // Open ended 0.6 s after the start, when the 3 s intro could not be over. Another 3 s takes it
  // past the end.
  world_.RunForSettled(3.0);
  EXPECT_EQ(Script()->CurrentStep, 1) << "the first step follows the intro";

  // The order under test is the call to the server, then the finish effect, then the popup. The
  // call is already in the journal while the popup is still hidden.
  Report("win", 2);
  EXPECT_EQ(Sent("POST", kB.resultPath), 1u) << "the report comes before the finish effect";
  EXPECT_FALSE(PopupShown()) << "the finish effect is playing";
  world_.RunForSettled(3.0);
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

TEST_F(SeriesBattleTest, AVictoryReportsToTheModeAndShowsZerosThatLeadHome) {
  for (const MemberCase& m : {kA, kB, kC}) {
    SCOPED_TRACE(m.name);
    session_.ClearJournal();
    session_.Route("POST", m.resultPath, SessionAnswer::Json(kResultOk));
    // The second course is pending below, but the content key is not a special one, so this tier
    // has to survive the victory unchanged.
    state_->Profile->NumberA = 2;
    state_->PickList = std::vector<std::int64_t>();
    SetPending("Stages/SeriesTrial", true);
    Open(m.member);
    // Filled after the scene has opened: earlier it would have caused a refresh, and left empty it
    // could not show that the victory resets it.
    state_->PickList = std::vector<std::int64_t>{5};
    Report("win", 12);

    const auto results = session_.Requests("POST", m.resultPath);
    // Asserted, because the next lines index the first request.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NE(results[0].Json.find("\"series-run-7\""), std::string::npos) << results[0].Json;
    EXPECT_NE(results[0].Json.find("12"), std::string::npos) << "the stage's total is sent";
    // The sum is 1 and the mode's own endpoint already accounts for it, so the other two received
    // nothing.
    EXPECT_EQ(Sent("POST", "action-panel-b/1072") + Sent("POST", "action-panel-b/1073") +
                  Sent("POST", "action-panel-b/1074"),
              1u)
        << "only the mode's own endpoint";
    EXPECT_TRUE(state_->PickList->empty()) << "the team list is reset";
    EXPECT_FALSE(OverlayOpen());
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(PopupText("Root/Title"), UiKitTexts::kRewardTitleB);
    EXPECT_EQ(PopupText("Root/A"), "0");
    EXPECT_EQ(PopupText("Root/B"), "0");
    EXPECT_EQ(state_->Profile->NumberA, 2) << "no tier change off the special battle";
    popup_->Continue();
    EXPECT_TRUE(Opened("Home")) << "off the special battle the popup leads home";
    // Hidden before the next round, whose check for a visible popup could otherwise pass on this
    // one.
    popup_->Hide();
    Engine::Object::Destroy(scene_->GetGameObject());
    world_.Step();
  }
}

TEST_F(SeriesBattleTest, TheReportSendsTheStagesIdsAndEmptyTextsForMissingOnes) {
  session_.Route("POST", kA.resultPath, SessionAnswer::Json(kResultOk));
  // Added to the stage, since the report takes its ids from there and not from the scene. Two
  // texts are given, and the fields without one must still be in the body as empty strings.
  auto data = stage_->AddComponent<BattleReportData>();
  data->SetTexts({"t-1", "t-2"});
  SetPending("Stages/SeriesTrial", false);
  Open(Member::A);
  Report("win", 1);
  const auto results = session_.Requests("POST", kA.resultPath);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_NE(results[0].Json.find("\"t-1\""), std::string::npos) << results[0].Json;
  EXPECT_NE(results[0].Json.find("\"t-2\""), std::string::npos) << results[0].Json;
  for (const char* empty : {R"("b415":"")", R"("c415":"")", R"("d415":"")"}) {
    EXPECT_NE(results[0].Json.find(empty), std::string::npos)
        << "missing items go as empty texts: " << results[0].Json;
  }
}

// The special battles: the tier from the course the entry screen chose (the victory reads the
// flag as it was before Begin cleared it), the finale and its exit (A, B), C's pending result.
TEST_F(SeriesBattleTest, TheSpecialBattlesSetTheirTierFinaleOrPendingResult) {
  struct Case {
    const char* name;
    MemberCase member;
    bool secondCourse;
    int tierAfter;
  };
  // A gives tier 1 or 2 and B gives 3 or 4, the higher one for the second course.
  const Case cases[] = {
      {"A, first course", kA, false, 1},
      {"A, second course", kA, true, 2},
      {"B, first course", kB, false, 3},
      {"B, second course", kB, true, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    session_.Route("POST", c.member.resultPath, SessionAnswer::Json(kResultOk));
    // 7 is none of the expected tiers, so a victory that changes nothing fails the check.
    state_->Profile->NumberA = 7;
    SetPending(std::string(c.member.specialKey), c.secondCourse);
    Open(c.member.member);
    Report("win", 5);
    EXPECT_EQ(state_->Profile->NumberA, c.tierAfter);
    auto header = finale_->GetComponent<PlayerBadgeHeader>();
    // A writes the tier to the profile but leaves its header at 0; B also passes it to the header.
    EXPECT_EQ(header->StoredTier(), c.member.member == Member::B ? c.tierAfter : 0)
        << "only B animates its header";
    ASSERT_TRUE(PopupShown());
    EXPECT_FALSE(finale_->ActiveSelf());
    // The finale hangs on closing the popup: it is hidden up to this call and takes the place of
    // the way home.
    popup_->Continue();
    EXPECT_TRUE(finale_->ActiveSelf()) << "closing the popup shows the finale";
    EXPECT_FALSE(PopupShown()) << "in the popup's place";
    EXPECT_FALSE(Opened("Home"));
    // The two runs bracket the delay: at 4.0 s the exit is still hidden, at 4.6 s it has passed
    // the 4.5 s mark.
    world_.RunForSettled(4.0);
    EXPECT_FALSE(exit_->GetGameObject()->ActiveSelf());
    world_.RunForSettled(0.6);
    ASSERT_TRUE(exit_->GetGameObject()->ActiveSelf()) << "the exit 4.5 s after the finale";
    // Home is reached through the exit button here; closing the popup did not open it.
    exit_->OnClick().Invoke();
    EXPECT_TRUE(Opened("Home"));
    popup_->Hide();
    Engine::Object::Destroy(scene_->GetGameObject());
    world_.Step();
  }

  session_.Route("POST", kC.resultPath, SessionAnswer::Json(kResultOk));
  for (bool withFlags : {true, false}) {
    SCOPED_TRACE(withFlags ? "C with series flags" : "C without series flags");
    state_->Profile->NumberA = 7;
    // A profile may have no flags object. The victory then has nowhere to store its pending
    // result, but the popup and the way on must work all the same.
    state_->Profile->FlagsC =
        withFlags ? std::make_shared<Managers::ProfileFlags>() : nullptr;
    // The second course is set on purpose: for A or B it would change the tier, for C it must not.
    SetPending(std::string(kC.specialKey), true);
    Open(Member::C);
    Report("win", 5);
    EXPECT_EQ(state_->Profile->NumberA, 7) << "C changes no tier";
    if (withFlags) {
      EXPECT_TRUE(state_->Profile->FlagsC->First) << "the result is pending";
    }
    ASSERT_TRUE(PopupShown());
    popup_->Continue();
    EXPECT_TRUE(Opened("Mode3")) << "the popup opens the series C screen";
    popup_->Hide();
    Engine::Object::Destroy(scene_->GetGameObject());
    world_.Step();
  }
}

TEST_F(SeriesBattleTest, EndingsShowTheFirstEndingListThenThePopupWithoutACall) {
  struct Case {
    std::string_view kind;
    std::string_view title;
  };
  // Both kinds share the first ending list and differ in the popup's title.
  const Case cases[] = {{Keys::kBattleOutcomeLost, UiKitTexts::kRewardTitleLost},
                        {Keys::kBattleOutcomeLeft, UiKitTexts::kRewardTitleLeft}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind));
    session_.ClearJournal();
    announcements_.shown.clear();
    Lines().firstEnding = {"The scout escapes"};
    // Filled so that a wrong choice of list would show up in the recorded lines.
    Lines().secondEnding = {"never shown"};
    SetPending("Stages/SeriesTrial", false);
    Open(Member::B);
    Report(std::string(c.kind), 0);
    EXPECT_EQ(announcements_.shown, std::vector<std::string>{"The scout escapes"});
    EXPECT_FALSE(PopupShown()) << "the popup waits for the announcements";
    // Ends the announcement list; the popup follows in the next frame.
    announcements_.Finish();
    world_.Step();
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(PopupText("Root/Title"), c.title);
    EXPECT_EQ(Sent("POST", kB.resultPath), 0u);
    EXPECT_FALSE(OverlayOpen());
    popup_->Continue();
    EXPECT_TRUE(Opened("Home"));
    popup_->Hide();
    Engine::Object::Destroy(scene_->GetGameObject());
    world_.Step();
  }
  // A finish kind that is none of the three: nothing more.
  SetPending("Stages/SeriesTrial", false);
  Open(Member::A);
  // Hands the kind straight to the scene instead of going through the host, as this kind is not
  // one of the battle results the other tests report.
  scene_->OnKey("SomethingElse", 3);
  world_.Step();
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(Sent("POST", kA.resultPath), 0u);
}

TEST_F(SeriesBattleTest, FailuresHideTheOverlayAndShowNoReward) {
  struct Case {
    const char* name;
    bool teamRefused;
    bool stageLoads;
  };
  // The two failures sit on either side of the stage load: a refused refresh stops the start
  // before a stage is placed, and a null stage stops it after a good refresh.
  const Case cases[] = {
      {"the team refresh is refused", true, true},
      {"the stage does not load", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HideNotices();
    // Notices are counted from here, so the later comparison sees just those that this case
    // raises.
    const int notices = NoticeA();
    session_.Route("GET", "account/entries",
                   c.teamRefused ? SessionAnswer::Error(500, "BROKEN", "down")
                                 : SessionAnswer::Json(kEntries));
    // B refreshes for this key once the team is not empty, so the first case really reaches the
    // refused route.
    state_->PickList = std::vector<std::int64_t>{5};
    stageLoads_ = c.stageLoads;
    SetPending("Stages/SeriesTrial", false);
    Open(Member::B);
    EXPECT_FALSE(OverlayOpen());
    EXPECT_GT(NoticeA(), notices) << "the player is told";
    // Holds for both cases: after a refused refresh the run does not go on without the data.
    EXPECT_FALSE(scene_->StageInstance());
    Engine::Object::Destroy(scene_->GetGameObject());
    world_.Step();
    world_.ClearLog();
  }

  // A refused result: handled, no transition, no popup, no tier change.
  stageLoads_ = true;
  // Back to an empty team, so the start succeeds without a refresh and the failure tested is that
  // of the result call.
  state_->PickList = std::vector<std::int64_t>();
  session_.Route("POST", kB.resultPath, SessionAnswer::Error(409, "STALE", "too late"));
  state_->Profile->NumberA = 7;
  // The special key with the second course would set tier 4 on success, so a tier still at 7 shows
  // that the refusal stopped the whole victory, not just the popup.
  SetPending(std::string(kB.specialKey), true);
  Open(Member::B);
  HideNotices();
  const int notices = NoticeA();
  Report("win", 3);
  // One call and no more: a refused result is not sent again.
  EXPECT_EQ(Sent("POST", kB.resultPath), 1u);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_GT(NoticeA(), notices);
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(state_->Profile->NumberA, 7);

  // A success flag of false is a failure too.
  session_.Route("POST", kB.resultPath, SessionAnswer::Json(R"({"success":false})"));
  // The scene of the refused result goes first, so that the next report reaches a newly opened
  // one.
  Engine::Object::Destroy(scene_->GetGameObject());
  world_.Step();
  SetPending("Stages/SeriesTrial", false);
  Open(Member::B);
  // The request itself succeeds this time. The flag in the answer's body is what must keep the
  // popup away and the overlay down.
  Report("win", 3);
  EXPECT_FALSE(PopupShown());
  EXPECT_FALSE(OverlayOpen());
}

}  // namespace
}  // namespace Tarv::UI::Panels
