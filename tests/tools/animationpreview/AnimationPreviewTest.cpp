// The animation preview: prefabs and clips step around both ways, only matching prefabs of
// the folders are listed, clip names come once each in their order, and auto-replay restarts
// a finished one-shot clip at 1.05 but never a looping one.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/content/Resources.h"
#include "engine/scene/Input.h"
#include "tests/support/world/TestWorld.h"
#include "tools/animationpreview/AnimationPreview.h"

namespace Orlith::Tools {
namespace {

namespace fs = std::filesystem;
using Engine::Ref;

// The clip gets no curves: name, length and looping are enough for listing, stepping and replay.
std::shared_ptr<Engine::AnimationClip> Clip(const std::string& name, float length, bool looping) {
  auto clip = Engine::AnimationClip::Create(name);
  clip->SetLength(length);
  clip->SetLooping(looping);
  return clip;
}

// The world is built before the constructor body runs, so the resources root is set on an engine
// that is already up. The destructor body deletes the folder while the world still exists.
class AnimationPreviewTest : public ::testing::Test {
 protected:
  AnimationPreviewTest() {
    // A folder left by an earlier process with the same id would otherwise add its prefabs to the
    // listing.
    fs::remove_all(root_);
    fs::create_directories(root_);
    Engine::Resources::SetRoot(root_);
  }
  ~AnimationPreviewTest() override { fs::remove_all(root_); }

  // A preview started over an empty resources folder, then given its entries.
  Ref<AnimationPreview> StartedPreview(std::vector<Ref<Engine::GameObject>> prefabs) {
    // The first frame must pass before entries are added, because that is when the preview
    // searches the folders and settles on having nothing. ShowPrefab(0) then does by hand what a
    // successful search would have led to.
    const Ref<AnimationPreview> preview = world_.CreateWith<AnimationPreview>("Preview");
    world_.Step();  // Start: nothing found
    for (const auto& prefab : prefabs) preview->entries.push_back(PrefabEntry{"Units", prefab});
    preview->ShowPrefab(0);
    return preview;
  }

  // Five states share four clip names, and they are added in neither alphabetical nor priority
  // order, so a listing that merely copied the states would be noticed. The fixture keeps the
  // controller alive past this function; a second call replaces it.
  Ref<Engine::GameObject> AnimatedPrefab(const std::string& name) {
    controller_ = Engine::AnimatorController::Create("Preview Controller");
    controller_->AddState("attack", Clip("attack", 0.5f, false));
    controller_->AddState("idle", Clip("idle", 1.0f, true));
    controller_->AddState("walk", Clip("walk", 1.0f, true));
    controller_->AddState("attack again", Clip("attack", 0.5f, false));  // same clip name
    controller_->AddState("hit", Clip("hit", 0.3f, false));
    const Ref<Engine::GameObject> prefab = world_.CreateObject(name);
    prefab->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(
        Ref<Engine::RuntimeAnimatorController>(controller_));
    return prefab;
  }

  // The process id keeps test processes that run side by side out of each other's folders.
  const fs::path root_ =
      fs::temp_directory_path() / ("orlith-animationpreview-" + std::to_string(::getpid()));
  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::AnimatorController> controller_;
};

TEST_F(AnimationPreviewTest, PrefabsWrapAroundBothWays) {
  const Ref<AnimationPreview> preview =
      StartedPreview({world_.CreateObject("Unit A"), world_.CreateObject("Unit B"),
                      world_.CreateObject("Unit C")});
  ASSERT_EQ(preview->PrefabIndex(), 0);
  EXPECT_EQ(preview->TitleLabel()->GetText(), "Units/Unit A  (1 of 3)");

  // PressKey steps frames until the scripted input is done, so the index can be read at once. Left
  // from 0 wraps to 2, the last of three.
  ASSERT_TRUE(world_.PressKey(Engine::KeyCode::LeftArrow));
  EXPECT_EQ(preview->PrefabIndex(), 2);
  const Ref<Engine::GameObject> third = preview->Instance();
  EXPECT_EQ(third->Name(), "Unit C");
  EXPECT_EQ(preview->TitleLabel()->GetText(), "Units/Unit C  (3 of 3)");
  // No animator: the status says so and no clip plays.
  EXPECT_EQ(preview->ClipLabel()->GetText(), "No clips");
  EXPECT_EQ(preview->StatusLabel()->GetText(), "This prefab has no animator");

  ASSERT_TRUE(world_.PressKey(Engine::KeyCode::RightArrow));
  EXPECT_EQ(preview->PrefabIndex(), 0);
  // The reference turns false once its object is gone; a further frame is stepped before checking
  // that the replaced instance went.
  world_.Step();
  EXPECT_FALSE(third);  // one instance at a time
  // Indexes far out of range wrap too: -4 plus two rounds of 3 is 2.
  preview->ShowPrefab(-4);
  EXPECT_EQ(preview->PrefabIndex(), 2);
}

TEST_F(AnimationPreviewTest, ClipNamesAreListedOnceInTheirOrder) {
  const Ref<Engine::GameObject> prefab = AnimatedPrefab("Unit Knight");
  const std::vector<std::string> names =
      AnimationPreview::GetClipNames(prefab->GetComponent<Engine::Animator>());
  // The order follows ClipPriority, not the controller: idle 0, attack 2, hit 4, walk 6. The
  // second "attack" state adds no entry.
  EXPECT_EQ(names, (std::vector<std::string>{"idle", "attack", "hit", "walk"}));
  EXPECT_TRUE(AnimationPreview::GetClipNames(nullptr).empty());

  struct Case {
    const char* name;
    std::int32_t priority;
  };
  // Case is ignored, and a longer name does not always rank with its stem: "Idle_2" comes just
  // after "idle", while "dies" falls to 6 with the unknown and empty names instead of joining
  // "die" at 5.
  const Case cases[] = {{"idle", 0}, {"IDLE", 0}, {"Idle_2", 1}, {"attack", 2}, {"Skill", 3},
                        {"hit", 4},  {"die", 5},  {"dies", 6},   {"walk", 6},   {"", 6}};
  for (const Case& c : cases)
    EXPECT_EQ(AnimationPreview::ClipPriority(c.name), c.priority) << c.name;
}

TEST_F(AnimationPreviewTest, ClipsStepAroundAndPlayFromTheStart) {
  const Ref<AnimationPreview> preview = StartedPreview({AnimatedPrefab("Unit Knight")});
  EXPECT_EQ(preview->ClipIndex(), 0);
  // The count is 4 although the controller has five states, since "attack" is listed once. Up from
  // the first clip therefore lands on index 3, "walk".
  EXPECT_EQ(preview->ClipLabel()->GetText(), "idle  (1 of 4)");
  EXPECT_EQ(preview->StatusLabel()->GetText(), "");
  ASSERT_TRUE(world_.PressKey(Engine::KeyCode::UpArrow));
  EXPECT_EQ(preview->ClipIndex(), 3);
  EXPECT_EQ(preview->ClipLabel()->GetText(), "walk  (4 of 4)");
  ASSERT_TRUE(world_.PressKey(Engine::KeyCode::DownArrow));
  EXPECT_EQ(preview->ClipIndex(), 0);
}

// Replay is expected to be on without being set; the last part of the test switches it off.
TEST_F(AnimationPreviewTest, AutoReplayRestartsAFinishedOneShotButNeverALoop) {
  const Ref<AnimationPreview> preview = StartedPreview({AnimatedPrefab("Unit Knight")});
  const Ref<Engine::Animator> animator = preview->Instance()->GetComponent<Engine::Animator>();

  // "idle" loops: its normalised time grows past any replay point.
  world_.StepFrames(150);  // 2.5 s
  EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 2.0f);

  // Index 1 refers to the sorted clip list, where "attack" follows "idle", not to the order of the
  // controller's states.
  preview->PlayClip(1);  // "attack", 0.5 s, once
  float highest = 0.0f;
  bool restarted = false;
  // A restart shows as normalised time falling below the highest value seen. Each frame adds 1/60
  // s over 0.5 s, about 0.033, so 1.05 is passed at frame 32 with about 1.067; 60 frames bound the
  // wait if no restart comes.
  for (int frame = 0; frame < 60 && !restarted; ++frame) {
    world_.Step();
    const float t = animator->GetCurrentAnimatorStateInfo(0).NormalizedTime();
    if (t < highest) restarted = true;
    highest = std::max(highest, t);
  }
  EXPECT_TRUE(restarted);
  EXPECT_GE(highest, 1.05f);
  // The allowance is two frames of normalised time, about 0.067, which puts the upper limit near
  // 1.117.
  EXPECT_LT(highest, 1.05f + 2.0f / 60.0f / 0.5f);  // at the first frame past 1.05

  preview->autoReplay = false;
  preview->PlayClip(1);
  // One second is two lengths of the clip, so time left to run on reaches about 2.0. Had it
  // restarted at 1.05, it could not pass 1.5.
  world_.StepFrames(60);
  EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).NormalizedTime(), 1.5f);
}

TEST_F(AnimationPreviewTest, OnlyMatchingPrefabsOfTheFoldersAreListedByName) {
  // Writes a one-object prefab whose root carries the file's name, so the shown instance can be
  // told by name. The stream is a temporary that closes at the end of the statement, so the
  // document is complete on disk before the preview looks for it.
  const auto write = [&](const std::string& folder, const std::string& name) {
    fs::create_directories(root_ / folder);
    std::ofstream(root_ / folder / (name + ".prefab.json"))
        << R"({"objects": [{"name": ")" << name << R"("}]})";
  };
  write("Units", "unit_zeta");
  write("Units", "Unit_alpha");
  write("Units", "Scenery");  // no match, whatever its folder
  write("Effects", "effect_spark");
  write("Other", "unit_elsewhere");  // not a searched folder
  const Ref<AnimationPreview> preview = world_.CreateWith<AnimationPreview>("Preview");
  world_.Step();
  std::vector<std::string> labels;
  for (const PrefabEntry& entry : preview->entries) labels.push_back(entry.Label());
  // Entries are grouped by folder in search order, which is why "Units" precedes "Effects", and
  // sorted by name within a folder. Three of the five files written qualify.
  EXPECT_EQ(labels, (std::vector<std::string>{"Units/Unit_alpha", "Units/unit_zeta",
                                              "Effects/effect_spark"}));
  // No ShowPrefab call here: the preview shows its first entry by itself when the search finds
  // any.
  EXPECT_EQ(preview->Instance()->Name(), "Unit_alpha");
  EXPECT_TRUE(world_.Logged(Engine::LogType::Log, "AnimationPreview: 3 prefabs found"));
}

// The root exists but holds none of the searched folders, so missing folders must count as empty
// ones.
TEST_F(AnimationPreviewTest, NothingFoundSaysWhereItLooked) {
  const Ref<AnimationPreview> preview = world_.CreateWith<AnimationPreview>("Preview");
  world_.Step();
  EXPECT_TRUE(preview->entries.empty());
  EXPECT_EQ(preview->StatusLabel()->GetText(),
            "No animated prefabs found in: Units, Characters, Effects");
  ASSERT_TRUE(world_.PressKey(Engine::KeyCode::RightArrow));  // nothing to step through
  // With no entries the index stays at -1, and a step must leave it there because there is no
  // count to wrap around.
  EXPECT_EQ(preview->PrefabIndex(), -1);
}

}  // namespace
}  // namespace Orlith::Tools
