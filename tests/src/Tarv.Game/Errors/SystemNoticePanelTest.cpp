// The system notice panel: notices add up until Close, the free message keeps its text when
// shown without one, and Restart publishes at once and opens the start scene 0.4 s later even
// when the panel has gone with its scene.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Game/Errors/SystemNoticePanel.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game {
namespace {

constexpr const char* kPanelJson = R"({"objects": [{"name": "Notices",
  "components": [{"type": "SystemNoticePanel", "fields": {"noticeA": {"ref": 1}, "noticeB": {"ref": 2},
    "noticeC": {"ref": 3}, "noticeD": {"ref": 4}, "message": {"ref": 5}, "messageLabel": {"ref": 6}}}],
  "children": [{"name": "NoticeA", "id": 1, "active": false}, {"name": "NoticeB", "id": 2, "active": false},
    {"name": "NoticeC", "id": 3, "active": false}, {"name": "NoticeD", "id": 4, "active": false},
    {"name": "Message", "id": 5, "active": false, "children": [{"name": "Text",
      "transform": {"type": "RectTransform"}, "components": [{"type": "Text", "id": 6}]}]}]}]})";

class SystemNoticePanelTest : public testing::Test {
 protected:
  SystemNoticePanelTest() {
    Engine::SceneManager::RegisterBuiltInScene("Start", [](Engine::Scene) {});
    Engine::SceneManager::RegisterBuiltInScene("First", [](Engine::Scene) {});
    Engine::SceneManager::RegisterBuiltInScene("AfterSession", [](Engine::Scene) {});
    EXPECT_TRUE(world_.LoadScene("Start"));
    panel_ = world_.InstantiateJson(kPanelJson)->GetComponent<SystemNoticePanel>();
  }
  bool Active(std::string_view path) const {
    return panel_->GetTransform()->Find(path)->GetGameObject()->ActiveSelf();
  }

  Orlith::Testing::TestWorld world_;
  Engine::Ref<SystemNoticePanel> panel_;
};

TEST_F(SystemNoticePanelTest, NoticesAddUpAndCloseHidesOnlyTheMessage) {
  panel_->Hide();
  panel_->ShowNoticeB();
  EXPECT_TRUE(panel_->GetGameObject()->ActiveSelf());
  panel_->ShowMessage(std::string("Maintenance at noon"));
  panel_->ShowMessage(std::nullopt);
  EXPECT_EQ(panel_->MessageText(), "Maintenance at noon");
  EXPECT_EQ(panel_->GetTransform()->Find("Message/Text")->GetComponent<Engine::Text>()->GetText(),
            "Maintenance at noon");
  EXPECT_TRUE(Active("NoticeB"));
  EXPECT_TRUE(Active("Message"));
  panel_->Close();
  EXPECT_FALSE(Active("Message"));
  EXPECT_TRUE(Active("NoticeB")) << "a fixed notice shown before stays";
  EXPECT_FALSE(panel_->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(world_.RunUntil(
      [] { return Engine::SceneManager::GetActiveScene().Name() == "AfterSession"; }, 2.0));
}

TEST_F(SystemNoticePanelTest, RestartPublishesAtOnceAndOpensTheStartSceneLaterEvenWithoutThePanel) {
  int published = 0;
  Core::TypeEventBus::Subscribe<SystemRestartRequested>(
      Core::TypeEventBus::Handler<SystemRestartRequested>(
          [&](const SystemRestartRequested&) { ++published; }));
  panel_->Restart();
  EXPECT_EQ(published, 1);
  Engine::Object::DestroyImmediate(panel_->GetGameObject());
  world_.StepFrames(20);  // 0.33 s
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().Name(), "Start");
  EXPECT_TRUE(world_.RunUntil(
      [] { return Engine::SceneManager::GetActiveScene().Name() == "First"; }, 1.0));
}

}  // namespace
}  // namespace Tarv::Game
