#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Libs/OpenUrlButton.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/UrlOpener.h"
#include "engine/ui/Button.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Libs {
namespace {

using Engine::Ref;
using Strings = std::vector<std::string>;

constexpr const char* kHelpButton = R"({"objects": [{"name": "Help", "id": 1, "components": [
    {"type": "Button"},
    {"type": "OpenUrlButton", "fields": {"url": "https://example.org/help"}}]}]})";

class OpenUrlButtonTest : public testing::Test {
 protected:
  OpenUrlButtonTest() { Engine::Application::SetUrlOpener(opener_); }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::RecordingUrlOpener> opener_ =
      std::make_shared<Engine::RecordingUrlOpener>();
};

TEST_F(OpenUrlButtonTest, AClickOpensTheAddressSetInDataAsItIsAtTheClick) {
  Ref<Engine::GameObject> object = world_.InstantiateJson(kHelpButton);
  Ref<Engine::Button> button = object->GetComponent<Engine::Button>();
  Ref<OpenUrlButton> link = object->GetComponent<OpenUrlButton>();
  EXPECT_EQ(link->Url(), "https://example.org/help");
  EXPECT_TRUE(opener_->Opened().empty());  // waking only wires the click

  button->Press();
  link->SetUrl("https://example.org/news");
  button->Press();
  EXPECT_EQ(opener_->Opened(), (Strings{"https://example.org/help", "https://example.org/news"}));

  // A button that cannot be clicked opens nothing.
  button->SetInteractable(false);
  button->Press();
  EXPECT_EQ(opener_->Opened().size(), 2u);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(OpenUrlButtonTest, WithoutAButtonNothingHappensAndAGoneComponentLeavesTheButton) {
  Ref<Engine::GameObject> lone = world_.CreateObject("Lone");
  lone->AddComponent<OpenUrlButton>()->SetUrl("https://example.org/lone");
  EXPECT_TRUE(opener_->Opened().empty());

  // Added after the button: it wires the button that is there when it wakes.
  Ref<Engine::GameObject> object = world_.CreateObject("Link");
  Ref<Engine::Button> button = object->AddComponent<Engine::Button>();
  Ref<OpenUrlButton> link = object->AddComponent<OpenUrlButton>();
  link->SetUrl("https://example.org/a");
  Engine::Object::DestroyImmediate(link);
  button->Press();  // the listener went with the component
  EXPECT_TRUE(opener_->Opened().empty());
  EXPECT_EQ(world_.FailureCount(), 0u);
}

}  // namespace
}  // namespace Tarv::Libs
