/*
 * Turns one Base64 strip into separate frame textures and lets the player page through them and
 * send the choice. Show drives the whole path: decode, slice, show frame 0, pick a decoration,
 * then open the popup. Paging only moves index_ and calls ShowFrame, which builds a sprite from
 * the already cut texture, so the strip is not decoded again. Confirm sends that same index_, so
 * the order of frames_ must stay the order in the strip.
 */
#include "Tarv.UI/Social/Groups/PictureStripPopup.h"

#include <span>
#include <utility>

#include "Tarv.Http/Endpoints/MenuActionsApi.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "engine/runtime/Base64.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Random.h"

namespace Tarv::UI {

void Base64ImageView::Awake() {
  PopupScreen::Awake();
  popup_->SetKeepActive(true);
  HookPopupClose();
  // The buttons are optional, but popup_ and the two images are used without a check and must be
  // set.
  if (nextButton_) {
    nextButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &Base64ImageView::ShowNext));
  }
  if (previousButton_) {
    previousButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &Base64ImageView::ShowPrevious));
  }
  if (confirmButton_) {
    confirmButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &Base64ImageView::Confirm));
  }
}

void Base64ImageView::OnClosed() { Close(); }

void Base64ImageView::Show(std::string text) {
  stripText_ = std::move(text);
  index_ = 0;
  // Decoding, the first frame and the decoration all come before the activation, so an error in
  // one of them does not open the popup.
  DecodeFrames();
  ShowFrame();
  PickDecoration();
  GetGameObject()->SetActive(true);
  popup_->Show();
}

void Base64ImageView::DecodeFrames() {
  // Decoded whole before it replaces anything: a bad strip leaves the frames shown before.
  std::shared_ptr<Engine::Texture2D> strip = DecodeTexture(stripText_);
  frames_ = SliceFrames(*strip, kFrameCount);
}

void Base64ImageView::ShowNext() {
  // Before the first successful Show there are no frames; without this return ShowFrame would
  // throw.
  if (frames_.empty()) return;
  index_ = index_ + 1 >= static_cast<std::int32_t>(frames_.size()) ? 0 : index_ + 1;
  ShowFrame();
}

void Base64ImageView::ShowPrevious() {
  if (frames_.empty()) return;
  // With eight frames, index 0 goes to 7 and index 7 to 6.
  index_ = index_ - 1 < 0 ? static_cast<std::int32_t>(frames_.size()) - 1 : index_ - 1;
  ShowFrame();
}

void Base64ImageView::ShowFrame() {
  if (index_ < 0 || index_ >= static_cast<std::int32_t>(frames_.size())) {
    throw Engine::IndexOutOfRangeError("Base64ImageView: no frame " + std::to_string(index_));
  }
  const std::shared_ptr<Engine::Texture2D>& frame = frames_[static_cast<std::size_t>(index_)];
  frameSprite_ = Engine::Sprite::Create(frame,
                                        Engine::Rect(0.0f, 0.0f, static_cast<float>(frame->Width()),
                                                     static_cast<float>(frame->Height())),
                                        Engine::Vector2(0.5f, 0.5f));
  frameImage_->SetSprite(Engine::Ref<Engine::Sprite>(frameSprite_));
}

void Base64ImageView::PickDecoration() {
  const auto count = static_cast<std::int32_t>(decorationSprites_.size());
  // Checked first because the range below would otherwise be 0 to -1, with no sprite to index.
  if (count == 0) {
    throw Engine::IndexOutOfRangeError("Base64ImageView: there are no decoration sprites");
  }
  // The bound excludes count - 1, so the last sprite of a longer list never shows.
  const std::int32_t r = Engine::Random::Range(0, count - 1);
  // With five sprites r is 0 to 3; with one the range is empty and yields 0.
  decorationImage_->SetSprite(decorationSprites_[static_cast<std::size_t>(r)]);
}

void Base64ImageView::Confirm() {
  Engine::Ref<Base64ImageView> self(this);
  // Copied at the click, so paging on while the request runs does not change what is sent. The
  // number counts from 0: the first picture is sent as "0".
  const std::string index = std::to_string(index_);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("picture strip choice").FailWithReport(),
      [index] { return Http::MenuActionsApi::Post600(index); },
      [self](ScreenActionScope&) -> void {
        // Runs when the request has succeeded, by which time the popup may be gone, hence the
        // test.
        if (self) self->popup_->Hide();
      })
      .Forget();
}

std::shared_ptr<Engine::Texture2D> Base64ImageView::DecodeTexture(std::string_view text) {
  const std::vector<std::uint8_t> bytes = Engine::Base64::Decode(text);
  std::shared_ptr<Engine::Texture2D> texture = Engine::Texture2D::Create(2, 2);
  // The result is not examined here. Bytes that are not an image leave the 2 x 2 texture, which
  // SliceFrames then rejects at its corner check.
  texture->LoadImage(std::span<const std::uint8_t>(bytes));
  return texture;
}

// For eight frames the corner check reads pixel (1519, 189). A larger source passes, and whatever
// lies beyond the frames or above row 189 is ignored.
std::vector<std::shared_ptr<Engine::Texture2D>> Base64ImageView::SliceFrames(
    const Engine::Texture2D& source, std::int32_t count) {
  std::vector<std::shared_ptr<Engine::Texture2D>> frames;
  if (count <= 0) return frames;
  // The far corner of the last frame first: a strip too small fails with the texture's own
  // out-of-range error before anything is made.
  source.GetPixel(kFrameSide * count - 1, kFrameSide - 1);
  const std::vector<Engine::Color32> pixels = source.GetPixels32();
  const std::int32_t width = source.Width();
  // One buffer serves all frames; each pass overwrites every pixel, so nothing of the previous
  // frame remains.
  std::vector<Engine::Color32> block(static_cast<std::size_t>(kFrameSide * kFrameSide));
  for (std::int32_t i = 0; i < count; ++i) {
    for (std::int32_t y = 0; y < kFrameSide; ++y) {
      // Rows are stepped by the source's real width, which may exceed 1520. With width 1520, row 3
      // of frame 2 starts at 3 * 1520 + 380 = 4940.
      const auto* row = &pixels[static_cast<std::size_t>(y * width + kFrameSide * i)];
      std::copy(row, row + kFrameSide, &block[static_cast<std::size_t>(y * kFrameSide)]);
    }
    std::shared_ptr<Engine::Texture2D> frame = Engine::Texture2D::Create(kFrameSide, kFrameSide);
    frame->SetPixels32(block);
    frame->Apply();
    frames.push_back(std::move(frame));
  }
  return frames;
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::Base64ImageView)
