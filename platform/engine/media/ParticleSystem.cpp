/*
 * Keeps the clock of each particle system without simulating particles. Constructors add the
 * system to a per-runtime list, whose animation handler advances the active ones by scaled time.
 * While a system plays, its cycle time moves; once it ends or is stopped, a countdown stands for
 * the particles still out.
 */
#include "platform/engine/media/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Time.h"

namespace engine {

namespace {

struct ParticleSystems {
  ParticleSystems() {
    Runtime::Current().animationHandlers().push_back(
        [] { Runtime::Current().Service<ParticleSystems>().Step(); });
  }

  void Step() {
    const float delta = Time::deltaTime();
    const size_t count = systems.size();
    for (size_t i = 0; i < count; ++i) {
      ParticleSystem* system = systems[i].get();
      // Systems on inactive objects are frozen: neither their cycle nor their countdown moves.
      if (system != nullptr && system->gameObject() != nullptr &&
          system->gameObject()->activeInHierarchy()) {
        system->Advance(delta);
      }
    }
    std::erase_if(systems, [](const Ref<ParticleSystem>& ref) { return !ref; });
  }

  std::vector<Ref<ParticleSystem>> systems;
};

template <typename Each>
void ForSystems(ParticleSystem& self, bool withChildren, Each&& each) {
  if (!withChildren || self.gameObject() == nullptr) {
    each(self);
    return;
  }
  for (ParticleSystem* system : self.gameObject()->GetComponentsInChildren<ParticleSystem>(true))
    each(*system);
}

}  // namespace

ParticleSystem::ParticleSystem() {
  Register();
}

// Copies the settings only; play state, time and countdown keep their defaults, so a copy of a
// playing system starts stopped.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      duration_(other.duration_),
      loop_(other.loop_),
      startLifetime_(other.startLifetime_) {
  Register();
}

void ParticleSystem::Register() {
  // With no current runtime the system joins no list, and the frame step won't advance it.
  if (Runtime* runtime = Runtime::TryCurrent())
    runtime->Service<ParticleSystems>().systems.emplace_back(this);
}

void ParticleSystem::Play(bool withChildren) {
  ForSystems(*this, withChildren, [](ParticleSystem& s) {
    // A system that had ended starts a new cycle.
    if (!s.playing_ && !s.loop_ && s.time_ >= s.duration_) s.time_ = 0.0f;
    s.playing_ = true;
    s.lingering_ = s.startLifetime_;
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForSystems(*this, withChildren, [](ParticleSystem& s) {
    // Only a playing system gets a fresh countdown, so a second Stop doesn't prolong particles
    // already dying out.
    if (s.playing_) s.lingering_ = s.startLifetime_;
    s.playing_ = false;
    s.time_ = 0.0f;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSystems(*this, withChildren, [](ParticleSystem& s) { s.lingering_ = 0.0f; });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
  ForSystems(*this, withChildren, [&](ParticleSystem& s) {
    if (restart) {
      s.time_ = 0.0f;
      s.lingering_ = 0.0f;
    }
    s.lingering_ = s.startLifetime_;
    s.Run(t);
  });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  // The cast only satisfies ForSystems, which takes a mutable system; the lambda just reads.
  auto& self = const_cast<ParticleSystem&>(*this);
  bool alive = false;
  ForSystems(self, withChildren,
             [&](ParticleSystem& s) { alive = alive || s.playing_ || s.lingering_ > 0.0f; });
  return alive;
}

// Moves the cycle on and handles its end. With a duration of 5, going from 4.75 by 0.5 gives 5.25:
// a looping system wraps to 0.25, any other is held at 5, stops playing and starts its countdown.
// The duration test before fmod avoids a division by zero.
void ParticleSystem::Run(float seconds) {
  time_ += seconds;
  if (time_ < duration_) return;
  if (loop_ && duration_ > 0.0f) {
    time_ = std::fmod(time_, duration_);
  } else {
    time_ = duration_;
    if (playing_) {
      playing_ = false;
      lingering_ = startLifetime_;
    }
  }
}

void ParticleSystem::Advance(float seconds) {
  if (playing_) {
    Run(seconds);
  } else if (lingering_ > 0.0f) {
    lingering_ = std::max(0.0f, lingering_ - seconds);
  }
}

void ParticleSystem::DeclareFields(FieldTable& fields) {
  fields.Add("duration", &ParticleSystem::duration_);
  fields.Add("loop", &ParticleSystem::loop_);
  fields.Add("startLifetime", &ParticleSystem::startLifetime_);
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::ParticleSystem);
