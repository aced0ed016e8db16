#pragma once
// The session status widgets of the live screens:
// - LatencyLabel: a green or red mark for the connection, the socket latency refreshed every
//   2.0 s (scaled, through the coroutine host) and the session number. One refresh chain per
//   label, started by its first enable and ended by its destruction (enabling it again starts
//   no second chain).
// - StatsPanel: asks the service for its statistics when connected and on every idle message,
//   and shows five of the six labels (the spare keeps its placeholder). The rate is written with
//   two decimals in the invariant culture.
// - ReturnButton: hides the loading overlay when its screen starts; pressed, the hub.
// Owned by: their GameObjects. Thread: main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "Tarv.Models/Wire/StatsPayload.h"
#include "Tarv.UI/Live/LiveSubscriptions.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::Live {

class LatencyLabel final : public Engine::Behaviour {
  ENGINE_COMPONENT(LatencyLabel, Engine::Behaviour)
  ENGINE_FIELDS(numberLabel_, statusMark_, latencyLabel_)

 public:
  static constexpr float kRefreshSeconds = 2.0f;

  LatencyLabel() = default;

  void Refresh();
  void UpdateStatusColour();
  void ShowSessionNumber();
  void SetSessionNumber(std::int64_t value);
  bool ChainRunning() const { return chainRunning_; }

  const Engine::Ref<Engine::Text>& NumberLabel() const { return numberLabel_; }
  const Engine::Ref<Engine::Graphic>& StatusMark() const { return statusMark_; }
  const Engine::Ref<Engine::Text>& Latency() const { return latencyLabel_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void WriteLatency();

  Engine::Ref<Engine::Text> numberLabel_;
  Engine::Ref<Engine::Graphic> statusMark_;
  Engine::Ref<Engine::Text> latencyLabel_;
  bool chainRunning_ = false;
  LiveSubscriptions subscriptions_;
};

class StatsPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(StatsPanel, Engine::Behaviour)
  ENGINE_FIELDS(firstCount_, secondCount_, rate_, fourthCount_, thirdCount_, spare_)
  ENGINE_INVOKABLE(Clear, RequestStats)

 public:
  StatsPanel() = default;

  void Setup();
  void Teardown();
  void Clear();
  void RequestStats();
  void OnStats(const std::shared_ptr<Models::StatsPayload>& record);
  // The rate as the panel writes it: two decimals, a point, the suffix; a value that is not a
  // finite number shows the rate placeholder.
  static std::string FormatRate(double rate);

  const Engine::Ref<Engine::Text>& FirstCount() const { return firstCount_; }
  const Engine::Ref<Engine::Text>& SecondCount() const { return secondCount_; }
  const Engine::Ref<Engine::Text>& Rate() const { return rate_; }
  const Engine::Ref<Engine::Text>& FourthCount() const { return fourthCount_; }
  const Engine::Ref<Engine::Text>& ThirdCount() const { return thirdCount_; }
  const Engine::Ref<Engine::Text>& Spare() const { return spare_; }

 protected:
  void Start() override { Setup(); }
  void OnDestroy() override { Teardown(); }

 private:
  Engine::Ref<Engine::Text> firstCount_;
  Engine::Ref<Engine::Text> secondCount_;
  Engine::Ref<Engine::Text> rate_;
  Engine::Ref<Engine::Text> fourthCount_;
  Engine::Ref<Engine::Text> thirdCount_;
  Engine::Ref<Engine::Text> spare_;
  LiveSubscriptions subscriptions_;
};

class ReturnButton final : public Engine::Behaviour {
  ENGINE_COMPONENT(ReturnButton, Engine::Behaviour)
  ENGINE_FIELDS(button_)
  ENGINE_INVOKABLE(GoBack)

 public:
  ReturnButton() = default;

  void Setup();
  void GoBack();

 protected:
  void Start() override { Setup(); }

 private:
  Engine::Ref<Engine::Button> button_;
};

}  // namespace Tarv::UI::Live
