#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "utility/AutoSingleton.h"
#include "utility/BrumelClass.h"

namespace Brumel {

// Runs timed routines for code that has no scene object of its own. Each routine
// runs on a small child object named after its tag, so that all routines of one
// tag can be stopped together. The host makes itself on first use, on "_RoutineHost",
// which survives scene loads.
class RoutineHost : public AutoSingleton<RoutineHost> {
  ENGINE_COMPONENT(RoutineHost, AutoSingleton<RoutineHost>)
  BRUMEL_CLASS(RoutineHost, InstantiatedManager)

 public:
  // The object one tag's routines run on; it keeps itself under the host's object.
  class TagHost : public engine::Behaviour {
    ENGINE_COMPONENT(TagHost, engine::Behaviour)

   public:
    void OnEnable() override;
  };

  RoutineHost() = default;
  // Its tag table belongs to this one host; a copy would share the tag objects.
  RoutineHost(const RoutineHost&) = delete;

  // Runs `routine` under `tag`; with `clearOnFinish` the tag's object is removed
  // once no routine under the tag runs any more. An empty tag runs nothing.
  template <std::same_as<bool> Flag>
  static void StartRoutine(engine::Routine routine, const std::string& tag, Flag clearOnFinish) {
    StartClearingRoutine(std::move(routine), tag, clearOnFinish, nullptr);
  }
  // The same, and calls `onFinish` (if any) when the routine has ended, stopped
  // under its tag included, before the tag's object is removed.
  template <std::same_as<bool> Flag>
  static void StartRoutine(engine::Routine routine, const std::string& tag, Flag clearOnFinish,
                           std::function<void()> onFinish) {
    StartClearingRoutine(std::move(routine), tag, clearOnFinish, std::move(onFinish));
  }
  // Runs `routine` under `tag` and calls `onFinish` (if any) when it has ended.
  // An empty tag runs nothing and calls nothing.
  static void StartRoutine(engine::Routine routine, const std::string& tag,
                           std::function<void()> onFinish);
  // Stops every routine that runs under `tag`.
  static void StopRoutine(const std::string& tag);

  // Destroys the tag's object at once (ending its routines) and forgets the tag.
  void DisposeTagHost(const std::string& tag);

  // Starts `routine` on the tag's object, waits until it has ended, then calls `onFinish`.
  engine::Routine Routine(engine::Routine routine, std::string tag, std::function<void()> onFinish);

 private:
  // Routines of one tag share one object, so removing it when one of them ends
  // would end the others: the removal waits for the last one.
  struct TagRuns {
    int32_t running = 0;
    bool clearWhenIdle = false;
  };
  class RunningUnderTag;

  static void StartClearingRoutine(engine::Routine routine, const std::string& tag,
                                   bool clearOnFinish, std::function<void()> onFinish);
  static RoutineHost* Existing() { return hasInstance() ? instance() : nullptr; }
  TagHost* FindTagHost(const std::string& tag) const;
  TagHost* TagHostFor(const std::string& tag);
  void ClearWhenIdle(const std::string& tag);
  void Settle(const std::string& tag);

  std::unordered_map<std::string, engine::Ref<TagHost>> m_routineTags;
  std::unordered_map<std::string, TagRuns> m_tagRuns;
};

}  // namespace Brumel
