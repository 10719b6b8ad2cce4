/*
 * Tells the content loader which members of the probe types it may fill, and registers the classes
 * that content files can name. A DeclareFields function pairs a key with a member pointer, from
 * which the table learns the type. Launcher also records in Awake what was already in place at
 * that moment.
 */
#include "tests/engine/content/ContentProbes.h"

#include "platform/engine/content/ComponentRegistry.h"

namespace content_test {

void ProbePoint::DeclareFields(engine::FieldTable& fields) {
  fields.Add("offset", &ProbePoint::offset);
  fields.Add("delay", &ProbePoint::delay);
  fields.Add("marker", &ProbePoint::marker);
}

// A member without a line here is not reachable from a file. The counters and the AtAwake flags
// are left out on purpose, since only the hooks may write them.
void Launcher::DeclareFields(engine::FieldTable& fields) {
  fields.Add("flag", &Launcher::flag);
  fields.Add("count", &Launcher::count);
  fields.Add("big", &Launcher::big);
  fields.Add("small", &Launcher::small);
  fields.Add("shortish", &Launcher::shortish);
  fields.Add("m_speed", &Launcher::m_speed);
  fields.Add("ratio", &Launcher::ratio);
  fields.Add("label", &Launcher::label);
  fields.Add("kind", &Launcher::kind);
  fields.Add("plain", &Launcher::plain);
  fields.Add("v2", &Launcher::v2);
  fields.Add("v3", &Launcher::v3);
  fields.Add("v4", &Launcher::v4);
  fields.Add("q", &Launcher::q);
  fields.Add("color", &Launcher::color);
  fields.Add("numbers", &Launcher::numbers);
  // A list of structs works because ProbePoint declares its own fields.
  fields.Add("points", &Launcher::points);
  fields.Add("target", &Launcher::target);
  fields.Add("tip", &Launcher::tip);
  fields.Add("partner", &Launcher::partner);
  fields.Add("prefab", &Launcher::prefab);
  fields.Add("list", &Launcher::list);
}

void Launcher::Awake() {
  // Counted rather than flagged, so that a second wake would show.
  ++awakes;
  // Holds the state at this moment; reading target later could not tell whether it was set before
  // or after waking.
  targetSetAtAwake = static_cast<bool>(target);
  otherFoundAtAwake = engine::GameObject::Find("Other") != nullptr;
}

void Row::DeclareFields(engine::FieldTable& fields) {
  fields.Add("type", &Row::type);
  fields.Add("min", &Row::min);
  fields.Add("max", &Row::max);
  fields.Add("id", &Row::id);
  fields.Add("rate", &Row::rate);
}

void Table::DeclareFields(engine::FieldTable& fields) {
  fields.Add("data", &Table::data);
  fields.Add("amount", &Table::amount);
}

}  // namespace content_test

// Registered outside the namespace with qualified names, while files use the bare class name, as
// in "class": "Table". Row and ProbePoint need no entry because they are reached through the
// fields that hold them.
ENGINE_REGISTER_COMPONENT(content_test::Launcher);
ENGINE_REGISTER_COMPONENT(content_test::Marker);
ENGINE_REGISTER_COMPONENT(content_test::SubMarker);
ENGINE_REGISTER_COMPONENT(content_test::PlainMarker);
ENGINE_REGISTER_DATA_ASSET(content_test::Table);
ENGINE_REGISTER_DATA_ASSET(content_test::WideTable);
