/*
 * Turns the board scene into a text log that holds only changes, and compares such logs. On each
 * Sample call, Snapshot reads the presenter, its views, the track, the relay and the sends into a
 * sorted map of strings; Sample sets that against the map of the call before and writes what
 * differs. Notes wait in a map of their own until the next sample and skip the comparison. Values
 * are rounded before they are compared, so a movement too small to print makes no line. The free
 * functions at the end read, write and compare whole traces.
 */
#include "tests/support/board/BoardTrace.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#include "Tarv.Core/Rendering/SpriteGlowHighlight.h"
#include "Tarv.Core/Rendering/SpriteMeshBuilder.h"
#include "Tarv.Game/BattleView/FloatingText.h"
#include "Tarv.Game/Board/BoardReactionRelay.h"
#include "Tarv.Game/Board/BoardTimelineTrack.h"
#include "Tarv.Game/Visuals/SpriteFlipbook.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/board/BoardTestScene.h"
#include "tests/support/board/BoardTraceViews.h"

namespace Orlith::Testing::Board {
namespace {

using Engine::Ref;

// Formats a float with a fixed number of decimals. Infinities come out as "nan" too, so output
// never depends on how a platform spells them.
std::string Fixed(float value, int decimals) {
  if (!std::isfinite(value)) return "nan";
  // Negative zero prints as zero.
  const double scale = std::pow(10.0, decimals);
  // With 2 decimals, -0.004 scales to -0.4 and rounds to -0.0. That compares equal to 0.0 and is
  // replaced by plain zero, so the text is "0.00" and not "-0.00", which would count as a change.
  double rounded = std::round(static_cast<double>(value) * scale) / scale;
  if (rounded == 0.0) rounded = 0.0;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
  return buffer;
}

const char* Bit(bool value) { return value ? "1" : "0"; }

// Works for both trace view classes, which share these member names but need no common base here.
// A view without a highlight object keeps the defaults, glow00 and str0.00. Example with the
// animation "idle": "h1.00 def0 mk0 idle tg1 glow10 str0.50". Statuses and "off" are added only
// when they apply. The searches pass true to include inactive children, so a hidden figure still
// reports its glow.
template <class View>
std::string DescribeView(View& view) {
  std::string glow = "00";
  std::string strength = "0.00";
  if (Ref<Engine::GameObject> figure = view.HighlightObject()) {
    if (Ref<Tarv::Core::SpriteGlowHighlight> toggle =
            figure->GetComponentInChildren<Tarv::Core::SpriteGlowHighlight>(true)) {
      glow = std::string(Bit(toggle->PrimaryActive())) + Bit(toggle->SecondaryActive());
    }
    if (Ref<Tarv::Core::SpriteMeshBuilder> builder =
            figure->GetComponentInChildren<Tarv::Core::SpriteMeshBuilder>(true))
      strength = Fixed(builder->Strength(), 2);
  }
  std::string out = "h" + Fixed(view.health, 2) + " def" + Bit(view.defeated) + " mk" +
                    Bit(view.marked) + " " + view.animation + " tg" + Bit(view.targetable) +
                    " glow" + glow + " str" + strength;
  if (!view.statuses.empty()) out += " st[" + view.statuses + "]";
  if (!view.GetGameObject()->ActiveInHierarchy()) out += " off";
  return out;
}

}  // namespace

// The scene is kept by reference and must outlive the trace. The sends source may be empty; the
// sent item is then left out.
BoardTrace::BoardTrace(BoardTestScene& scene, SendsSource sends)
    : scene_(scene), sends_(std::move(sends)) {}

// Notes with one key before the same sample are joined: "a" then "b" gives "a,b".
void BoardTrace::Note(const std::string& key, const std::string& value) {
  std::string& note = notes_["note." + key];
  note += note.empty() ? value : "," + value;
}

std::map<std::string, std::string> BoardTrace::Snapshot() const {
  std::map<std::string, std::string> items;
  items["ts"] = Fixed(Engine::Time::TimeScale(), 2);
  const auto& presenter = *scene_.presenter;
  // Reads for example "play1 settle0 fin0 end0 n2 done3/5 r1". It is one item, so a change in any
  // part writes all of it again.
  items["q"] = std::string("play") + Bit(presenter.ScriptPlaying()) + " settle" +
               Bit(presenter.AwaitingStateSettle()) + " fin" + Bit(presenter.ScriptFinished()) +
               " end" + Bit(presenter.Ending()) + " n" + std::to_string(presenter.QueuedActions()) +
               " done" + std::to_string(presenter.CompletedTotal()) + "/" +
               std::to_string(presenter.ExpectedTotal()) + " r" +
               std::to_string(presenter.RoundIndex());

  for (const auto& [id, view] : presenter.Views()) {
    // An id can stay in the presenter's map after its view is gone. It has no marker or texts to
    // read then, so the loop moves on.
    if (!view) {
      items["v." + id] = "gone";
      continue;
    }
    if (auto slot = view.As<TraceSlotView>()) {
      items["v." + id] = DescribeView(*slot);
    } else if (auto unit = view.As<TraceUnitView>()) {
      items["v." + id] = DescribeView(*unit);
    }
    if (scene_.track) {
      if (Ref<Engine::GameObject> marker = scene_.track->MarkerOf(id)) {
        if (auto rect = marker->GetTransform().As<Engine::RectTransform>())
          items["mk." + id] = Fixed(rect->AnchoredPosition().x, 0);
      }
    }
    if (Ref<Engine::Transform> head = view->GetTransform()->Find("Head")) {
      std::string texts;
      // Passing false leaves out inactive texts, so one that is switched off drops out of the
      // trace.
      for (const auto& text :
           head->GetGameObject()->GetComponentsInChildren<Tarv::Game::BattleView::FloatingText>(
               false)) {
        Ref<Engine::Text> main = text->MainText();
        if (!main) continue;
        auto rect = text->GetTransform().As<Engine::RectTransform>();
        // The height is the anchored y where there is a RectTransform, else the local y. Two texts
        // give for example "5"@10.0/1.00;"7"@24.5/0.40, each text in its quotes.
        const float y = rect ? rect->AnchoredPosition().y : text->GetTransform()->LocalPosition().y;
        if (!texts.empty()) texts += ";";
        texts += "\"" + main->GetText() + "\"@" + Fixed(y, 1) + "/" + Fixed(main->Color().a, 2);
      }
      if (!texts.empty()) items["tx." + id] = texts;
    }
  }

  // The item exists only while there is an effect, so its end shows up as fx=-.
  if (Ref<Engine::GameObject> effect = presenter.ActionEffect()) items["fx"] = effect->Name();
  if (scene_.relay) {
    for (const auto& [unitId, display] : scene_.relay->Displays()) {
      // A display can stay in the relay's map while its flipbook shows nothing; such a one counts
      // as gone.
      if (!display.flipbook || !display.flipbook->IsShowing()) continue;
      items["rx." + unitId] =
          display.flipbook->CurrentId() + " a" + Fixed(display.flipbook->CurrentAlpha(), 2);
    }
  }
  if (sends_) {
    std::string sent;
    // The whole list is written each time, so a new send repeats the earlier ones: "a", later
    // "a,b".
    for (const std::string& send : sends_()) sent += (sent.empty() ? "" : ",") + send;
    if (!sent.empty()) items["sent"] = sent;
  }
  return items;
}

bool BoardTrace::Sample(std::int64_t frame) {
  std::map<std::string, std::string> now = Snapshot();
  std::string line;
  // Changed items come first, then gone ones, then notes, each group in key order. If the last map
  // was fx=Spark, q=A and the new one is q=A, ts=1.00, the line gets " ts=1.00 fx=-". On the first
  // call the last map is empty, so every item is written.
  for (const auto& [key, value] : now) {
    auto found = last_.find(key);
    if (found == last_.end() || found->second != value) line += " " + key + "=" + value;
  }
  for (const auto& [key, value] : last_) {
    if (!now.contains(key)) line += " " + key + "=-";
  }
  // Notes never enter last_, so they are not reported as gone on the next line, and the same note
  // on the next frame is written again.
  for (const auto& [key, value] : notes_) line += " " + key + "=" + value;
  notes_.clear();
  last_ = std::move(now);
  if (line.empty()) return false;
  // Each item brings its own leading space, so the frame number can be joined directly: "12
  // ts=0.00".
  text_ += std::to_string(frame) + line + "\n";
  ++lines_;
  return true;
}

// Reads both traces in step and stops at the first unequal pair. When one ends early, its side
// shows the end marker. getline drops the line break, so a missing one at the very end is no
// difference.
std::string FirstTraceDifference(const std::string& expected, const std::string& actual) {
  std::istringstream a(expected), b(actual);
  std::string left, right;
  for (std::size_t n = 1;; ++n) {
    const bool hasLeft = static_cast<bool>(std::getline(a, left));
    const bool hasRight = static_cast<bool>(std::getline(b, right));
    if (!hasLeft && !hasRight) return {};
    if (hasLeft && hasRight && left == right) continue;
    // The frame number is the text before the first space, taken from the actual line, or from the
    // expected one when the actual trace has ended.
    const std::string& any = hasRight ? right : left;
    const std::string frame = any.substr(0, any.find(' '));
    return "line " + std::to_string(n) + " (frame " + frame +
           "):\n  expected: " + (hasLeft ? left : std::string("<end of trace>")) +
           "\n  actual:   " + (hasRight ? right : std::string("<end of trace>"));
  }
}

// Binary mode keeps line breaks as they are on every platform. An empty file and a missing one
// give the same answer.
std::string ReadTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the file's former content. It creates no directory: with a missing one the open fails,
// nothing is written and the answer is false.
bool WriteTextFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

// Only the exact value "1" counts; "true" or an unset variable gives false. The null check must
// come first, since a string cannot be built from null.
bool RewriteGoldens() {
  const char* value = std::getenv("ORLITH_BOARD_REWRITE");
  return value != nullptr && std::string(value) == "1";
}

}  // namespace Orlith::Testing::Board
