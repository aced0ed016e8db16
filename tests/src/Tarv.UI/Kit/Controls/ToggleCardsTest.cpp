// The toggles' looks through a click, hover and Deselect sequence (selected 0.9, hover 1.12,
// callbacks once per change, none from Deselect), variant keys choosing the sprite pair, the
// picture card's loads (fallback key, the last load to finish wins, a missing picture keeps
// the one before) and its outline behind the card, and the prefab name of the button.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.UI/Kit/Controls/CardTexts.h"
#include "Tarv.UI/Kit/Controls/EntryPreviewSource.h"
#include "Tarv.UI/Kit/Controls/ToggleCards.h"
#include "Tarv.UI/Kit/Widgets/KeyedToggleGroup.h"
#include "engine/content/Addressables.h"
#include "engine/content/ContentPackager.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Task.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using namespace Tarv::UI;
namespace Keys = Tarv::Config::KeyTexts;

// Shared setup for the toggle tests. The image reference belongs to the toggle made last, so a
// test with two toggles has to copy it before making the second.
class ToggleCardsTest : public testing::Test {
 protected:
  // The list owns the sprites and callers get references, which stay valid until the fixture is
  // destroyed.
  Ref<Engine::Sprite> MakeSprite() {
    sprites_.push_back(
        Engine::Sprite::Create(Engine::Texture2D::Create(2, 2), Engine::Rect(0, 0, 2, 2)));
    return Ref<Engine::Sprite>(sprites_.back());
  }
  // Adds the rect transform and the image before the toggle itself, so the toggle finds both on
  // its object from the start.
  template <class T>
  Ref<T> MakeToggle() {
    Ref<Engine::GameObject> object = world_.CreateObject("Toggle");
    object->AddComponent<Engine::RectTransform>();
    image_ = object->AddComponent<Engine::Image>();
    return object->AddComponent<T>();
  }
  // Reads x alone; the tests do not check the other axes.
  static float Scale(const Engine::Behaviour& toggle) {
    return toggle.GetTransform()->LocalScale().x;
  }

  Orlith::Testing::TestWorld world_;
  std::vector<std::shared_ptr<Engine::Sprite>> sprites_;
  Ref<Engine::Image> image_;
  Engine::PointerEventData pointer_;
};

TEST_F(ToggleCardsTest, KeyedToggleButtonLooksAndCallbacksFollowClicksAndHover) {
  Ref<KeyedToggleButton> button = MakeToggle<KeyedToggleButton>();
  std::vector<Ref<Engine::Sprite>> normal, highlighted;
  // Gives each variant index its own pair, so a wrong index shows up as a wrong sprite. The
  // indices follow the order of the variant key list used further down.
  for (int i = 0; i < 5; ++i) {
    normal.push_back(MakeSprite());
    highlighted.push_back(MakeSprite());
    button->SetVariantSprites(i, normal.back(), highlighted.back());
  }
  std::vector<std::string> calls;
  button->OnSelected().Add([&](Ref<KeyedToggleButton> b) { calls.push_back("on " + b->Key()); });
  button->OnDeselected().Add([&](Ref<KeyedToggleButton> b) { calls.push_back("off " + b->Key()); });
  // "v2" is the second variant, so the pair at index 1 is in use for the whole step table.
  button->SetKey(std::string(Keys::kVariant2));
  EXPECT_EQ(image_->Sprite(), normal[1]);

  enum Act { Enter, Exit, Click, Deselect };
  // One row of the sequence: an action and the state expected after it. The calls field is a
  // running total of both callbacks, not the number made by that row.
  struct Step {
    const char* what;
    Act act;
    float scale;
    int sprite;  // 0 normal, 1 highlighted
    bool selected;
    std::size_t calls;
  };
  // The rows depend on their order, as each starts from the state left by the one before. A
  // selected button stays at 0.9 through hover and leave; the final Deselect resets the look, but
  // the total stays at 3.
  const Step steps[] = {
      {"hover", Enter, 1.12f, 1, false, 0},
      {"leave", Exit, 1.0f, 0, false, 0},
      {"select", Click, 0.9f, 1, true, 1},
      {"hover while selected", Enter, 0.9f, 1, true, 1},
      {"leave while selected", Exit, 0.9f, 1, true, 1},
      {"deselect by click", Click, 1.0f, 0, false, 2},
      {"select again", Click, 0.9f, 1, true, 3},
      {"Deselect", Deselect, 1.0f, 0, false, 3},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    switch (step.act) {
      case Enter:
        button->OnPointerEnter(pointer_);
        break;
      case Exit:
        button->OnPointerExit(pointer_);
        break;
      case Click:
        button->OnPointerClick(pointer_);
        break;
      case Deselect:
        button->Deselect();
        break;
    }
    EXPECT_FLOAT_EQ(Scale(*button), step.scale);
    EXPECT_EQ(image_->Sprite(), step.sprite ? highlighted[1] : normal[1]);
    EXPECT_EQ(button->IsSelected(), step.selected);
    EXPECT_EQ(calls.size(), step.calls);
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"on v2", "off v2", "on v2"}));

  // Every variant key takes its own pair; another key keeps the pair in use.
  for (std::size_t i = 0; i < 5; ++i) {
    // The button is not selected at this point, so changing the key alone has to swap the pair.
    // Hover and selection share the highlighted sprite.
    button->SetKey(std::string(Keys::kVariants[i]));
    EXPECT_EQ(button->NormalSprite(), normal[i]);
    EXPECT_EQ(button->HoverSprite(), highlighted[i]);
    EXPECT_EQ(button->SelectedSprite(), highlighted[i]);
  }
  // The unknown key is stored all the same, while the sprites stay those of the last variant in
  // the loop, index 4.
  button->SetKey("no such variant");
  EXPECT_EQ(button->Key(), "no such variant");
  EXPECT_EQ(button->NormalSprite(), normal[4]);
  EXPECT_EQ(image_->Sprite(), normal[4]);
}

// Two classes in different namespaces share one C++ name, but the registry finds components by
// string. Each therefore needs its own registered name, and the casts check that each string
// creates the right class.
TEST_F(ToggleCardsTest, KeyedToggleButtonIsNamedApartFromTheKitsButton) {
  EXPECT_EQ(KeyedToggleButton::StaticTypeName(), "VariantToggleButton");
  EXPECT_EQ(KeyedToggles::KeyedToggleButton::StaticTypeName(), "KeyedToggleButton");
  const std::shared_ptr<Engine::Component> made =
      Engine::ComponentRegistry::Create("VariantToggleButton");
  EXPECT_TRUE(dynamic_cast<KeyedToggleButton*>(made.get()));
  const std::shared_ptr<Engine::Component> kit =
      Engine::ComponentRegistry::Create("KeyedToggleButton");
  EXPECT_TRUE(dynamic_cast<KeyedToggles::KeyedToggleButton*>(kit.get()));
  // Without an image the key cannot be shown.
  Ref<KeyedToggleButton> bare = world_.CreateWith<KeyedToggleButton>();
  EXPECT_THROW(bare->SetKey("v1"), Engine::NullReferenceError);
}

TEST_F(ToggleCardsTest, SpriteToggleCardSelectionHoverAndOutline) {
  Ref<SpriteToggleCard> card = MakeToggle<SpriteToggleCard>();
  Ref<Engine::Sprite> picture = MakeSprite();
  // The loader is shared state, so it has to be replaced before the first SetKey. The coroutine
  // reads its captured picture from the stored lambda, which must stay in place until the load has
  // ended.
  Tarv::UI::Standins::EntryPreviewSource::Current() =
      [picture](std::string) -> Engine::Task<Ref<Engine::Sprite>> { co_return picture; };
  int selected = 0, deselected = 0;
  card->OnSelected().Add([&](Ref<SpriteToggleCard>) { ++selected; });
  card->OnDeselected().Add([&](Ref<SpriteToggleCard>) { ++deselected; });

  // Before a picture arrives there is no outline, and the looks still change.
  card->OnPointerEnter(pointer_);
  EXPECT_FLOAT_EQ(Scale(*card), 1.12f);
  // The pointer is still over the card, so the selected scale 0.9 has to win over the hover scale
  // 1.12.
  card->OnPointerClick(pointer_);
  EXPECT_FLOAT_EQ(Scale(*card), 0.9f);
  EXPECT_FALSE(card->Outline());
  // The picture arrives while the card is selected: the outline is made hidden.
  card->SetKey("e1");
  // The load's result is applied while a frame runs, so one step is needed before looking at the
  // outline.
  world_.StepFrames(1);
  ASSERT_TRUE(card->Outline());
  EXPECT_FALSE(card->Outline()->ActiveSelf());
  EXPECT_EQ(image_->Sprite(), picture);
  EXPECT_EQ(card->Outline()->Name(), Tarv::UI::CardTexts::kOutlineName);
  EXPECT_EQ(card->Outline()->GetTransform()->Parent(), card->GetTransform());
  EXPECT_EQ(card->Outline()->GetTransform()->GetSiblingIndex(), 0);
  Ref<Engine::Image> outline = card->OutlineImage();
  EXPECT_EQ(outline->Sprite(), picture);
  // The colour is given in bytes over 255: 235 becomes about 0.92 and 4 about 0.016.
  EXPECT_EQ(outline->Color(), Engine::Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f));
  // The outline reaches past the card's edges, so it must not take pointer events meant for the
  // card.
  EXPECT_FALSE(outline->RaycastTarget());
  EXPECT_TRUE(outline->PreserveAspect());
  Ref<Engine::RectTransform> rect = card->Outline()->GetComponent<Engine::RectTransform>();
  // Anchors from 0 to 1 stretch the outline with the card, and the offsets add 6 units on each
  // side: a card 100 wide gets an outline 112 wide.
  EXPECT_EQ(rect->AnchorMin(), Engine::Vector2(0, 0));
  EXPECT_EQ(rect->AnchorMax(), Engine::Vector2(1, 1));
  EXPECT_EQ(rect->OffsetMin(), Engine::Vector2(-6, -6));
  EXPECT_EQ(rect->OffsetMax(), Engine::Vector2(6, 6));

  // Hovering the selected card changes nothing; the next selection shows the outline.
  card->OnPointerExit(pointer_);
  EXPECT_FLOAT_EQ(Scale(*card), 0.9f);
  // This click deselects. The pointer has already left, so neither selection nor hover keeps the
  // outline visible.
  card->OnPointerClick(pointer_);
  EXPECT_FALSE(card->Outline()->ActiveSelf());
  card->OnPointerEnter(pointer_);
  EXPECT_TRUE(card->Outline()->ActiveSelf());
  card->OnPointerExit(pointer_);
  EXPECT_FALSE(card->Outline()->ActiveSelf());
  card->OnPointerClick(pointer_);
  EXPECT_TRUE(card->Outline()->ActiveSelf());
  // The first and the last click selected the card, the one between them deselected it.
  EXPECT_EQ(selected, 2);
  EXPECT_EQ(deselected, 1);
  // Deselect: the plain look and the picture, no callback; the outline is made once.
  image_->SetSprite(Ref<Engine::Sprite>());
  card->Deselect();
  EXPECT_FALSE(card->IsSelected());
  EXPECT_FALSE(card->Outline()->ActiveSelf());
  EXPECT_FLOAT_EQ(Scale(*card), 1.0f);
  EXPECT_EQ(image_->Sprite(), picture);
  EXPECT_EQ(deselected, 1);
  card->SetKey("e2");
  world_.StepFrames(1);
  // The second load reuses the outline made for the first; a new one per load would leave two
  // children.
  EXPECT_EQ(card->GetTransform()->ChildCount(), 1);
}

TEST_F(ToggleCardsTest, SpriteToggleCardPictureLoads) {
  Ref<SpriteToggleCard> card = MakeToggle<SpriteToggleCard>();
  const Ref<Engine::Sprite> before = MakeSprite();
  const Ref<Engine::Sprite> own = MakeSprite();
  const Ref<Engine::Sprite> fallback = MakeSprite();
  // Holds each load open until the test completes it by hand, which lets the test choose the order
  // in which loads end.
  std::map<std::string, Engine::TaskCompletionSource<Ref<Engine::Sprite>>> pending;
  std::vector<std::string> asked;
  Tarv::UI::Standins::EntryPreviewSource::Current() = [&](std::string key) {
    asked.push_back(key);
    // The key is joined with the number of the request, counted from 1 because the request is
    // recorded first. Asking for "k" and then the fallback gives "k1" and the fallback key
    // followed by "2".
    return pending[key + std::to_string(asked.size())].GetTask();
  };
  const std::string fallbackKey(Keys::kFallbackPictureKey);

  // A key without a picture falls back; without either the picture before stays.
  struct Case {
    const char* name;
    bool ownFound;
    bool fallbackFound;
    Ref<Engine::Sprite> shown;
  };
  const Case cases[] = {{"own picture", true, false, own},
                        {"fallback picture", false, true, fallback},
                        {"neither", false, false, before}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both containers are cleared together: the list's size numbers the requests, so without this
    // the next case would not start at "k1" again.
    pending.clear();
    asked.clear();
    // Starts every case from the same picture, so the result of the case before cannot pass for
    // this one.
    card->SetPicture(before);
    card->SetKey("k");
    pending["k1"].SetResult(c.ownFound ? own : Ref<Engine::Sprite>());
    world_.StepFrames(1);
    if (!c.ownFound) {
      // The fallback is requested only after the card's own load has ended empty, which is why a
      // frame runs before this check. Stopping here on failure avoids completing a request that
      // was never made.
      ASSERT_EQ(asked, (std::vector<std::string>{"k", fallbackKey}));
      pending[fallbackKey + "2"].SetResult(c.fallbackFound ? fallback : Ref<Engine::Sprite>());
      world_.StepFrames(1);
    }
    EXPECT_EQ(card->Picture(), c.shown);
    EXPECT_EQ(image_->Sprite(), c.shown);
  }

  // Two keys in a row: both loads run and the one that ends last decides.
  pending.clear();
  asked.clear();
  card->SetKey("a");
  card->SetKey("b");
  ASSERT_EQ(asked, (std::vector<std::string>{"a", "b"}));
  // The second request ends first and its picture is shown; the first one, ending later, then
  // replaces it.
  pending["b2"].SetResult(fallback);
  world_.StepFrames(1);
  EXPECT_EQ(card->Picture(), fallback);
  pending["a1"].SetResult(own);
  world_.StepFrames(1);
  // The key follows the latest SetKey, while the picture follows the latest load to finish.
  EXPECT_EQ(card->Key(), "b");
  EXPECT_EQ(card->Picture(), own);

  // A failed load keeps the picture and ends in the log.
  pending.clear();
  asked.clear();
  card->SetKey("c");
  // The exception must stay inside the card's load: stepping the frame does not throw, and the
  // picture set by the earlier load remains.
  pending["c1"].SetException(std::make_exception_ptr(Engine::InvalidOperationError("gone")));
  world_.StepFrames(1);
  EXPECT_EQ(card->Picture(), own);
}

TEST_F(ToggleCardsTest, ToggleObjectShowsItsTargetAndForwardsItsArguments) {
  Ref<ToggleObject> toggle = world_.CreateWith<ToggleObject>();
  toggle->target_ = world_.CreateObject("Target");
  std::vector<std::pair<int, int>> raised;
  toggle->Raise(1, 2);  // without a callback nothing happens
  toggle->callback = [&](std::int32_t a, std::int32_t b) { raised.emplace_back(a, b); };
  // Starts with hiding and then goes both ways, so each call really changes the state left by the
  // one before.
  for (bool shown : {false, true, false}) {
    toggle->SetShown(shown);
    EXPECT_EQ(toggle->Shown(), shown);
    EXPECT_EQ(toggle->target_->ActiveSelf(), shown);
  }
  toggle->Show();
  EXPECT_TRUE(toggle->target_->ActiveSelf());
  toggle->Hide();
  EXPECT_FALSE(toggle->target_->ActiveSelf());
  toggle->Raise(3, 4);
  // Raise and Forward reach the same callback, with the arguments in the order given.
  toggle->Forward(5, 6);
  EXPECT_EQ(raised, (std::vector<std::pair<int, int>>{{3, 4}, {5, 6}}));
  // Unlike the callback, the target is required, so showing without one is an error.
  toggle->target_ = Ref<Engine::GameObject>();
  EXPECT_THROW(toggle->Show(), Engine::NullReferenceError);
}

// Without a loader put in by a test, the cards read the content's entry pictures: an entry
// with a picture shows its own, one without shows the fallback picture.
TEST_F(ToggleCardsTest, TheCardsShowTheContentsEntryPictureOrTheFallback) {
  auto source = std::make_shared<Engine::MemoryContentSource>();
  Engine::Addressables::SetContentSource(source);
  Tarv::Core::AssetCache::RegisterSceneHook();
  Engine::ContentPackager packager;
  packager.AddBundle("pictures");
  // The images are 3 and 5 pixels wide, so the width alone tells later which picture was loaded.
  packager.AddFile("pictures", ContentFixtures::Image("e1.png", "Roster/Pictures/e1.sprite", 3));
  packager.AddFile("pictures",
                   ContentFixtures::Image("fallback.png",
                                          "Roster/Pictures/" + std::string(Keys::kFallbackPictureKey) +
                                              ".sprite",
                                          5));
  // The packed files have to be in the source before the first SetKey starts a load from it.
  Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *source);

  Ref<SpriteToggleCard> own = MakeToggle<SpriteToggleCard>();
  // Copied now, because making the second card overwrites the fixture's image reference.
  Ref<Engine::Image> ownImage = image_;
  Ref<SpriteToggleCard> other = MakeToggle<SpriteToggleCard>();
  Ref<Engine::Image> otherImage = image_;
  own->SetKey("e1");
  // Nothing was packed for "e9", so this card has to end up with the picture stored under the
  // fallback key.
  other->SetKey("e9");
  // These loads go through the content system and are waited for in real time, not for a fixed
  // number of frames. The assertion stops the test if either picture is still absent, as the
  // checks below need both.
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return own->Picture() && other->Picture(); }, 20));
  // Gives 0 for a sprite or texture that is absent, so a failed load shows as a wrong width
  // instead of a null access.
  auto side = [](const Ref<Engine::Sprite>& sprite) {
    return sprite && sprite->GetTexture() ? sprite->GetTexture()->Width() : 0;
  };
  EXPECT_EQ(side(own->Picture()), 3);
  EXPECT_EQ(side(other->Picture()), 5) << "the fallback picture";
  EXPECT_EQ(ownImage->Sprite(), own->Picture());
  EXPECT_EQ(otherImage->Sprite(), other->Picture());
}

}  // namespace
