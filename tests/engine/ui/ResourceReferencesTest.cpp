// Built-in documents naming other built-in resources: a prefab's image takes a sprite and its
// animator a controller whose state plays a clip, all by path; a path that is not there
// leaves the field empty with one error line and the prefab still loads.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/content/Resources.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "tests/support/world/TestWorld.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// An output stream does not create folders, so they are made first. The unnamed stream closes at
// the end of its statement, which puts the whole text on disk before a load can read it.
void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// Writes real files under the temporary cache folder and points Resources there, so loading runs
// from path to finished object. The shared sprite, clip and controller are made here; the tests
// add their own prefabs.
class ResourceReferencesTest : public testing::Test {
 protected:
  ResourceReferencesTest() {
    root_ = fs::path(Application::TemporaryCachePath()) / "Resources";
    fs::create_directories(root_ / "Art");
    // The size is what matters: the first test expects a sprite 4 wide, the full width of this
    // texture.
    std::shared_ptr<Texture2D> texture = Texture2D::Create(4, 2);
    const std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(*texture);
    std::ofstream(root_ / "Art/Coin.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    Write(root_ / "Anim/Reveal.anim.json", R"({"length": 0.5})");
    // Idle has a null clip, so the controller has two states but must list one clip.
    Write(root_ / "Anim/Panel.controller.json",
          R"({"defaultState": "Idle", "states": [{"name": "Idle", "clip": null},
              {"name": "Reveal", "clip": {"resource": "Anim/Reveal"}}]})");
    // The tests write their prefabs after this call, so a load has to find files added since the
    // root was set.
    Resources::SetRoot(root_);
  }

  Orlith::Testing::TestWorld world_;
  fs::path root_;
};

TEST_F(ResourceReferencesTest, APrefabNamesItsSpriteControllerAndClipByPath) {
  Write(root_ / "UI/Panel.prefab.json", R"({"objects": [{"name": "Panel", "components": [
      {"type": "Image", "fields": {"sprite": {"sprite": "Art/Coin"}}},
      {"type": "Animator", "fields": {"runtimeAnimatorController": {"resource": "Anim/Panel"}}}]}]})");
  Ref<GameObject> prefab = Resources::Load<GameObject>("UI/Panel");
  ASSERT_TRUE(prefab);
  Ref<Sprite> sprite = prefab->GetComponent<Image>()->Sprite();
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->Rect().Width(), 4.0f);
  Ref<RuntimeAnimatorController> controller =
      prefab->GetComponent<Animator>()->RuntimeAnimatorController();
  ASSERT_TRUE(controller);
  const std::vector<Ref<AnimationClip>> clips = controller->AnimationClips();
  ASSERT_EQ(clips.size(), 1u);
  // The clip's document holds just a length, so this name does not come from its text; it is the
  // last part of the clip's path.
  EXPECT_EQ(clips[0]->Name(), "Reveal");
  EXPECT_FLOAT_EQ(clips[0]->Length(), 0.5f);
  EXPECT_EQ(world_.LogCount(LogType::Error), 0u);
}

TEST_F(ResourceReferencesTest, AMissingOrMistypedResourceLeavesTheFieldEmptyWithOneError) {
  // The reference is pasted into the prefab as JSON, and logged is the text the error line must
  // contain: the path as the prefab wrote it.
  struct Case {
    const char* name;
    const char* reference;
    const char* logged;
  };
  const Case cases[] = {
      {"absent", R"({"sprite": "Art/Nope"})", "Art/Nope"},
      {"outside the folder", R"({"sprite": "../Art/Coin"})", "../Art/Coin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing first makes the count of one below belong to this round alone.
    world_.ClearLog();
    // Both rounds write the same path. Without the reset that follows, the second load could be
    // given the first round's prefab.
    Write(root_ / "UI/Broken.prefab.json",
          std::string(R"({"objects": [{"name": "Broken", "components": [
              {"type": "Image", "fields": {"sprite": )") + c.reference + "}}]}]}");
    Resources::SetRoot(root_);  // forgets what was loaded
    Ref<GameObject> prefab = Resources::Load<GameObject>("UI/Broken");
    ASSERT_TRUE(prefab);
    EXPECT_FALSE(prefab->GetComponent<Image>()->Sprite());
    EXPECT_EQ(world_.LogCount(LogType::Error), 1u);
    EXPECT_TRUE(world_.Logged(LogType::Error, c.logged));
  }
  // A texture where a sprite is wanted fails the document's read, naming the field.
  world_.ClearLog();
  // The "resource" key names the PNG as a texture, where "sprite" would ask for a sprite. Unlike a
  // missing path, this wrong type makes the whole load answer null.
  Write(root_ / "UI/Wrong.prefab.json", R"({"objects": [{"name": "Wrong", "components": [
      {"type": "Image", "fields": {"sprite": {"resource": "Art/Coin"}}}]}]})");
  EXPECT_FALSE(Resources::Load<GameObject>("UI/Wrong"));
  EXPECT_TRUE(world_.Logged(LogType::Error, "sprite"));
}

}  // namespace
}  // namespace Engine
