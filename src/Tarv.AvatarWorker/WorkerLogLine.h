#pragma once
// One line of the worker's log on stderr: level, UTC time with milliseconds, text
// ("Warning 2026-01-02T03:04:05.678Z text\n"). Line breaks inside the text become spaces, so
// one entry is one line; every other byte is kept, NUL included (a job id from the job API may
// hold one), and the line is written by its length, so no byte cuts it short.
// Owned by: stateless. Thread: any.

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

namespace Tarv::AvatarWorker {

std::string FormatWorkerLogLine(std::string_view level, std::chrono::system_clock::time_point when,
                                std::string_view text);

// Writes the whole line and flushes; false when the stream took less.
bool WriteWorkerLogLine(std::FILE* stream, const std::string& line);

}  // namespace Tarv::AvatarWorker
