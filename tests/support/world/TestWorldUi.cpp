// TestWorld's scripted UI input, apart from the rest so that only the tests that drive the UI
// link the UI layer's event system (and its loop system) into their executable.
#include <memory>
#include <string>
#include <utility>

#include "engine/ui/UiDriver.h"
// A component type registers itself where its header is compiled into the program. The
// program links the UI library whole; a test links only what it references, so prefab
// documents with layout components or the layout check's marker would not load in a test
// that never names them. Every test that drives a world's UI has them, as the program does.
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutOverlapAllowed.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/world/TestWorld.h"

namespace Orlith::Testing {

// ---- Scripted UI input ----

Engine::UiDriver& TestWorld::Ui() {
  if (!ui_) ui_ = UiDriverPtr(new Engine::UiDriver(), [](Engine::UiDriver* d) { delete d; });
  return *ui_;
}

testing::AssertionResult TestWorld::PlayUi(double timeoutSeconds) {
  Engine::UiDriver& driver = Ui();
  const bool done = RunUntil([&driver] { return driver.Done(); }, timeoutSeconds);
  if (driver.Failed()) {
    testing::AssertionResult failure = testing::AssertionFailure() << driver.FailureMessage();
    driver.Clear();
    return failure;
  }
  if (!done) {
    driver.Clear();
    return testing::AssertionFailure()
           << "UiDriver: the queued input did not finish within " << timeoutSeconds
           << " s of frames";
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult TestWorld::Click(std::string path) {
  Ui().Click(std::move(path));
  return PlayUi();
}
testing::AssertionResult TestWorld::PointerDown(std::string path) {
  Ui().PointerDown(std::move(path));
  return PlayUi();
}
testing::AssertionResult TestWorld::PointerUp() {
  Ui().PointerUp();
  return PlayUi();
}
testing::AssertionResult TestWorld::Hover(std::string path) {
  Ui().Hover(std::move(path));
  return PlayUi();
}
testing::AssertionResult TestWorld::LongPress(std::string path, double seconds) {
  Ui().LongPress(std::move(path), seconds);
  return PlayUi(seconds + 30.0);
}
testing::AssertionResult TestWorld::Drag(std::string path, Engine::Vector2 screenDelta,
                                         std::int32_t frames) {
  Ui().Drag(std::move(path), screenDelta, frames);
  return PlayUi();
}
testing::AssertionResult TestWorld::Scroll(std::string path, Engine::Vector2 delta) {
  Ui().Scroll(std::move(path), delta);
  return PlayUi();
}
testing::AssertionResult TestWorld::Type(std::string path, std::string text) {
  Ui().Type(std::move(path), std::move(text));
  return PlayUi();
}
testing::AssertionResult TestWorld::PressKey(Engine::KeyCode key) {
  Ui().PressKey(key);
  return PlayUi();
}
testing::AssertionResult TestWorld::Touch(std::int32_t fingerId, std::string path,
                                          Engine::TouchPhase phase) {
  Ui().Touch(fingerId, std::move(path), phase);
  return PlayUi();
}

}  // namespace Orlith::Testing
