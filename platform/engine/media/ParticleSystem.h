#pragma once

#include "platform/engine/core/Component.h"

namespace engine {

// A particle effect's state: whether it emits, how far into its cycle it is, and
// whether particles it gave off are still alive. Particles themselves are not
// simulated. It runs on scaled time; `Simulate` moves it by a given time (the
// caller's, as real time while the game is paused) without changing whether it
// plays. The calls that take `withChildren` reach every particle system below
// the object too, inactive ones included.
class ParticleSystem : public Component {
  ENGINE_COMPONENT(ParticleSystem, Component)

 public:
  // What content files may set (see docs/content.md).
  static void DeclareFields(FieldTable& fields);

  ParticleSystem();
  ParticleSystem(const ParticleSystem& other);

  // One cycle, in seconds.
  float duration() const { return duration_; }
  void set_duration(float seconds) { duration_ = seconds; }
  bool loop() const { return loop_; }
  void set_loop(bool loop) { loop_ = loop; }
  // How long particles live after they are given off.
  float startLifetime() const { return startLifetime_; }
  void set_startLifetime(float seconds) { startLifetime_ = seconds; }

  void Play(bool withChildren = true);
  // Stops emitting; particles already out live on until their lifetime ends.
  void Stop(bool withChildren = true);
  // Removes the particles that are out.
  void Clear(bool withChildren = true);
  void Simulate(float t, bool withChildren = true, bool restart = true);

  bool isPlaying() const { return playing_; }
  bool isStopped() const { return !playing_ && lingering_ <= 0.0f; }
  bool IsAlive(bool withChildren = true) const;
  float time() const { return time_; }

  // The frame's step.
  void Advance(float seconds);

 private:
  void Register();
  void Run(float seconds);

  float duration_ = 5.0f;
  bool loop_ = true;
  float startLifetime_ = 5.0f;
  bool playing_ = false;
  float time_ = 0.0f;
  float lingering_ = 0.0f;  // seconds left for the particles still out
};

}  // namespace engine
