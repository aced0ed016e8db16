// Animator controllers and animation clips as content: typed in the catalogue, loaded with
// what they reference (clips, sprites), played by an Animator from a prefab, and refused
// with an error naming the file and the place.

#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/content/Addressables.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/content/ContentTestSupport.h"

namespace {

using ContentTesting::Await;
using Engine::Addressables;
using Engine::AsyncOperationStatus;
using Engine::ContentPackager;
using Engine::Ref;

class ClipAssetTest : public ::testing::Test {
 protected:
  // "art": a sheet and two sprites of it; "anim": a clip swapping the sprites and fading,
  // a controller playing it, and a prefab whose Animator uses the controller.
  ContentPackager::Output Package(const std::string& clipText) {
    ContentPackager packager;
    packager.AddBundle("art");
    packager.AddBundle("anim");
    packager.AddFile("art", ContentTesting::PngFile("sheet.png", "Art/Sheet", 16));
    packager.AddTextFile("art", "open.sprite.json",
                         R"({"texture":{"guid":"@Art/Sheet"},"rect":[0,0,8,8]})", "Art/Open");
    packager.AddTextFile("art", "shut.sprite.json",
                         R"({"texture":{"guid":"@Art/Sheet"},"rect":[8,8,8,8]})", "Art/Shut");
    packager.AddTextFile("anim", "blink.anim.json", clipText, "Anim/Blink");
    packager.AddTextFile("anim", "eye.controller.json",
                         R"({"parameters":[{"name":"Awake","type":"bool"}],"defaultState":"Blink",)"
                         R"("states":[{"name":"Blink","clip":{"guid":"@Anim/Blink"}}]})",
                         "Anim/Eye");
    packager.AddTextFile(
        "anim", "eye.prefab.json",
        R"({"objects":[{"name":"Eye","components":[{"type":"SpriteRenderer"},)"
        R"({"type":"Animator","fields":{"runtimeAnimatorController":{"guid":"@Anim/Eye"},)"
        R"("keepAnimatorStateOnDisable":true}}]}]})",
        "Prefabs/Eye");
    return packager.Build("1.0.0");
  }

  void Serve(const ContentPackager::Output& output) {
    ContentPackager::PutInto(output, *source_);
    Addressables::SetContentSource(source_);
  }

  static constexpr const char* kBlink = R"({"length": 1, "loop": true,
    "curves": [{"type": "SpriteRenderer", "property": "color.a", "keys": [[0, 1], [1, 0]]}],
    "objectCurves": [{"type": "SpriteRenderer", "property": "sprite",
                      "keys": [[0, {"guid": "@Art/Open"}], [0.5, {"guid": "@Art/Shut"}]]}]})";

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
};

TEST_F(ClipAssetTest, ControllersAndClipsAreTypedInTheCatalogueAndLoadWithTheirReferences) {
  const auto output = Package(kBlink);
  EXPECT_EQ(output.catalog.Locate("Anim/Blink").front()->type, "AnimationClip");
  EXPECT_EQ(output.catalog.Locate("Anim/Eye").front()->type, "RuntimeAnimatorController");
  // The clip's sprites live in another bundle: a dependency.
  EXPECT_EQ(output.catalog.FindBundle("anim")->deps, (std::vector<std::string>{"art"}));
  Serve(output);

  auto controller = Addressables::LoadAssetAsync<Engine::RuntimeAnimatorController>("Anim/Eye");
  auto clip = Addressables::LoadAssetAsync<Engine::AnimationClip>("Anim/Blink");
  ASSERT_TRUE(Await(world_, controller));
  ASSERT_TRUE(Await(world_, clip));
  ASSERT_EQ(controller.Status(), AsyncOperationStatus::Succeeded)
      << controller.OperationExceptionText();
  ASSERT_EQ(clip.Status(), AsyncOperationStatus::Succeeded) << clip.OperationExceptionText();
  EXPECT_EQ(controller.Result()->Name(), "eye");
  ASSERT_EQ(controller.Result()->AnimationClips().size(), 1u);
  EXPECT_EQ(controller.Result()->AnimationClips()[0], clip.Result());  // the same asset
  EXPECT_FLOAT_EQ(clip.Result()->Length(), 1.0f);
  const auto& keys = clip.Result()->ObjectCurves().at(0).keys;
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[1].value->Name(), "shut");
  EXPECT_TRUE(keys[1].value.As<Engine::Sprite>());
}

TEST_F(ClipAssetTest, APrefabsAnimatorPlaysItsControllerFromContent) {
  Serve(Package(kBlink));
  auto prefab = Addressables::LoadAssetAsync<Engine::GameObject>("Prefabs/Eye");
  ASSERT_TRUE(Await(world_, prefab));
  ASSERT_EQ(prefab.Status(), AsyncOperationStatus::Succeeded) << prefab.OperationExceptionText();
  Ref<Engine::GameObject> eye = Engine::Object::Instantiate(prefab.Result());
  Ref<Engine::Animator> animator = eye->GetComponent<Engine::Animator>();
  ASSERT_TRUE(animator);
  EXPECT_TRUE(animator->KeepAnimatorStateOnDisable());
  Ref<Engine::SpriteRenderer> renderer = eye->GetComponent<Engine::SpriteRenderer>();
  world_.Step(0.25);
  EXPECT_EQ(renderer->Sprite()->Name(), "open");
  EXPECT_FLOAT_EQ(renderer->Color().a, 0.84375f);  // flat-tangent ease from 1 to 0, a quarter in
  world_.Step(0.5);
  EXPECT_EQ(renderer->Sprite()->Name(), "shut");
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Blink"));
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(ClipAssetTest, AMalformedClipFailsItsLoadNamingTheFileAndThePlace) {
  Serve(Package(R"({"length": 1,
    "objectCurves": [{"type": "SpriteRenderer", "property": "sprite",
                      "keys": [[0, {"guid": "@Art/Sheet"}]]}]})"));
  auto clip = Addressables::LoadAssetAsync<Engine::AnimationClip>("Anim/Blink");
  ASSERT_TRUE(Await(world_, clip));
  EXPECT_EQ(clip.Status(), AsyncOperationStatus::Failed);
  EXPECT_NE(clip.OperationExceptionText().find(
                "anim:blink.anim.json: objectCurves[0].keys[0]: sprite: the reference points to "
                "a Texture2D"),
            std::string::npos)
      << clip.OperationExceptionText();
  auto controller = Addressables::LoadAssetAsync<Engine::RuntimeAnimatorController>("Anim/Eye");
  ASSERT_TRUE(Await(world_, controller));
  EXPECT_EQ(controller.Status(), AsyncOperationStatus::Failed);  // its clip cannot be had
}

}  // namespace
