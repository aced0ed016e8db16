#pragma once
// What the flow, mode, result panel and slot picker tests share: the screen session fixture
// over the loopback backend with the demo account signed in to its first entry, the live
// stores back at their start before and after each test, and the virtual clock read-back.
// Owned by: each test. Thread: main thread.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.Models/Wire/ProgressReport.h"
#include "Tarv.UI/Live/SessionNoticeScreen.h"
#include "Tarv.UI/Live/ModeStore.h"
#include "Tarv.UI/Live/SessionTraceSettings.h"
#include "engine/records/Record.h"
#include "engine/runtime/Dispatcher.h"
#include "engine/scene/PrefabBuilder.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"
#include "tests/support/demo/DemoAccount.h"
#include "tests/support/demo/DemoAccountTexts.h"
#include "tests/support/realtime/LiveSessionPeer.h"

namespace Tarv::UI::Testing {

// One load report the realtime peer received.
struct LoadReport {
  std::string stage;
  std::int32_t percent = 0;
  bool operator==(const LoadReport&) const = default;
};
inline void PrintTo(const LoadReport& r, std::ostream* os) { *os << r.stage << " " << r.percent; }

class FlowFixture : public SessionScreenFixture {
 public:
  static void ResetStores() {
    ModeStore::ResetStatics();
    SessionTraceSettings::SetTrace(false);
    SessionTraceSettings::SetWaitLimit(0.0f);
    Managers::ScreenStateStore::Reset();
  }

 protected:
  explicit FlowFixture(TestSupport::DemoAccountSettings settings = {}) {
    ResetStores();
    StartSession();
    demo_ = std::make_unique<TestSupport::DemoAccount>(session_, std::move(settings));
    Http::ApiClient::SetAuthToken(demo_->AccountToken());
    auto signIn = Http::AccountApi::PostSignIn(TestSupport::DemoTexts::kEntries[0].id);
    EXPECT_TRUE(world_.RunUntilRealTime([&] { return signIn.IsCompleted(); }, 10));
    auto answer = std::move(signIn).Result();
    EXPECT_TRUE(answer && answer->Token);
    if (answer && answer->Token) Http::ApiClient::SetAuthToken(*answer->Token);
    world_.ClearLog();
    session_.ClearJournal();
  }
  ~FlowFixture() override {
    Http::ApiClient::SetAuthToken("");
    ResetStores();
  }

  static double Now() { return Engine::Dispatcher::Now(); }

  // Every load report the peer holds once everything the client sent so far has arrived (a
  // probe sent last marks the end: the socket keeps the order).
  std::vector<LoadReport> LoadReports(TestSupport::LiveSessionPeer& peer,
                                      const Engine::Ref<Game::RealtimeClient>& client) {
    namespace Types = Config::ProtocolTexts::Realtime;
    const std::size_t probes = peer.Received(std::string(Types::kProbeType)).size();
    client->SendProbe("sentinel-" + std::to_string(probes));
    EXPECT_TRUE(world_.RunUntilRealTime(
        [&] { return peer.Received(std::string(Types::kProbeType)).size() > probes; }, 10, 0.0));
    std::vector<LoadReport> reports;
    for (const auto& sent : peer.Received(std::string(Types::kProgressType))) {
      auto report = Engine::FromMsgPack<Models::ProgressReport>(*sent.Payload);
      reports.push_back({report.State.value_or(""), report.Pct});
    }
    return reports;
  }

  // A session notice as the session screens place it: a window with its panel and close
  // button, the win and loss looks and the message label.
  Engine::Ref<SessionNoticeScreen> MakeNotice() {
    Engine::PrefabBuilder builder;
    auto root = builder.Root("SessionNotice");
    auto window = root.Child("Window");
    auto panel = window.Child("Panel");
    auto close = panel.Child("CloseButton").Add("Button");
    window.Add("PopupWindow").Set("panel", panel.GetHandle()).Set("closeButton", close.GetHandle());
    auto win = panel.Child("WinLook");
    auto loss = panel.Child("LossLook");
    auto label = panel.Child("Message").SetActive(false).Add("Text");
    root.Add("SessionNoticeScreen")
        .Set("winLook", win.GetHandle())
        .Set("lossLook", loss.GetHandle())
        .Set("messageLabel", label.GetHandle());
    auto object = world_.InstantiateJson(builder.ToJson());
    return object->GetComponent<SessionNoticeScreen>();
  }

  std::unique_ptr<TestSupport::DemoAccount> demo_;
};

}  // namespace Tarv::UI::Testing
