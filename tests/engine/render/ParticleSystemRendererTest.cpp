/*
 * Simulates small particle systems by hand to known ages and checks what their renderer reports
 * and draws. The first fixture builds a two-particle fountain and compares the listed particles
 * and bounds with worked-out numbers; the second adds a camera and a target and compares pixels.
 * Drawing follows one path: set up the system, simulate so that the bursts have gone off, assign a
 * material if wanted, then render and read back. Objects stay in the world until destroyed, so
 * tests with several rounds switch off or destroy their own after each.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/scene/Math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::ParticleSystem;
using Engine::ParticleSystemRenderer;
using Engine::ParticleSystemSimulationSpace;
using Engine::Quaternion;
using Engine::Ref;
using Engine::Vector3;

// Registered while the program's globals are set up, before the tests run, so that Shader::Find
// can look the name up later; the variable exists to have an initialiser that does this.
const bool kParticleShaderDeclared = Engine::Shader::Register("Tests/Particles", {});

class ParticleSystemRendererTest : public testing::Test {
 protected:
  // An emitter aimed up (its cone turned from +z to +y) that sends one particle of size
  // 0.5 straight up at 2 units a second at time 0 and another at 0.5 s, under `parent`.
  Ref<ParticleSystemRenderer> MakeFountain(ParticleSystemSimulationSpace space,
                                           const Ref<GameObject>& parent) {
    Ref<GameObject> object = world_.CreateObject("Fountain");
    // The object stays inactive until its settings and renderer are complete, so nothing starts
    // from half-made settings.
    object->SetActive(false);
    // With false the local placement is kept, so the fountain takes on the parent's position and
    // scale instead of staying at the world origin.
    object->GetTransform()->SetParent(parent->GetTransform(), false);
    object->GetTransform()->SetLocalRotation(Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    Ref<ParticleSystem> system = object->AddComponent<ParticleSystem>();
    // Far longer than the one second the tests simulate, so both particles are still alive when
    // they are read.
    system->Main().startLifetime = 10.0f;
    system->Main().startSpeed = 2.0f;
    system->Main().startSize = 0.5f;
    system->Main().startColor = Color(1.0f, 0.5f, 0.25f, 1.0f);
    system->Main().simulationSpace = space;
    system->Emission().rateOverTime = 0.0f;
    system->Emission().bursts = {{0.0f, 1}, {0.5f, 1}};
    // A cone with no angle and no radius shrinks to a single line, so the particles have no
    // sideways spread and their positions can be predicted.
    system->Shape().angle = 0.0f;
    system->Shape().radius = 0.0f;
    Ref<ParticleSystemRenderer> renderer = object->AddComponent<ParticleSystemRenderer>();
    object->SetActive(true);
    return renderer;
  }

  Orlith::Testing::TestWorld world_;
};

TEST_F(ParticleSystemRendererTest, DrawnParticlesAreInWorldSpaceInEmissionOrder) {
  for (const auto space :
       {ParticleSystemSimulationSpace::Local, ParticleSystemSimulationSpace::World}) {
    SCOPED_TRACE(static_cast<int>(space));
    // Moved and doubled by its parent: the particles go 2 × 2 units a second, sized 1.
    Ref<GameObject> parent = world_.CreateObject("Parent");
    parent->GetTransform()->SetPosition(Vector3(3.0f, 1.0f, 0.0f));
    parent->GetTransform()->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
    Ref<ParticleSystemRenderer> renderer = MakeFountain(space, parent);
    renderer->GetComponent<ParticleSystem>()->Simulate(1.0f, true, true, false);

    const auto drawn = renderer->DrawnParticles();
    ASSERT_EQ(drawn.size(), 2u);
    // The parent's scale of 2 doubles the speed of 2 to 4 units a second: one second gives 4, half
    // a second 2. The older particle comes first. Both simulation spaces must give the same
    // result, as the parent's place and scale reach the particles either way.
    const float heights[] = {4.0f, 2.0f};  // one second old, then half a second
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_NEAR(drawn[i].position.x, 3.0f, 1e-5f);
      EXPECT_NEAR(drawn[i].position.y, 1.0f + heights[i], 1e-5f);
      EXPECT_NEAR(drawn[i].position.z, 0.0f, 1e-5f);
      EXPECT_NEAR(drawn[i].size, 1.0f, 1e-6f);
      EXPECT_EQ(drawn[i].color, Color(1.0f, 0.5f, 0.25f, 1.0f));
    }
    parent->SetActive(false);
  }
}

TEST_F(ParticleSystemRendererTest, WithoutASystemNothingIsDrawn) {
  Ref<ParticleSystemRenderer> renderer = world_.CreateWith<ParticleSystemRenderer>("Alone");
  EXPECT_TRUE(renderer->DrawnParticles().empty());
  EXPECT_EQ(renderer->Bounds(), Engine::Bounds(Vector3::Zero(), Vector3::Zero()));
}

TEST_F(ParticleSystemRendererTest, BoundsHoldEveryDrawnSquare) {
  Ref<GameObject> parent = world_.CreateObject("Parent");
  parent->GetTransform()->SetPosition(Vector3(5.0f, 0.0f, 0.0f));
  Ref<ParticleSystemRenderer> renderer = MakeFountain(ParticleSystemSimulationSpace::World, parent);
  renderer->GetComponent<ParticleSystem>()->Simulate(1.0f, true, true, false);
  // Squares of 0.5 centred at heights 2 and 1 above x = 5.
  const Engine::Bounds bounds = renderer->Bounds();
  // The box goes half a side beyond the outermost centres: 5 ± 0.25 across, 1 − 0.25 = 0.75 at the
  // bottom and 2 + 0.25 = 2.25 at the top.
  EXPECT_NEAR(bounds.Min().x, 4.75f, 1e-5f);
  EXPECT_NEAR(bounds.Max().x, 5.25f, 1e-5f);
  EXPECT_NEAR(bounds.Min().y, 0.75f, 1e-5f);
  EXPECT_NEAR(bounds.Max().y, 2.25f, 1e-5f);
}

TEST_F(ParticleSystemRendererTest, ItIsSortedAndDrawnLikeAnyRenderer) {
  Ref<GameObject> object = world_.InstantiateJson(R"({"objects": [{"name": "Sparks", "components": [
      {"type": "ParticleSystem"},
      {"type": "ParticleSystemRenderer", "fields": {"sortingLayerName": "Effects",
                                                    "sortingOrder": 7, "renderMode": 0}}]}]})");
  // Asked for by its base type, the component is found as a plain Renderer, which is enough for
  // the sorting settings and the material; As() goes back to the particle type for the render
  // mode.
  Ref<Engine::Renderer> renderer = object->GetComponent<Engine::Renderer>();
  ASSERT_TRUE(renderer);
  EXPECT_EQ(renderer.As<ParticleSystemRenderer>()->RenderMode(),
            Engine::ParticleSystemRenderMode::Billboard);
  EXPECT_EQ(renderer->SortingLayerName(), "Effects");
  EXPECT_EQ(renderer->SortingOrder(), 7);

  auto material = Engine::Material::Create(Engine::Shader::Find("Tests/Particles"));
  renderer->SetSharedMaterial(material);
  EXPECT_EQ(renderer->SharedMaterial().Get(), material.get());
}

// ---- Drawing: through a camera into an 8 x 8 target, one world unit a pixel (world (x, y) is
// pixel (x + 4, y + 4)) ----

class ParticleDrawingTest : public ParticleSystemRendererTest {
 protected:
  // The orthographic size is half the view's height, so 4 shows 8 units over 8 pixels. The camera
  // stands back at z = -10 so that particles at z = 0 are in front of it. A background of 0.2
  // reads back as 51.
  ParticleDrawingTest() {
    camera_ = world_.CreateWith<Engine::Camera>("Camera");
    camera_->GetTransform()->SetPosition({0, 0, -10});
    camera_->SetOrthographicSize(4);
    camera_->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera_->SetBackgroundColor(Color(0.2f, 0.2f, 0.2f, 1));
    camera_->SetTargetTexture(Ref<Engine::RenderTexture>(target_.get()));
  }

  // One particle of side 2 and `colour`, standing still at the object's origin.
  Ref<ParticleSystemRenderer> MakeSpark(Color colour) {
    // The square runs from -1 to 1, so it covers columns and rows 3 and 4. The short simulation
    // makes the burst at time 0 go off; without it there would be no particle to draw.
    Ref<GameObject> object = world_.CreateObject("Spark");
    Ref<ParticleSystem> system = object->AddComponent<ParticleSystem>();
    system->Main().startSpeed = 0.0f;
    system->Main().startSize = 2.0f;
    system->Main().startColor = colour;
    system->Emission().rateOverTime = 0.0f;
    system->Emission().bursts = {{0.0f, 1}};
    system->Shape().enabled = false;
    Ref<ParticleSystemRenderer> renderer = object->AddComponent<ParticleSystemRenderer>();
    system->Simulate(0.1f, true, true, false);
    return renderer;
  }

  std::vector<Engine::Color32> Render() {
    camera_->Render();
    return RenderTests::ReadBack(target_);
  }

  // Particles/Alpha Blended over four texels, bottom row first: red, green / blue, white.
  std::shared_ptr<Engine::Material> QuadrantMaterial() {
    quadrants_->SetPixels32(std::vector<Engine::Color32>{
        Engine::Color32(255, 0, 0, 255), Engine::Color32(0, 255, 0, 255),
        Engine::Color32(0, 0, 255, 255), Engine::Color32(255, 255, 255, 255)});
    // Point filtering gives each pixel one texel's exact colour; a smoothing filter would mix
    // neighbours and spoil the comparisons.
    quadrants_->SetFilterMode(Engine::FilterMode::Point);
    quadrants_->Apply();
    auto material =
        Engine::Material::Create(Engine::Shader::Find(Engine::BuiltinShaders::kParticlesAlpha));
    material->SetTexture(Engine::BuiltinShaders::kMainTex, Ref<Engine::Texture>(quadrants_.get()));
    return material;
  }

  std::shared_ptr<Engine::Texture2D> quadrants_ = Engine::Texture2D::Create(2, 2, "quadrants");
  std::shared_ptr<Engine::RenderTexture> target_ = Engine::RenderTexture::Create(8, 8, 0);
  Ref<Engine::Camera> camera_;
};

TEST_F(ParticleDrawingTest, EachParticleIsASquareWhereDrawnParticlesPutsIt) {
  // Two particles of side 1 (0.5 doubled by the parent's scale), one second and half a second
  // old: 4 and 2 units above the parent at (0.5, -3.5).
  Ref<GameObject> parent = world_.CreateObject("Parent");
  // Chosen to put the squares right on pixels: x = 0.5 is the centre of column 4, and heights -3.5
  // + 4 = 0.5 and -3.5 + 2 = -1.5 are the centres of rows 4 and 2.
  parent->GetTransform()->SetPosition(Vector3(0.5f, -3.5f, 0.0f));
  parent->GetTransform()->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
  Ref<ParticleSystemRenderer> renderer = MakeFountain(ParticleSystemSimulationSpace::World, parent);
  renderer->GetComponent<ParticleSystem>()->Simulate(1.0f, true, true, false);
  const auto drawn = renderer->DrawnParticles();
  ASSERT_EQ(drawn.size(), 2u);

  const std::vector<Engine::Color32> pixels = Render();
  // The default look (Particles/Alpha Blended) with a white texture: the particles' colour.
  const Engine::Color32 colour(255, 128, 64, 255);
  const Engine::Color32 grey(51, 51, 51, 255);
  int covered = 0;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const float cx = static_cast<float>(x) - 3.5f;
      const float cy = static_cast<float>(y) - 3.5f;
      bool inside = false;
      for (const auto& particle : drawn) {
        const float half = 0.5f * particle.size;
        inside = inside || (std::abs(cx - particle.position.x) < half &&
                            std::abs(cy - particle.position.y) < half);
      }
      covered += inside ? 1 : 0;
      EXPECT_EQ(RenderTests::PixelAt(pixels, 8, x, y), inside ? colour : grey) << x << "," << y;
    }
  }
  // The expected picture comes from DrawnParticles() itself, so particles reported outside the
  // target would leave both pictures blank and still agree; the count rules that out.
  EXPECT_EQ(covered, 2);  // one pixel each, centred on (4, 4) and (4, 2)
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(ParticleDrawingTest, TheSquareShowsTheWholeTextureTintedByTheParticle) {
  // The square covers 2 × 2 pixels, one texel each.
  auto material = QuadrantMaterial();
  // The tint halves red alone: 127.5 rounds to 128 in the red and white texels, while the green
  // and blue ones have no red to lose.
  Ref<ParticleSystemRenderer> spark = MakeSpark(Color(0.5f, 1, 1, 1));
  spark->SetSharedMaterial(material);
  const std::vector<Engine::Color32> pixels = Render();
  EXPECT_EQ(RenderTests::PixelAt(pixels, 8, 3, 3), Engine::Color32(128, 0, 0, 255));
  EXPECT_EQ(RenderTests::PixelAt(pixels, 8, 4, 3), Engine::Color32(0, 255, 0, 255));
  EXPECT_EQ(RenderTests::PixelAt(pixels, 8, 3, 4), Engine::Color32(0, 0, 255, 255));
  EXPECT_EQ(RenderTests::PixelAt(pixels, 8, 4, 4), Engine::Color32(128, 255, 255, 255));
  EXPECT_EQ(RenderTests::PixelAt(pixels, 8, 2, 3), Engine::Color32(51, 51, 51, 255));
}

TEST_F(ParticleDrawingTest, AlphaBlendedMixesAndAdditiveAddsTheWeightedColour) {
  struct Case {
    std::string name;
    std::string_view shader;  // empty: the default look
    Engine::Color32 expected;
  };
  // Colour (1, 0.5, 0.25) at alpha 0.5 over 0.2 grey.
  const Case cases[] = {
      // s · a + d · (1 − a): 0.6, 0.35, 0.225; alpha 0.5 + 1 · 0.5.
      {"default", {}, Engine::Color32(153, 89, 57, 255)},
      {"alpha blended", Engine::BuiltinShaders::kParticlesAlpha, Engine::Color32(153, 89, 57, 255)},
      // s · a + d: 0.7 (in float a hair above 178.5 / 255), 0.45, 0.325; alpha 0.5 + 1, clamped.
      {"additive", Engine::BuiltinShaders::kParticlesAdditive, Engine::Color32(179, 115, 83, 255)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<ParticleSystemRenderer> spark = MakeSpark(Color(1, 0.5f, 0.25f, 0.5f));
    std::shared_ptr<Engine::Material> material;
    // An empty name leaves the renderer without a material, so the first case must look the same
    // as the second.
    if (!c.shader.empty()) {
      material = Engine::Material::Create(Engine::Shader::Find(c.shader));
      spark->SetSharedMaterial(material);
    }
    const std::vector<Engine::Color32> pixels = Render();
    EXPECT_EQ(RenderTests::PixelAt(pixels, 8, 4, 4), c.expected);
    EXPECT_EQ(RenderTests::PixelAt(pixels, 8, 5, 4), Engine::Color32(51, 51, 51, 255));
    // A spark left behind would show through the next one: blending twice takes red from 0.6 to
    // 0.5 + 0.6 · 0.5 = 0.8, or 204 instead of 153.
    Engine::Object::DestroyImmediate(spark->GetGameObject());
  }
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(ParticleDrawingTest, SquaresFaceATurnedCamera) {
  // Turned a quarter about its view axis, the camera sees the square's right edge at its top;
  // the texture's bottom-left (red) texel ends up at the camera's bottom-left all the same.
  auto material = QuadrantMaterial();
  // A square fixed to the world's axes would show the green or blue corner at pixel (3, 3) after a
  // quarter turn. Checking two opposite corners pins its rotation.
  camera_->GetTransform()->SetRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
  Ref<ParticleSystemRenderer> spark = MakeSpark(Color(1, 1, 1, 1));
  spark->SetSharedMaterial(material);
  const std::vector<Engine::Color32> pixels = Render();
  EXPECT_EQ(RenderTests::PixelAt(pixels, 8, 3, 3), Engine::Color32(255, 0, 0, 255));
  EXPECT_EQ(RenderTests::PixelAt(pixels, 8, 4, 4), Engine::Color32(255, 255, 255, 255));
}

TEST_F(ParticleDrawingTest, TheDefaultLookIsTheAlphaBlendedParticleShader) {
  Ref<ParticleSystemRenderer> spark = MakeSpark(Color(1, 1, 1, 1));
  // With no material set the shared one is empty, although a spark still draws with the default
  // look. This is checked before the call to Material(), which gives the renderer a material of
  // its own.
  EXPECT_FALSE(spark->SharedMaterial());
  Ref<Engine::Material> own = spark->Material();
  ASSERT_TRUE(own);
  EXPECT_EQ(own->Shader()->Name(), Engine::BuiltinShaders::kParticlesAlpha);
}

}  // namespace
