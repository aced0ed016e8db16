/*
 * Draws the worker's state and lets the mouse scroll its event log. Each GUI event first makes
 * sure the texture and style exist, then works out scale and offsets, then passes through
 * HandleInput; a repaint goes on to draw the sections under a matrix built from the same numbers.
 * Sections are composed from FillRect, which stretches one white pixel, and DrawLabel, which
 * reuses one shared style. DrawLog stores the measured content height, and ThumbRect and
 * HandleInput read it, so mouse input works with the heights of the latest log drawing.
 */
#include "Tarv.AvatarWorker/WorkerOverlay.h"

#include <algorithm>
#include <cmath>

#include "Tarv.AvatarWorker/WorkerTexts.h"
#include "engine/render/gui/GUI.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Application.h"
#include "engine/scene/Math/Matrix4x4.h"
#include "engine/scene/Math/Quaternion.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"

namespace Tarv::AvatarWorker {

using Engine::Color;
using Engine::FontStyle;
using Engine::Rect;
using Engine::TextAnchor;

namespace {

float Now() { return Engine::Time::RealtimeSinceStartup(); }
Color WithAlpha(Color c, float alpha) { return Color(c.r, c.g, c.b, alpha); }
std::string S(std::string_view text) { return std::string(text); }
// Design units, not screen pixels. ThumbRect and HandleInput work from these numbers while DrawLog
// clips to LogViewRect, so the two must agree: the track starts at 30 + 726 + 6 = 762, six units
// right of the view.
constexpr float kTrackX = 762;
constexpr float kViewTop = 314;
constexpr float kViewHeight = 112;
// The view is 726 wide and an entry's text starts 14 in, after its coloured dot, which leaves 712.
// Measuring and drawing both use this width, so lines wrap alike in both.
constexpr float kEntryWidth = 712;

}  // namespace

// Takes red, green and blue from the low 24 bits and ignores higher ones; alpha is always 1. For
// 0x4C9AFF the parts are 76, 154 and 255, giving about 0.30, 0.60 and 1.0.
Color WorkerOverlay::ColorFromHex(unsigned value) {
  return Color(static_cast<float>((value >> 16) & 0xFF) / 255.0f,
               static_cast<float>((value >> 8) & 0xFF) / 255.0f,
               static_cast<float>(value & 0xFF) / 255.0f, 1.0f);
}

const Color WorkerOverlay::BackgroundColor = ColorFromHex(0x0E1117);
const Color WorkerOverlay::HeaderColor = ColorFromHex(0x151A23);
const Color WorkerOverlay::CardColor = ColorFromHex(0x1B212C);
const Color WorkerOverlay::LineColor = ColorFromHex(0x2A3342);
const Color WorkerOverlay::TextColor = ColorFromHex(0xE8ECF3);
const Color WorkerOverlay::DimTextColor = ColorFromHex(0x8A94A6);
const Color WorkerOverlay::SuccessColor = ColorFromHex(0x3DDC84);
const Color WorkerOverlay::AccentColor = ColorFromHex(0x4C9AFF);
const Color WorkerOverlay::WarningColor = ColorFromHex(0xFFB347);
const Color WorkerOverlay::ErrorColor = ColorFromHex(0xFF5C5C);
const Color WorkerOverlay::MutedColor = ColorFromHex(0x6B7588);
const Rect WorkerOverlay::LogCardRect = Rect(16, 286, 768, 148);
const Rect WorkerOverlay::LogViewRect = Rect(30, 314, 726, 112);

// ---- Messages -----------------------------------------------------------------------------

void WorkerOverlay::OnGUI() {
  EnsureResources();
  const float width = static_cast<float>(Engine::Screen::Width());
  const float height = static_cast<float>(Engine::Screen::Height());
  // The smaller ratio wins, so the whole design fits. On a 1920 x 1200 screen the ratios are 2.67
  // by height and 2.4 by width: scale is 2.4, offsetX_ is 0 and offsetY_ is (1200 - 1080) / 2 =
  // 60.
  scale_ = std::min(height / kDesignHeight, width / kDesignWidth);
  offsetX_ = (width - scale_ * kDesignWidth) * 0.5f;
  offsetY_ = (height - scale_ * kDesignHeight) * 0.5f;
  Engine::GUIEvent* event = Engine::GUIEvent::Current();
  if (event == nullptr) return;
  // Runs before the repaint test, because mouse events are not repaints, and after the scale and
  // offsets are set, because it converts the pointer with them.
  HandleInput(*event);
  if (event->type != Engine::EventType::Repaint) return;

  // The GUI matrix is shared state, so it is kept here and put back after the last section;
  // otherwise later GUI drawing would inherit this scale and offset.
  const Engine::Matrix4x4 before = Engine::GUI::Matrix();
  Engine::GUI::SetMatrix(Engine::Matrix4x4::TRS(Engine::Vector3(offsetX_, offsetY_, 0),
                                                Engine::Quaternion::Identity(),
                                                Engine::Vector3(scale_, scale_, 1)));
  // Reaches one full design size past each edge, so the letterbox margins get the background
  // colour too. It has to come first, as everything after it is painted on top.
  FillRect(Rect(-800, -450, 2400, 1350), BackgroundColor);
  DrawHeader();
  DrawCounters();
  DrawServiceCard();
  DrawJobCard();
  DrawLog();
  Engine::GUI::SetMatrix(before);
}

void WorkerOverlay::OnDestroy() {
  if (pixelTexture_) Engine::Object::DestroyImmediate(Engine::Ref<Engine::Object>(pixelTexture_));
  pixelTexture_.reset();
}

// ---- Drawing helpers ----------------------------------------------------------------------

void WorkerOverlay::EnsureResources() {
  // The texture and the style are made together, so a usable texture means the style exists as
  // well. If either the pointer or the engine reference made from it is empty, both are built
  // again.
  if (pixelTexture_ && Engine::Ref<Engine::Texture2D>(pixelTexture_)) return;
  pixelTexture_ = Engine::Texture2D::Create(1, 1, "Worker Overlay Pixel");
  // White, so that the GUI colour set in FillRect decides the colour seen.
  pixelTexture_->SetPixel(0, 0, Engine::Color32{255, 255, 255, 255});
  pixelTexture_->Apply(false);
  style_ = std::make_unique<Engine::GUIStyle>();
  style_->wordWrap = false;
  style_->clipping = Engine::TextClipping::Clip;
  style_->richText = false;
}

void WorkerOverlay::FillRect(const Rect& rect, Color color) {
  // The GUI colour is shared by later draws; restoring it keeps one fill from tinting the next
  // label or texture.
  const Color before = Engine::GUI::Color();
  Engine::GUI::SetColor(color);
  Engine::GUI::DrawTexture(rect, Engine::Ref<Engine::Texture>(pixelTexture_),
                           Engine::ScaleMode::StretchToFill, true);
  Engine::GUI::SetColor(before);
}

// Four fills one unit thick, all inside the rectangle, so a bordered card takes no more room than
// its own size. The corners are painted twice, which shows only with a translucent colour.
void WorkerOverlay::DrawBorder(const Rect& r, Color color) {
  FillRect(Rect(r.X(), r.Y(), r.Width(), 1), color);
  FillRect(Rect(r.X(), r.Y() + r.Height() - 1, r.Width(), 1), color);
  FillRect(Rect(r.X(), r.Y(), 1, r.Height()), color);
  FillRect(Rect(r.X() + r.Width() - 1, r.Y(), 1, r.Height()), color);
}

void WorkerOverlay::DrawCard(const Rect& rect) {
  FillRect(rect, CardColor);
  DrawBorder(rect, LineColor);
}

void WorkerOverlay::DrawCardTitle(const Rect& r, const std::string& title) {
  DrawLabel(Rect(r.X() + 14, r.Y() + 8, r.Width() - 28, 16), title, 10, DimTextColor,
            TextAnchor::MiddleLeft, FontStyle::Bold);
}

void WorkerOverlay::DrawLabel(const Rect& rect, const std::string& text, int size, Color colour,
                              TextAnchor alignment, FontStyle fontStyle, bool wordWrap) {
  // Every setting a label depends on is written on each call, since the style still holds the
  // previous label's values. This also means a call changes what MeasureEntry would measure next.
  style_->wordWrap = wordWrap;
  style_->fontSize = size;
  style_->alignment = alignment;
  style_->fontStyle = fontStyle;
  style_->normal.textColor = colour;
  if (!style_->FontOrDefault()) return;  // no font installed: fills only
  Engine::GUI::Label(rect, Engine::GUIContent(text), *style_);
}

void WorkerOverlay::DrawInfoRow(const Rect& card, float yOffset, const std::string& label,
                                const std::string& value) {
  DrawLabel(Rect(card.X() + 14, card.Y() + yOffset, 70, 16), label, 11, DimTextColor,
            TextAnchor::MiddleLeft, FontStyle::Normal);
  // The value column starts where the label column ends, 14 + 70 = 84, and stops 12 units before
  // the card's right edge. A longer value is clipped, because wrapping is off.
  DrawLabel(Rect(card.X() + 84, card.Y() + yOffset, card.Width() - 96, 16), value, 11, TextColor,
            TextAnchor::MiddleLeft, FontStyle::Normal);
}

void WorkerOverlay::DrawStatTile(const Rect& r, const std::string& label, const std::string& value,
                                 Color accent) {
  DrawCard(r);
  FillRect(Rect(r.X(), r.Y(), 3, r.Height()), accent);
  DrawLabel(Rect(r.X() + 14, r.Y() + 8, r.Width() - 20, 14), label, 10, DimTextColor,
            TextAnchor::MiddleLeft, FontStyle::Bold);
  DrawLabel(Rect(r.X() + 14, r.Y() + 22, r.Width() - 20, 36), value, 28, TextColor,
            TextAnchor::MiddleLeft, FontStyle::Bold);
}

// Steps before index are done, the one at index pulses and later ones stay dark. A negative index
// leaves the whole bar dark, and an index of count or more fills it as done.
void WorkerOverlay::DrawStepBar(const Rect& r, int count, int index) {
  if (count < 1) return;
  // Gaps of 4 lie between segments only. For a width of 350 and two steps, each segment is (350 -
  // 4) / 2 = 173 wide and the second starts at 177.
  const float segment = (r.Width() - static_cast<float>(count - 1) * 4) / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    const Color colour = i < index    ? SuccessColor
                         : i == index ? WithAlpha(AccentColor, Pulse())
                                      : LineColor;
    FillRect(Rect(r.X() + static_cast<float>(i) * (segment + 4), r.Y(), segment, r.Height()),
             colour);
  }
}

Color WorkerOverlay::PhaseColor() {
  switch (WorkerStatus::Phase()) {
    case WorkerPhase::Idle:
      return SuccessColor;
    case WorkerPhase::Busy:
      return AccentColor;
    case WorkerPhase::Error:
      return ErrorColor;
    default:
      return MutedColor;
  }
}

// Picks the colour by searching the text for markers, so rewording an event can change its colour.
// The order matters: a text holding both an error and a success marker counts as an error.
Color WorkerOverlay::EntryColor(const std::string& text) {
  if (text.find(WorkerTexts::ErrorMarker1) != std::string::npos ||
      text.find(WorkerTexts::ErrorMarker2) != std::string::npos)
    return ErrorColor;
  if (text.find(WorkerTexts::WarningMarker) != std::string::npos) return WarningColor;
  if (text.find(WorkerTexts::SuccessMarker) != std::string::npos) return SuccessColor;
  return AccentColor;
}

// A triangle wave for alpha, between 0.45 and 1.0. The remainder r runs from 0 to 1.1: at 0 the
// result is 0.45, at 0.55 it peaks at 1.0, and at 1.1 it is back at 0.45. With time multiplied by
// 1.2, one cycle lasts about 0.92 seconds.
float WorkerOverlay::Pulse() {
  const float t = Now() * 1.2f;
  float r = t - std::floor(t / 1.1f) * 1.1f;
  // Keeps r within the cycle when float rounding puts the remainder slightly outside it.
  r = std::clamp(r, 0.0f, 1.1f);
  return 0.55f - std::fabs(r - 0.55f) + 0.45f;
}

// Drops the fraction of a second, then splits: 3725.9 becomes 3725, which gives 1 hour, 2 minutes
// and 5 seconds. Hours are not wrapped into days.
std::string WorkerOverlay::FormatDuration(float seconds) {
  const auto s = static_cast<std::int64_t>(seconds);
  return Engine::Format(WorkerTexts::DurationFormat, s / 3600, (s % 3600) / 60, s % 60);
}

// The repeat part stays empty for an event seen once and appears from a count of 2.
std::string WorkerOverlay::FormatEntry(const WorkerEvent& event) {
  const std::string repeat =
      event.Count < 2 ? std::string() : Engine::Format(WorkerTexts::RepeatFormat, event.Count);
  return Engine::Format(WorkerTexts::EntryFormat, event.Time, event.Text, repeat);
}

// Depends on the font size, font style and wrapping currently in the shared style, so the caller
// sets those first. A row is never lower than 17 units, which is also the answer without a font,
// so layout and scrolling still have heights to work with.
float WorkerOverlay::MeasureEntry(const WorkerEvent& event, float width) {
  if (!style_->FontOrDefault()) return 17;
  return std::max(17.0f, style_->CalcHeight(Engine::GUIContent(FormatEntry(event)), width) + 2);
}

Rect WorkerOverlay::ThumbRect() const {
  const float range = contentHeight_ - viewHeight_;
  // When everything fits, the thumb fills the whole track; this also avoids dividing by a zero
  // range below.
  if (range <= 0) return Rect(kTrackX, kViewTop, 8, kViewHeight);
  // The thumb takes the visible share of the track, but at least kMinThumb. With content 448 and
  // view 112 it is 112 * 112 / 448 = 28 high; scrolled to 168 of 336, it sits at 314 + 0.5 * (112
  // - 28) = 356.
  const float height = std::max(kMinThumb, viewHeight_ * kViewHeight / contentHeight_);
  return Rect(kTrackX, kViewTop + scrollY_ / range * (kViewHeight - height), 8, height);
}

void WorkerOverlay::HandleInput(Engine::GUIEvent& event) {
  // Undoes the drawing matrix by hand, since that matrix is set only while repainting. With scale
  // 2.4 and offsets 0 and 60, the screen point (960, 660) becomes (400, 250) in design units.
  const Engine::Vector2 pointer((event.mousePosition.x - offsetX_) / scale_,
                                (event.mousePosition.y - offsetY_) / scale_);
  const float maxScroll = std::max(0.0f, contentHeight_ - viewHeight_);
  const Rect thumb = ThumbRect();
  switch (event.type) {
    case Engine::EventType::MouseDown:
      // The area that can be grabbed is 16 wide, four units more on each side than the 8 wide
      // track, to make it easier to hit.
      if (maxScroll > 0 && Rect(758, kViewTop, 16, kViewHeight).Contains(pointer)) {
        dragging_ = true;
        // Remembers where inside the thumb the pointer took hold, so the thumb does not jump when
        // the drag starts. A press on the bare track holds the thumb by its middle, and the log
        // moves with the first drag event.
        dragGrab_ = thumb.Contains(pointer) ? pointer.y - thumb.Y() : thumb.Height() * 0.5f;
        event.Use();
      }
      break;
    case Engine::EventType::MouseUp:
      // Ends the drag wherever the button is released, even off the track.
      dragging_ = false;
      break;
    case Engine::EventType::MouseDrag:
      if (dragging_ && maxScroll > 0) {
        // The reverse of ThumbRect: pointer 370 held at 14 in a 28 high thumb gives (370 - 14 -
        // 314) / 84 = 0.5, half of maxScroll. The floor of 1 keeps the divisor from nearing zero
        // when the content is barely taller than the view.
        const float t =
            (pointer.y - dragGrab_ - kViewTop) / std::max(1.0f, kViewHeight - thumb.Height());
        scrollY_ = std::clamp(t, 0.0f, 1.0f) * maxScroll;
        event.Use();
      }
      break;
    case Engine::EventType::ScrollWheel:
      // The wheel works over the whole log card, title included, not just over the clipped view.
      if (LogCardRect.Contains(pointer)) {
        scrollY_ = std::clamp(scrollY_ + event.delta.y * kWheelStep, 0.0f, maxScroll);
        event.Use();
      }
      break;
    default:
      break;
  }
}

// ---- Sections -----------------------------------------------------------------------------

void WorkerOverlay::DrawHeader() {
  FillRect(Rect(0, 0, 800, 52), HeaderColor);
  FillRect(Rect(0, 51, 800, 1), LineColor);
  FillRect(Rect(16, 14, 4, 24), AccentColor);
  DrawLabel(Rect(30, 8, 360, 22), S(WorkerTexts::Title), 18, TextColor, TextAnchor::MiddleLeft,
            FontStyle::Bold);
  DrawLabel(Rect(30, 28, 360, 16), S(WorkerTexts::VersionPrefix) + Engine::Application::Version(),
            11, DimTextColor, TextAnchor::MiddleLeft, FontStyle::Normal);
  const Color c = PhaseColor();
  const std::string text = Engine::Utf8::ToUpperInvariant(WorkerPhaseName(WorkerStatus::Phase()));
  FillRect(Rect(634, 12, 150, 28), WithAlpha(c, 0.18f));
  DrawBorder(Rect(634, 12, 150, 28), c);
  // Only a busy worker's dot pulses; in other phases it is steady.
  FillRect(Rect(646, 22, 8, 8),
           WorkerStatus::Phase() == WorkerPhase::Busy ? WithAlpha(c, Pulse()) : c);
  DrawLabel(Rect(660, 12, 120, 28), text, 13, c, TextAnchor::MiddleLeft, FontStyle::Bold);
}

void WorkerOverlay::DrawCounters() {
  // Four tiles of 183 with gaps of 12 fill the 768 units between the side margins of 16.
  DrawStatTile(Rect(16, 64, 183, 64), S(WorkerTexts::CompletedLabel),
               std::to_string(WorkerStatus::CompletedCount()), SuccessColor);
  DrawStatTile(Rect(211, 64, 183, 64), S(WorkerTexts::FailedLabel),
               std::to_string(WorkerStatus::FailedCount()),
               WorkerStatus::FailedCount() < 1 ? DimTextColor : ErrorColor);
  DrawStatTile(Rect(406, 64, 183, 64), S(WorkerTexts::SkippedLabel),
               std::to_string(WorkerStatus::SkippedCount()),
               WorkerStatus::SkippedCount() < 1 ? DimTextColor : WarningColor);
  // With no completed job the average would read as zero seconds, so the placeholder is shown
  // instead.
  DrawStatTile(Rect(601, 64, 183, 64), S(WorkerTexts::AverageLabel),
               WorkerStatus::CompletedCount() != 0
                   ? Engine::Format(WorkerTexts::SecondsFormat, WorkerStatus::AverageJobSeconds())
                   : S(WorkerTexts::Placeholder),
               AccentColor);
}

void WorkerOverlay::DrawServiceCard() {
  const Rect card(16, 140, 378, 134);
  DrawCard(card);
  DrawCardTitle(card, S(WorkerTexts::ServiceTitle));
  Color stateColour = MutedColor;
  std::string state = S(WorkerTexts::Waiting);
  // A negative time means no poll has ended yet, so the card says waiting rather than showing
  // LastPollOk's initial false as a failure.
  if (WorkerStatus::LastPollTime() >= 0) {
    stateColour = WorkerStatus::LastPollOk() ? SuccessColor : ErrorColor;
    state = S(WorkerStatus::LastPollOk() ? WorkerTexts::PollOk : WorkerTexts::PollFailed);
  }
  FillRect(Rect(30, 178, 8, 8), stateColour);
  DrawLabel(Rect(44, 172, 338, 20), state, 14, stateColour, TextAnchor::MiddleLeft,
            FontStyle::Bold);
  const std::string age =
      WorkerStatus::LastPollTime() < 0
          ? S(WorkerTexts::Never)
          : Engine::Format(WorkerTexts::AgeFormat, Now() - WorkerStatus::LastPollTime());
  DrawInfoRow(card, 58, S(WorkerTexts::AddressLabel),
              WorkerStatus::ApiBaseUrl() + S(WorkerTexts::AddressJoiner1) +
                  WorkerStatus::ServiceLabel() + S(WorkerTexts::AddressJoiner2));
  DrawInfoRow(card, 76, S(WorkerTexts::WorkerLabel), WorkerStatus::WorkerId());
  DrawInfoRow(card, 94, S(WorkerTexts::VersionLabel),
              WorkerStatus::ContentVersion() == WorkerTexts::Placeholder
                  ? S(WorkerTexts::Placeholder)
                  : WorkerStatus::ContentVersion() + S(WorkerTexts::VersionSuffix));
  DrawInfoRow(card, 112, S(WorkerTexts::PollLabel),
              Engine::Format(WorkerTexts::PollFormat, age, WorkerStatus::PollInterval()));
}

void WorkerOverlay::DrawJobCard() {
  const Rect card(406, 140, 378, 134);
  DrawCard(card);
  DrawCardTitle(card, S(WorkerTexts::JobTitle));
  if (WorkerStatus::RenderJobId().empty()) {
    DrawLabel(Rect(420, 170, 350, 20), S(WorkerTexts::NoRender), 14, DimTextColor,
              TextAnchor::MiddleLeft, FontStyle::Bold);
    DrawLabel(Rect(420, 192, 350, 16), WorkerStatus::PhaseText(), 12, DimTextColor,
              TextAnchor::UpperLeft, FontStyle::Normal);
  } else {
    DrawLabel(Rect(420, 168, 278, 20), WorkerStatus::RenderJobId(), 14, TextColor,
              TextAnchor::MiddleLeft, FontStyle::Bold);
    DrawLabel(Rect(694, 168, 76, 20),
              Engine::Format(WorkerTexts::SecondsFormat, Now() - WorkerStatus::RenderStartTime()),
              14, AccentColor, TextAnchor::MiddleRight, FontStyle::Bold);
    DrawStepBar(Rect(420, 194, 350, 6), static_cast<int>(WorkerStatus::RenderSteps().size()),
                WorkerStatus::RenderStepIndex());
    DrawLabel(Rect(420, 204, 350, 16), WorkerStatus::RenderStep(), 12, AccentColor,
              TextAnchor::MiddleLeft, FontStyle::Bold);
  }
  // Drawn in both cases, since one job may upload while the next one renders.
  DrawUploadSection(card);
}

void WorkerOverlay::DrawUploadSection(const Rect& c) {
  FillRect(Rect(c.X() + 14, c.Y() + 88, c.Width() - 28, 1), LineColor);
  if (WorkerStatus::UploadJobId().empty()) {
    DrawLabel(Rect(c.X() + 14, c.Y() + 96, c.Width() - 28, 16), S(WorkerTexts::NoUpload), 12,
              DimTextColor, TextAnchor::MiddleLeft, FontStyle::Normal);
    return;
  }
  DrawLabel(Rect(c.X() + 14, c.Y() + 94, c.Width() - 100, 16),
            S(WorkerTexts::UploadPrefix) + WorkerStatus::UploadJobId() +
                S(WorkerTexts::UploadSeparator) + WorkerStatus::UploadStep(),
            12, TextColor, TextAnchor::MiddleLeft, FontStyle::Bold);
  // BeginUpload copies the render's start time, so this counts seconds since the job began
  // rendering, not since its upload began.
  DrawLabel(Rect(c.X() + c.Width() - 90, c.Y() + 94, 76, 16),
            Engine::Format(WorkerTexts::SecondsFormat, Now() - WorkerStatus::UploadJobStartTime()),
            12, SuccessColor, TextAnchor::MiddleRight, FontStyle::Bold);
  DrawStepBar(Rect(c.X() + 14, c.Y() + 114, c.Width() - 28, 5),
              static_cast<int>(WorkerStatus::UploadSteps().size()),
              WorkerStatus::UploadStepIndex());
}

void WorkerOverlay::DrawLog() {
  DrawCard(LogCardRect);
  DrawCardTitle(LogCardRect, S(WorkerTexts::LogTitle));
  DrawLabel(Rect(584, 292, 186, 16), S(WorkerTexts::UptimePrefix) + FormatDuration(Now()), 10,
            DimTextColor, TextAnchor::MiddleRight, FontStyle::Normal);
  const auto& events = WorkerStatus::Events();
  if (events.empty()) {
    DrawLabel(Rect(30, 318, 726, 18), S(WorkerTexts::NoEvents), 12, DimTextColor,
              TextAnchor::MiddleLeft, FontStyle::Normal);
    return;
  }
  // MeasureEntry reads these, and the uptime label above left size 10 without wrapping. They must
  // equal what the entry labels below pass to DrawLabel, or the second measuring would differ from
  // the first.
  style_->fontSize = 12;
  style_->fontStyle = FontStyle::Normal;
  style_->wordWrap = true;
  viewHeight_ = kViewHeight;
  contentHeight_ = 0;
  for (const WorkerEvent& e : events) contentHeight_ += MeasureEntry(e, kEntryWidth);
  // The content can shrink between repaints, when old events are dropped for shorter ones, so the
  // old position is brought back into range before it is used.
  scrollY_ = std::clamp(scrollY_, 0.0f, std::max(0.0f, contentHeight_ - viewHeight_));

  Engine::GUI::BeginGroup(LogViewRect);
  // Inside the group, positions count from the view's top left corner, so a scroll of 50 starts
  // the first entry at -50.
  float y = -scrollY_;
  // Walks from the back, so the newest event is on top and scroll 0 shows it.
  for (std::size_t i = events.size(); i-- > 0;) {
    const WorkerEvent& e = events[i];
    const float h = MeasureEntry(e, kEntryWidth);
    // Entries fully outside the view are not drawn, but y still moves past them, which keeps the
    // rest in place.
    if (y + h >= 0 && y <= kViewHeight) {
      FillRect(Rect(0, y + 6, 5, 5), EntryColor(e.Text));
      DrawLabel(Rect(14, y, kEntryWidth, h), FormatEntry(e), 12,
                i + 1 == events.size() ? TextColor : DimTextColor, TextAnchor::UpperLeft,
                FontStyle::Normal, true);
    }
    y += h;
  }
  // The group must end before the scrollbar is drawn: the bar lies to the right of the group's
  // area and uses design coordinates.
  Engine::GUI::EndGroup();
  DrawScrollbar(LogViewRect);
}

void WorkerOverlay::DrawScrollbar(const Rect& view) {
  if (viewHeight_ >= contentHeight_) return;
  FillRect(Rect(view.X() + view.Width() + 6, view.Y(), 8, view.Height()), LineColor);
  FillRect(ThumbRect(), dragging_ ? AccentColor : MutedColor);
}

}  // namespace Tarv::AvatarWorker
