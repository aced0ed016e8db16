#pragma once
// One row of the share code popup's page: a name (a fallback for a blank one), the date in
// local time (a date without a zone read as universal time, an unparsable one empty), one of
// two status marks and a picture loaded from its address. Every draw stops the previous
// picture load and starts a new one (a newer generation), so a reused row never shows an
// earlier entry's picture; without an entry the row hides itself.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Tarv.Dto/Endpoints/OverlayStateRecord926.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class ShareCodeEntryRow final : public Engine::Behaviour {
  ENGINE_COMPONENT(ShareCodeEntryRow, Engine::Behaviour)
  ENGINE_FIELDS(picture_, nameText_, dateText_, statusAObject_, otherStatusObject_)

 public:
  // The address of a picture the row loads; tests replace the loader (none: the engine's).
  using PictureLoader = std::function<Engine::Coroutine(std::string, Engine::Ref<Engine::Image>)>;
  static PictureLoader& Loader();

  void Set(const std::optional<Dto::ShareCodeEntry926>& entry);
  void SetPicture(const std::optional<std::string>& address);
  static std::string FormatDate(const std::optional<std::string>& text);
  static bool IsStatusA(const Dto::ShareCodeEntry926& entry);

  std::int64_t PictureGeneration() const { return generation_; }
  bool LoadRunning() const { return load_.IsRunning(); }
  const Engine::Ref<Engine::Text>& NameText() const { return nameText_; }
  const Engine::Ref<Engine::Text>& DateText() const { return dateText_; }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Image> picture_;
  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Text> dateText_;
  Engine::Ref<Engine::GameObject> statusAObject_;
  Engine::Ref<Engine::GameObject> otherStatusObject_;
  Engine::Ref<Engine::Sprite> defaultSprite_;
  Engine::CoroutineHandle load_;
  std::int64_t generation_ = 0;
};

}  // namespace Tarv::UI
