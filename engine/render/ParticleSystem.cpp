#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// Simulate with fixed steps walks at most this many; a longer time is advanced in one step
// first (the motion is exact, so that changes nothing but rounding) so that a huge time
// cannot stall the frame.
constexpr std::int64_t kMaxFixedSteps = 10000;

// A value from data or code that must be a finite number of at least `least`.
double AtLeast(float value, double least) {
  return std::isfinite(value) && value > least ? static_cast<double>(value) : least;
}

// How much a transform enlarges a particle: the length of its x axis.
float SizeScale(const Matrix4x4& matrix) {
  return matrix.MultiplyVector(Vector3(1.0f, 0.0f, 0.0f)).Magnitude();
}

}  // namespace

// ---- The Animators phase ----

class ParticleSystemRunner {
 public:
  static void Add(ParticleSystem& system) {
    if (Holds(system)) return;
    auto& list = List();
    system.listSlot_ = static_cast<std::int32_t>(list.size());
    list.push_back(&system);
  }
  static void Remove(ParticleSystem& system) {
    if (Holds(system)) {
      // Advancing calls nothing outside the systems, so no walk is in progress here and
      // the order of the list is never observed: the last entry takes the hole.
      auto& list = List();
      ParticleSystem* last = list.back();
      list[static_cast<std::size_t>(system.listSlot_)] = last;
      last->listSlot_ = system.listSlot_;
      list.pop_back();
    }
    system.listSlot_ = -1;
  }
  static void Tick() {
    const float delta = Time::DeltaTime();
    for (ParticleSystem* system : List()) {
      if (system->state_ != ParticleSystem::State::Playing) continue;
      try {
        system->Advance(delta);
        system->SettleStopped();
      } catch (const std::exception& error) {
        Debug::LogException(error, system);
      }
    }
  }
  static void Reset() { List().clear(); }

 private:
  static std::vector<ParticleSystem*>& List() {
    static std::vector<ParticleSystem*> list;
    return list;
  }
  static bool Holds(const ParticleSystem& system) {
    const auto& list = List();
    return system.listSlot_ >= 0 && static_cast<std::size_t>(system.listSlot_) < list.size() &&
           list[static_cast<std::size_t>(system.listSlot_)] == &system;
  }
};

ENGINE_PLAYER_LOOP_SYSTEM(PlayerLoopPhase::Animators, &ParticleSystemRunner::Tick)
ENGINE_STATIC_RESET("ParticleSystem", { ParticleSystemRunner::Reset(); })

// ---- ParticleSystem ----

ParticleSystem::~ParticleSystem() { ParticleSystemRunner::Remove(*this); }

void ParticleSystem::OnEnable() {
  ParticleSystemRunner::Add(*this);
  if (main_.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  ParticleSystemRunner::Remove(*this);
  Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

template <class F>
void ParticleSystem::ForEachSystem(bool withChildren, F&& action) {
  action(*this);
  if (!withChildren) return;
  const GameObject* own = OwnerUnchecked();
  for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>(true)) {
    ParticleSystem* other = system.Get();
    if (other == nullptr || other->OwnerUnchecked() == own) continue;
    action(*other);
  }
}

void ParticleSystem::Play(bool withChildren) {
  SceneChanges::Mark();
  ForEachSystem(withChildren, [](ParticleSystem& system) {
    switch (system.state_) {
      case State::Stopped:
        system.StartPlayback();
        system.state_ = State::Playing;
        break;
      case State::Paused:
        system.state_ = State::Playing;
        break;
      case State::Playing:
        if (!system.emitting_) system.StartPlayback();
        break;
    }
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
  SceneChanges::Mark();
  ForEachSystem(withChildren, [stopBehavior](ParticleSystem& system) {
    system.emitting_ = false;
    if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) system.particles_.clear();
    // A paused system that is told to stop lets its particles finish like a playing one.
    if (system.state_ == State::Paused) system.state_ = State::Playing;
    system.SettleStopped();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  SceneChanges::Mark();
  ForEachSystem(withChildren, [](ParticleSystem& system) {
    system.particles_.clear();
    system.SettleStopped();
  });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart, bool fixedTimeStep) {
  SceneChanges::Mark();
  if (!std::isfinite(seconds) || seconds < 0.0f) {
    throw ArgumentOutOfRangeError(
        "ParticleSystem::Simulate: the time must be a finite number "
        "of seconds, 0 or more");
  }
  ForEachSystem(withChildren, [seconds, restart, fixedTimeStep](ParticleSystem& system) {
    if (restart) {
      system.particles_.clear();
      system.StartPlayback();
    } else if (system.state_ == State::Stopped) {
      system.StartPlayback();
    }
    system.state_ = State::Paused;
    if (!fixedTimeStep) {
      system.Advance(seconds);
    } else {
      double left = seconds;
      const double most = static_cast<double>(kFixedTimeStep) * kMaxFixedSteps;
      if (left > most) {
        system.Advance(static_cast<float>(left - most));
        left = most;
      }
      const auto steps = static_cast<std::int64_t>(std::floor(left / kFixedTimeStep));
      for (std::int64_t i = 0; i < steps; ++i) system.Advance(kFixedTimeStep);
      system.Advance(static_cast<float>(left - static_cast<double>(steps) * kFixedTimeStep));
    }
    system.SettleStopped();
  });
}

Engine::Color ParticleSystem::CurrentColor(const Particle& particle) const {
  if (!colorOverLifetime_.enabled) return particle.startColor;
  const float life = particle.startLifetime > 0.0f ? particle.age / particle.startLifetime : 1.0f;
  return particle.startColor * colorOverLifetime_.color.Evaluate(life);
}

void ParticleSystem::StartPlayback() {
  time_ = 0.0;
  emitAccumulator_ = 0.0;
  seedPending_ = true;
  emitting_ = true;
}

void ParticleSystem::SettleStopped() {
  if (!emitting_ && particles_.empty()) state_ = State::Stopped;
}

// ---- The simulation ----

void ParticleSystem::Advance(float dt) {
  SceneChanges::Mark();
  if (!(dt > 0.0f)) return;
  const Matrix4x4 toWorld = GetTransform()->LocalToWorldMatrix();
  if (particleSpace_ != main_.simulationSpace) ConvertParticlesTo(main_.simulationSpace, toWorld);

  // Gravity pulls world-down; particles in the object's space feel it through the inverse
  // of the object's matrix, so that a turned emitter still drops them towards the ground.
  Vector3 gravity(0.0f,
                  -kGravity * (std::isfinite(main_.gravityModifier) ? main_.gravityModifier : 0.0f),
                  0.0f);
  if (particleSpace_ == ParticleSystemSimulationSpace::Local && gravity.y != 0.0f) {
    gravity = toWorld.Inverse().MultiplyVector(gravity);
  }

  const float halfSquare = 0.5f * dt * dt;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < particles_.size(); ++i) {
    Particle particle = particles_[i];
    particle.age += dt;
    if (!(particle.age < particle.startLifetime)) continue;
    particle.position += particle.velocity * dt + gravity * halfSquare;
    particle.velocity += gravity * dt;
    particles_[kept++] = particle;
  }
  particles_.resize(kept);

  if (emitting_) Emit(dt, toWorld, gravity);
}

void ParticleSystem::Emit(double dt, const Matrix4x4& toWorld, Vector3 gravity) {
  const double duration = AtLeast(main_.duration, kMinDuration);
  // Infinite lifetimes stay infinite: such particles never die.
  const double lifetime = std::isnan(main_.startLifetime)
                              ? 0.0
                              : std::max(static_cast<double>(main_.startLifetime), 0.0);
  const double rate = emission_.enabled ? AtLeast(emission_.rateOverTime, 0.0) : 0.0;
  const std::size_t capacity = static_cast<std::size_t>(std::max(main_.maxParticles, 0));
  bool emitsSomething = rate > 0.0;
  if (emission_.enabled) {
    for (const Burst& burst : emission_.bursts) {
      emitsSomething = emitsSomething || (burst.count > 0 && burst.time >= 0.0f &&
                                          static_cast<double>(burst.time) < duration);
    }
  }
  double remaining = dt;

  while (remaining > 0.0 && emitting_) {
    // Whole cycles that end before the last `lifetime` seconds of the step emit only
    // particles that are dead by its end, and a full or silent system emits nothing in
    // them: skip them, so that a long step costs no more than a short one.
    if (main_.loop && time_ == 0.0 && remaining > duration) {
      const bool idle = particles_.size() >= capacity || !emitsSomething;
      const double useless = idle ? remaining : remaining - lifetime;
      const double cycles = std::floor(useless / duration);
      if (cycles >= 1.0) {
        emitAccumulator_ = std::fmod(emitAccumulator_ + rate * cycles * duration, 1.0);
        remaining -= cycles * duration;
        continue;
      }
    }
    const double end = std::min(time_ + remaining, duration);
    const double length = end - time_;
    if (!(length > 0.0)) break;  // a rest too small to move the cycle's clock
    const double after = remaining - length;

    if (rate > 0.0) {
      emitAccumulator_ += rate * length;
      // The k-th particle owed in this span was due (accumulator - k) / rate before its end.
      while (emitAccumulator_ >= 1.0) {
        emitAccumulator_ -= 1.0;
        if (!Spawn(static_cast<float>(emitAccumulator_ / rate + after), toWorld, gravity)) {
          emitAccumulator_ = std::fmod(emitAccumulator_, 1.0);
          break;
        }
      }
    }
    if (emission_.enabled) {
      for (const Burst& burst : emission_.bursts) {
        const double at = burst.time;
        if (!(at >= time_ && at < end)) continue;
        const auto age = static_cast<float>(end - at + after);
        for (std::int32_t i = 0; i < burst.count; ++i) {
          if (!Spawn(age, toWorld, gravity)) break;
        }
      }
    }

    time_ = end;
    remaining = after;
    if (time_ >= duration) {
      if (main_.loop) {
        time_ = 0.0;
      } else {
        emitting_ = false;
      }
    }
  }
}

bool ParticleSystem::Spawn(float age, const Matrix4x4& toWorld, Vector3 gravity) {
  // Emitted and dead within the same step: nothing to show, and no random draw, so that
  // the particles that do live get the same numbers whatever the frame length.
  if (!(age < main_.startLifetime)) return true;
  if (particles_.size() >= static_cast<std::size_t>(std::max(main_.maxParticles, 0))) return false;
  if (seedPending_) {
    random_ =
        useAutoRandomSeed_ ? SeededRandom() : SeededRandom(static_cast<std::int32_t>(randomSeed_));
    seedPending_ = false;
  }

  Vector3 position = Vector3::Zero();
  Vector3 direction(0.0f, 0.0f, 1.0f);
  if (shape_.enabled) {
    // Uniform over the disc's area: the distance from the centre goes as the square root.
    const auto r = static_cast<float>(std::sqrt(random_.NextDouble()));
    const auto theta = static_cast<float>(random_.NextDouble() * 2.0 * Mathf::PI);
    const float cosine = std::cos(theta);
    const float sine = std::sin(theta);
    const auto radius = static_cast<float>(AtLeast(shape_.radius, 0.0));
    position = Vector3(r * cosine * radius, r * sine * radius, 0.0f);
    if (shape_.shapeType == ParticleSystemShapeType::Circle) {
      direction = Vector3(cosine, sine, 0.0f);
    } else {
      const float angle =
          std::isfinite(shape_.angle) ? Mathf::Clamp(shape_.angle, 0.0f, 90.0f) : 0.0f;
      const float tilt = r * angle * Mathf::Deg2Rad;
      direction = Vector3(std::sin(tilt) * cosine, std::sin(tilt) * sine, std::cos(tilt));
    }
  }

  const float speed = std::isfinite(main_.startSpeed) ? main_.startSpeed : 0.0f;
  Vector3 velocity = direction * speed;
  float size = std::isfinite(main_.startSize) ? std::max(main_.startSize, 0.0f) : 0.0f;
  if (particleSpace_ == ParticleSystemSimulationSpace::World) {
    position = toWorld.MultiplyPoint3x4(position);
    velocity = toWorld.MultiplyVector(velocity);
    size *= SizeScale(toWorld);
  }
  position += velocity * age + gravity * (0.5f * age * age);
  velocity += gravity * age;

  Particle particle;
  particle.position = position;
  particle.velocity = velocity;
  particle.age = age;
  particle.startLifetime = main_.startLifetime;
  particle.size = size;
  particle.startColor = main_.startColor;
  particles_.push_back(particle);
  return true;
}

void ParticleSystem::ConvertParticlesTo(ParticleSystemSimulationSpace space,
                                        const Matrix4x4& toWorld) {
  if (!particles_.empty()) {
    const Matrix4x4 matrix =
        space == ParticleSystemSimulationSpace::World ? toWorld : toWorld.Inverse();
    const float scale = SizeScale(matrix);
    for (Particle& particle : particles_) {
      particle.position = matrix.MultiplyPoint3x4(particle.position);
      particle.velocity = matrix.MultiplyVector(particle.velocity);
      particle.size *= scale;
    }
  }
  particleSpace_ = space;
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::ParticleSystem)
