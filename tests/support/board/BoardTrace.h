#pragma once
// BoardTrace: what the live board shows, frame by frame, as text. After each 1/60 s frame the
// test samples the board; a frame where something changed gives one line: the frame number,
// then every item whose value changed since the last line, as key=value (a gone item as
// key=-), keys in sorted order. The items:
//   ts         the time scale
//   q          queue: playing, awaiting settle, script finished, ending, queued actions,
//              completions done/expected, round index
//   v.<id>     a view: health, defeated, marked, animation, targetable, glow (selected,
//              target) and the glow builder's strength
//   mk.<id>    the x of the unit's turn-order marker
//   tx.<id>    the floating texts under the unit's text anchor: "text"@y/alpha
//   fx         the action effect's name
//   rx.<id>    a shown reaction: its key and alpha
//   sent       the client's sends so far (type:text, in order)
//   note.<k>   what the test notes on this frame (the end event, messages)
// Floats are rounded (2 decimals; y 1 decimal; x whole units), so the text is the same on
// every machine that runs the same frames.
// Owned by: the test. Thread: main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Orlith::Testing::Board {

class BoardTestScene;

class BoardTrace {
 public:
  using SendsSource = std::function<std::vector<std::string>()>;

  BoardTrace(BoardTestScene& scene, SendsSource sends);

  // Samples the board after frame `frame`; answers whether a line was written.
  bool Sample(std::int64_t frame);
  // An item shown on the next sampled line only.
  void Note(const std::string& key, const std::string& value);

  const std::string& Text() const { return text_; }
  std::size_t LineCount() const { return lines_; }

 private:
  std::map<std::string, std::string> Snapshot() const;

  BoardTestScene& scene_;
  SendsSource sends_;
  std::map<std::string, std::string> last_;
  std::map<std::string, std::string> notes_;
  std::string text_;
  std::size_t lines_ = 0;
};

// The first line where two traces differ, as "line N (frame F): expected ... / actual ...";
// empty when they are the same.
std::string FirstTraceDifference(const std::string& expected, const std::string& actual);

// Reads a file (empty when there is none); writes one (false on failure).
std::string ReadTextFile(const std::string& path);
bool WriteTextFile(const std::string& path, const std::string& text);
// ORLITH_BOARD_REWRITE=1 in the environment: the goldens are rewritten, not compared.
bool RewriteGoldens();

}  // namespace Orlith::Testing::Board
