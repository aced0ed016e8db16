/*
 * Turns a level, a time and a text into one finished string, then hands that string to the stream
 * in a single write.
 */
#include "Tarv.AvatarWorker/WorkerLogLine.h"

#include <ctime>

namespace Tarv::AvatarWorker {

std::string FormatWorkerLogLine(std::string_view level, std::chrono::system_clock::time_point when,
                                std::string_view text) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char stamp[40];
  const std::size_t length = std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &utc);
  char fraction[8];
  // A time before 1970 leaves a negative remainder, which prints as .000 to keep three plain
  // digits.
  std::snprintf(fraction, sizeof fraction, ".%03dZ", static_cast<int>(millis < 0 ? 0 : millis));

  std::string line;
  // The 8 covers two spaces, five characters of fraction such as .678Z, and the line feed.
  line.reserve(level.size() + length + text.size() + 8);
  line.append(level);
  line += ' ';
  line.append(stamp, length);
  line += fraction;
  line += ' ';
  for (const char c : text) line += (c == '\n' || c == '\r') ? ' ' : c;
  line += '\n';
  return line;
}

bool WriteWorkerLogLine(std::FILE* stream, const std::string& line) {
  const std::size_t written = std::fwrite(line.data(), 1, line.size(), stream);
  std::fflush(stream);
  return written == line.size();
}

}  // namespace Tarv::AvatarWorker
