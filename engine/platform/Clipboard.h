#pragma once
// The clipboard stand-in: the text the program last copied, kept in memory for the rest of the
// run. Nothing reaches the desktop's clipboard; tests read what a screen copied.
// Owned by: the process (one text). Thread: main thread only.

#include <string>
#include <string_view>

namespace Engine {

class Clipboard {
 public:
  Clipboard() = delete;

  static void SetText(std::string_view text);
  // The last text set; empty before the first copy and after Clear.
  static const std::string& GetText();
  static void Clear();
  // How many times a text was set since the last Clear (a copy of an equal text counts).
  static int SetCount();
};

}  // namespace Engine
