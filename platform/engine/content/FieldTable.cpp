/*
 * Carries values between JSON and stored fields, using the tables that classes declare. ReadFields
 * looks up each key along the type's base chain and hands the value to that field's read function,
 * which goes through ReadRecord for nested records. The FieldReader passed along holds the current
 * place, kept up to date so that Fail can name it.
 */
#include "platform/engine/content/FieldTable.h"

#include <algorithm>
#include <limits>

namespace engine {

// Empty parts are left out: with only file and field set, the text reads "items/a.json", field
// "price".
std::string FieldReader::Where() const {
  std::string where = "\"" + file + "\"";
  if (!object.empty()) where += ": object \"" + object + "\"";
  if (!component.empty()) where += ", component " + component;
  if (!field.empty()) where += ", field \"" + field + "\"";
  return where;
}

void FieldReader::Fail(std::string_view reason) const {
  throw ContentError(Where() + ": " + std::string(reason));
}

const FieldTable::Field* FieldTable::Find(std::string_view name) const {
  for (const Field& field : fields_) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

const FieldTable::Field* FindField(const TypeInfo& type, std::string_view name) {
  // The class comes before its bases, so its own field hides a base field of the same name.
  for (const TypeInfo* t = &type; t != nullptr; t = t->base()) {
    if (const FieldTable::Field* field = t->fields().Find(name)) return field;
  }
  return nullptr;
}

void ReadFields(Object& target, const TypeInfo& type, const Json& value, FieldReader& reader,
                std::initializer_list<std::string_view> reserved) {
  if (!value.is_object()) {
    reader.Fail(std::string("expected an object, found ") + detail::JsonKindName(value));
  }
  // The read functions cast the void* straight back to Object*, so exactly an Object* has to go
  // in; a derived pointer may hold another address.
  Object* self = &target;
  for (const auto& [key, each] : value.items()) {
    if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) continue;
    // Set before the lookup, so that an unknown key is named in the error too.
    reader.field = key;
    const FieldTable::Field* field = FindField(type, key);
    if (field == nullptr) {
      if (reader.ignoreUnknownFields) continue;
      reader.Fail(std::string(type.name()) + " has no such field");
    }
    field->read(self, each, reader);
  }
  // Left set, the last key would appear in later errors about the object as a whole.
  reader.field.clear();
}

Json WriteFields(const Object& target, const TypeInfo& type) {
  std::vector<const TypeInfo*> chain;
  for (const TypeInfo* t = &type; t != nullptr; t = t->base()) chain.push_back(t);
  Json object = Json::object();
  const Object* self = &target;
  // JSON objects here sort their keys, so going from the root down only decides which value wins
  // when a class repeats a base field's name: the derived one, as in FindField.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    for (const FieldTable::Field& field : (*it)->fields().fields()) {
      object[field.name] = field.write(self);
    }
  }
  return object;
}

namespace detail {

const char* JsonKindName(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "true or false";
    case Json::value_t::string:
      return "a text";
    case Json::value_t::array:
      return "a list";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "a whole number";
    case Json::value_t::number_float:
      return "a number with a fraction";
    default:
      return "something else";
  }
}

void ReadFloats(float* out, size_t count, const Json& value, FieldReader& reader) {
  if (!value.is_array() || value.size() != count) {
    reader.Fail("expected a list of " + std::to_string(count) + " numbers");
  }
  // Values gather here first, so a bad entry such as the third in [1, 2, "x"] leaves `out`
  // untouched. The size limits `count` to 4.
  float read[4] = {};
  for (size_t i = 0; i < count; ++i) {
    if (!value[i].is_number())
      reader.Fail("expected a list of " + std::to_string(count) + " numbers");
    const double each = value[i].get<double>();
    // Checked while still a double: 1e39 is beyond the largest float, about 3.4e38, and casting it
    // would be undefined.
    if (each > std::numeric_limits<float>::max() || each < -std::numeric_limits<float>::max()) {
      reader.Fail("the number " + value[i].dump() + " is out of range");
    }
    read[i] = static_cast<float>(each);
  }
  for (size_t i = 0; i < count; ++i) out[i] = read[i];
}

Json WriteFloats(const float* values, size_t count) {
  Json list = Json::array();
  for (size_t i = 0; i < count; ++i) list.push_back(values[i]);
  return list;
}

// Null and a path both return nullptr, so callers must test `deferred` before the pointer: only a
// path sets it, and fills `path` for the later search. A template is loaded at once.
GameObject* ResolveReference(const Json& value, FieldReader& reader, bool& deferred,
                             std::string& path) {
  deferred = false;
  if (value.is_null()) return nullptr;
  if (value.is_string()) {
    if (!reader.findObject) reader.Fail("a data asset holds no objects to refer to");
    deferred = true;
    path = value.get<std::string>();
    return nullptr;
  }
  if (value.is_object() && value.size() == 1 && value.contains("template") &&
      value["template"].is_string()) {
    const auto name = value["template"].get<std::string>();
    GameObject* found = nullptr;
    try {
      if (reader.loadTemplate) found = reader.loadTemplate(name);
    } catch (const ContentError& error) {
      // Failing again through the reader puts the referring field's place in front of the
      // template's own error.
      reader.Fail(error.what());
    }
    // Also reached when the reader has no loadTemplate.
    if (found == nullptr) reader.Fail("no template \"" + name + "\"");
    return found;
  }
  reader.Fail("expected an object's path, {\"template\": path} or null");
}

void ReadRecord(void* record, const FieldTable& table, const Json& value, FieldReader& reader) {
  if (!value.is_object()) {
    reader.Fail(std::string("expected an object, found ") + JsonKindName(value));
  }
  const std::string field = reader.field;
  for (const auto& [key, each] : value.items()) {
    // Nested places grow with dots: key "count" inside "waves[2]" gives "waves[2].count".
    reader.field = field.empty() ? key : field + "." + key;
    // A record has only its own table; no base chain is searched.
    const FieldTable::Field* found = table.Find(key);
    if (found == nullptr) {
      if (reader.ignoreUnknownFields) continue;
      reader.Fail("no such field");
    }
    found->read(record, each, reader);
  }
  // The outer name goes back, so the caller's next errors do not carry this record's last key.
  reader.field = field;
}

}  // namespace detail

}  // namespace engine
