#include "platform/widgets/EventDelegate.h"

#include <utility>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Runtime.h"

EventDelegate::EventDelegate(engine::Component* target_, std::string methodName_)
    : target(target_), methodName(std::move(methodName_)) {}

EventDelegate::EventDelegate(Callback callback_) : callback(std::move(callback_)) {}

bool EventDelegate::isValid() const {
  if (callback) return true;
  return target.get() != nullptr && !methodName.empty();
}

bool EventDelegate::Execute(const engine::MessageArg& argument) const {
  if (callback) {
    callback();
    return true;
  }
  engine::Component* receiver = target.get();
  if (receiver == nullptr || methodName.empty()) return false;
  const engine::MessageHandler* handler = nullptr;
  for (const engine::TypeInfo* type = &receiver->GetType(); type != nullptr && handler == nullptr;
       type = type->base()) {
    handler = type->messages().FindOwn(methodName);
  }
  const std::string className(receiver->GetType().name());
  if (handler == nullptr) {
    engine::Debug::LogError("Could not find method '" + methodName + "' on " + className, receiver);
    return false;
  }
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
  const std::vector<EventDelegate> snapshot = list;
  for (const EventDelegate& delegate : snapshot) delegate.Execute(argument);
}

void EventDelegate::Add(std::vector<EventDelegate>& list, EventDelegate delegate) {
  if (delegate.isValid()) list.push_back(std::move(delegate));
}

void EventDelegate::Set(std::vector<EventDelegate>& list, EventDelegate delegate) {
  list.clear();
  Add(list, std::move(delegate));
}

bool EventDelegate::Remove(std::vector<EventDelegate>& list, const engine::Component* target_,
                           std::string_view methodName_) {
  const auto before = list.size();
  std::erase_if(list, [&](const EventDelegate& d) {
    return !d.callback && d.target.get() == target_ && d.methodName == methodName_;
  });
  return list.size() != before;
}
