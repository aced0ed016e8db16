#pragma once
// The worker's status window: a dark dashboard of WorkerStatus drawn with the immediate-mode
// GUI in a fixed 800 x 450 design space, scaled uniformly to the screen and centred with
// letterbox margins. It reads the status on every repaint and writes nothing to it; its only
// input is the mouse, for scrolling the event log.
// Owned by: the worker's object (added once by the start flow). Thread: main thread.

#include <memory>
#include <string>

#include "Tarv.AvatarWorker/WorkerStatus.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gui/GUIEvent.h"
#include "engine/render/gui/GUIStyle.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Rect.h"
#include "engine/scene/SerializedFields.h"

namespace Tarv::AvatarWorker {

class WorkerOverlay final : public Engine::Behaviour {
  ENGINE_COMPONENT(WorkerOverlay, Engine::Behaviour)

 public:
  static constexpr float kDesignWidth = 800;
  static constexpr float kDesignHeight = 450;
  static constexpr float kWheelStep = 28;
  static constexpr float kMinThumb = 24;

  static Engine::Color ColorFromHex(unsigned value);
  static const Engine::Color BackgroundColor, HeaderColor, CardColor, LineColor, TextColor,
      DimTextColor, SuccessColor, AccentColor, WarningColor, ErrorColor, MutedColor;
  static const Engine::Rect LogCardRect, LogViewRect;

  // ---- State (read by tests) ----
  float Scale() const { return scale_; }
  float OffsetX() const { return offsetX_; }
  float OffsetY() const { return offsetY_; }
  float ScrollY() const { return scrollY_; }
  float ContentHeight() const { return contentHeight_; }
  float ViewHeight() const { return viewHeight_; }
  bool Dragging() const { return dragging_; }
  Engine::Rect ThumbRect() const;

  static Engine::Color PhaseColor();
  static Engine::Color EntryColor(const std::string& text);
  static float Pulse();
  static std::string FormatDuration(float seconds);
  static std::string FormatEntry(const WorkerEvent& event);

 protected:
  void OnGUI() override;
  void OnDestroy() override;

 private:
  void EnsureResources();
  void FillRect(const Engine::Rect& rect, Engine::Color color);
  void DrawBorder(const Engine::Rect& rect, Engine::Color color);
  void DrawCard(const Engine::Rect& rect);
  void DrawCardTitle(const Engine::Rect& rect, const std::string& title);
  void DrawLabel(const Engine::Rect& rect, const std::string& text, int size, Engine::Color colour,
                 Engine::TextAnchor alignment, Engine::FontStyle fontStyle, bool wordWrap = false);
  void DrawInfoRow(const Engine::Rect& card, float yOffset, const std::string& label,
                   const std::string& value);
  void DrawStatTile(const Engine::Rect& rect, const std::string& label, const std::string& value,
                    Engine::Color accent);
  void DrawStepBar(const Engine::Rect& rect, int count, int index);
  float MeasureEntry(const WorkerEvent& event, float width);
  void HandleInput(Engine::GUIEvent& event);
  void DrawHeader();
  void DrawCounters();
  void DrawServiceCard();
  void DrawJobCard();
  void DrawUploadSection(const Engine::Rect& card);
  void DrawLog();
  void DrawScrollbar(const Engine::Rect& view);

  std::shared_ptr<Engine::Texture2D> pixelTexture_;
  std::unique_ptr<Engine::GUIStyle> style_;
  float scale_ = 1;
  float offsetX_ = 0;
  float offsetY_ = 0;
  float scrollY_ = 0;
  float contentHeight_ = 0;
  float viewHeight_ = 0;
  bool dragging_ = false;
  float dragGrab_ = 0;
};

}  // namespace Tarv::AvatarWorker
