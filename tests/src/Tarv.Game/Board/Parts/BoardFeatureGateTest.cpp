/*
 * Checks when a BoardFeatureGate lets the player through and what it shows when it does not. Some
 * tests pass a MessageDefinition made by Listed straight to the gate's predicates, while others
 * put a definition into the shared MessageDispatchTable with Define and let the gate look it up by
 * its key "arena". That lookup runs either when the gate's object is activated and stepped, or
 * through a direct call to Check. The player state, the dispatch table and the notice panel are
 * reached through singletons, so a test has to set them up before the gate reads them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Dispatch/MessageDispatchTable.h"
#include "Tarv.Game/Board/BoardFeatureGate.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "Tarv.Game/Errors/SystemNoticePanel.h"
#include "Tarv.Libs/Platform.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Application.h"
#include "tests/src/Tarv.Game/StateRecords.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game::Board {
namespace {

using Core::MessageDefinition;
using Engine::Ref;

// A gate that counts its passes.
class CountingGate final : public BoardFeatureGate {
  ENGINE_COMPONENT(CountingGate, BoardFeatureGate)

 public:
  int passes = 0;

 protected:
  // Runs once for each check that ends open, so the count tells a pass from a closed gate and also
  // shows repeated passes.
  void OnGatePassed() override { ++passes; }
};

// Makes a definition open to listed players only: FlagB is set and FlagA keeps its default. A
// bound left out does not limit the window, and an empty platform list does not filter.
MessageDefinition Listed(std::vector<std::int64_t> ids, std::optional<std::int32_t> start = {},
                         std::optional<std::int32_t> end = {},
                         std::vector<std::string> platforms = {}) {
  MessageDefinition definition;
  definition.Type = "arena";
  definition.FlagB = true;
  definition.Payload = std::move(ids);
  definition.State = std::make_shared<Core::ValueRef>();
  definition.State->Pair = Core::ValuePair{start, end};
  definition.State->Texts = std::move(platforms);
  return definition;
}

// The player has id 77 and the clock value 10 (the test state). The gate's panel, label and
// one object to hide are set before it wakes, as a scene sets them.
class BoardFeatureGateTest : public testing::Test {
 protected:
  void SetUp() override {
    Dto::StateRecord state = Testing::FullState();
    // Must come before a gate is asked, since the id list and the window are compared with this
    // state.
    Managers::PlayerStateManager::Instance()->LoadFromState(&state);
    panel_ = world_.CreateObject("Blocked");
    panel_->SetActive(false);
    hidden_ = world_.CreateObject("Hidden");
    label_ = world_.CreateWith<Engine::Text>("Message");
    Ref<Engine::GameObject> object = world_.CreateObject("Gate");
    // Kept inactive so that the gate does not check before its key and references are set; a test
    // activates it when the wake-up check is wanted.
    object->SetActive(false);
    gate_ = object->AddComponent<CountingGate>();
    gate_->SetKey("arena");
    gate_->SetBlockedPanel(panel_);
    gate_->SetMessageLabel(label_);
    gate_->HiddenObjects().push_back(hidden_);
    object_ = object;
  }

  // The table starts with one definition of the gate's key.
  void Define(bool openToAll, bool openToListed, std::optional<Core::DispatchNote> note) {
    auto source = std::make_shared<Core::DispatchMessage>();
    source->Type = "arena";
    source->Flag = openToAll;
    source->FlagB = openToListed;
    // The player's id 77 is not in this list, so the gate would stay closed for this player even
    // with openToListed set.
    source->Ids = {5};
    source->Values = std::make_shared<Core::DispatchValues>();
    source->Values->Pair.emplace();
    // A definition always carries a message record; "no message" is one never shown.
    source->Note = std::make_shared<Core::DispatchNote>(note.value_or(Core::DispatchNote{}));
    Core::MessageDispatchTable::Instance()->Initialize({source});
  }

  Orlith::Testing::TestWorld world_;
  Ref<Engine::GameObject> panel_, hidden_, object_;
  Ref<Engine::Text> label_;
  Ref<CountingGate> gate_;
};

TEST_F(BoardFeatureGateTest, OpenToAllWinsAndNeitherFlagIsClosed) {
  MessageDefinition all = Listed({});
  all.FlagA = true;
  all.FlagB = false;
  // Starts at 1000 and ends at 1, so no clock value can satisfy both bounds; the gate opens only
  // because FlagA is looked at before the other filters.
  all.State->Pair = Core::ValuePair{1000, 1};  // a window nobody is in
  all.State->Texts = {"nowhere"};
  EXPECT_TRUE(gate_->IsOpen(all));

  // The player is on the list here, yet without either flag the list does not count.
  MessageDefinition none = Listed({77});
  none.FlagB = false;
  EXPECT_FALSE(gate_->IsOpen(none));
}

TEST_F(BoardFeatureGateTest, ListedPlayersStillPassThePlatformAndTheInclusiveWindow) {
  // Fixes the platform, so that the name used in the cases does not depend on the machine running
  // the test.
  Engine::Application::SetPlatformForTesting(Engine::RuntimePlatform::LinuxPlayer);
  const std::string linuxName = Engine::Utf8::ToLowerInvariant(Libs::Platform::GetPlatformName());
  // The clock reads 10. A start of 10 passes and 11 does not; an end of 10 passes and 9 does not,
  // so both bounds are inclusive.
  const struct {
    const char* name;
    MessageDefinition definition;
    bool open;
  } cases[] = {
      {"listed, no filter", Listed({5, 77}), true},
      {"not listed", Listed({5}), false},
      {"no id list", Listed({}), false},
      {"start equals now", Listed({77}, 10), true},
      {"start after now", Listed({77}, 11), false},
      {"end equals now", Listed({77}, std::nullopt, 10), true},
      {"end before now", Listed({77}, std::nullopt, 9), false},
      {"platform named in other case",
       Listed({77}, {}, {}, {Engine::Utf8::ToUpperInvariant(linuxName), "other"}), true},
      {"platform not allowed", Listed({77}, {}, {}, {"other"}), false},
  };
  // An empty name would leave the platform cases without meaning.
  ASSERT_FALSE(linuxName.empty());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(gate_->IsOpen(c.definition), c.open);
  }
}

TEST_F(BoardFeatureGateTest, AWindowsPlatformPassesOnlyThroughTheFamilyOrItsOwnName) {
  Engine::Application::SetPlatformForTesting(Engine::RuntimePlatform::WindowsPlayer);  // win64
  const struct {
    std::vector<std::string> allowed;
    // The comparison ignores case. For win64 the family name "WIN" and the exact "Win64" pass,
    // while "win32" fails although it belongs to the same family.
    bool open;
  } cases[] = {{{"WIN"}, true}, {{"Win64"}, true}, {{"win32"}, false}, {{"linux"}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.allowed.front());
    EXPECT_EQ(gate_->PassesPlatform(Listed({77}, {}, {}, c.allowed)), c.open);
  }
}

TEST_F(BoardFeatureGateTest, AClosedGateShowsTheMessageHidesObjectsAndTheOverlay) {
  Define(false, false, Core::DispatchNote{true, "Opens on Friday"});
  Core::LoadingOverlay::Instance()->GetGameObject()->SetActive(true);
  // Activation wakes the gate, and by the end of the step its check has run without a call to
  // Check.
  object_->SetActive(true);
  world_.Step();
  EXPECT_EQ(gate_->passes, 0);
  EXPECT_TRUE(panel_->ActiveSelf());
  EXPECT_FALSE(hidden_->ActiveSelf());
  EXPECT_EQ(label_->GetText(), "Opens on Friday");
}

TEST_F(BoardFeatureGateTest, WithoutAShownMessageTheLabelIsTheNamePlusTheSuffix) {
  const struct {
    const char* name;
    std::optional<Core::DispatchNote> note;
    // Whether the listed objects are hidden depends on the note's shown flag alone; an empty text
    // changes only the label, which then falls back to the key and the suffix.
    bool hides;
  } cases[] = {{"no message", std::nullopt, false},
               {"message not shown", Core::DispatchNote{false, "x"}, false},
               {"shown, without text", Core::DispatchNote{true, ""}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes what the former case did, as all cases share one gate, label and hidden object.
    hidden_->SetActive(true);
    label_->SetText("");
    Define(false, false, c.note);
    gate_->Check();
    EXPECT_EQ(label_->GetText(), "arena" + std::string(BoardTexts::kGateBlockedSuffix));
    EXPECT_TRUE(panel_->ActiveSelf());
    EXPECT_EQ(hidden_->ActiveSelf(), !c.hides);
  }
}

TEST_F(BoardFeatureGateTest, AMissingTableEntryOpensAndAnOpenGatePasses) {
  object_->SetActive(true);
  // An unknown key counts as open, so a feature without a definition is not blocked.
  world_.Step();  // no definition for the key
  EXPECT_EQ(gate_->passes, 1);
  Define(true, false, std::nullopt);
  gate_->Check();
  EXPECT_EQ(gate_->passes, 2);
  EXPECT_FALSE(panel_->ActiveSelf());
}

TEST_F(BoardFeatureGateTest, DispatchedMessagesShowTheNoticeUnlessOpenToAll) {
  MessageDefinition closed = Listed({});
  closed.Tag = std::make_shared<Core::FlagRef>(Core::FlagRef{true, "maintenance"});
  // Static, so it needs no gate in the scene. The definition has FlagB set and the notice still
  // appears; only FlagA holds it back.
  BoardFeatureGate::OnDispatchMessage(closed);
  EXPECT_EQ(SystemNoticePanel::Instance()->MessageCount(), 1);
  EXPECT_EQ(SystemNoticePanel::Instance()->MessageText(), "maintenance");

  closed.FlagA = true;
  BoardFeatureGate::OnDispatchMessage(closed);
  // The count stays at 1, so the second message added no notice.
  EXPECT_EQ(SystemNoticePanel::Instance()->MessageCount(), 1);
}

TEST_F(BoardFeatureGateTest, WithoutAPlayerStateTheListAndTheWindowCloseWithAWarning) {
  Engine::Object::DestroyImmediate(Managers::PlayerStateManager::Instance()->GetGameObject());
  EXPECT_FALSE(gate_->IsListed(Listed({77})));
  // A start of 1 would pass at clock value 10, so the refusal comes from the missing clock.
  // Without bounds no clock is needed and the window passes.
  EXPECT_FALSE(gate_->PassesWindow(Listed({77}, 1)));
  EXPECT_TRUE(gate_->PassesWindow(Listed({77})));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, BoardTexts::kGateNoPlayerState));
}

}  // namespace
}  // namespace Tarv::Game::Board
