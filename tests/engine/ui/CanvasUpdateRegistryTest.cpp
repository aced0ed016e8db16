/*
 * Drives the canvas update through its stages and checks which rebuilds run, in what order, and
 * which marks outlive an update. A test marks Target objects with RegisterForRebuild, lets
 * world_.Step() or Canvas::ForceUpdateCanvases() work the marks off, and compares the Journal with
 * the expected lines. The Journal is one list shared by the whole process, so the fixture empties
 * it before a test, and a test empties it between updates it wants to tell apart.
 */
#include "engine/ui/CanvasUpdateRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::UiTests {
namespace {

// There is no default label, so a compiler that checks enum switches can point out a stage added
// later; until it is named here it would be journaled as "?".
const char* StageName(CanvasUpdateStage stage) {
  switch (stage) {
    case CanvasUpdateStage::Scalers:
      return "scalers";
    case CanvasUpdateStage::Layout:
      return "layout";
    case CanvasUpdateStage::Clipping:
      return "clipping";
    case CanvasUpdateStage::Graphics:
      return "graphics";
    case CanvasUpdateStage::Texts:
      return "texts";
    case CanvasUpdateStage::DrawLists:
      return "draw lists";
  }
  return "?";
}

std::vector<std::string>& Journal() {
  static std::vector<std::string> lines;
  return lines;
}

// A rebuild target that journals "name stage" and can act inside its rebuild.
class Target final : public Behaviour, public CanvasElement {
  ENGINE_COMPONENT(Target, Behaviour)

 public:
  std::function<void(Target&, CanvasUpdateStage)> inside;

  void Rebuild(CanvasUpdateStage stage) override {
    // Journaled before inside runs, so a rebuild that throws or destroys other targets still
    // leaves its line.
    Journal().push_back(Name() + " " + StageName(stage));
    if (inside) inside(*this, stage);
  }
};

class CanvasUpdateRegistryTest : public testing::Test {
 protected:
  CanvasUpdateRegistryTest() { Journal().clear(); }

  Ref<Target> MakeTarget(const std::string& name, const Ref<Target>& parent = nullptr) {
    Ref<Target> target = world_.CreateWith<Target>(name);
    if (parent) target->GetTransform()->SetParent(parent->GetTransform());
    return target;
  }

  using Lines = std::vector<std::string>;
  Orlith::Testing::TestWorld world_;
};

TEST_F(CanvasUpdateRegistryTest, TheUpdateRunsEveryFrameHeadlessAndDoesNothingWhenNothingChanged) {
  Ref<Canvas> canvas = world_.CreateWith<Canvas>("Canvas");
  Ref<CanvasScaler> scaler = canvas->GetGameObject()->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  world_.Step();
  // Taken after one frame, so the work of setting up the canvas and scaler is left out; from here
  // on differences are compared, not absolute counts.
  const CanvasUpdateCounters settled = CanvasUpdateRegistry::Counters();

  world_.StepFrames(5);
  CanvasUpdateCounters now = CanvasUpdateRegistry::Counters();
  EXPECT_EQ(now.updates, settled.updates + 5);
  EXPECT_EQ(now.scalerRuns, settled.scalerRuns);
  EXPECT_EQ(now.canvasDrives, settled.canvasDrives);
  EXPECT_EQ(now.rebuilds, settled.rebuilds);

  // A change is worked off once, then the updates are idle again.
  Screen::SetResolution(1280, 720, false);
  world_.StepFrames(3);
  now = CanvasUpdateRegistry::Counters();
  // One run for three frames: the first takes in the new resolution, the other two find nothing to
  // do.
  EXPECT_EQ(now.scalerRuns, settled.scalerRuns + 1);
  EXPECT_EQ(now.canvasDrives, settled.canvasDrives + 1);
  EXPECT_EQ(now.rebuilds, settled.rebuilds);
}

TEST_F(CanvasUpdateRegistryTest, StagesRunInOrderAndATargetMarkedTwiceRunsOnce) {
  Ref<Target> a = MakeTarget("A");
  Ref<Target> b = MakeTarget("B");
  // The marks come almost in reverse stage order, and A is marked for Graphics both before and
  // after B. Eight marks give seven lines: A's second Graphics mark adds no run and does not move
  // it behind B.
  CanvasUpdateRegistry::RegisterForRebuild(CanvasUpdateStage::DrawLists, *a);
  CanvasUpdateRegistry::RegisterForRebuild(CanvasUpdateStage::Texts, *b);
  CanvasUpdateRegistry::RegisterForRebuild(CanvasUpdateStage::Graphics, *a);
  CanvasUpdateRegistry::RegisterForRebuild(CanvasUpdateStage::Graphics, *b);
  CanvasUpdateRegistry::RegisterForRebuild(CanvasUpdateStage::Graphics, *a);
  CanvasUpdateRegistry::RegisterForRebuild(CanvasUpdateStage::Clipping, *b);
  CanvasUpdateRegistry::RegisterForRebuild(CanvasUpdateStage::Layout, *a);
  CanvasUpdateRegistry::RegisterForRebuild(CanvasUpdateStage::Scalers, *b);
  EXPECT_TRUE(CanvasUpdateRegistry::IsRegisteredForRebuild(CanvasUpdateStage::Graphics, *a));
  world_.Step();
  EXPECT_EQ(Journal(), (Lines{"B scalers", "A layout", "B clipping", "A graphics", "B graphics",
                              "B texts", "A draw lists"}));
  EXPECT_FALSE(CanvasUpdateRegistry::IsRegisteredForRebuild(CanvasUpdateStage::Graphics, *a));
  Journal().clear();
  world_.Step();
  EXPECT_TRUE(Journal().empty());
}

TEST_F(CanvasUpdateRegistryTest, LayoutRunsParentsFirstWhateverTheMarkingOrder) {
  Ref<Target> root = MakeTarget("Root");
  Ref<Target> child = MakeTarget("Child", root);
  Ref<Target> grandchild = MakeTarget("Grandchild", child);
  Ref<Target> other = MakeTarget("Other");
  // Child and Grandchild are marked before their parents, yet run after them. Other and Root have
  // no parent and run as they were marked, though Root was created first.
  for (const Ref<Target>& target : {grandchild, child, other, root}) {
    CanvasUpdateRegistry::RegisterForRebuild(CanvasUpdateStage::Layout, *target);
  }
  world_.Step();
  EXPECT_EQ(Journal(), (Lines{"Other layout", "Root layout", "Child layout", "Grandchild layout"}));
}

TEST_F(CanvasUpdateRegistryTest, DestroyedAndUnregisteredTargetsAreSkipped) {
  Ref<Target> gone = MakeTarget("Gone");
  Ref<Target> dropped = MakeTarget("Dropped");
  Ref<Target> killer = MakeTarget("Killer");
  Ref<Target> unwanted = MakeTarget("Unwanted");
  Ref<Target> victim = MakeTarget("Victim");
  Ref<Target> kept = MakeTarget("Kept");
  CanvasUpdateRegistry::RegisterForRebuild(CanvasUpdateStage::Graphics, *gone);
  Object::DestroyImmediate(gone->GetGameObject());
  CanvasUpdateRegistry::RegisterForRebuild(CanvasUpdateStage::Graphics, *dropped);
  CanvasUpdateRegistry::RegisterForRebuild(CanvasUpdateStage::Texts, *dropped);
  // Without a stage this drops both marks of the target, Graphics and Texts; the form with a
  // stage, used in killer's rebuild, names the one to drop.
  CanvasUpdateRegistry::UnregisterForRebuild(*dropped);
  // A rebuild may unregister or destroy targets waiting later in the same stage.
  killer->inside = [unwanted, victim](Target&, CanvasUpdateStage) {
    CanvasUpdateRegistry::UnregisterForRebuild(CanvasUpdateStage::Graphics, *unwanted);
    Object::DestroyImmediate(victim->GetGameObject());
  };
  for (const Ref<Target>& target : {killer, unwanted, victim, kept}) {
    CanvasUpdateRegistry::RegisterForRebuild(CanvasUpdateStage::Graphics, *target);
  }
  world_.Step();
  // killer is marked first, so unwanted and victim are still waiting when it removes them. Kept,
  // behind both, must neither be skipped nor run twice when the queue loses entries in the middle
  // of a run.
  EXPECT_EQ(Journal(), (Lines{"Killer graphics", "Kept graphics"}));
  EXPECT_EQ(world_.FailureCount(), 0u);
}

// A target keeps its own place in each stage's queue: that place must not outlive an
// unregistering, an update that ran it, or be handed on to a copy.
TEST_F(CanvasUpdateRegistryTest, AWaitingTargetsPlaceEndsWithUnregisteringAndWithTheUpdate) {
  Ref<Target> a = MakeTarget("A");
  Ref<Target> b = MakeTarget("B");
  const auto mark = [](const Ref<Target>& target) {
    CanvasUpdateRegistry::RegisterForRebuild(CanvasUpdateStage::Graphics, *target);
  };
  const auto waiting = [](const Ref<Target>& target) {
    return CanvasUpdateRegistry::IsRegisteredForRebuild(CanvasUpdateStage::Graphics, *target);
  };
  // Dropped and marked again: it waits once more, behind the one marked meanwhile.
  mark(a);
  mark(b);
  // The queue goes from A, B to just B, and marking A afresh puts it at the end: B, A. Had its old
  // place survived, A would run first or twice.
  CanvasUpdateRegistry::UnregisterForRebuild(CanvasUpdateStage::Graphics, *a);
  EXPECT_FALSE(waiting(a));
  EXPECT_TRUE(waiting(b));
  mark(a);
  mark(a);
  EXPECT_TRUE(waiting(a));
  // Another stage's place is its own.
  EXPECT_FALSE(CanvasUpdateRegistry::IsRegisteredForRebuild(CanvasUpdateStage::Texts, *a));
  world_.Step();
  EXPECT_EQ(Journal(), (Lines{"B graphics", "A graphics"}));
  // The update that ran them ended their places: marked again, each runs again once.
  EXPECT_FALSE(waiting(a));
  EXPECT_FALSE(waiting(b));
  Journal().clear();
  mark(a);
  EXPECT_TRUE(waiting(a));
  EXPECT_FALSE(waiting(b));
  world_.Step();
  EXPECT_EQ(Journal(), (Lines{"A graphics"}));
  // A copy of a waiting target waits nowhere until it is marked itself.
  Journal().clear();
  mark(b);
  // Plain is no Behaviour, just a CanvasElement that can be copied, so the copies below take over
  // nothing but the base's own state.
  struct Plain final : CanvasElement {
    Plain() = default;
    explicit Plain(const CanvasElement& from) : CanvasElement(from) {}
    void Rebuild(CanvasUpdateStage) override {}
  };
  Plain copy;
  // The casts pick the base's assignment, which Target and Plain share; the next line covers copy
  // construction.
  static_cast<CanvasElement&>(copy) = static_cast<const CanvasElement&>(*b);
  const Plain constructed(*b);
  EXPECT_FALSE(CanvasUpdateRegistry::IsRegisteredForRebuild(CanvasUpdateStage::Graphics, copy));
  EXPECT_FALSE(
      CanvasUpdateRegistry::IsRegisteredForRebuild(CanvasUpdateStage::Graphics, constructed));
  EXPECT_TRUE(waiting(b));
  world_.Step();
  EXPECT_EQ(Journal(), (Lines{"B graphics"}));
}

TEST_F(CanvasUpdateRegistryTest, MarksMadeDuringAnUpdateRunInItForLaterStagesAndNextTimeOtherwise) {
  Ref<Target> a = MakeTarget("A");
  Ref<Target> b = MakeTarget("B");
  // The target comes in as self, so the closure stored in a need not hold a reference to a itself.
  a->inside = [b](Target& self, CanvasUpdateStage stage) {
    if (stage != CanvasUpdateStage::Graphics) return;
    CanvasUpdateRegistry::RegisterForRebuild(CanvasUpdateStage::Texts, *b);       // still to come
    CanvasUpdateRegistry::RegisterForRebuild(CanvasUpdateStage::Layout, *b);      // has run
    CanvasUpdateRegistry::RegisterForRebuild(CanvasUpdateStage::Graphics, self);  // running
    Canvas::ForceUpdateCanvases();  // inside an update: nothing
  };
  CanvasUpdateRegistry::RegisterForRebuild(CanvasUpdateStage::Graphics, *a);
  world_.Step();
  // Texts comes after Graphics and runs in the same update. The Layout mark for B and the Graphics
  // mark for A stay for the next one, and the nested force adds no line: had it run, "B layout"
  // could show up here.
  EXPECT_EQ(Journal(), (Lines{"A graphics", "B texts"}));
  Journal().clear();
  // Without this, A would mark itself and B again during the forced update below.
  a->inside = nullptr;
  Canvas::ForceUpdateCanvases();  // at once, outside the frame
  EXPECT_EQ(Journal(), (Lines{"B layout", "A graphics"}));
}

TEST_F(CanvasUpdateRegistryTest, ARebuildThatThrowsIsLoggedAndTheOthersStillRun) {
  Ref<Target> broken = MakeTarget("Broken");
  Ref<Target> fine = MakeTarget("Fine");
  broken->inside = [](Target&, CanvasUpdateStage) { throw std::runtime_error("mesh went bad"); };
  CanvasUpdateRegistry::RegisterForRebuild(CanvasUpdateStage::Graphics, *broken);
  CanvasUpdateRegistry::RegisterForRebuild(CanvasUpdateStage::Graphics, *fine);
  world_.Step();
  EXPECT_EQ(Journal(), (Lines{"Broken graphics", "Fine graphics"}));
  EXPECT_TRUE(world_.Logged(LogType::Exception, "mesh went bad"));
  // ForceUpdateCanvases() does nothing inside an update, so a flag left standing by the exception
  // could silence later forced updates.
  EXPECT_FALSE(CanvasUpdateRegistry::IsUpdating());
}

}  // namespace
}  // namespace Engine::UiTests
