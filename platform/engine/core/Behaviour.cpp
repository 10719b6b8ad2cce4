/*
 * Forwards a behaviour's routines, delayed invokes and enabled changes to the current runtime,
 * which does the scheduling. Little is kept here beyond the flags, so these calls need a current
 * runtime.
 */
#include "platform/engine/core/Behaviour.h"

#include "platform/engine/core/Runtime.h"

namespace engine {

void Behaviour::DeclareMessages(MessageTable& table) {
  table.Add({
      {"Start", &Behaviour::Start},
  });
}

void Behaviour::set_enabled(bool enabled) {
  // Without an object there is nothing for the runtime to act on, so only the flag changes.
  if (gameObject() == nullptr) {
    enabled_ = enabled;
    return;
  }
  Runtime::Current().SetEnabled(*this, enabled);
}

// Needs the behaviour's own flag and an object active in the hierarchy; an unattached behaviour
// gives false.
bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject() != nullptr && gameObject()->activeInHierarchy();
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
  return Runtime::Current().StartRoutine(*this, std::string(), std::move(routine));
}

RoutineHandle Behaviour::StartCoroutine(std::string name, Routine routine) {
  return Runtime::Current().StartRoutine(*this, std::move(name), std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle routine) {
  // An empty handle is ignored.
  if (routine) Runtime::Current().StopRoutine(routine.id());
}

void Behaviour::StopCoroutine(std::string_view name) {
  Runtime::Current().StopRoutines(*this, name, false);
}

void Behaviour::StopAllCoroutines() {
  // The final true selects every routine, so the empty name is not a filter.
  Runtime::Current().StopRoutines(*this, {}, true);
}

void Behaviour::Invoke(std::string_view method, float delay) {
  // The negative rate marks a single call, where InvokeRepeating passes a real interval.
  Runtime::Current().AddInvoke(*this, method, delay, -1.0f);
}

void Behaviour::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
  Runtime::Current().AddInvoke(*this, method, delay, repeatRate);
}

void Behaviour::CancelInvoke() {
  Runtime::Current().CancelInvokes(*this, {}, true);
}

void Behaviour::CancelInvoke(std::string_view method) {
  Runtime::Current().CancelInvokes(*this, method, false);
}

bool Behaviour::IsInvoking() const {
  return Runtime::Current().IsInvoking(*this, {}, true);
}

bool Behaviour::IsInvoking(std::string_view method) const {
  return Runtime::Current().IsInvoking(*this, method, false);
}

}  // namespace engine
