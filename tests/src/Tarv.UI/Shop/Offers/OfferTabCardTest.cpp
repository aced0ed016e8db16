// The offer tab card from its shipped prefab document: the picture cropped to its focus
// point (retried until the layout has sized the area), the fill bar's animation, the title
// and the click handler.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.UI/Shop/Offers/OfferTabCard.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "engine/content/Resources.h"
#include "engine/ui/RectTransform.h"
#include "tests/src/Tarv.UI/Kit/Cells/CellParts.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

using Engine::Vector2;

// Instantiates one tab card and fixes the size of the rectangle around its picture, so that crop
// results can be worked out by hand. SetImage only requests a crop, which a later world step
// carries out once that rectangle has a size; FitPending tells the two states apart. The fill bar
// also moves with world frames, while title and click changes are checked without stepping.
class OfferTabCardTest : public testing::Test {
 protected:
  OfferTabCardTest() {
    Testing::UseKitResources();
    auto prefab = Engine::Resources::Load<Engine::GameObject>(PopupNames::kOfferTabPrefab);
    EXPECT_TRUE(prefab);
    tab_ = Engine::Object::Instantiate(prefab)->GetComponent<OfferTabCard>();
    picture_ = tab_->picture_->RectTransform();
    area_ = picture_->Parent().As<Engine::RectTransform>();
    // A fixed area of size (w, h), whatever the card around it.
    area_->SetAnchorMin(Vector2(0.5f, 0.5f));
    // With both anchors on one point, the size delta is the rectangle's actual size and not an
    // offset from its parent's size.
    area_->SetAnchorMax(Vector2(0.5f, 0.5f));
    SetArea(100, 100);
  }
  void SetArea(float w, float h) { area_->SetSizeDelta(Vector2(w, h)); }
  Engine::Ref<Engine::Sprite> Sprite(float w, float h) {
    auto texture =
        Engine::Texture2D::Create(static_cast<std::int32_t>(w), static_cast<std::int32_t>(h));
    // The two vectors share ownership of the texture and sprite until the test ends, so the
    // picture stays valid across steps.
    textures_.push_back(texture);
    auto sprite = Engine::Sprite::Create(texture, Engine::Rect(0, 0, w, h), Vector2(0.5f, 0.5f));
    sprites_.push_back(sprite);
    return Engine::Ref<Engine::Sprite>(sprite);
  }

  Orlith::Testing::TestWorld world_;
  Engine::Ref<OfferTabCard> tab_;
  Engine::Ref<Engine::RectTransform> picture_;
  Engine::Ref<Engine::RectTransform> area_;
  std::vector<std::shared_ptr<Engine::Texture2D>> textures_;
  std::vector<std::shared_ptr<Engine::Sprite>> sprites_;
};

TEST_F(OfferTabCardTest, ThePictureIsCroppedToTheFocusOfItsKey) {
  tab_->fits_ = {SpriteFit("wide", Vector2(0.25f, 0.5f), 1.0f),
                 SpriteFit("quarter", Vector2(0.25f, 0.3f), 0.5f)};
  struct Case {
    const char* name;
    std::string key;
    Vector2 sprite;
    bool mirrored;
    Vector2 size;
    Vector2 position;
  };
  // The sprite first covers the 100 by 100 area, and its size is then divided by the entry's last
  // number: 4x4 becomes 100x100, and 0.5 makes it 200x200. The offset brings the focus to the
  // centre: x is (0.5 - 0.25) * 200 = 50. The focus height counts from the top, so 0.3 moves the
  // picture down by 0.2 * 200 = 40. The 8x4 sprite covers the area at 200x100.
  const std::vector<Case> cases = {
      {"no entry: the default fit", "other", {4, 4}, false, {200, 200}, {0, -40}},
      {"a wide sprite", "wide", {8, 4}, false, {200, 100}, {50, 0}},
      {"focus left of centre", "quarter", {4, 4}, false, {200, 200}, {50, -40}},
      {"mirrored", "quarter", {4, 4}, true, {200, 200}, {-50, -40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A negative x scale flips the picture about its pivot, so a focus left of centre appears on
    // the right and the offset changes sign.
    picture_->SetLocalScale(Engine::Vector3(c.mirrored ? -1.0f : 1.0f, 1, 1));
    tab_->SetImage(Sprite(c.sprite.x, c.sprite.y), c.key);
    EXPECT_TRUE(tab_->FitPending());
    world_.Step();
    EXPECT_FALSE(tab_->FitPending());
    EXPECT_EQ(picture_->SizeDelta(), c.size);
    EXPECT_EQ(picture_->AnchoredPosition(), c.position);
    EXPECT_EQ(picture_->Pivot(), Vector2(0.5f, 0.5f));
  }
}

TEST_F(OfferTabCardTest, ACropWaitsForTheAreaToHaveASize) {
  // An area without a size gives no scale to compute, so the request has to stay pending over
  // several frames instead of being dropped.
  SetArea(0, 0);
  tab_->SetImage(Sprite(4, 4), "k");
  world_.StepFrames(3);
  EXPECT_TRUE(tab_->FitPending());
  SetArea(100, 100);
  world_.Step();
  EXPECT_FALSE(tab_->FitPending());
  EXPECT_EQ(picture_->SizeDelta(), Vector2(200, 200));

  // No sprite: nothing to crop, the picture is off.
  tab_->SetImage({}, "k");
  EXPECT_FALSE(tab_->FitPending());
  EXPECT_FALSE(tab_->picture_->Enabled());
}

// Thirty frames are half of the one-second duration. The new fill starts near 0.5 and covers the
// rest in a full second of its own, so thirty frames later it is near 0.75; a restart from zero
// would be near 0.5. Forty more frames pass the end, where the value must stop at exactly 1.
TEST_F(OfferTabCardTest, TheFillRunsToItsTargetAndANewFillTakesOverFromWhereTheOldStopped) {
  tab_->fillImage_->SetFillAmount(1.0f);
  tab_->ResetFill(1.0f);
  EXPECT_FALSE(tab_->fillObject_->ActiveSelf());
  world_.StepFrames(30);
  const float halfway = tab_->fillImage_->FillAmount();
  EXPECT_NEAR(halfway, 0.5f, 0.05f);
  tab_->PlayFill(1.0f);
  EXPECT_TRUE(tab_->fillObject_->ActiveSelf());
  world_.StepFrames(30);
  EXPECT_NEAR(tab_->fillImage_->FillAmount(), halfway + (1.0f - halfway) * 0.5f, 0.05f);
  world_.StepFrames(40);
  EXPECT_FLOAT_EQ(tab_->fillImage_->FillAmount(), 1.0f);

  // A duration of 0 leaves the fill where it is.
  tab_->ResetFill(0.0f);
  world_.StepFrames(5);
  EXPECT_FLOAT_EQ(tab_->fillImage_->FillAmount(), 1.0f);
}

TEST_F(OfferTabCardTest, TitleClickAndClear) {
  tab_->SetTitle(std::string("Starter pack"));
  EXPECT_EQ(tab_->titleText_->GetText(), "STARTER PACK");
  tab_->keepTitleCase_ = true;
  tab_->SetTitle(std::string("Starter pack"));
  EXPECT_EQ(tab_->titleText_->GetText(), "Starter pack");
  int clicks = 0;
  tab_->SetClickHandler([&] { ++clicks; });
  // Had both handlers stayed attached, the click would give 11 and not 10.
  tab_->SetClickHandler([&] { clicks += 10; });  // replaces the first
  tab_->button_->OnClick().Invoke();
  EXPECT_EQ(clicks, 10);
  tab_->RemoveClickHandler();
  tab_->button_->OnClick().Invoke();
  EXPECT_EQ(clicks, 10);
  tab_->Clear();
  EXPECT_EQ(tab_->titleText_->GetText(), "");
  EXPECT_FLOAT_EQ(tab_->fillImage_->FillAmount(), 0.0f);
}

}  // namespace
}  // namespace Tarv::UI
