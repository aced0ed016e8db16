#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "Tarv.Libs/CursorSkin.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Cursor.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Libs {
namespace {

using Engine::Cursor;
using Engine::Ref;
using Engine::Texture2D;
using MouseMessage = Engine::Behaviour::MouseMessage;

constexpr const char* kSkin = R"({"objects": [{"name": "Board", "id": 1, "components": [
    {"type": "CursorSkin", "fields": {"normalCursor": {"guid": "arrow"},
                                      "alternateCursor": {"guid": "target"}}}]}]})";

TEST(CursorSkinTest, StartAndLeavingShowTheNormalCursorAndHoveringTheAlternate) {
  Orlith::Testing::TestWorld world;
  auto arrow = Texture2D::Create(16, 16, "arrow");
  auto target = Texture2D::Create(32, 32, "target");
  Ref<Engine::GameObject> board = world.InstantiateJson(kSkin, [&](std::string_view guid) {
    return guid == "arrow" ? Ref<Engine::Object>(arrow) : Ref<Engine::Object>(target);
  });
  Ref<CursorSkin> skin = board->GetComponent<CursorSkin>();
  ASSERT_TRUE(skin);
  EXPECT_EQ(skin->AlternateCursor(), Ref<Texture2D>(target));
  EXPECT_EQ(Cursor::CallCount(), 0);

  const auto expectLast = [](const std::shared_ptr<Texture2D>& texture, std::int64_t calls) {
    const std::optional<Cursor::Call> last = Cursor::LastCall();
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->texture, Ref<Texture2D>(texture));
    EXPECT_EQ(last->hotspot, Engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(last->mode, Engine::CursorMode::Auto);
    EXPECT_EQ(Cursor::CallCount(), calls);
  };
  world.Step();  // Start
  expectLast(arrow, 1);
  skin->SendMouseMessage(MouseMessage::Enter);
  expectLast(target, 2);
  skin->SendMouseMessage(MouseMessage::Down);  // not a cursor change
  expectLast(target, 2);
  skin->SendMouseMessage(MouseMessage::Exit);
  expectLast(arrow, 3);
  world.Step();  // Start ran once
  EXPECT_EQ(Cursor::CallCount(), 3);
  EXPECT_EQ(world.FailureCount(), 0u);
}

TEST(CursorSkinTest, AnUnsetCursorGoesBackToTheSystemCursor) {
  Orlith::Testing::TestWorld world;
  Ref<CursorSkin> skin = world.CreateWith<CursorSkin>("Skin");
  skin->SetNormalCursor(Texture2D::Create(8, 8, "arrow"));
  skin->ShowAlternate();
  ASSERT_TRUE(Cursor::LastCall().has_value());
  EXPECT_FALSE(Cursor::LastCall()->texture.IsAssigned());
}

}  // namespace
}  // namespace Tarv::Libs
