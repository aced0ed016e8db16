// The picture strip popup over the loopback session: browsing wraps both ways and shows the
// frame cut from x = 190 i of the strip, the confirmed index goes out as decimal text, a
// refused confirmation keeps the popup on its frame, and strips that are not Base64, not an
// image or too small fail in Show without sending anything or opening the popup.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.UI/Social/Groups/PictureStripPopup.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Base64.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Random.h"
#include "tests/src/Tarv.UI/Character/Profile/ActionPopupFixture.h"

namespace Tarv::UI {
namespace {

using Engine::Color32;
using TestSupport::SessionAnswer;
constexpr std::string_view kPath = Http::EndpointPaths::kMenuActions600;

// A pixel that names its place: red the frame, green the row, blue the column in the frame.
Color32 Marked(std::int32_t x, std::int32_t y) {
  return Color32(static_cast<std::uint8_t>(x / 190 * 30), static_cast<std::uint8_t>(y),
                 static_cast<std::uint8_t>(x % 190), 255);
}

std::string StripText(std::int32_t width, std::int32_t height) {
  std::shared_ptr<Engine::Texture2D> strip = Engine::Texture2D::Create(width, height);
  std::vector<Color32> pixels;
  pixels.reserve(static_cast<std::size_t>(width * height));
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) pixels.push_back(Marked(x, y));
  }
  strip->SetPixels32(pixels);
  return Engine::Base64::Encode(Engine::ImageConversion::EncodeToPNG(*strip));
}

class PictureStripPopupTest : public Testing::ActionPopupFixture {
 protected:
  PictureStripPopupTest() {
    popup_ = registry_->GetByName<Base64ImageView>(PopupNames::kPictureStripPopup);
    for (int i = 0; i < 3; ++i) {
      sprites_.push_back(
          Engine::Sprite::Create(Engine::Texture2D::Create(2, 2), Engine::Rect(0, 0, 2, 2)));
    }
    UseSprites(3);
  }
  void UseSprites(std::size_t count) {
    std::vector<Engine::Ref<Engine::Sprite>> refs;
    for (std::size_t i = 0; i < count; ++i) refs.emplace_back(sprites_[i]);
    popup_->SetDecorationSprites(refs);
  }
  bool Open() const { return popup_->GetGameObject()->ActiveSelf(); }
  // The frame shown, as the pixel its lower-left corner carries.
  Color32 Shown() const {
    Engine::Ref<Engine::Sprite> sprite = popup_->FrameImage()->Sprite();
    return sprite->GetTexture()->GetPixel(0, 0);
  }

  Engine::Ref<Base64ImageView> popup_;
  std::vector<std::shared_ptr<Engine::Sprite>> sprites_;
};

TEST_F(PictureStripPopupTest, FramesAreCutFromTheStripAndBrowsingWrapsBothWays) {
  ASSERT_TRUE(popup_);
  popup_->Show(StripText(1520, 190));
  ASSERT_TRUE(Open());
  ASSERT_EQ(popup_->Frames().size(), 8u);
  // Every frame is the strip's square at x = 190 i, rows from the bottom up.
  for (std::int32_t i = 0; i < 8; ++i) {
    const Engine::Texture2D& frame = *popup_->Frames()[static_cast<std::size_t>(i)];
    ASSERT_EQ(frame.Width(), 190);
    ASSERT_EQ(frame.Height(), 190);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{189, 0}, std::pair{0, 189}, std::pair{97, 45}}) {
      EXPECT_EQ(frame.GetPixel(x, y), Marked(190 * i + x, y)) << i << " " << x << "," << y;
    }
  }
  struct Step {
    const char* what;
    bool next;
    std::int32_t index;
  };
  const Step steps[] = {{"previous on the first", false, 7},
                        {"next on the last", true, 0},
                        {"next", true, 1},
                        {"previous", false, 0},
                        {"previous again", false, 7},
                        {"previous down", false, 6}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.next ? popup_->ShowNext() : popup_->ShowPrevious();
    EXPECT_EQ(popup_->Index(), step.index);
    EXPECT_EQ(Shown(), Marked(190 * step.index, 0));
  }
  // Showing again starts at the first frame.
  popup_->Show(StripText(1520, 190));
  EXPECT_EQ(popup_->Index(), 0);
  EXPECT_EQ(Shown(), Marked(0, 0));
}

TEST_F(PictureStripPopupTest, TheConfirmedIndexIsSentAsDecimalText) {
  ASSERT_TRUE(popup_);
  struct Case {
    const char* name;
    SessionAnswer answer;
    bool open;
    int notices;
  };
  const std::vector<Case> cases = {
      {"accepted", SessionAnswer::Empty(), false, 0},
      {"refused", SessionAnswer::Error(400, "BAD_FRAME", "no"), true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HideNotices();
    session_.ClearJournal();
    session_.Route("POST", std::string(kPath), c.answer);
    popup_->Show(StripText(1520, 190));
    popup_->ShowPrevious();  // frame 7
    const int notices = NoticeA();
    popup_->Confirm();
    Settle();
    const auto sent = session_.Requests("POST", kPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Json, R"({"text600":"7"})");
    EXPECT_EQ(Open(), c.open);
    EXPECT_EQ(popup_->Index(), 7);
    EXPECT_EQ(NoticeA() - notices, c.notices);
    EXPECT_FALSE(OverlayOpen());
  }
}

TEST_F(PictureStripPopupTest, ABadStripFailsInShowAndSendsNothing) {
  ASSERT_TRUE(popup_);
  struct Case {
    const char* name;
    std::string text;
    bool formatError;  // else the pixel copy's out-of-range error
  };
  const std::vector<Case> cases = {
      {"not Base64", "not*base64!", true},
      {"Base64 of a text, not an image", Engine::Base64::Encode(std::string_view("hello")), false},
      {"one column narrower", StripText(1519, 190), false},
      {"one row lower", StripText(1520, 189), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    popup_->GetGameObject()->SetActive(false);
    session_.ClearJournal();
    if (c.formatError) {
      EXPECT_THROW(popup_->Show(c.text), Engine::FormatError);
    } else {
      EXPECT_THROW(popup_->Show(c.text), Engine::IndexOutOfRangeError);
    }
    EXPECT_FALSE(Open());
    EXPECT_TRUE(popup_->Frames().empty());
    EXPECT_TRUE(session_.Requests("POST", kPath).empty());
    EXPECT_FALSE(OverlayOpen());
  }
  // A good strip after the bad ones works as ever.
  popup_->Show(StripText(1520, 190));
  EXPECT_TRUE(Open());
  EXPECT_EQ(popup_->Frames().size(), 8u);
}

TEST_F(PictureStripPopupTest, TheLastDecorationSpriteNeverShows) {
  ASSERT_TRUE(popup_);
  popup_->Show(StripText(1520, 190));
  Engine::Random::InitState(7);
  std::set<Engine::Sprite*> seen;
  for (int i = 0; i < 200; ++i) {
    popup_->PickDecoration();
    seen.insert(popup_->DecorationImage()->Sprite().Get());
  }
  EXPECT_EQ(seen, (std::set<Engine::Sprite*>{sprites_[0].get(), sprites_[1].get()}));
  UseSprites(1);
  popup_->PickDecoration();
  EXPECT_EQ(popup_->DecorationImage()->Sprite().Get(), sprites_[0].get());
  UseSprites(0);
  EXPECT_THROW(popup_->PickDecoration(), Engine::IndexOutOfRangeError);
}

}  // namespace
}  // namespace Tarv::UI
