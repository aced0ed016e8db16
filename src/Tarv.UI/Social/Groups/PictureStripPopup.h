#pragma once
// Base64ImageView: the popup in which the player picks one of eight pictures. A menu panel
// hands it a picture strip as Base64 text (one PNG or JPEG, eight 190 x 190 frames side by
// side, frame i at x = 190 i in the texture's bottom-up rows); the popup cuts the strip into
// frames, shows one at a time with next and previous (both wrapping), a random decoration
// beside it, and on confirmation sends the frame's index as decimal text to the backend.
// Bad input fails in Show and changes nothing shown: text that is not Base64 is a
// FormatError; bytes that are not an image, or a strip narrower than 1520 or lower than 190
// pixels, fail the pixel copy with the engine's error.
// Owned by: its GameObject (made by the popup registry). Thread: main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Tarv::UI {

class Base64ImageView : public PopupScreen {
  ENGINE_COMPONENT(Base64ImageView, PopupScreen)
  ENGINE_FIELDS(frameImage_, decorationImage_, nextButton_, previousButton_, confirmButton_,
                decorationSprites_)
  ENGINE_INVOKABLE(ShowNext, ShowPrevious, Confirm, Close)

 public:
  static constexpr std::int32_t kFrameCount = 8;
  static constexpr std::int32_t kFrameSide = 190;

  Base64ImageView() = default;

  void Show(std::string text);
  void DecodeFrames();
  void ShowNext();
  void ShowPrevious();
  void ShowFrame();
  // A decoration drawn from all but the last sprite (the integer range's exclusive bound);
  // with one sprite, that one. An empty list is an IndexOutOfRangeError.
  void PickDecoration();
  // Sends the index (background); success closes the window, a failure is reported and
  // shown and the popup stays on its frame.
  void Confirm();

  // The decoded image: a texture that the image decoding replaces, left 2 x 2 when the bytes
  // are not an image. FormatError when the text is not Base64.
  static std::shared_ptr<Engine::Texture2D> DecodeTexture(std::string_view text);
  // count textures of 190 x 190, texture i copied from the source at (190 i, 0) and applied.
  static std::vector<std::shared_ptr<Engine::Texture2D>> SliceFrames(
      const Engine::Texture2D& source, std::int32_t count);

  std::int32_t Index() const { return index_; }
  const std::string& StripText() const { return stripText_; }
  const std::vector<std::shared_ptr<Engine::Texture2D>>& Frames() const { return frames_; }
  const Engine::Ref<Engine::Image>& FrameImage() const { return frameImage_; }
  const Engine::Ref<Engine::Image>& DecorationImage() const { return decorationImage_; }
  void SetDecorationSprites(std::vector<Engine::Ref<Engine::Sprite>> sprites) {
    decorationSprites_ = std::move(sprites);
  }

 protected:
  void Awake() override;
  void OnClosed() override;

 private:
  Engine::Ref<Engine::Image> frameImage_;
  Engine::Ref<Engine::Image> decorationImage_;
  Engine::Ref<Engine::Button> nextButton_;
  Engine::Ref<Engine::Button> previousButton_;
  Engine::Ref<Engine::Button> confirmButton_;
  std::vector<Engine::Ref<Engine::Sprite>> decorationSprites_;
  std::string stripText_;
  std::int32_t index_ = 0;
  std::vector<std::shared_ptr<Engine::Texture2D>> frames_;
  // The sprite of the frame shown (a new one per frame change; the image does not own it).
  std::shared_ptr<Engine::Sprite> frameSprite_;
};

}  // namespace Tarv::UI
