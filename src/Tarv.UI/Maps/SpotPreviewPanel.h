#pragma once
// The panel of a spot that is entered rather than managed: it loads the spot, shows its title,
// a second line made from it, one pooled row per entry and a picture picked at random from a
// fixed list, and enters through the attempts gate (with attempts left the spot's content
// scene opens; without, the recovery prompt). SpotEntryRow is its row (the entry list popup's
// MarkedEntryRow is the same kind of row with an amount and a mark).
// Owned by: the spot map's scene. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/MessageLinkRecord885.h"
#include "Tarv.UI/Kit/Actions/GenerationCounter.h"
#include "Tarv.UI/Maps/AttemptsGate.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "Tarv.UI/Kit/Widgets/PooledRows.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

// An entry a row shows: two numbers, a text and (for the marked row) a flag.
struct SpotEntryLine {
  std::int32_t First = 0;
  std::int32_t Second = 0;
  std::string Text;
  bool Marked = false;
};

std::vector<SpotEntryLine> SpotEntryLinesOf(
    const std::optional<std::vector<std::shared_ptr<Dto::SpotEntry885>>>& entries);

class SpotEntryRow final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpotEntryRow, Engine::Behaviour)
  ENGINE_FIELDS(firstText_, secondText_, thirdText_)

 public:
  void Set(const SpotEntryLine& entry);

 private:
  Engine::Ref<Engine::Text> firstText_;
  Engine::Ref<Engine::Text> secondText_;
  Engine::Ref<Engine::Text> thirdText_;
};

class SpotPreviewView final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpotPreviewView, Engine::Behaviour)
  ENGINE_FIELDS(titleText_, secondText_, secondLineFormat_, rowContainer_, rowPrefab_, pictureImage_,
                pictures_, enterButton_)

 public:
  SpotPreviewView();

  void SetTitle(const std::string& title);
  void SetRows(const std::vector<SpotEntryLine>& entries);
  void EnsureRows(std::size_t n);
  void SetImage(const Engine::Ref<Engine::Sprite>& sprite);
  void SetRandomImage();
  void SetEnterCallback(std::function<void()> callback) { enter_ = std::move(callback); }

  const PooledRows<SpotEntryRow>& Rows() const { return rows_; }
  const Engine::Ref<Engine::Image>& Picture() const { return pictureImage_; }
  const Engine::Ref<Engine::Button>& EnterButton() const { return enterButton_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnEnterClicked();
  bool PrepareRows();

  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::Text> secondText_;
  std::string secondLineFormat_;
  Engine::Ref<Engine::Transform> rowContainer_;
  Engine::Ref<Engine::GameObject> rowPrefab_;
  Engine::Ref<Engine::Image> pictureImage_;
  std::vector<Engine::Ref<Engine::Sprite>> pictures_;
  Engine::Ref<Engine::Button> enterButton_;
  PooledRows<SpotEntryRow> rows_;
  std::function<void()> enter_;
};

class SpotPreviewPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpotPreviewPanel, Engine::Behaviour)
  ENGINE_FIELDS(attemptsRecord_)

 public:
  void Show(std::int32_t spotId);
  void Hide();
  void OnEnterClicked();
  bool IsCurrent(std::int64_t generation) const { return generation_.IsCurrent(generation); }
  void SetRecoveryCallback(std::function<void()> recovery) { recovery_ = std::move(recovery); }
  void SetAttemptsRecord(Engine::Ref<AttemptsRecord> record) { attemptsRecord_ = std::move(record); }
  // Takes the spot id in place of the gate's entry once the gate said yes; unset (the game):
  // the gate hands the id to the spot's content scene and opens it.
  void SetEntry(std::function<void(std::int32_t)> enter) { enter_ = std::move(enter); }
  std::int32_t SpotId() const { return spotId_; }
  const std::shared_ptr<Dto::MessageLinkRecord885>& Shown() const { return shown_; }

 protected:
  void Awake() override { EnsureInit(); }
  void OnDisable() override { generation_.Raise(); }
  void OnDestroy() override { generation_.Raise(); }

 private:
  void EnsureInit();
  void LoadAndShow(std::int32_t spotId, std::int64_t generation);

  Engine::Ref<AttemptsRecord> attemptsRecord_;
  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<SpotPreviewView> view_;
  std::int32_t spotId_ = 0;
  GenerationCounter generation_;
  std::function<void()> recovery_;
  std::function<void(std::int32_t)> enter_;
  std::shared_ptr<Dto::MessageLinkRecord885> shown_;
};

}  // namespace Tarv::UI
