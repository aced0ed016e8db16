// The engine's window on a private Xvfb display, looked at and driven from outside through X:
// what it shows is the off-screen render of the same frame; XTest input reaches Input and the
// event system; resizing either way keeps Screen and the window the same size; focus and the
// close button reach the application. Every wait steps frames until a condition holds, bounded
// in real time only against a hang.
#include "engine/platform/Window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/render/raster/Screen.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Cursor.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiDriver.h"
#include "tests/support/world/TestWorld.h"
#include "tests/window/XClient.h"
#include "tests/window/XvfbServer.h"

namespace Engine {
namespace {

using Orlith::Testing::XClient;
using Orlith::Testing::XvfbServer;
using Spec = UiBuilder::RectSpec;

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr double kHangSeconds = 20.0;
const Color32 kBackground(51, 102, 153, 255);
const Color32 kRed(255, 0, 0, 255);

// The screen as rendered off-screen, top row first as a window shows it, alpha dropped.
std::vector<Color32> ScreenTopDown() {
  const Raster::Target& screen = Raster::ScreenTarget();
  std::vector<Color32> pixels;
  pixels.reserve(static_cast<std::size_t>(screen.Width()) * screen.Height());
  for (std::int32_t y = screen.Height() - 1; y >= 0; --y) {
    const Color32* row = screen.Row(y);
    for (std::int32_t x = 0; x < screen.Width(); ++x) {
      pixels.emplace_back(row[x].r, row[x].g, row[x].b, std::uint8_t{255});
    }
  }
  return pixels;
}

// A camera clearing to kBackground under an overlay canvas with a red panel in the lower left
// and a button "Canvas/Ok" in the middle whose clicks are counted.
class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xvfb_.Ok()) << xvfb_.Error();
    x_ = std::make_unique<XClient>(xvfb_.Display());
    ASSERT_TRUE(x_->Ok()) << "cannot connect to " << xvfb_.Display();
    Screen::SetResolution(kWidth, kHeight, FullScreenMode::Windowed);

    Ref<GameObject> eye = world_.CreateObject("Camera");
    Ref<Camera> camera = eye->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.2f, 0.4f, 0.6f, 1.0f));
    UiBuilder ui;
    ui.AddEventSystem();
    UiBuilder::ObjectBuilder canvas = ui.AddCanvas("Canvas");
    ui.AddImage(canvas, "Panel", Spec::BottomLeft({60, 40}, {10, 10}), Color(1, 0, 0, 1));
    ui.AddButton(canvas, "Ok", Spec::Centre({100, 50}));
    roots_ = world_.LoadPrefab(ui.ToJson())->InstantiateRoots();
    UiDriver::Resolve("Canvas/Ok")->GetComponent<Button>()->OnClick().AddListener(
        UiEvent::Listener([this] { ++clicks_; }));

    const auto problem = Window::Open("Window test");
    ASSERT_FALSE(problem.has_value()) << *problem;
    window_ = Window::NativeWindowId();
    ASSERT_NE(window_, 0u);
  }

  void TearDown() override {
    Cursor::SetPresenter({});
    Window::Close();
  }

  // Steps frames until the predicate holds (tested after each frame).
  bool StepUntil(const std::function<bool()>& predicate) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration<double>(kHangSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
      world_.Step();
      if (predicate()) return true;
    }
    return false;
  }

  // Reads the window until it shows `expected` (the X server may take the frame's image after
  // the engine handed it over); answers the last read.
  std::vector<Color32> WindowShowing(const std::vector<Color32>& expected) {
    std::vector<Color32> shown;
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration<double>(kHangSeconds);
    do {
      const auto pixels = x_->WindowPixels(window_);
      if (!pixels) {
        ADD_FAILURE() << x_->LastError();
        return {};
      }
      shown = *pixels;
    } while (shown != expected && std::chrono::steady_clock::now() < deadline);
    return shown;
  }

  // The X pixel (from the window's top-left) at the centre of a UI object.
  std::pair<int, int> CentreOf(const std::string& path) {
    const Vector2 centre = UiDriver::ScreenRect(path).Center();
    const int x = static_cast<int>(std::floor(centre.x));
    const int y = static_cast<int>(std::floor(centre.y));
    return {x, Screen::Height() - 1 - y};
  }

  XvfbServer xvfb_{1280, 1024};
  std::unique_ptr<XClient> x_;
  Orlith::Testing::TestWorld world_;
  std::vector<Ref<GameObject>> roots_;
  std::uint64_t window_ = 0;
  int clicks_ = 0;
};

TEST_F(WindowTest, TheWindowShowsTheOffScreenRenderOfTheSameFrame) {
  world_.Step();
  const std::vector<Color32> expected = ScreenTopDown();
  ASSERT_EQ(expected.size(), static_cast<std::size_t>(kWidth * kHeight));
  // The scene is not blank: the camera's colour in the top-left, the red panel near the
  // bottom-left corner (rows counted from the top here).
  EXPECT_EQ(expected[0], kBackground);
  EXPECT_EQ(expected[static_cast<std::size_t>((kHeight - 1 - 30) * kWidth + 40)], kRed);
  const std::vector<Color32> shown = WindowShowing(expected);
  ASSERT_EQ(shown.size(), expected.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < shown.size(); ++i) differing += shown[i] == expected[i] ? 0 : 1;
  EXPECT_EQ(differing, 0u) << "pixels of the window that differ from the screen";
}

TEST_F(WindowTest, AClickThroughXReachesTheButtonsListener) {
  const auto geometry = x_->WindowGeometry(window_);
  ASSERT_TRUE(geometry.has_value()) << x_->LastError();
  world_.Step();
  // From a corner of the window to the button, so that the pointer moves whatever the display
  // started it at (the window opens centred, possibly under it).
  const auto [x, y] = CentreOf("Canvas/Ok");
  for (const auto& [px, py] : {std::pair<int, int>{3, 4}, std::pair<int, int>{x, y}}) {
    x_->MovePointer(geometry->rootX + px, geometry->rootY + py);
    // The pointer is counted from the bottom-left, in the same pixels.
    const Vector3 expected(static_cast<float>(px), static_cast<float>(kHeight - 1 - py), 0.0f);
    ASSERT_TRUE(StepUntil([&] { return Input::MousePosition() == expected; }))
        << Input::MousePosition().x << ", " << Input::MousePosition().y;
  }
  x_->Button(1, true);
  ASSERT_TRUE(StepUntil([] { return Input::GetMouseButton(0); }));
  EXPECT_EQ(clicks_, 0);
  x_->Button(1, false);
  ASSERT_TRUE(StepUntil([this] { return clicks_ > 0; }));
  world_.Step();
  EXPECT_EQ(clicks_, 1);
}

struct KeyCase {
  const char* keysym;
  KeyCode key;
  const char* text;  // what typing it gives as text
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.keysym; }

class WindowKeyTest : public WindowTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(WindowKeyTest, AKeyPressedInTheWindowIsTheEnginesKeyAndItsText) {
  const KeyCase& c = GetParam();
  const auto geometry = x_->WindowGeometry(window_);
  ASSERT_TRUE(geometry.has_value()) << x_->LastError();
  // The keyboard follows the pointer on a display without a window manager.
  x_->MovePointer(geometry->rootX + 5, geometry->rootY + 5);
  x_->FocusWindow(window_);
  world_.Step();
  std::string typed;
  ASSERT_TRUE(x_->Key(c.keysym, true)) << "no key " << c.keysym << " on the display";
  EXPECT_TRUE(StepUntil([&] {
    typed += Input::InputString();
    return Input::GetKey(c.key);
  }));
  ASSERT_TRUE(x_->Key(c.keysym, false));
  EXPECT_TRUE(StepUntil([&] {
    typed += Input::InputString();
    return !Input::GetKey(c.key);
  }));
  EXPECT_EQ(typed, c.text);
}

INSTANTIATE_TEST_SUITE_P(Keys, WindowKeyTest,
                         testing::Values(KeyCase{"a", KeyCode::A, "a"},
                                         KeyCase{"5", KeyCode::Alpha5, "5"},
                                         KeyCase{"Return", KeyCode::Return, ""},
                                         KeyCase{"F5", KeyCode::F5, ""},
                                         KeyCase{"Shift_L", KeyCode::LeftShift, ""},
                                         KeyCase{"Up", KeyCode::UpArrow, ""}),
                         [](const testing::TestParamInfo<KeyCase>& info) {
                           return std::string(info.param.keysym);
                         });

TEST_F(WindowTest, ResizingTheWindowResizesTheScreenAndWhatItShows) {
  x_->ResizeWindow(window_, 400, 300);
  ASSERT_TRUE(StepUntil([] { return Screen::Width() == 400 && Screen::Height() == 300; }))
      << Screen::Width() << " x " << Screen::Height();
  world_.Step();
  const std::vector<Color32> expected = ScreenTopDown();
  ASSERT_EQ(expected.size(), 400u * 300u);
  EXPECT_EQ(WindowShowing(expected), expected);
}

TEST_F(WindowTest, SetResolutionResizesTheWindow) {
  Screen::SetResolution(256, 200, FullScreenMode::Windowed);
  ASSERT_TRUE(StepUntil([this] {
    const auto geometry = x_->WindowGeometry(window_);
    return geometry && geometry->width == 256 && geometry->height == 200;
  }));
  // The window's own report of the new size leaves Screen where code put it.
  world_.StepFrames(2);
  EXPECT_EQ(Screen::Width(), 256);
  EXPECT_EQ(Screen::Height(), 200);
}

TEST_F(WindowTest, FocusChangesReachTheApplication) {
  x_->FocusWindow(window_);
  ASSERT_TRUE(StepUntil([] { return Application::IsFocused(); }));
  x_->FocusRoot();
  EXPECT_TRUE(StepUntil([] { return !Application::IsFocused(); }));
  x_->FocusWindow(window_);
  EXPECT_TRUE(StepUntil([] { return Application::IsFocused(); }));
}

TEST_F(WindowTest, TheCloseButtonAsksTheApplicationToQuit) {
  world_.Step();
  EXPECT_FALSE(Application::QuitRequested());
  x_->RequestClose(window_);
  EXPECT_TRUE(StepUntil([] { return Application::QuitRequested(); }));
  EXPECT_EQ(Application::ExitCode(), 0);
}

TEST_F(WindowTest, TheCursorSetThroughTheUiIsTheWindows) {
  // Wired as the program wires it.
  Cursor::SetPresenter([](const Cursor::Call& call) { Window::SetCursorImage(call.texture, call.hotspot); });
  EXPECT_FALSE(Window::HasCustomCursor());
  const std::shared_ptr<Texture2D> arrow = Texture2D::Create(8, 8, TextureFormat::RGBA32, false);
  arrow->SetPixels32(std::vector<Color32>(64, kRed));
  arrow->Apply();
  Cursor::SetCursor(Ref<Texture2D>(arrow.get()), Vector2(1, 1), CursorMode::Auto);
  EXPECT_TRUE(Window::HasCustomCursor());
  // A hotspot outside the image is clamped to it, not refused.
  Cursor::SetCursor(Ref<Texture2D>(arrow.get()), Vector2(100, -5), CursorMode::Auto);
  EXPECT_TRUE(Window::HasCustomCursor());
  Cursor::SetCursor(Ref<Texture2D>(), Vector2(0, 0), CursorMode::Auto);
  EXPECT_FALSE(Window::HasCustomCursor());
  // Set while closed, shown when the window opens.
  Window::Close();
  Cursor::SetCursor(Ref<Texture2D>(arrow.get()), Vector2(0, 0), CursorMode::Auto);
  ASSERT_FALSE(Window::Open("Window test").has_value());
  EXPECT_TRUE(Window::HasCustomCursor());
  Object::DestroyImmediate(Ref<Object>(arrow.get()));
}

TEST_F(WindowTest, OpeningTwiceIsAnErrorAndClosingReturnsToHeadless) {
  EXPECT_THROW(Window::Open("again"), InvalidOperationError);
  Window::Close();
  EXPECT_FALSE(Window::IsOpen());
  EXPECT_EQ(Window::NativeWindowId(), 0u);
  Window::Close();
  world_.Step();  // headless frames go on
  ASSERT_FALSE(Window::Open("Window test").has_value());
  EXPECT_TRUE(Window::IsOpen());
}

TEST(WindowWithoutDisplay, OpeningSaysThereIsNoDisplay) {
  Orlith::Testing::TestWorld world;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
  const auto problem = Window::Open("Window test");
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("there is no display (DISPLAY is not set)"), std::string::npos) << *problem;
  EXPECT_FALSE(Window::IsOpen());
  world.Step();
}

}  // namespace
}  // namespace Engine
