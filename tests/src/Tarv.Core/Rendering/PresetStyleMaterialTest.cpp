// The preset style material: the preset table, edits surviving frames, the target chosen
// between a sprite renderer and a UI graphic, and a renderer that already uses the shader.

#include <gtest/gtest.h>

#include "Tarv.Core/Rendering/PresetStyleMaterial.h"
#include "Tarv.Core/Rendering/RenderTexts.h"
#include "engine/ui/Image.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Core {
namespace {

using Engine::Ref;

// Reads what reached the renderer's property block, not the component's own values. k counts from
// 1, so Sent(renderer, 2) reads the property name at index 1.
float Sent(const Engine::SpriteRenderer& renderer, std::size_t k) {
  return renderer.GetPropertyBlock().GetFloat(RenderTexts::kPresetStyleProperties[k - 1]);
}

TEST(PresetStyleValuesTest, PresetsOverwriteTheBase) {
  const PresetStyleValues three = PresetStyleValues::ForPreset(3);
  EXPECT_FLOAT_EQ(three.Value(5), 8.0f);
  EXPECT_FLOAT_EQ(three.Value(8), 0.5f);
  EXPECT_FLOAT_EQ(three.Value(9), 0.15f);
  EXPECT_EQ(three.colourB, Engine::Color(0.4f, 0.67f, 1.0f, 1.0f));
  // Numbers outside the presets are accepted and give 0 in slot 8. Defaults() gives 0.7 there, so
  // ForPreset(0) is not a way to get the defaults.
  for (std::int32_t other : {0, 8, -1}) {
    EXPECT_FLOAT_EQ(PresetStyleValues::ForPreset(other).Value(8), 0.0f) << other;
  }
  EXPECT_FLOAT_EQ(PresetStyleValues::Defaults().Value(8), 0.7f);
}

TEST(PresetStyleMaterialTest, APresetLoadsOnceSoEditsStayAndPresetZeroKeepsTheValues) {
  Orlith::Testing::TestWorld world;
  Ref<Engine::SpriteRenderer> renderer = world.CreateWith<Engine::SpriteRenderer>("Sprite");
  // The renderer has to be on the object first, because the material instance is expected right
  // after AddComponent, before any frame.
  Ref<PresetStyleMaterial> style = renderer->GetGameObject()->AddComponent<PresetStyleMaterial>();
  ASSERT_TRUE(style->RendererInstance());
  EXPECT_EQ(renderer->SharedMaterial().Get(), style->RendererInstance().get());
  style->preset = 2;
  world.Step();
  EXPECT_FLOAT_EQ(Sent(*renderer, 2), 3.5f);
  // The preset is still 2 here. If it were loaded again each frame, slot 2 would be back at 3.5
  // after these two frames.
  style->values.Value(2) = 9.0f;
  world.StepFrames(2);
  EXPECT_FLOAT_EQ(Sent(*renderer, 2), 9.0f);
  // Preset 0 loads nothing, so the edited 9.0 stays and is still sent.
  style->preset = 0;
  world.Step();
  EXPECT_FLOAT_EQ(Sent(*renderer, 2), 9.0f);
  style->SetLayersEnabled(false);
  world.Step();
  EXPECT_FLOAT_EQ(Sent(*renderer, 10), 0.0f);

  // Disabling takes effect without a frame: the instance is dropped and the renderer's shared
  // material is cleared with it.
  style->SetEnabled(false);
  EXPECT_FALSE(style->RendererInstance());
  EXPECT_FALSE(renderer->SharedMaterial());
}

TEST(PresetStyleMaterialTest, ARendererAlreadyOnTheShaderKeepsItsMaterial) {
  Orlith::Testing::TestWorld world;
  auto own = Engine::Material::Create(PresetStyleMaterial::GetShader());
  Ref<Engine::SpriteRenderer> renderer = world.CreateWith<Engine::SpriteRenderer>("Sprite");
  renderer->SetSharedMaterial(Ref<Engine::Material>(own.get()));
  Ref<PresetStyleMaterial> style = renderer->GetGameObject()->AddComponent<PresetStyleMaterial>();
  EXPECT_FALSE(style->RendererInstance());
  EXPECT_EQ(renderer->SharedMaterial().Get(), own.get());
  world.Step();
  // Values still arrive through the property block although the component made no material of its
  // own.
  EXPECT_FLOAT_EQ(Sent(*renderer, 6), 60.0f);
}

TEST(PresetStyleMaterialTest, ARendererWinsOverAGraphicUnlessTheGraphicIsPreferred) {
  Orlith::Testing::TestWorld world;
  for (bool prefer : {false, true}) {
    Ref<Engine::GameObject> object = world.CreateObject("Both");
    // The object stays inactive while it is assembled, so that the component first becomes active
    // with both targets present and preferGraphic already set.
    object->SetActive(false);
    object->AddComponent<Engine::SpriteRenderer>();
    Ref<Engine::Image> image = object->AddComponent<Engine::Image>();
    Ref<PresetStyleMaterial> style = object->AddComponent<PresetStyleMaterial>();
    style->preferGraphic = prefer;
    object->SetActive(true);
    EXPECT_EQ(style->UsesGraphic(), prefer);
    EXPECT_EQ(static_cast<bool>(style->GraphicInstance()), prefer);
    if (prefer) {
      EXPECT_EQ(image->Material().Get(), style->GraphicInstance().get());
      style->preset = 7;
      world.Step();
      // For a graphic the values are read from the material instance itself. Index 4 is value 5 in
      // the one-based numbering used by Sent.
      EXPECT_FLOAT_EQ(style->GraphicInstance()->GetFloat(RenderTexts::kPresetStyleProperties[4]),
                      8.0f);
    }
  }
  Ref<Engine::GameObject> graphicOnly = world.CreateObject("Graphic");
  graphicOnly->AddComponent<Engine::Image>();
  Ref<PresetStyleMaterial> style = graphicOnly->AddComponent<PresetStyleMaterial>();
  // preferGraphic is not set here: with no renderer on the object, the graphic is taken anyway.
  EXPECT_TRUE(style->PreferGraphicIfNoRenderer());
  EXPECT_TRUE(style->UsesGraphic());
}

}  // namespace
}  // namespace Tarv::Core
