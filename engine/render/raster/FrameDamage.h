#pragma once
// The screen's kept frame and its partial redraw. The screen's pixels stay from one frame to
// the next; a frame is recorded whole (every camera, overlay and GUI draw, their programs
// built as always), compared with the last frame's list (raster/Damage.h), and only the
// damaged rectangles are drawn, every command of the list clipped to them, into the kept
// pixels. Before recording, the kept frame is known to be current when nothing was marked
// changed since (engine/scene/SceneChanges.h), nothing wrote to the screen, no draw of the
// last frame read the time or a render texture, and the size is the same: such a frame
// draws nothing at all. The whole screen is drawn on the first frame, after a change of
// size or a write from outside, when the list was drawn before its end (something read the
// pixels mid-frame), and always while the full redraw is on (--full-redraw, for comparison).
// Owned by: static state in raster/Recording.cpp, emptied by the static reset (the full
// redraw switch too). Thread: main thread only.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/raster/Target.h"

namespace Engine::Raster {

// Every frame drawn whole when on.
void SetFullRedraw(bool on);
bool FullRedraw();

// Whether a frame's list leaves out what its later opaque draws and fills cover (on by
// default; the static reset turns it back on). Tests turn it off to compare the bytes.
void AllowOcclusion(bool allowed);

// While on, the main thread waits at each hand-out of a frame's recorded draws until the
// render threads have taken them (off by default; the static reset turns it off). Tests turn
// it on so that the preparation overlaps the recording whatever the machine's load.
void SetPreparationInStep(bool on);

// What the last screen frame drew.
struct FrameDamageReport {
  bool unchanged = false;  // nothing drawn: the kept frame was current
  bool whole = false;      // the whole screen drawn
  std::vector<PixelRect> rects;
  // The main thread's time from the frame's start to the end of its list, before any of it
  // was drawn (what the render threads wait for).
  double recordingSeconds = 0.0;
  // The part of it and of the time after it that the render threads spent making the
  // list's vertices (vertex stages, their digests, the boxes they reach), before the damage
  // is found and the bands drawn.
  double preparingSeconds = 0.0;
  // Commands the render threads took to prepare while the main thread was still recording.
  std::size_t preparedAhead = 0;
  std::int64_t Pixels() const;
};
const FrameDamageReport& LastFrameDamage();

// Whether the kept frame of this target is still what a frame would draw, as far as can be
// told without recording one (see above).
bool KeptFrameIsCurrent(const Target& screen);
// The frame was not recorded: it is the kept one.
void NoteUnchangedFrame();

// The next screen frame is drawn whole (the kept pixels no longer stand for the last frame).
void ForgetKeptFrame();

// The screen's frame: from here to the scope's end every draw and fill of the target is
// recorded with its digest, then the damaged part is drawn. Also on one render thread and
// on small targets. Frames do not nest.
class ScreenFrame {
 public:
  explicit ScreenFrame(Target& screen);
  ~ScreenFrame();
  ScreenFrame(const ScreenFrame&) = delete;
  ScreenFrame& operator=(const ScreenFrame&) = delete;

  // How many commands are recorded so far, and whether the list was drawn before its end.
  std::size_t Recorded() const;
  // How many of them reach a pixel: the draws' vertices are made (on the render threads) to
  // tell, and those that reach none are dropped. Recorded() counts them until the list's end.
  std::size_t RecordedReaching() const;
  bool DrawnEarly() const;
  // The first `count` commands recorded go after the rest, in their order (what was
  // recorded first to learn whether anything draws at all is drawn last).
  void MoveToEnd(std::size_t count);
  // How many commands at the end of the list are the GUI's (this frame's, and the kept
  // frame's: a GUI that drew last frame and draws nothing now changed the frame).
  void SetGuiCommands(std::size_t count);
  std::size_t KeptGuiCommands() const;
  // Nothing was recorded and nothing needs to be: the kept frame is this one (the scope's
  // end draws nothing and keeps the last frame's list).
  void KeepFrame();

 private:
  Target& screen_;
  int uncaught_;
  bool kept_ = false;
};

}  // namespace Engine::Raster
