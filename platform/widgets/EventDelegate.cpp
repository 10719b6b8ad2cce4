/*
 * Binds and runs widget callbacks, each being either a plain function or a method name looked up
 * in a component's message table. Execution prefers the function; otherwise it resolves the target
 * and the name afresh at each call, so a target that has gone is noticed then and not when the
 * delegate was made. Content reading picks the receiving component up front and may put that off
 * until the named object can be found. The reading and the running share one method lookup, so a
 * name accepted from content is found the same way when it is called.
 */
#include "platform/widgets/EventDelegate.h"

#include <functional>
#include <utility>

#include "platform/engine/core/GameObject.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Runtime.h"

// Neither argument is checked here: a null target or an empty name makes a delegate that isValid()
// rejects and Execute() skips.
EventDelegate::EventDelegate(engine::Component* target_, std::string methodName_)
    : target(target_), methodName(std::move(methodName_)) {}

// Leaves the target null and the name empty, so an empty function gives an invalid delegate.
EventDelegate::EventDelegate(Callback callback_) : callback(std::move(callback_)) {}

// Does not check that the method exists on the target; an unknown name still counts as valid and
// only shows up as an error in Execute().
bool EventDelegate::isValid() const {
  if (callback) return true;
  return target.get() != nullptr && !methodName.empty();
}

bool EventDelegate::Execute(const engine::MessageArg& argument) const {
  // A function wins over a target and name if both are set. It gets no argument and runs outside
  // the guard used below, so an exception from it reaches the caller.
  if (callback) {
    callback();
    return true;
  }
  engine::Component* receiver = target.get();
  if (receiver == nullptr || methodName.empty()) return false;
  const engine::MessageHandler* handler = FindMethod(*receiver, methodName);
  const std::string className(receiver->GetType().name());
  if (handler == nullptr) {
    engine::Debug::LogError("Could not find method '" + methodName + "' on " + className, receiver);
    return false;
  }
  // Set only after Invoke returns, which tells a handler that finished from one that threw inside
  // the guard; result alone cannot, as it starts out as Handled.
  bool ran = false;
  engine::HandlerResult result = engine::HandlerResult::Handled;
  engine::Runtime::Current().Guard(*receiver, methodName, [&] {
    result = handler->Invoke(*receiver, argument);
    ran = true;
  });
  if (!ran) return false;  // the guard has logged the exception
  if (result == engine::HandlerResult::WrongArgument) {
    engine::Debug::LogError("Failed to call function " + methodName + " of class " + className +
                                ": it does not take an argument of type " + argument.TypeName(),
                            receiver);
    return false;
  }
  return true;
}

void EventDelegate::Execute(const std::vector<EventDelegate>& list,
                            const engine::MessageArg& argument) {
  // The copy keeps the loop valid when a delegate adds to the list and its storage moves. With the
  // list A, B, where A removes B, B still runs this time and is gone the next. A delegate that
  // returns false does not stop those after it.
  const std::vector<EventDelegate> snapshot = list;
  for (const EventDelegate& delegate : snapshot) delegate.Execute(argument);
}

// An invalid delegate is dropped without a message; a duplicate is kept and runs twice.
void EventDelegate::Add(std::vector<EventDelegate>& list, EventDelegate delegate) {
  if (delegate.isValid()) list.push_back(std::move(delegate));
}

// The list is cleared first, so setting an invalid delegate leaves it empty. The delegate is taken
// by value, so passing an element of the same list survives the clear.
void EventDelegate::Set(std::vector<EventDelegate>& list, EventDelegate delegate) {
  list.clear();
  Add(list, std::move(delegate));
}

bool EventDelegate::Remove(std::vector<EventDelegate>& list, const engine::Component* target_,
                           std::string_view methodName_) {
  const auto before = list.size();
  // Delegates holding a function are kept whatever their other fields, since functions cannot be
  // compared. Every match goes, duplicates included.
  std::erase_if(list, [&](const EventDelegate& d) {
    return !d.callback && d.target.get() == target_ && d.methodName == methodName_;
  });
  return list.size() != before;
}

const engine::MessageHandler* EventDelegate::FindMethod(const engine::Component& receiver,
                                                        std::string_view methodName_) {
  // Walks from the component's own type up through its bases, so a method in a derived type's
  // table hides one of the same name further up.
  for (const engine::TypeInfo* type = &receiver.GetType(); type != nullptr; type = type->base()) {
    if (const engine::MessageHandler* handler = type->messages().FindOwn(methodName_)) {
      return handler;
    }
  }
  return nullptr;
}

namespace {

// Compares exact type names up the base chain, so naming a base class also accepts components
// derived from it.
bool IsOfClass(const engine::Component& component, const std::string& className) {
  for (const engine::TypeInfo* t = &component.GetType(); t != nullptr; t = t->base()) {
    if (t->name() == className) return true;
  }
  return false;
}

// The object's component of that class (or derived from it), else its first
// component that answers the method.
engine::Component* ReceiverOn(engine::GameObject& go, const std::string& className,
                              const std::function<bool(const engine::Component&)>& answers) {
  for (const auto& component : go.components()) {
    const bool fits = className.empty() ? answers(*component) : IsOfClass(*component, className);
    if (fits) return component.get();
  }
  return nullptr;
}

}  // namespace

void EventDelegate::ReadContent(EventDelegate& out, const engine::Json& value,
                                engine::FieldReader& reader) {
  // Null is also what WriteContent stores for a delegate it cannot name, so it reads back as an
  // empty one.
  if (value.is_null()) {
    out = EventDelegate();
    return;
  }
  if (!value.is_object()) {
    reader.Fail(std::string("expected {\"target\", \"method\"}, found ") +
                engine::detail::JsonKindName(value));
  }
  std::string method;
  std::string className;
  const engine::Json* target = nullptr;
  for (const auto& [key, each] : value.items()) {
    if (key == "target") {
      target = &each;
    } else if (key == "method" || key == "component") {
      if (!each.is_string()) reader.Fail("\"" + key + "\" must be a text");
      (key == "method" ? method : className) = each.get<std::string>();
    } else {
      // Unknown keys are refused, so a misspelt "component" is reported instead of silently
      // binding another receiver.
      reader.Fail("a delegate has no \"" + key + "\"");
    }
  }
  // The code below dereferences target, so it counts on Fail not returning.
  if (target == nullptr || method.empty()) reader.Fail("a delegate needs a target and a method");

  bool later = false;
  std::string path;
  engine::GameObject* go = engine::detail::ResolveReference(*target, reader, later, path);
  // Taken now because a deferred binding reports its errors after the reader has moved on from
  // this field.
  const std::string where = reader.Where();
  const auto answers = [method](const engine::Component& c) {
    return FindMethod(c, method) != nullptr;
  };
  // Captures its strings by value because it may run after this method has returned. out is held
  // by reference, so the delegate must stay at the same address until the deferred work is done.
  auto bind = [&out, method, className, answers, where](engine::GameObject& found,
                                                        const std::string& name) {
    engine::Component* receiver = ReceiverOn(found, className, answers);
    if (receiver == nullptr) {
      throw engine::ContentError(
          where + ": the object \"" + name + "\" has no " +
          (className.empty() ? "component answering \"" + method + "\"" : className));
    }
    // Only needed when a class was named: ReceiverOn then chose by class without looking at
    // methods. Without a class name, the receiver was chosen for answering this very method.
    if (FindMethod(*receiver, method) == nullptr) {
      throw engine::ContentError(where + ": " + className + " has no method \"" + method + "\"");
    }
    out = EventDelegate(receiver, method);
  };
  if (!later) {
    if (go == nullptr) reader.Fail("a delegate needs a target");
    bind(*go, go->name());
    return;
  }
  engine::FieldReader* owner = &reader;
  // The object cannot be resolved yet, so the search by path is queued and out stays unchanged
  // until it runs. The reader is kept by pointer and must still exist then.
  reader.deferred.push_back([owner, path, where, bind] {
    engine::GameObject* found = nullptr;
    // Rethrown with the place of the delegate in front, as the search knows only the path.
    try {
      found = owner->findObject(path);
    } catch (const engine::ContentError& error) {
      throw engine::ContentError(where + ": " + error.what());
    }
    if (found == nullptr)
      throw engine::ContentError(where + ": no object \"" + path + "\" in the file");
    bind(*found, path);
  });
}

engine::Json EventDelegate::WriteContent(const EventDelegate& value) {
  if (value.callback || !value.target) return engine::Json(nullptr);
  return engine::Json{{"target", engine::WriteField(value.target)}, {"method", value.methodName}};
}

// Only the target refers to an object, so the name and any function stay as they are.
void EventDelegate::RemapContent(EventDelegate& value, const engine::ReferenceMap& map) {
  value.target = map.Map(value.target);
}
