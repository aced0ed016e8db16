// The polled chat panel from its registry document over a real session: the open flow's two
// loads and the header, the first 100 of a longer answer, the 15 s real-time poll, a close
// during the first load, and a failed post that gives the text and the button back.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/PooledListRecord1216.h"
#include "Tarv.UI/Social/Chat/PolledChatPanel.h"
#include "Tarv.UI/Kit/Popups/HubPopupEntries.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "engine/records/Record.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI {
namespace {

using TestSupport::SessionAnswer;
// Loading and posting share this path, so the request counts are kept apart by method.
constexpr const char* kPath = "pooled-list/1216";

// Builds the JSON body of a load with messages numbered from 1, so Answer(3) shows as m1, m2, m3.
// The icon id matches no icon, which is why the opening test expects an error in the log.
std::string Answer(std::int32_t count, std::string title = "Hub") {
  Dto::PooledListRecord1216 record;
  record.title = std::move(title);
  record.iconId = "none";
  // Makes the optional list present even for a count of 0, which gives an empty list rather than a
  // missing one.
  auto& messages = record.messages.emplace();
  for (std::int32_t i = 1; i <= count; ++i) {
    auto line = std::make_shared<Models::ChannelFeedEntry>();
    line->Int0 = i;
    line->Text1 = "P" + std::to_string(i);
    line->Text5 = "m" + std::to_string(i);
    messages.push_back(line);
  }
  return Engine::ToJson(record);
}

class PolledChatPanelTest : public Testing::SessionScreenFixture {
 protected:
  // The routes are in place before the panel is fetched, so its first request already has an
  // answer. A failed ASSERT here keeps the test body from running with a null panel.
  void SetUp() override {
    StartSession();
    session_.Route("GET", kPath, SessionAnswer::Json(Answer(3)));
    session_.Route("POST", kPath, SessionAnswer::Empty());
    AddHubPopupEntries(*registry_);
    panel_ = registry_->GetByName<PolledChatPanel>(PopupNames::kPolledChatPanel);
    ASSERT_TRUE(panel_);
    world_.Step();
  }
  // Reads only active lines, because a line that is switched off is not on screen whatever text it
  // still holds.
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const auto& line : panel_->Lines()) {
      if (line->GetGameObject()->ActiveSelf()) texts.push_back(line->MessageLabel()->GetText());
    }
    return texts;
  }
  // Returns the outcome instead of asserting. Callers wrap it in ASSERT_TRUE when the checks that
  // follow make no sense without the awaited state.
  bool Until(const std::function<bool()>& done) { return world_.RunUntilRealTime(done, 10.0, 0.05); }

  Engine::Ref<PolledChatPanel> panel_;
};

TEST_F(PolledChatPanelTest, OpeningLoadsTwiceShowsTheHeaderAndPollsWhileOpen) {
  PolledChatPanel::Open(panel_).Forget();
  EXPECT_TRUE(panel_->PanelRoot()->ActiveSelf()) << "visible before the first load";
  ASSERT_TRUE(Until([&] { return Sent("GET", kPath) == 2; }));
  // Runs on after the second request, so that its answer reaches the lines and an unwanted third
  // request would show up in the count.
  ASSERT_TRUE(world_.RunForSettled(0.5));
  EXPECT_EQ(Sent("GET", kPath), 2u) << "the open flow's load and the poll's first step";
  EXPECT_EQ(Shown(), (std::vector<std::string>{"m1", "m2", "m3"}));
  EXPECT_EQ(panel_->HeaderTitle()->GetText(), "Hub chat");
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "no header icon for id none"));
  EXPECT_TRUE(panel_->Polling());
  PolledChatPanel::Open(panel_).Forget();  // open already: nothing
  ASSERT_TRUE(world_.RunForSettled(0.5));
  EXPECT_EQ(Sent("GET", kPath), 2u);

  // Replaces the answer while the panel is open, so only the next poll can bring it in. Of 150
  // messages the panel keeps the first 100, m1 to m100, and not the newest.
  session_.Route("GET", kPath, SessionAnswer::Json(Answer(150)));
  ASSERT_TRUE(Until([&] { return Sent("GET", kPath) == 3; }));  // 15 s of real time
  ASSERT_TRUE(Until([&] { return Shown().size() == 100; }));
  EXPECT_EQ(Shown().front(), "m1");
  EXPECT_EQ(Shown().back(), "m100");

  panel_->Close();
  EXPECT_FALSE(panel_->IsOpen());
  EXPECT_FALSE(panel_->Polling());
  // Close ends the open state and the polling at once, but the root is switched off only later, so
  // this check needs the extra time.
  ASSERT_TRUE(world_.RunForSettled(1.0));
  EXPECT_FALSE(panel_->PanelRoot()->ActiveSelf());
}

// The one request leaves before Close, and its answer arrives afterwards. It must fill no line,
// start no poll and leave no rebuild marked as running.
TEST_F(PolledChatPanelTest, ACloseDuringTheFirstLoadNeitherPollsNorSlidesIn) {
  PolledChatPanel::Open(panel_).Forget();
  panel_->Close();
  ASSERT_TRUE(world_.RunForSettled(1.0));
  EXPECT_EQ(Sent("GET", kPath), 1u);
  EXPECT_FALSE(panel_->Polling());
  EXPECT_FALSE(panel_->Rebuilding());
  EXPECT_TRUE(Shown().empty()) << "the answer came to a closed panel";
  EXPECT_FALSE(panel_->PanelRoot()->ActiveSelf());
}

TEST_F(PolledChatPanelTest, ASendPostsReloadsAndAFailedOneGivesTheTextBack) {
  PolledChatPanel::Open(panel_).Forget();
  ASSERT_TRUE(Until([&] { return Sent("GET", kPath) == 2; }));
  // With game time stopped, the reload and the return of the button below can only pass if they do
  // not depend on scaled time.
  Engine::Time::SetTimeScale(0.0f);
  panel_->MessageInput()->SetText("");
  panel_->SendMessageNow();
  EXPECT_TRUE(panel_->SendButton()->Interactable());
  EXPECT_EQ(Sent("POST", kPath), 0u);

  panel_->MessageInput()->SetText("hi all");
  panel_->SendMessageNow();
  EXPECT_FALSE(panel_->SendButton()->Interactable());
  EXPECT_EQ(panel_->MessageInput()->Text(), "");
  // The third load comes from the send itself, which reloads after a successful post.
  ASSERT_TRUE(Until([&] { return Sent("GET", kPath) == 3; }));
  EXPECT_EQ(Sent("POST", kPath), 1u);
  // Brackets the button's block: still off 2.5 s after the reload was seen, on again after 1.0 s
  // more.
  ASSERT_TRUE(world_.RunForSettled(2.5));
  EXPECT_FALSE(panel_->SendButton()->Interactable());
  ASSERT_TRUE(world_.RunForSettled(1.0));
  EXPECT_TRUE(panel_->SendButton()->Interactable());

  session_.Route("POST", kPath, SessionAnswer::Error(500, "BOOM", "x"));
  panel_->MessageInput()->SetText("lost?");
  panel_->SendMessageNow();
  // The earlier text was cleared on sending, so finding "lost?" in the input shows that the
  // failure path put it back. The load count stays at 3 because only a successful post reloads.
  ASSERT_TRUE(Until([&] { return panel_->SendButton()->Interactable(); }));
  EXPECT_EQ(panel_->MessageInput()->Text(), "lost?");
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "sending the message failed"));
  EXPECT_EQ(Sent("GET", kPath), 3u) << "no reload after a failed post";
}

}  // namespace
}  // namespace Tarv::UI
