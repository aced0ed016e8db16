#pragma once
// TooltipTrigger: the base of cells and buttons that carry a tooltip. A derived type supplies
// the DisplayRecord it stands for; the trigger turns it into a title and a body
// (TooltipText::Split), shows them through the scene's TooltipController while the pointer
// is over it (desktops only) and opens the item detail popup when its hover wait has run out
// (on touch devices: a touch held that long).
// Owned by: its GameObject. Thread: main thread only.

#include <optional>
#include <string>

#include "Tarv.Core/DisplayRecord.h"
#include "Tarv.UI/Kit/Tooltips/LongPressTrigger.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI {

class TooltipTrigger : public LongPressTrigger {
  ENGINE_COMPONENT(TooltipTrigger, LongPressTrigger)
  ENGINE_FIELDS(allowDesktopHover_)

 public:
  TooltipTrigger() = default;

  // ---- What the trigger stands for (derived types override both) ----
  // The record shown; none shows nothing. The base gives an empty record.
  virtual std::optional<Core::DisplayRecord> GetTooltipData();
  virtual bool HasTooltipData() { return true; }

  // ---- Settings ----
  // Off: ShowTooltip and HideTooltip do nothing.
  bool TooltipEnabled() const { return tooltipEnabled_; }
  void SetTooltipEnabled(bool value) { tooltipEnabled_ = value; }
  // Copied, inverted, into TouchOnly() at Awake.
  bool AllowDesktopHover() const { return allowDesktopHover_; }
  void SetAllowDesktopHover(bool value) { allowDesktopHover_ = value; }

  // ---- State ----
  const std::string& Title() const { return title_; }
  const std::string& Body() const { return body_; }
  const Engine::Ref<Engine::RectTransform>& Anchor() const { return anchor_; }

  // ---- Commands (prefabs wire the first two to pointer enter and exit) ----
  virtual void ShowTooltip();
  virtual void HideTooltip();
  // The hover callback: opens the item detail popup for the current record.
  void OpenDetail();
  // Forgets the texts of an earlier record (cells reused for other content).
  void ClearTexts();

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  virtual void CacheAnchor();

 private:
  // Title and body of the record, markers replaced in the body; stored in the fields.
  bool PrepareTexts(const Core::DisplayRecord& record);

  bool allowDesktopHover_ = false;
  bool tooltipEnabled_ = true;
  std::string body_;
  Engine::Ref<Engine::RectTransform> anchor_;
  std::string title_;
  Engine::EventToken openDetailToken_;
};

}  // namespace Tarv::UI
