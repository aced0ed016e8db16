#pragma once
// Engine::ParticleSystem: emits particles from a shape and moves them until their lifetime
// ends; a ParticleSystemRenderer on the same object draws them. Once a frame, in the player
// loop's Animators phase, every playing system on an active object advances by the frame's
// scaled delta. The simulation holds what the game's effects use:
//  - main: a cycle of `duration` seconds, repeated while `loop`; every particle starts with
//    the same lifetime, speed, size and colour; gravity pulls world-down at 9.81 × the
//    modifier; particles live in the object's space (Local: they follow the object) or in
//    world space (World: they stay where they were emitted).
//  - emission: `rateOverTime` particles a second, spread evenly over time, and bursts of
//    `count` particles when the cycle's time reaches their `time` (every cycle).
//  - shape: a cone along the object's +z (its base a disc of `radius` in the xy plane, the
//    direction tilting outward with the distance from the centre, up to `angle` degrees at
//    the rim), or a circle in the xy plane (directions radial from the centre).
//  - colour over lifetime: the start colour times a gradient at age / lifetime.
// Motion under constant gravity is computed exactly and each particle is emitted at its own
// moment inside a frame, so what a system shows after a time does not depend on how the time
// was cut into frames (beyond float rounding). With `useAutoRandomSeed` off, every playback
// (Play from stopped, a restart) reseeds with `randomSeed`: the same particles every run.
// States: stopped, playing (IsPlaying; emitting, or letting its live particles finish) and
// paused (after Simulate). A system that has finished emitting (Stop, or the end of a
// non-looping cycle) stops once its last particle has died. Deactivating the object (or
// disabling the component) stops and clears it; (re)activating plays it when `playOnAwake`.
// A Behaviour rather than a bare component so that it has those activation messages.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>
#include <vector>

#include "engine/render/Gradient.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Matrix4x4.h"
#include "engine/scene/Math/Vector3.h"

namespace Engine {

// Numbered as the usual facility numbers them, so that data carries the same values.
enum class ParticleSystemSimulationSpace : std::int32_t { Local = 0, World = 1 };
enum class ParticleSystemShapeType : std::int32_t { Cone = 4, Circle = 10 };
enum class ParticleSystemStopBehavior : std::int32_t { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem final : public Behaviour {
  ENGINE_COMPONENT(ParticleSystem, Behaviour)
  ENGINE_FIELDS(main_, emission_, shape_, colorOverLifetime_, randomSeed_, useAutoRandomSeed_)

 public:
  // ---- Modules (declared structs: data carries them by these member names) ----
  struct MainModule {
    ENGINE_STRUCT_FIELDS(duration, loop, startLifetime, startSpeed, startSize, startColor,
                         gravityModifier, simulationSpace, playOnAwake, maxParticles)
    // Seconds of one cycle; below kMinDuration counts as kMinDuration.
    float duration = 5.0f;
    bool loop = true;
    // Seconds; 0 or less emits nothing.
    float startLifetime = 5.0f;
    // Units a second along the shape's direction.
    float startSpeed = 5.0f;
    // The billboard's side in world units (times the object's x scale, see the renderer).
    float startSize = 1.0f;
    Engine::Color startColor = Engine::Color::White();
    float gravityModifier = 0.0f;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    bool playOnAwake = true;
    // Emission stops adding particles while this many are alive.
    std::int32_t maxParticles = 1000;
  };
  struct Burst {
    ENGINE_STRUCT_FIELDS(time, count)
    // Seconds into the cycle; a burst fires when a frame's time span starts at or before it
    // and ends after it (a burst at 0 fires in the first frame of every cycle).
    float time = 0.0f;
    std::int32_t count = 30;
  };
  struct EmissionModule {
    ENGINE_STRUCT_FIELDS(enabled, rateOverTime, bursts)
    bool enabled = true;
    float rateOverTime = 10.0f;
    std::vector<Burst> bursts;
  };
  struct ShapeModule {
    ENGINE_STRUCT_FIELDS(enabled, shapeType, angle, radius)
    // Off: every particle starts at the object's origin, moving along +z.
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    // Degrees, 0..90 (clamped).
    float angle = 25.0f;
    // Units; negative counts as 0.
    float radius = 1.0f;
  };
  struct ColorOverLifetimeModule {
    ENGINE_STRUCT_FIELDS(enabled, color)
    bool enabled = false;
    Gradient color;
  };

  // One live particle, in the simulation space of its system (SimulationSpaceOfParticles).
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    // Seconds since emission; the particle dies when it reaches its lifetime.
    float age = 0.0f;
    float startLifetime = 0.0f;
    // In the simulation space's units (world-space particles carry the scale they were
    // emitted with).
    float size = 0.0f;
    Engine::Color startColor;
  };

  static constexpr float kMinDuration = 0.05f;
  // The step of Simulate(..., fixedTimeStep = true).
  static constexpr float kFixedTimeStep = 0.02f;
  static constexpr float kGravity = 9.81f;

  ParticleSystem() = default;
  ~ParticleSystem() override;

  // ---- Modules and seed (changes apply from the next step) ----
  MainModule& Main() { return main_; }
  const MainModule& Main() const { return main_; }
  EmissionModule& Emission() { return emission_; }
  const EmissionModule& Emission() const { return emission_; }
  ShapeModule& Shape() { return shape_; }
  const ShapeModule& Shape() const { return shape_; }
  ColorOverLifetimeModule& ColorOverLifetime() { return colorOverLifetime_; }
  const ColorOverLifetimeModule& ColorOverLifetime() const { return colorOverLifetime_; }
  std::uint32_t RandomSeed() const { return randomSeed_; }
  void SetRandomSeed(std::uint32_t seed) { randomSeed_ = seed; }
  // On (the default): every playback draws a fresh seed.
  bool UseAutoRandomSeed() const { return useAutoRandomSeed_; }
  void SetUseAutoRandomSeed(bool value) { useAutoRandomSeed_ = value; }

  // ---- State ----
  // Playing: emitting, or stopped emitting with particles still alive.
  bool IsPlaying() const { return state_ == State::Playing; }
  bool IsStopped() const { return state_ == State::Stopped; }
  std::int32_t ParticleCount() const { return static_cast<std::int32_t>(particles_.size()); }
  // The live particles in emission order (within one step, the steady emission's before the
  // bursts'), the order they are drawn in. Valid until the next step or command.
  const std::vector<Particle>& Particles() const { return particles_; }
  ParticleSystemSimulationSpace SimulationSpaceOfParticles() const { return particleSpace_; }
  // The particle's colour now: its start colour, times colour over lifetime when enabled.
  Engine::Color CurrentColor(const Particle& particle) const;

  // ---- Commands (withChildren: this system, then those on every descendant object,
  //      active or not, in hierarchy order) ----
  // Stopped: starts a playback at time 0. Playing but no longer emitting: emits again from
  // time 0, live particles kept. Paused: resumes. Already emitting: nothing.
  void Play(bool withChildren = true);
  // StopEmitting: no more emission; live particles finish, then the system is stopped.
  // StopEmittingAndClear: stopped and empty at once.
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
  // Removes every live particle; emission goes on as it was.
  void Clear(bool withChildren = true);
  // Advances `seconds` at once (in steps of kFixedTimeStep when fixedTimeStep), then pauses:
  // the loop no longer advances it until Play. restart: starts over from time 0 with no
  // particles (and the seed of a new playback) first; a stopped system starts a playback
  // either way. A system with nothing left to do after it is stopped instead of paused.
  // ArgumentOutOfRangeError for a negative or non-finite time.
  void Simulate(float seconds, bool withChildren = true, bool restart = true,
                bool fixedTimeStep = true);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class State { Stopped, Playing, Paused };
  friend class ParticleSystemRunner;

  template <class F>
  void ForEachSystem(bool withChildren, F&& action);
  // A new playback: time 0, the emission accumulator empty, a seed to draw at the first
  // particle. Particles are kept.
  void StartPlayback();
  void SettleStopped();
  // One step of the simulation.
  void Advance(float dt);
  void Emit(double dt, const Matrix4x4& toWorld, Vector3 gravity);
  // False when the system is full.
  bool Spawn(float age, const Matrix4x4& toWorld, Vector3 gravity);
  void ConvertParticlesTo(ParticleSystemSimulationSpace space, const Matrix4x4& toWorld);

  MainModule main_;
  EmissionModule emission_;
  ShapeModule shape_;
  ColorOverLifetimeModule colorOverLifetime_;
  std::uint32_t randomSeed_ = 0;
  bool useAutoRandomSeed_ = true;

  State state_ = State::Stopped;
  bool emitting_ = false;
  bool seedPending_ = true;
  // Seconds into the current cycle, and the fraction of a particle owed by the rate.
  double time_ = 0.0;
  double emitAccumulator_ = 0.0;
  SeededRandom random_{0};
  std::vector<Particle> particles_;
  ParticleSystemSimulationSpace particleSpace_ = ParticleSystemSimulationSpace::Local;
  // Place in the loop's list of enabled systems, -1 when not in it.
  std::int32_t listSlot_ = -1;
};

}  // namespace Engine
