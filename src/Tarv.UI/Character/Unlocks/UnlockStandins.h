#pragma once
// Least stand-ins for the unlock screens' neighbours that are not here yet:
//   UnlockIconSource     the two sprite loads of the folder asset families (the icon family of
//                        the cards and the plain family of the entry cells), replaceable
//   UnlockEffectText     the description template filled from a level step's grant lines
//   UnlockMaxLevelPopup, UnlockUpgradePopup, OwnedUnlockPopup, HubListPopup
//                        the popups the card and the overview open: each opens, records what it
//                        was shown and loads its embedded card's icon; the upgrade and owned
//                        popups run their callbacks through Complete()
// Owned by: the loaders are static state reset with the engine statics; the popups by their
// GameObjects (made by the popup registry). Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/HubRecord1167.h"
#include "Tarv.UI/Character/Unlocks/UnlockSubRecordCard.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

struct UnlockIconSource {
  using Loader = std::function<Engine::Task<Engine::Ref<Engine::Sprite>>(std::string key)>;
  // The icon of a sub-record key, through the asset cache under the ambient lease scope.
  static Loader& Icon();
  // The plain picture of an entry key, the same way.
  static Loader& Plain();
  static std::string IconKey(std::string_view key);
  static std::string PlainKey(std::string_view key);
};

// One grant line of a level step as the description template reads it.
struct UnlockEffectLine {
  std::string key;
  std::int32_t count = 0;
  float first = 0.0f;
  float second = 0.0f;
  std::string text;
};

struct UnlockEffectText {
  // "{<n>a}", "{<n>c}" and "{<n>b}" become line n's first number, count and second number
  // (n from 1; numbers in their shortest invariant form), then "{value}" and "{level}" the two
  // values in decimal.
  static std::string FillTemplate(std::string_view text, const std::vector<UnlockEffectLine>& lines,
                                  std::int64_t level, std::int64_t value);
};

// The popups share this: a root that shows itself and an optional embedded card.
class UnlockPopupBase : public Engine::Behaviour {
  ENGINE_ABSTRACT_COMPONENT(UnlockPopupBase, Engine::Behaviour)
  ENGINE_FIELDS(card_)
  ENGINE_INVOKABLE(Close)

 public:
  void Close() { GetGameObject()->SetActive(false); }
  bool IsShown() const { return GetGameObject()->ActiveSelf(); }
  const Engine::Ref<UnlockSubRecordCard>& Card() const { return card_; }
  void SetCard(Engine::Ref<UnlockSubRecordCard> card) { card_ = std::move(card); }

 protected:
  UnlockPopupBase() = default;
  void Open(const std::optional<std::string>& iconKey);

  Engine::Ref<UnlockSubRecordCard> card_;
};

class UnlockMaxLevelPopup final : public UnlockPopupBase {
  ENGINE_COMPONENT(UnlockMaxLevelPopup, UnlockPopupBase)

 public:
  void Show(std::shared_ptr<const Dto::UnlockSubRecord> subRecord);
  const std::shared_ptr<const Dto::UnlockSubRecord>& SubRecord() const { return subRecord_; }

 private:
  std::shared_ptr<const Dto::UnlockSubRecord> subRecord_;
};

class UnlockUpgradePopup final : public UnlockPopupBase {
  ENGINE_COMPONENT(UnlockUpgradePopup, UnlockPopupBase)

 public:
  void Show(std::string unlockKey, std::shared_ptr<const Dto::UnlockSubRecord> subRecord,
            std::function<void()> done);
  // The upgrade has finished: closes and runs the done callback.
  void Complete();
  const std::string& UnlockKey() const { return unlockKey_; }
  const std::shared_ptr<const Dto::UnlockSubRecord>& SubRecord() const { return subRecord_; }

 private:
  std::string unlockKey_;
  std::shared_ptr<const Dto::UnlockSubRecord> subRecord_;
  std::function<void()> done_;
};

class OwnedUnlockPopup final : public UnlockPopupBase {
  ENGINE_COMPONENT(OwnedUnlockPopup, UnlockPopupBase)

 public:
  // Set by the caller before Show; run after the popup's own action succeeded.
  std::function<void()> completion;
  void Show();
  std::int32_t ShowCount() const { return shows_; }
  void Complete();

 private:
  std::int32_t shows_ = 0;
};

class HubListPopup final : public UnlockPopupBase {
  ENGINE_COMPONENT(HubListPopup, UnlockPopupBase)

 public:
  void Show();
  std::int32_t ShowCount() const { return shows_; }

 private:
  std::int32_t shows_ = 0;
};

}  // namespace Tarv::UI
