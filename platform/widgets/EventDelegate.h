#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Message.h"
#include "platform/engine/core/Ref.h"

// A callback a widget calls: either a method named on a component (bound in a
// scene, found through the component's message table) or a function that code
// added. Named methods receive the caller's argument (a button passes its own
// object, a tween itself); a method taking no argument ignores it.
//
// In content files a delegate is {"target": path, "method": name}, with
// "component": class name when another component of the object answers the
// same method first; without it, the object's first component that answers
// the method is the target.
class EventDelegate {
 public:
  using Callback = std::function<void()>;

  EventDelegate() = default;
  EventDelegate(engine::Component* target, std::string methodName);
  EventDelegate(Callback callback);  // NOLINT: a function converts implicitly

  engine::Ref<engine::Component> target;
  std::string methodName;
  Callback callback;

  // A function, or a live target with a method name.
  bool isValid() const;
  // Runs the callback; false when there is nothing to run (a destroyed target,
  // an unknown method, an argument the method does not take), which is logged
  // as an error except for a destroyed target.
  bool Execute(const engine::MessageArg& argument = {}) const;

  // Runs every delegate of a list, as the list stood when the call began, so a
  // delegate may change the list it is in.
  static void Execute(const std::vector<EventDelegate>& list,
                      const engine::MessageArg& argument = {});
  static void Add(std::vector<EventDelegate>& list, EventDelegate delegate);
  static void Set(std::vector<EventDelegate>& list, EventDelegate delegate);
  // Removes the delegates naming that target and method.
  static bool Remove(std::vector<EventDelegate>& list, const engine::Component* target,
                     std::string_view methodName);

  // The stored form (see above). A code-added function is written as null.
  static void ReadContent(EventDelegate& out, const engine::Json& value,
                          engine::FieldReader& reader);
  static engine::Json WriteContent(const EventDelegate& value);
  static void RemapContent(EventDelegate& value, const engine::ReferenceMap& map);

 private:
  static const engine::MessageHandler* FindMethod(const engine::Component& receiver,
                                                  std::string_view methodName);
};
