// The program played through its live screens against the local backend, with a hostile relay
// in its realtime path (tests/support/realtime/HostileSocketServer.h): the screens run against
// the real service until the step file's picture MOMENT is taken, then the relay sends the
// case's one hostile message (or one of the service's own frames again) and the file
// "injected" in the run's folder tells the step file to go on. The run passes when the
// program ends with 0 (its steps checked the screen it reached), its log holds the case's
// lines and none of a crash report or a failed step, and its peak memory (getrusage of the
// child) stays within the budget above the program's ordinary size.
//
//   orlith-hostile-run BIN_DIR SERVED_DIR STEPS_DIR STEPFILE MOMENT CASE RUN_DIR
//
// In STEPFILE, @INJECTED@ becomes the signal file's path and @STEPS@ STEPS_DIR. Cases:
// text-log-16mib, chat-line-over-limit, foreign-room, replayed-round. Every wait is for a
// condition (a file, a line, the child's end); the limits only keep a broken run from hanging.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Models/Wire/RealtimeReply.h"
#include "Tarv.Models/Wire/RoomPayload.h"
#include "Tarv.Models/Wire/RoomTextsPayload.h"
#include "engine/records/Record.h"
#include "tests/support/realtime/HostileSocketServer.h"
#include "tests/support/realtime/LiveSessionPeer.h"

namespace {

namespace fs = std::filesystem;
namespace Types = Tarv::Config::ProtocolTexts::Realtime;
using TestSupport::HostileSocketServer;
using TestSupport::LiveSessionPeer;

// The program's ordinary peak on its live screens is about 85 MB; one hostile message may add
// at most this much.
constexpr long kBudgetAboveOrdinaryMb = 150;
constexpr long kOrdinaryMb = 85;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

struct Case {
  // The hostile bytes, from what the relay has passed on so far (empty: not ready).
  std::function<std::string(const HostileSocketServer&)> message;
  std::vector<std::string> logLines;  // each must appear in the program's log
};

std::string Reply(std::string_view type, std::vector<std::uint8_t> payload) {
  Tarv::Models::RealtimeReply reply;
  reply.Type = std::string(type);
  reply.Ok = true;
  reply.Payload = std::move(payload);
  return HostileSocketServer::Binary(reply);
}

// The room the relay last saw the service send (its open or refresh), for its id.
std::optional<std::string> CurrentRoomId(const HostileSocketServer& relay) {
  std::optional<std::string> id;
  for (const auto& frame : relay.RelayedFrames()) {
    try {
      const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(frame.payload.data()),
                                   frame.payload.size());
      const auto reply = Engine::FromMsgPack<Tarv::Models::RealtimeReply>(bytes);
      if ((reply.HasType(Types::kRoomOpenType) || reply.HasType(Types::kRoomRefreshType)) &&
          reply.Payload) {
        const auto room = Engine::FromMsgPack<Tarv::Models::RoomPayload>(*reply.Payload);
        if (room.RoomId) id = *room.RoomId;
      }
    } catch (const std::exception&) {
      // Not an envelope of ours: not a room.
    }
  }
  return id;
}

std::map<std::string, Case> Cases() {
  std::map<std::string, Case> cases;
  // One text log of 16 MiB of empty lines: refused on its frame header, before it is held.
  cases["text-log-16mib"] = {
      [](const HostileSocketServer&) {
        // The record by hand: {0: [16 Mi empty texts]} (a list of that many texts would cost
        // this process half a gigabyte to build).
        const std::uint32_t count = 16u << 20;
        std::vector<std::uint8_t> payload = {0x81, 0xA1, '0', 0xDD};
        for (int shift = 24; shift >= 0; shift -= 8) payload.push_back((count >> shift) & 0xFF);
        payload.insert(payload.end(), count, 0xA0);
        return Reply(Types::kTextLogType, std::move(payload));
      },
      {"connection lost (1009: read: message over the limit of 131072 bytes), reconnecting",
       "RealtimeClient: reconnected"}};
  // A room chat line of 100,000 bytes, within the message limit: shown cut.
  cases["chat-line-over-limit"] = {
      [](const HostileSocketServer& relay) {
        if (!CurrentRoomId(relay)) return std::string();
        Tarv::Models::RoomTextsPayload texts;
        texts.Texts = std::vector<std::optional<std::string>>{
            std::string(LiveSessionPeer::kMemberName) + ": hello", std::string("Demo Player: good luck"),
            "Mallory: " + std::string(100'000, 'x')};
        return Reply(Types::kRoomTextsType, Engine::ToMsgPack(texts));
      },
      {}};
  // An update for a room the player is not in, with a stranger on the other side.
  cases["foreign-room"] = {
      [](const HostileSocketServer& relay) {
        const std::optional<std::string> current = CurrentRoomId(relay);
        if (!current) return std::string();
        Tarv::Models::RoomPayload room;
        room.RoomId = std::string("ROOM99");
        room.Label = std::string("ROOM99");
        room.OwnerId = 66;
        room.SideA = std::vector{std::make_shared<Tarv::Models::ParticipantRecord>(
            LiveSessionPeer::Member(66, "Mallory", 3))};
        room.SideB = std::vector{std::make_shared<Tarv::Models::ParticipantRecord>(
            LiveSessionPeer::Member(67, "Trent", 4))};
        return Reply(Types::kRoomRefreshType, Engine::ToMsgPack(room));
      },
      {"ignored updates for room 'ROOM99' while in room '"}};
  // The last round the service sent, sent again (long after the short duplicate filter).
  cases["replayed-round"] = {
      [](const HostileSocketServer& relay) {
        std::string last;
        for (const auto& frame : relay.RelayedFrames()) {
          try {
            const auto bytes = std::span(
                reinterpret_cast<const std::uint8_t*>(frame.payload.data()), frame.payload.size());
            if (Engine::FromMsgPack<Tarv::Models::RealtimeReply>(bytes).HasType(Types::kBoardSidesType)) {
              last = frame.frame;
            }
          } catch (const std::exception&) {
          }
        }
        return last;
      },
      {"RealtimeClient: a round already received in this battle ignored"}};
  return cases;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The child's pid; its output goes to the file.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            const fs::path& out, const fs::path& err) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int e = err == out ? o : ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ::dup2(o, 1);
  ::dup2(e, 2);
  for (const std::string& pair : env) ::putenv(const_cast<char*>(pair.c_str()));
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  ::execv(args[0], args.data());
  std::perror("exec");
  ::_exit(127);
}

bool Alive(pid_t pid) {
  int status = 0;
  return ::waitpid(pid, &status, WNOHANG) == 0;
}

// Waits (by polling a condition) until it holds, the child ends, or the limit passes.
bool WaitFor(const std::function<bool()>& condition, pid_t child, double limitSeconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
  while (!condition()) {
    if (!Alive(child) || std::chrono::steady_clock::now() > end) return condition();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

std::string Hex(std::size_t bytes) {
  std::random_device random;
  std::string text;
  const char* digits = "0123456789abcdef";
  for (std::size_t i = 0; i < bytes * 2; ++i) text.push_back(digits[random() % 16]);
  return text;
}

int Fail(const std::string& why) {
  std::cerr << "hostile run: " << why << "\n";
  return 1;
}

int Run(int argc, char** argv) {
  if (argc != 8) {
    std::cerr << "usage: orlith-hostile-run BIN_DIR SERVED_DIR STEPS_DIR STEPFILE MOMENT CASE RUN_DIR\n";
    return 2;
  }
  const fs::path bin = argv[1], served = argv[2], stepsDir = argv[3], stepfile = argv[4];
  const std::string moment = argv[5], caseName = argv[6];
  const fs::path run = argv[7];
  const auto cases = Cases();
  const auto found = cases.find(caseName);
  if (found == cases.end()) return Fail("no case " + caseName);
  const Case& hostile = found->second;

  fs::remove_all(run);
  for (const char* folder : {"home", "pictures", "data", "cache", "steps"}) fs::create_directories(run / folder);
  const std::vector<std::string> common = {
      "HOME=" + (run / "home").string(), "XDG_DATA_HOME=" + (run / "data").string(),
      "XDG_CACHE_HOME=" + (run / "cache").string(), "ORLITH_STORE_TICKET_SECRET=" + Hex(32),
      "ORLITH_STORE_USER_ID=" + std::to_string(100000000 + std::random_device()() % 900000000)};

  const pid_t backend =
      Spawn({(bin / "orlith-localbackend").string(), "--port", "0", "--demo", "--static", served.string()},
            common, run / "backend.out", run / "backend.err");
  std::string url;
  WaitFor(
      [&] {
        const std::string out = ReadFile(run / "backend.out");
        const std::size_t at = out.find("http://127.0.0.1:");
        if (at == std::string::npos || out.find('\n', at) == std::string::npos) return false;
        url = out.substr(at, out.find('\n', at) - at);
        return true;
      },
      backend, 60);
  if (url.empty()) return Fail("the local backend did not start:\n" + ReadFile(run / "backend.err"));
  std::string key;
  {
    const std::string err = ReadFile(run / "backend.err");
    const std::string head = "orlith-localbackend: verification key ";
    const std::size_t at = err.find(head);
    if (at != std::string::npos) key = err.substr(at + head.size(), err.find('\n', at) - at - head.size());
  }
  const int port = std::stoi(url.substr(url.rfind(':') + 1));

  HostileSocketServer::Script script;
  script.relayPort = port;
  HostileSocketServer relay(script);

  // The step file and the ones beside it that it includes, with the two names filled in.
  for (const auto& entry : fs::directory_iterator(stepfile.parent_path())) {
    if (entry.path().extension() != ".steps") continue;
    std::string steps = ReadFile(entry.path());
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"@INJECTED@", (run / "injected").string()},
          {"@STEPS@", stepsDir.string()}}) {
      for (std::size_t at = steps.find(from); at != std::string::npos; at = steps.find(from, at)) {
        steps.replace(at, from.size(), to);
        at += to.size();
      }
    }
    std::ofstream(run / "steps" / entry.path().filename()) << steps;
  }

  const std::string host = url.substr(std::string("http://").size());
  std::vector<std::string> env = common;
  env.insert(env.end(), {"ORLITH_API_URL=" + url, "ORLITH_SERVER_VERIFICATION_KEY=" + key,
                         "ORLITH_CONTENT_URL=" + url, "ORLITH_CHANNEL_URL=ws://" + host + "/channel",
                         "ORLITH_REALTIME_URL=" + relay.Url(), "ORLITH_SESSION_URL=" + relay.Url(),
                         "ORLITH_SESSION_URL_ALT=" + relay.Url()});
  const pid_t program = Spawn({(bin / "orlith").string(), "--input-script", (run / "steps" / stepfile.filename()).string(),
                               "--screenshot-dir", (run / "pictures").string()},
                              env, run / "program.log", run / "program.log");

  // The moment, then the one message (once what it is built from has passed the relay).
  const bool reached = WaitFor([&] { return fs::exists(run / "pictures" / (moment + ".png")); }, program, 600);
  std::string message;
  std::size_t hostileBytes = 0;
  if (reached) {
    WaitFor([&] { return !(message = hostile.message(relay)).empty(); }, program, 60);
    hostileBytes = message.size();
    if (!message.empty() && relay.Inject(message) > 0) {
      WaitFor([&] { return relay.Injected() > 0; }, program, 60);
    }
    std::ofstream(run / "injected") << "";
  }

  int status = 0;
  rusage usage{};
  ::wait4(program, &status, 0, &usage);
  ::kill(backend, SIGTERM);
  ::waitpid(backend, nullptr, 0);
  const std::string log = ReadFile(run / "program.log");
  std::cout << log;
  const long peakMb = usage.ru_maxrss / 1024;
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::cerr << "hostile run: " << caseName << ": " << hostileBytes << " hostile bytes, exit code " << code
            << ", peak memory " << peakMb << " MB\n";

  if (!reached) return Fail("the program ended before the picture " + moment);
  if (message.empty()) return Fail("the relay saw nothing to build the message from");
  if (relay.Injected() == 0) return Fail("the message did not reach the program");
  if (code != 0) return Fail("the program ended with " + std::to_string(code));
  for (const std::string& line : hostile.logLines) {
    if (log.find(line) == std::string::npos) return Fail("the log lacks \"" + line + "\"");
  }
  for (const char* line : {"[crash reporter]", "[Error]"}) {
    if (log.find(line) != std::string::npos) return Fail(std::string("the log holds \"") + line + "\"");
  }
  if (!kSanitized && peakMb > kOrdinaryMb + kBudgetAboveOrdinaryMb) {
    return Fail("peak memory " + std::to_string(peakMb) + " MB is over the budget");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
}
