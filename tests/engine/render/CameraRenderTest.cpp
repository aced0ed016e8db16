// Camera::Render and the scene pass, as golden pixels on 8 x 8 targets: one world unit is one
// pixel (orthographic size 4, sprites at 1 pixel per unit), so a sprite's square is exact.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <fstream>
#include <iterator>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/render/ScenePass.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/raster/Screen.h"
#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Engine {
namespace {

using RenderTests::PixelAt;
using RenderTests::ReadBack;

const Color32 kRed{255, 0, 0, 255};
const Color32 kGreen{0, 255, 0, 255};
const Color32 kBlue{0, 0, 255, 255};
const Color32 kGrey{51, 51, 51, 255};

class CameraRenderTest : public testing::Test {
 protected:
  CameraRenderTest() {
    white_->SetPixels32(std::vector<Color32>(16, Color32(255, 255, 255, 255)));
    white_->Apply();
  }

  Ref<Camera> MakeCamera(const std::shared_ptr<RenderTexture>& target) {
    Ref<Camera> camera = world_.CreateWith<Camera>("Camera");
    camera->GetTransform()->SetPosition({0, 0, -10});
    camera->SetOrthographicSize(4);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.2f, 0.2f, 0.2f, 1));
    camera->SetTargetTexture(Ref<RenderTexture>(target.get()));
    return camera;
  }

  // A 4 x 4 unit square of `colour` centred at (x, y, z).
  Ref<SpriteRenderer> MakeSquare(const std::string& name, Color colour, Vector3 at) {
    Ref<SpriteRenderer> renderer = world_.CreateWith<SpriteRenderer>(name);
    renderer->SetSprite(Ref<Sprite>(square_.get()));
    renderer->SetColor(colour);
    renderer->GetTransform()->SetPosition(at);
    return renderer;
  }

  std::vector<Color32> Render(const Ref<Camera>& camera) {
    camera->Render();
    return ReadBack(target_);
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<RenderTexture> target_ = RenderTexture::Create(8, 8, 0);
  std::shared_ptr<Texture2D> white_ = Texture2D::Create(4, 4, "white");
  std::shared_ptr<Sprite> square_ = Sprite::Create(white_, Rect(0, 0, 4, 4), {0.5f, 0.5f}, 1.0f);
};

TEST_F(CameraRenderTest, ClearFlagsDecideWhatIsLeftOfThePreviousImage) {
  struct Case {
    CameraClearFlags flags;
    Color32 expected;
  };
  const Color32 previous{10, 20, 30, 40};
  for (const Case& c : {Case{CameraClearFlags::SolidColor, kGrey},
                        Case{CameraClearFlags::Skybox, kGrey},  // no skybox: the colour
                        Case{CameraClearFlags::Depth, previous},
                        Case{CameraClearFlags::Nothing, previous}}) {
    SCOPED_TRACE(static_cast<int>(c.flags));
    RenderTests::Clear(target_, Color(10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 40 / 255.0f));
    Ref<Camera> camera = MakeCamera(target_);
    camera->SetClearFlags(c.flags);
    const std::vector<Color32> pixels = Render(camera);
    EXPECT_EQ(PixelAt(pixels, 8, 0, 0), c.expected);
    EXPECT_EQ(PixelAt(pixels, 8, 7, 7), c.expected);
    Object::DestroyImmediate(camera->GetGameObject());
  }
}

TEST_F(CameraRenderTest, ASpriteCoversItsSquareInTheRendererColour) {
  Ref<Camera> camera = MakeCamera(target_);
  MakeSquare("red", Color(1, 0, 0, 1), {0, 0, 0});
  camera->Render();
  // Read back on the very next line, as game code does.
  const std::vector<Color32> pixels = ReadBack(target_);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool inside = x >= 2 && x < 6 && y >= 2 && y < 6;
      EXPECT_EQ(PixelAt(pixels, 8, x, y), inside ? kRed : kGrey) << x << "," << y;
    }
  }
}

// Two overlapping squares: A red at x = -1, B blue at x = +1; pixel (4, 4) lies in both.
struct OrderCase {
  std::string name;
  std::string layerA, layerB;
  int orderA, orderB;
  float zA, zB;
  bool bFirstInHierarchy;
  Color32 top;
};

void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

class CameraRenderOrderTest : public CameraRenderTest,
                              public testing::WithParamInterface<OrderCase> {};

TEST_P(CameraRenderOrderTest, TheLaterOfTwoOverlappingSpritesIsOnTop) {
  const OrderCase& c = GetParam();
  SortingLayer::Define({"Back", "Default", "Front"});
  Ref<Camera> camera = MakeCamera(target_);
  Ref<SpriteRenderer> a, b;
  if (c.bFirstInHierarchy) b = MakeSquare("B", Color(0, 0, 1, 1), {1, 0, c.zB});
  a = MakeSquare("A", Color(1, 0, 0, 1), {-1, 0, c.zA});
  if (!c.bFirstInHierarchy) b = MakeSquare("B", Color(0, 0, 1, 1), {1, 0, c.zB});
  a->SetSortingLayerName(c.layerA);
  b->SetSortingLayerName(c.layerB);
  a->SetSortingOrder(c.orderA);
  b->SetSortingOrder(c.orderB);
  const std::vector<Color32> pixels = Render(camera);
  EXPECT_EQ(PixelAt(pixels, 8, 4, 4), c.top);
  EXPECT_EQ(PixelAt(pixels, 8, 2, 4), kRed);   // A alone
  EXPECT_EQ(PixelAt(pixels, 8, 6, 4), kBlue);  // B alone
}

// Each case's deciding key goes against what the keys after it would say.
INSTANTIATE_TEST_SUITE_P(
    Keys, CameraRenderOrderTest,
    testing::Values(
        OrderCase{"LayerValueFirst", "Front", "Default", -10, 10, 5, 0, false, kRed},
        OrderCase{"LayerBelowDefault", "Back", "Default", 10, 0, 0, 0, false, kBlue},
        OrderCase{"ThenOrder", "Default", "Default", 2, 1, 5, 0, false, kRed},
        OrderCase{"ThenDistanceFartherFirst", "Default", "Default", 0, 0, 0, 5, false, kRed},
        OrderCase{"ThenHierarchyLaterOnTop", "Default", "Default", 0, 0, 0, 0, true, kRed},
        OrderCase{"HierarchyTheOtherWay", "Default", "Default", 0, 0, 0, 0, false, kBlue}),
    [](const testing::TestParamInfo<OrderCase>& info) { return info.param.name; });

TEST_F(CameraRenderTest, OnlyDrawableRenderersOnVisibleLayersWithinTheClipPlanesDraw) {
  Ref<Camera> camera = MakeCamera(target_);
  Ref<SpriteRenderer> red = MakeSquare("red", Color(1, 0, 0, 1), {0, 0, 0});
  Ref<SpriteRenderer> blue = MakeSquare("blue", Color(0, 0, 1, 1), {0, 0, 0});
  EXPECT_EQ(PixelAt(Render(camera), 8, 4, 4), kBlue);

  blue->GetGameObject()->SetLayer(3);
  camera->SetCullingMask(~(1 << 3));
  EXPECT_EQ(PixelAt(Render(camera), 8, 4, 4), kRed);
  camera->SetCullingMask(1 << 3);
  EXPECT_EQ(PixelAt(Render(camera), 8, 4, 4), kBlue);
  camera->SetCullingMask(-1);

  struct Hidden {
    const char* what;
    std::function<void()> hide, show;
  };
  const std::vector<Hidden> hidden = {
      {"disabled", [&] { blue->SetEnabled(false); }, [&] { blue->SetEnabled(true); }},
      {"inactive", [&] { blue->GetGameObject()->SetActive(false); },
       [&] { blue->GetGameObject()->SetActive(true); }},
      {"forced off", [&] { blue->SetForceRenderingOff(true); },
       [&] { blue->SetForceRenderingOff(false); }},
      {"no sprite", [&] { blue->SetSprite(nullptr); },
       [&] { blue->SetSprite(Ref<Sprite>(square_.get())); }},
      {"nearer than the near plane", [&] { blue->GetTransform()->SetPosition({0, 0, -9.8f}); },
       [&] { blue->GetTransform()->SetPosition({0, 0, 0}); }},
      {"beyond the far plane", [&] { camera->SetFarClipPlane(5); },
       [&] { camera->SetFarClipPlane(1000); }}};
  for (const Hidden& h : hidden) {
    SCOPED_TRACE(h.what);
    h.hide();
    if (std::string(h.what) == "beyond the far plane") {
      EXPECT_EQ(PixelAt(Render(camera), 8, 4, 4), kGrey);  // both are beyond it
    } else {
      EXPECT_EQ(PixelAt(Render(camera), 8, 4, 4), kRed);
    }
    h.show();
    EXPECT_EQ(PixelAt(Render(camera), 8, 4, 4), kBlue);
  }
}

TEST_F(CameraRenderTest, TheViewportRectBoundsTheClearAndTheView) {
  RenderTests::Clear(target_, Color(0, 1, 0, 1));
  Ref<Camera> camera = MakeCamera(target_);
  camera->SetRect({0.5f, 0, 0.5f, 1});  // the right half: 4 x 8 pixels, aspect 0.5
  EXPECT_EQ(camera->PixelRect(), Rect(4, 0, 4, 8));
  // A 4 x 4 square at the centre of a view 4 units wide fills the half's middle rows.
  MakeSquare("red", Color(1, 0, 0, 1), {0, 0, 0});
  const std::vector<Color32> pixels = Render(camera);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const Color32 expected = x < 4 ? kGreen : (y >= 2 && y < 6 ? kRed : kGrey);
      EXPECT_EQ(PixelAt(pixels, 8, x, y), expected) << x << "," << y;
    }
  }
}

TEST_F(CameraRenderTest, FlipsMirrorTheSpriteAboutItsOrigin) {
  // Left column red, right column green; a 2 x 2 unit sprite pivoted at its bottom-left
  // corner, so a flip also moves it to the other side of the origin.
  auto texture = Texture2D::Create(2, 2, "halves");
  texture->SetPixels32(std::vector<Color32>{kRed, kGreen, kRed, kGreen});
  texture->SetFilterMode(FilterMode::Point);
  auto sprite = Sprite::Create(texture, Rect(0, 0, 2, 2), {0, 0}, 1.0f);
  Ref<Camera> camera = MakeCamera(target_);
  Ref<SpriteRenderer> renderer = world_.CreateWith<SpriteRenderer>("halves");
  renderer->SetSprite(Ref<Sprite>(sprite.get()));

  std::vector<Color32> pixels = Render(camera);
  EXPECT_EQ(PixelAt(pixels, 8, 4, 4), kRed);
  EXPECT_EQ(PixelAt(pixels, 8, 5, 4), kGreen);
  EXPECT_EQ(PixelAt(pixels, 8, 3, 4), kGrey);

  renderer->SetFlipX(true);  // now over x -2..0, green on the left
  pixels = Render(camera);
  EXPECT_EQ(PixelAt(pixels, 8, 2, 4), kGreen);
  EXPECT_EQ(PixelAt(pixels, 8, 3, 4), kRed);
  EXPECT_EQ(PixelAt(pixels, 8, 4, 4), kGrey);
  EXPECT_FLOAT_EQ(renderer->Bounds().Min().x, -2.0f);

  renderer->SetFlipY(true);  // and below the origin
  pixels = Render(camera);
  EXPECT_EQ(PixelAt(pixels, 8, 3, 3), kRed);
  EXPECT_EQ(PixelAt(pixels, 8, 3, 4), kGrey);
}

TEST_F(CameraRenderTest, ColourMaterialAndPropertyBlockMultiply) {
  Ref<Camera> camera = MakeCamera(target_);
  Ref<SpriteRenderer> renderer = MakeSquare("tinted", Color(1, 0, 1, 1), {0, 0, 0});
  EXPECT_EQ(PixelAt(Render(camera), 8, 4, 4), Color32(255, 0, 255, 255));

  auto material = Material::Create(Shader::Find(BuiltinShaders::kSpriteDefault));
  material->SetColor(Color(1, 1, 0, 1));
  renderer->SetSharedMaterial(Ref<Material>(material.get()));
  EXPECT_EQ(PixelAt(Render(camera), 8, 4, 4), kRed);  // magenta x yellow

  MaterialPropertyBlock block;
  block.SetColor("_Color", Color(0, 1, 1, 1));
  renderer->SetPropertyBlock(&block);
  EXPECT_EQ(PixelAt(Render(camera), 8, 4, 4), kBlue);  // the block wins over the material
}

// A renderer's block is its own: the sprite drawn after a tinted one (and a frame later, the
// tinted one after its block is taken away) draws with its material's values only.
TEST_F(CameraRenderTest, APropertyBlockTintsItsOwnRendererOnly) {
  Ref<Camera> camera = MakeCamera(target_);
  Ref<SpriteRenderer> tinted = MakeSquare("tinted", Color(1, 1, 1, 1), {-2, 0, 0});
  MakeSquare("plain", Color(1, 0, 1, 1), {2, 0, 0});
  MaterialPropertyBlock block;
  block.SetColor("_Color", Color(0, 1, 1, 1));
  tinted->SetPropertyBlock(&block);
  std::vector<Color32> pixels = Render(camera);
  EXPECT_EQ(PixelAt(pixels, 8, 1, 4), Color32(0, 255, 255, 255));
  EXPECT_EQ(PixelAt(pixels, 8, 6, 4), Color32(255, 0, 255, 255));

  tinted->SetPropertyBlock(nullptr);
  pixels = Render(camera);
  EXPECT_EQ(PixelAt(pixels, 8, 1, 4), Color32(255, 255, 255, 255));
  EXPECT_EQ(PixelAt(pixels, 8, 6, 4), Color32(255, 0, 255, 255));
}

TEST_F(CameraRenderTest, TargetCamerasRenderEveryFrameInDepthOrder) {
  Ref<Camera> late = MakeCamera(target_);
  late->SetDepth(1);
  late->SetBackgroundColor(Color(1, 0, 0, 1));
  Ref<Camera> early = MakeCamera(target_);
  early->SetDepth(0);
  early->SetBackgroundColor(Color(0, 0, 1, 1));
  world_.Step();
  EXPECT_EQ(PixelAt(ReadBack(target_), 8, 0, 0), kRed);

  late->SetEnabled(false);
  world_.Step();
  EXPECT_EQ(PixelAt(ReadBack(target_), 8, 0, 0), kBlue);
}

// The screen's frames keep the list of the scene's behaviours from frame to frame while the
// scene's change count stands: each change between frames that only the list shows (what is
// drawn and in which order, with no sprite's own values changed) is in the next frame. Two
// overlapping squares, A red at x = -1 then B blue at x = +1: B, later in the walk, is on top
// at pixel (4, 4).
TEST_F(CameraRenderTest, TheScreenSeesEveryChangeOfTheScenesBehavioursBetweenFrames) {
  struct Scene {
    Ref<SpriteRenderer> a, b;
    Ref<GameObject> empty;  // at (0, 0), after B
  };
  struct Case {
    const char* name;
    std::function<void(Scene&)> change;
    Color32 top;
  };
  const Case cases[] = {
      {"a square made over them",
       [this](Scene&) { MakeSquare("C", Color(0, 1, 0, 1), {0, 0, 0}); },
       kGreen},
      {"a renderer added to an object",
       [this](Scene& scene) {
         Ref<SpriteRenderer> renderer = scene.empty->AddComponent<SpriteRenderer>();
         renderer->SetSprite(Ref<Sprite>(square_.get()));
         renderer->SetColor(Color(0, 1, 0, 1));
       },
       kGreen},
      {"the top one deactivated",
       [](Scene& scene) { scene.b->GetGameObject()->SetActive(false); }, kRed},
      {"the top one destroyed",
       [](Scene& scene) { Object::DestroyImmediate(scene.b->GetGameObject()); },
       kRed},
      {"the lower one made the last root",
       [](Scene& scene) { scene.a->GetTransform()->SetAsLastSibling(); }, kRed},
      {"the lower one put under the top one",
       [](Scene& scene) {
         scene.a->GetTransform()->SetParent(scene.b->GetTransform(), true);
       },
       kRed},
      {"the lower one moved to the surviving scene",
       [](Scene& scene) {
         Object::DontDestroyOnLoad(Ref<Object>(scene.a->GetGameObject().Get()));
       },
       kRed},
  };
  Screen::SetResolution(8, 8, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<Camera> camera = MakeCamera(nullptr);
    Scene scene;
    scene.a = MakeSquare("A", Color(1, 0, 0, 1), {-1, 0, 0});
    scene.b = MakeSquare("B", Color(0, 0, 1, 1), {1, 0, 0});
    scene.empty = world_.CreateObject("Empty");
    const Ref<GameObject> made[] = {camera->GetGameObject(), scene.a->GetGameObject(),
                                    scene.b->GetGameObject(), scene.empty};
    // Two frames: the second draws from the list the first made.
    ScenePass::RenderScreen();
    ScenePass::RenderScreen();
    EXPECT_EQ(PixelAt(Raster::ScreenTarget().Pixels(), 8, 4, 4), kBlue);
    c.change(scene);
    ScenePass::RenderScreen();
    EXPECT_EQ(PixelAt(Raster::ScreenTarget().Pixels(), 8, 4, 4), c.top);
    ScenePass::RenderScreen();
    EXPECT_EQ(PixelAt(Raster::ScreenTarget().Pixels(), 8, 4, 4), c.top);
    for (Ref<GameObject> object : made) {
      if (object) Object::DestroyImmediate(object);
    }
    if (Ref<GameObject> more = GameObject::Find("C")) Object::DestroyImmediate(more);
  }
}

TEST_F(CameraRenderTest, AScreenCaptureWritesTheScreenCamerasAsAnRgbPng) {
  Screen::SetResolution(8, 4, false);
  Ref<Camera> camera = MakeCamera(nullptr);
  camera->SetRect({0, 0, 0.5f, 1});  // the left half (2 units a pixel); the rest shows black
  MakeSquare("red", Color(1, 0, 0, 0.6f), {0, 0, 0});
  const std::string path = testing::TempDir() + "camera_render_capture.png";
  std::remove(path.c_str());
  ScreenCapture::CaptureScreenshot(path, 1);
  EXPECT_TRUE(ScreenCapture::IsPending());
  world_.Step();
  EXPECT_FALSE(ScreenCapture::IsPending());

  std::ifstream file(path, std::ios::binary);
  ASSERT_TRUE(file.good());
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                        std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 26u);
  EXPECT_EQ(bytes[25], 2) << "colour type 2: RGB without alpha";
  auto image = Texture2D::FromImage(bytes);
  ASSERT_EQ(image->Width(), 8);
  ASSERT_EQ(image->Height(), 4);
  // Translucent red over the grey background, then the alpha dropped.
  EXPECT_EQ(image->GetPixel(1, 1), Color32(173, 20, 20, 255));
  EXPECT_EQ(image->GetPixel(2, 2), Color32(173, 20, 20, 255));
  EXPECT_EQ(image->GetPixel(0, 0), kGrey);
  EXPECT_EQ(image->GetPixel(6, 1), Color32(0, 0, 0, 255));
  EXPECT_THROW(ScreenCapture::CaptureScreenshot(path, 2), NotSupportedError);
}

TEST_F(CameraRenderTest, AScreenCaptureThatCannotBeWrittenIsLogged) {
  Screen::SetResolution(4, 4, false);
  ScreenCapture::CaptureScreenshot("/nonexistent-dir/shot.png", 1);
  world_.Step();
  EXPECT_TRUE(world_.Logged(LogType::Error, "/nonexistent-dir/shot.png"));
  EXPECT_TRUE(ScreenCapture::WriteScreenshot("/nonexistent-dir/shot.png").has_value());
}

}  // namespace
}  // namespace Engine
