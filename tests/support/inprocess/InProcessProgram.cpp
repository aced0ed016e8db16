#include "tests/support/inprocess/InProcessProgram.h"

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <utility>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "engine/platform/ProtectedPrefs.h"
#include "engine/platform/SteamApi.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Application.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiDriver.h"

namespace TestSupport {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string.
std::string ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string ServedContentVersion(const fs::path& servedDir) {
  // Kept in a named string because the match results point into it.
  const std::string catalogue = ReadWholeFile(servedDir / "content" / "catalog.json");
  std::smatch found;
  const std::regex version(R"re("contentVersion"\s*:\s*"([^"]*)")re");
  // Takes the first match; a missing catalogue or key gives an empty version.
  return std::regex_search(catalogue, found, version) ? found[1].str() : std::string();
}

InProcessProgram::InProcessProgram(std::string_view folderStem, InProcessPaths paths, InProcessStore store)
    : paths_(std::move(paths)), store_(store) {
  std::string folder = "/tmp/" + std::string(folderStem) + "-XXXXXX";
  // mkdtemp replaces the X's in place, so folder then holds the real name.
  root_ = ::mkdtemp(folder.data()) ? fs::path(folder) : fs::path();
  UseAccount(AccountSettings());
  http_.ServeStatic("/", paths_.servedContent.string());
}

InProcessProgram::~InProcessProgram() {
  // The world goes first, while the account, the backend and the folder still exist.
  world_.reset();
  ::unsetenv("ORLITH_CONTENT_URL");
  std::error_code error;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  if (!root_.empty()) fs::remove_all(root_, error);
}

DemoAccountSettings InProcessProgram::AccountSettings() const {
  DemoAccountSettings settings;
  // store_ holds just a view of the secret, so the caller's characters must outlive the fixture.
  settings.StoreTicketSecret = std::string(store_.ticketSecret);
  settings.StoreUserId = store_.userId;
  settings.ContentVersion = ServedContentVersion(paths_.servedContent);
  return settings;
}

void InProcessProgram::UseAccount(const DemoAccountSettings& settings) {
  // The old account is destroyed before the new one is built on the same session_; a plain
  // assignment would have both alive for a moment.
  demo_.reset();
  demo_ = std::make_unique<DemoAccount>(session_, settings);
}

// Goes before StartProgram. A repeated call keeps root_, so a second start finds the files of the
// first.
void InProcessProgram::PrepareProcess() {
  Engine::Application::SetWritableRoot(root_);
  Engine::Application::SetDataPath(paths_.playerData.string());
  ::unsetenv("ORLITH_API_URL");
  ::unsetenv("ORLITH_SERVER_VERIFICATION_KEY");
  ::setenv("ORLITH_CONTENT_URL", http_.BaseUrl().c_str(), 1);
  session_.ConfigureClient();
  Engine::SteamApi::StandInConfig config;
  config.configured = true;
  config.steamId = store_.userId;
  config.ticketSecret = std::string(store_.ticketSecret);
  Engine::SteamApi::SetConfigForTesting(config);
  Engine::PlayerPrefs::Reload();
  Engine::ProtectedPrefs::Reload();
}

void InProcessProgram::StartProgram() {
  world_ = std::make_unique<Orlith::Testing::TestWorld>();
  world_->StartPlayer();
}

std::string InProcessProgram::PlaySteps(std::vector<Engine::InputScript::Step> steps, bool keepQuit,
                                        const std::function<void()>& eachFrame) {
  // Of a click, a Screenshot and a Quit, the click alone is left, or the click and the Quit with
  // keepQuit.
  std::erase_if(steps, [keepQuit](const Engine::InputScript::Step& step) {
    return step.kind == Engine::InputScript::Kind::Screenshot ||
           (!keepQuit && step.kind == Engine::InputScript::Kind::Quit);
  });
  Engine::InputScript player(std::move(steps));
  const bool ended = world_->RunUntilRealTime(
      [&] {
        // Runs before the check for the end, so it is also called when the steps turn out to be
        // done.
        if (eachFrame) eachFrame();
        return player.Done();
      },
      kRealSeconds);
  if (!ended) {
    return "the steps did not end; the active scene is '" + Engine::SceneManager::GetActiveScene().Name() + "'";
  }
  return player.FailureMessage();
}

std::string InProcessProgram::Play(std::string_view text, const std::function<void()>& eachFrame) {
  // Includes are read as the parse meets them, relative to the working folder.
  const fs::path kept = fs::current_path();
  // The working folder belongs to the whole process, so it is changed for the parse alone and put
  // back on both ways out, before the steps play.
  fs::current_path(paths_.scripts / "screens");
  std::vector<Engine::InputScript::Step> steps;
  try {
    steps = Engine::InputScript::Parse(text);
  } catch (...) {
    fs::current_path(kept);
    throw;
  }
  fs::current_path(kept);
  return PlaySteps(std::move(steps), false, eachFrame);
}

std::string InProcessProgram::TextAt(const std::string& path) {
  // The driver's read-back, its refusal as the text: a comparison then reports what is missing
  // and the test goes on to its other checks.
  try {
    return Engine::UiDriver::TextAt(path);
  } catch (const Engine::ArgumentError& missing) {
    return "<" + std::string(missing.what()) + ">";
  }
}

bool InProcessProgram::OverlayOpen() {
  Engine::Ref<Tarv::Core::LoadingOverlay> overlay = Tarv::Core::LoadingOverlay::TryGetInstance();
  // No overlay instance counts as closed.
  return overlay && overlay->IsOpen();
}

}  // namespace TestSupport
