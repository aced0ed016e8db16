#pragma once
// The small board widgets of a battle unit (party units, opponents, summons) seen through
// narrow contracts: the level-and-name label, the HP bar, the target marker, the turn timer
// display, the status view, the badge, the action button and the unit's sorting with its
// canvases. The battle rules drive them only through these calls, so a unit whose widgets are
// the null ones below runs headless; the battle screens hand in the real ones (the Group...
// adapters at the bottom wrap the engine's widgets). The recording ones keep what they were
// told, for tests and transcripts.
// Owned by: the unit that holds them (shared, so a screen may keep one too). Thread: main
// thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Button;
class Component;
class GameObject;
class Image;
class SortingGroup;
class Text;
class Transform;
}  // namespace Engine

namespace Tarv::DataGame {

// ==== Contracts

// The level and name over a unit.
class UnitLabel {
 public:
  virtual ~UnitLabel() = default;
  virtual void SetText(const std::string& text) = 0;
  // No wrapping, auto-size between 16 and 20, an ellipsis where it overflows.
  virtual void FitSingleLine() = 0;
  // The configured colour of that name; none keeps the label's colour.
  virtual void ApplyColour(const std::optional<std::string>& colourName) = 0;
};

// A filled bar (HP): 0 empty, 1 full.
class UnitBar {
 public:
  virtual ~UnitBar() = default;
  virtual void SetFill(float amount) = 0;
};

// An object that is only shown or hidden (the target marker).
class UnitToggle {
 public:
  virtual ~UnitToggle() = default;
  virtual void SetShown(bool shown) = 0;
};

// The leader's command countdown: shown or hidden, and the seconds it reads.
class UnitTimerDisplay {
 public:
  virtual ~UnitTimerDisplay() = default;
  virtual void SetShown(bool shown) = 0;
  virtual void SetSeconds(std::int32_t seconds) = 0;
};

// The unit's status panel (pools and skills); its answers are handed on unchanged.
class UnitStatusView {
 public:
  using ShowResult = std::pair<std::string, Engine::Ref<Engine::Object>>;
  using SkillAssets = std::vector<Engine::Ref<Engine::Object>>;

  virtual ~UnitStatusView() = default;
  virtual ShowResult Show(std::int64_t hp, std::int64_t maxHp, std::int64_t energy,
                          std::int64_t maxEnergy, const SkillAssets& skills) = 0;
  virtual bool Hide() = 0;
};

// The profile's badge.
class UnitBadge {
 public:
  virtual ~UnitBadge() = default;
  virtual void SetIndex(std::int32_t index) = 0;
};

// The button over a unit the player may press.
class UnitActionButton {
 public:
  virtual ~UnitActionButton() = default;
  // Adds a click handler (added in code: Disable removes it).
  virtual void AddClickHandler(std::function<void()> handler) = 0;
  // Not interactable, every click handler removed, hidden.
  virtual void Disable() = 0;
};

// The unit's sorting group and the canvases that must draw with it.
class UnitSorting {
 public:
  virtual ~UnitSorting() = default;
  virtual std::int32_t Order() const = 0;
  virtual void SetOrder(std::int32_t order) = 0;
  // Every canvas under the unit takes the group's layer at its order + offset.
  virtual void SyncChildCanvases(std::int32_t offset) = 0;
  // The anchor's canvas sorts on its own at the group's order + offset (popups above the
  // unit).
  virtual void PlaceCanvasAbove(const Engine::Ref<Engine::Transform>& anchor,
                                std::int32_t offset) = 0;
};

// ==== Null widgets: accept every call and show nothing

class NullUnitLabel final : public UnitLabel {
 public:
  void SetText(const std::string&) override {}
  void FitSingleLine() override {}
  void ApplyColour(const std::optional<std::string>&) override {}
};

class NullUnitBar final : public UnitBar {
 public:
  void SetFill(float) override {}
};

class NullUnitToggle final : public UnitToggle {
 public:
  void SetShown(bool) override {}
};

class NullUnitTimerDisplay final : public UnitTimerDisplay {
 public:
  void SetShown(bool) override {}
  void SetSeconds(std::int32_t) override {}
};

// Shows nothing: the neutral answers of a unit without a status view.
class NullUnitStatusView final : public UnitStatusView {
 public:
  ShowResult Show(std::int64_t, std::int64_t, std::int64_t, std::int64_t,
                  const SkillAssets&) override {
    return {std::string(), nullptr};
  }
  bool Hide() override { return false; }
};

class NullUnitBadge final : public UnitBadge {
 public:
  void SetIndex(std::int32_t) override {}
};

class NullUnitActionButton final : public UnitActionButton {
 public:
  void AddClickHandler(std::function<void()>) override {}
  void Disable() override {}
};

// Keeps its order (a unit restores the one it saved), draws nothing.
class NullUnitSorting final : public UnitSorting {
 public:
  std::int32_t Order() const override { return order_; }
  void SetOrder(std::int32_t order) override { order_ = order; }
  void SyncChildCanvases(std::int32_t) override {}
  void PlaceCanvasAbove(const Engine::Ref<Engine::Transform>&, std::int32_t) override {}

 private:
  std::int32_t order_ = 0;
};

// ==== Recording widgets: keep what they were last told (and how often)

class RecordingUnitLabel final : public UnitLabel {
 public:
  void SetText(const std::string& text) override { Text = text; }
  void FitSingleLine() override { ++FitCount; }
  void ApplyColour(const std::optional<std::string>& colourName) override { Colour = colourName; }

  std::string Text;
  std::optional<std::string> Colour;
  std::int32_t FitCount = 0;
};

class RecordingUnitBar final : public UnitBar {
 public:
  void SetFill(float amount) override {
    Fill = amount;
    ++SetCount;
  }

  float Fill = 0.0f;
  std::int32_t SetCount = 0;
};

class RecordingUnitToggle final : public UnitToggle {
 public:
  void SetShown(bool shown) override { Shown = shown; }

  bool Shown = false;
};

class RecordingUnitTimerDisplay final : public UnitTimerDisplay {
 public:
  void SetShown(bool shown) override { Shown = shown; }
  void SetSeconds(std::int32_t seconds) override {
    Seconds = seconds;
    History.push_back(seconds);
  }

  bool Shown = false;
  std::int32_t Seconds = 0;
  std::vector<std::int32_t> History;
};

class RecordingUnitStatusView final : public UnitStatusView {
 public:
  ShowResult Show(std::int64_t hp, std::int64_t maxHp, std::int64_t energy, std::int64_t maxEnergy,
                  const SkillAssets& skills) override {
    Pools = {hp, maxHp, energy, maxEnergy};
    Skills = skills;
    ++ShowCount;
    return Answer;
  }
  bool Hide() override {
    ++HideCount;
    return HideAnswer;
  }

  ShowResult Answer;
  bool HideAnswer = true;
  std::vector<std::int64_t> Pools;
  SkillAssets Skills;
  std::int32_t ShowCount = 0;
  std::int32_t HideCount = 0;
};

class RecordingUnitBadge final : public UnitBadge {
 public:
  void SetIndex(std::int32_t index) override { Index = index; }

  std::optional<std::int32_t> Index;
};

class RecordingUnitActionButton final : public UnitActionButton {
 public:
  void AddClickHandler(std::function<void()> handler) override {
    if (handler) Handlers.push_back(std::move(handler));
  }
  void Disable() override {
    Handlers.clear();
    Disabled = true;
  }
  // What a press does.
  void Click() {
    const auto handlers = Handlers;
    for (const auto& handler : handlers) handler();
  }

  std::vector<std::function<void()>> Handlers;
  bool Disabled = false;
};

class RecordingUnitSorting final : public UnitSorting {
 public:
  explicit RecordingUnitSorting(std::int32_t order = 0) : OrderValue(order) {}
  std::int32_t Order() const override { return OrderValue; }
  void SetOrder(std::int32_t order) override { OrderValue = order; }
  void SyncChildCanvases(std::int32_t offset) override { SyncOffsets.push_back(offset); }
  void PlaceCanvasAbove(const Engine::Ref<Engine::Transform>& anchor,
                        std::int32_t offset) override {
    PlacedAnchors.emplace_back(anchor, offset);
  }

  std::int32_t OrderValue = 0;
  std::vector<std::int32_t> SyncOffsets;
  std::vector<std::pair<Engine::Ref<Engine::Transform>, std::int32_t>> PlacedAnchors;
};

// ==== The set a unit holds: every widget starts as its null one

struct UnitWidgets {
  // All null widgets (a fresh set each call: the sorting keeps its own order).
  static UnitWidgets Headless();

  std::shared_ptr<UnitLabel> NameLabel = std::make_shared<NullUnitLabel>();
  std::shared_ptr<UnitBar> HpBar = std::make_shared<NullUnitBar>();
  std::shared_ptr<UnitToggle> TargetMarker = std::make_shared<NullUnitToggle>();
  std::shared_ptr<UnitTimerDisplay> Timer = std::make_shared<NullUnitTimerDisplay>();
  // None: the unit has no status view (its status view operations answer neutrally).
  std::shared_ptr<UnitStatusView> StatusView = std::make_shared<NullUnitStatusView>();
  // None: a party unit's profile binding fails at the badge step.
  std::shared_ptr<UnitBadge> Badge = std::make_shared<NullUnitBadge>();
  // None: the unit has no button.
  std::shared_ptr<UnitActionButton> ActionButton = std::make_shared<NullUnitActionButton>();
  std::shared_ptr<UnitSorting> Sorting = std::make_shared<NullUnitSorting>();
};

// ==== Adapters over the engine's widgets (each skips a missing or destroyed widget)

class GroupUnitLabel final : public UnitLabel {
 public:
  explicit GroupUnitLabel(Engine::Ref<Engine::Text> text) : text_(std::move(text)) {}
  const Engine::Ref<Engine::Text>& Label() const { return text_; }
  void SetText(const std::string& text) override;
  void FitSingleLine() override;
  void ApplyColour(const std::optional<std::string>& colourName) override;

 private:
  Engine::Ref<Engine::Text> text_;
};

class GroupUnitBar final : public UnitBar {
 public:
  explicit GroupUnitBar(Engine::Ref<Engine::Image> image) : image_(std::move(image)) {}
  const Engine::Ref<Engine::Image>& Graphic() const { return image_; }
  void SetFill(float amount) override;

 private:
  Engine::Ref<Engine::Image> image_;
};

class GroupUnitToggle final : public UnitToggle {
 public:
  explicit GroupUnitToggle(Engine::Ref<Engine::GameObject> object) : object_(std::move(object)) {}
  void SetShown(bool shown) override;

 private:
  Engine::Ref<Engine::GameObject> object_;
};

class GroupUnitTimerDisplay final : public UnitTimerDisplay {
 public:
  GroupUnitTimerDisplay(Engine::Ref<Engine::GameObject> object, Engine::Ref<Engine::Text> label)
      : object_(std::move(object)), label_(std::move(label)) {}
  void SetShown(bool shown) override;
  void SetSeconds(std::int32_t seconds) override;

 private:
  Engine::Ref<Engine::GameObject> object_;
  Engine::Ref<Engine::Text> label_;
};

class GroupUnitActionButton final : public UnitActionButton {
 public:
  explicit GroupUnitActionButton(Engine::Ref<Engine::Button> button) : button_(std::move(button)) {}
  void AddClickHandler(std::function<void()> handler) override;
  void Disable() override;

 private:
  Engine::Ref<Engine::Button> button_;
};

// The sorting group of the unit's object; the canvases are found under the unit component.
class GroupUnitSorting final : public UnitSorting {
 public:
  GroupUnitSorting(Engine::Ref<Engine::Component> unit, Engine::Ref<Engine::SortingGroup> group)
      : unit_(std::move(unit)), group_(std::move(group)) {}
  // NullReferenceError without a live group.
  std::int32_t Order() const override;
  void SetOrder(std::int32_t order) override;
  void SyncChildCanvases(std::int32_t offset) override;
  void PlaceCanvasAbove(const Engine::Ref<Engine::Transform>& anchor, std::int32_t offset) override;

 private:
  Engine::Ref<Engine::Component> unit_;
  Engine::Ref<Engine::SortingGroup> group_;
};

}  // namespace Tarv::DataGame
