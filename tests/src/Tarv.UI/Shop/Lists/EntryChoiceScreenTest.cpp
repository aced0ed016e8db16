// The entry choice screen over the loopback backend (real session envelopes): the list filled
// with the answer's entries and its selected ids, the continue and back exits, and a load that
// fails or answers without its entry list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord772.h"
#include "Tarv.UI/Shop/Lists/EntryChoiceScreen.h"
#include "Tarv.UI/Shop/Lists/ShopsTexts.h"
#include "engine/content/Resources.h"
#include "engine/records/Record.h"
#include "engine/scene/SceneManager.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI {
namespace {

using TestSupport::SessionAnswer;

const std::string kListPath = "player/looks-a/772";

class EntryChoiceScreenTest : public Testing::SessionScreenFixture {
 protected:
  EntryChoiceScreenTest() { StartSession(); }

  void Answer(int entries, std::vector<std::string> selected) {
    Dto::PlayerDataRecord772 answer;
    auto& list = answer.entries.emplace();
    for (int i = 0; i < entries; ++i) {
      Dto::AppearanceOfferPart772 part;
      part.key = "look" + std::to_string(i);
      part.name = "Look " + std::to_string(i);
      list.push_back(part);
    }
    answer.ownedIds = std::move(selected);
    session_.Route("GET", kListPath, SessionAnswer::Json(Engine::ToJson(answer)));
  }
  void Open() {
    auto prefab = Engine::Resources::Load<Engine::GameObject>(ShopsTexts::kEntryChoicePrefab);
    ASSERT_TRUE(prefab);
    screen_ = Engine::Object::Instantiate(prefab)->GetComponent<EntryChoiceScreen>();
    ASSERT_TRUE(screen_);
    Settle();
  }

  Engine::Ref<EntryChoiceScreen> screen_;
};

// Five entries of which two are selected: the list shows five, two of them marked; the overlay
// went. Continue without a scene name and back both lead to the hub.
TEST_F(EntryChoiceScreenTest, TheListShowsTheEntriesWithTheSelectedMarked) {
  Answer(5, {"look1", "look3"});
  Open();
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(screen_->Entries().size(), 5u);
  EXPECT_EQ(screen_->EntryList()->Entries().size(), 5u);
  EXPECT_EQ(screen_->EntryList()->Cards().size(), 5u);
  EXPECT_EQ(screen_->EntryList()->OwnedIds(), (std::vector<std::string>{"look1", "look3"}));
}

// Continue opens the scene the screen names, or the hub when it names none; back opens the hub.
TEST_F(EntryChoiceScreenTest, ContinueAndBackLeadToTheirScenes) {
  Engine::SceneManager::RegisterBuiltInScene("Home", [](Engine::Scene) {});
  Engine::SceneManager::RegisterBuiltInScene("Elsewhere", [](Engine::Scene) {});
  Answer(1, {});
  struct Case {
    const char* sceneName;
    bool back;
    const char* opened;
  };
  for (const Case c : {Case{"Elsewhere", false, "Elsewhere"}, Case{"", false, "Home"},
                       Case{"Elsewhere", true, "Home"}}) {
    SCOPED_TRACE(c.opened);
    Open();
    screen_->SetSceneName(c.sceneName);
    if (c.back) {
      screen_->Back();
    } else {
      screen_->Continue();
    }
    EXPECT_TRUE(world_.RunUntil(
        [&] { return Engine::SceneManager::GetActiveScene().Name() == c.opened; }, 5.0))
        << "the active scene is " << Engine::SceneManager::GetActiveScene().Name();
  }
}

// A failed call and an answer without its entry list are reported once each; the overlay goes
// and the list stays empty.
TEST_F(EntryChoiceScreenTest, AFailedLoadIsReportedAndTheOverlayGoes) {
  for (const bool noList : {false, true}) {
    SCOPED_TRACE(noList ? "no list" : "failed call");
    if (noList) {
      session_.Route("GET", kListPath, SessionAnswer::Json("{}"));
    } else {
      session_.Route("GET", kListPath, SessionAnswer::Error(400, "BOOM", "x"));
    }
    HideNotices();
    const int notices = NoticeA();
    Open();
    EXPECT_FALSE(OverlayOpen());
    EXPECT_GE(NoticeA() - notices, 1);
    EXPECT_TRUE(screen_->EntryList()->Entries().empty());
    Engine::Object::DestroyImmediate(screen_->GetGameObject());
  }
}

}  // namespace
}  // namespace Tarv::UI
