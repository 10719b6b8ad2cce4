#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/Enum.h"
#include "platform/engine/content/ReferenceMap.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/ObjectCast.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/TypeInfo.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/media/Material.h"
#include "platform/engine/media/Texture.h"

namespace engine {

using Json = nlohmann::json;

// A content file that cannot be used as it stands. The text names the file, the
// object and the field.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where a value is being read (for error texts), and what the file offers to
// references between its objects.
class FieldReader {
 public:
  std::string file;
  std::string object;     // the object's path in the file, or the asset's name
  std::string component;  // the component's class, empty for an object's own keys
  std::string field;      // the field, with list indexes and record members
  // Finds an object of the file by path; none for a data asset, which holds no objects.
  std::function<GameObject*(const std::string& path)> findObject;
  // Loads a template by path for a field that names one; none when absent.
  std::function<GameObject*(const std::string& path)> loadTemplate;
  // References resolve once every object of the file exists.
  std::vector<std::function<void()>> deferred;
  // Keys no field answers: an error in files, skipped when a data asset takes JSON at run time.
  bool ignoreUnknownFields = false;

  std::string Where() const;
  [[noreturn]] void Fail(std::string_view reason) const;
};

class FieldTable;

namespace detail {

template <typename T>
concept DeclaresFields = requires(FieldTable& table) {
  T::DeclareFields(table);
};

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {
  using Element = T;
};

template <typename T>
struct IsArray : std::false_type {};
template <typename T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {
  using Element = T;
};

template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};

// An enumeration lists its members' names with a function found beside it:
//   inline std::span<const base::EnumMember> EnumMembers(MyEnum) { return kMyEnumNames; }
template <typename E>
concept NamesMembers = std::is_enum_v<E> && requires(E e) {
  { EnumMembers(e) } -> std::convertible_to<std::span<const base::EnumMember>>;
};

// A value that reads, writes and re-points itself, for a stored form that is
// not simply its fields (such as a callback naming an object and a method):
//   static void ReadContent(T& out, const Json& value, FieldReader& reader);
//   static Json WriteContent(const T& value);
//   static void RemapContent(T& value, const ReferenceMap& map);
template <typename T>
concept ReadsItself = requires(T& out, const T& in, const Json& value, FieldReader& reader,
                               const ReferenceMap& map) {
  T::ReadContent(out, value, reader);
  { T::WriteContent(in) } -> std::convertible_to<Json>;
  T::RemapContent(out, map);
};

template <typename T>
concept Record = DeclaresFields<T> && !std::is_base_of_v<Object, T> && !ReadsItself<T>;

template <typename T>
constexpr bool HoldsRefs() {
  if constexpr (IsRef<T>::value || ReadsItself<T>) {
    return true;
  } else if constexpr (IsVector<T>::value) {
    return HoldsRefs<typename IsVector<T>::Element>();
  } else if constexpr (IsArray<T>::value) {
    return HoldsRefs<typename IsArray<T>::Element>();
  } else if constexpr (Record<T>) {
    return true;  // a record's fields are walked; most hold none, and that costs little
  } else {
    return false;
  }
}

const char* JsonKindName(const Json& value);

}  // namespace detail

template <typename T>
void ReadField(T& out, const Json& value, FieldReader& reader);
template <typename T>
Json WriteField(const T& value);
template <typename T>
void RemapField(T& value, const ReferenceMap& map);

// The stored fields of one class, a line each, listed by the class's static
// `DeclareFields`:
//   static void DeclareFields(engine::FieldTable& fields) {
//     fields.Add("m_speed", &Arrow::m_speed);
//     fields.Add("target", &Arrow::target);
//   }
// A class has its bases' fields too. Content files fill the fields by name,
// `Instantiate` re-points the handle fields into the copy, data assets write them as JSON.
class FieldTable {
 public:
  // `target` is the object itself as an `Object*` for runtime objects, or the
  // record itself for plain records.
  struct Field {
    std::string name;
    std::function<void(void* target, const Json& value, FieldReader& reader)> read;
    std::function<Json(const void* target)> write;
    std::function<void(void* target, const ReferenceMap& map)> remap;  // empty without handles
  };

  template <typename C, typename M>
  void Add(std::string_view name, M C::*member) {
    Field field;
    field.name = std::string(name);
    field.read = [member](void* target, const Json& value, FieldReader& reader) {
      ReadField(Target<C>(target)->*member, value, reader);
    };
    field.write = [member](const void* target) {
      return WriteField(Target<C>(const_cast<void*>(target))->*member);
    };
    if constexpr (detail::HoldsRefs<M>()) {
      field.remap = [member](void* target, const ReferenceMap& map) {
        RemapField(Target<C>(target)->*member, map);
      };
    }
    fields_.push_back(std::move(field));
  }

  const std::vector<Field>& fields() const { return fields_; }
  const Field* Find(std::string_view name) const;
  bool empty() const { return fields_.empty(); }

  // The table of a plain record, made once.
  template <typename R>
  static const FieldTable& Of() {
    static const FieldTable table = [] {
      FieldTable made;
      R::DeclareFields(made);
      return made;
    }();
    return table;
  }

 private:
  template <typename C>
  static C* Target(void* target) {
    if constexpr (std::is_base_of_v<Object, C>) {
      C* typed = ObjectCast<C>(static_cast<Object*>(target));
      if (typed == nullptr)
        throw std::logic_error("a field was asked of an object of another class");
      return typed;
    } else {
      return static_cast<C*>(target);
    }
  }

  std::vector<Field> fields_;
};

// A field of the class or of one of its bases.
const FieldTable::Field* FindField(const TypeInfo& type, std::string_view name);
// Fills an object's fields from the keys of a JSON object; the keys listed in
// `reserved` belong to the caller and are skipped.
void ReadFields(Object& target, const TypeInfo& type, const Json& value, FieldReader& reader,
                std::initializer_list<std::string_view> reserved = {});
// Every stored field of the object, its bases' first.
Json WriteFields(const Object& target, const TypeInfo& type);

namespace detail {

// A material field names its resource path (Resources::LoadMaterial); null is none.
std::shared_ptr<Material> ReadMaterial(const Json& value, FieldReader& reader);
void ReadFloats(float* out, size_t count, const Json& value, FieldReader& reader);
Json WriteFloats(const float* values, size_t count);
// The object a reference names: a path within the file, or a template by path.
GameObject* ResolveReference(const Json& value, FieldReader& reader, bool& deferred,
                             std::string& path);
void ReadRecord(void* record, const FieldTable& table, const Json& value, FieldReader& reader);

template <typename T>
std::string TargetName() {
  if constexpr (std::is_same_v<T, GameObject>) {
    return "GameObject";
  } else {
    return std::string(T::StaticType().name());
  }
}

template <typename T>
T* TargetOn(GameObject& go) {
  if constexpr (std::is_same_v<T, GameObject>) {
    return &go;
  } else if constexpr (std::is_same_v<T, Transform>) {
    return go.transform();
  } else {
    return go.GetComponent<T>();
  }
}

template <typename T>
void ReadRef(Ref<T>& out, const Json& value, FieldReader& reader) {
  static_assert(std::is_same_v<GameObject, T> || std::is_base_of_v<Component, T>,
                "content files refer to scene objects and components only");
  bool later = false;
  std::string path;
  GameObject* go = ResolveReference(value, reader, later, path);
  if (later) {
    // The whole file is built by then; the text of the error is taken now.
    const std::string where = reader.Where();
    FieldReader* owner = &reader;
    Ref<T>* field = &out;
    reader.deferred.push_back([owner, field, path, where] {
      GameObject* found = nullptr;
      try {
        found = owner->findObject(path);
      } catch (const ContentError& error) {
        throw ContentError(where + ": " + error.what());
      }
      if (found == nullptr) throw ContentError(where + ": no object \"" + path + "\" in the file");
      T* target = TargetOn<T>(*found);
      if (target == nullptr) {
        throw ContentError(where + ": the object \"" + path + "\" has no " + TargetName<T>());
      }
      *field = Ref<T>(target);
    });
    return;
  }
  if (go == nullptr) {
    out = Ref<T>();
    return;
  }
  T* target = TargetOn<T>(*go);
  if (target == nullptr) reader.Fail("the template has no " + TargetName<T>());
  out = Ref<T>(target);
}

}  // namespace detail

template <typename T>
void ReadField(T& out, const Json& value, FieldReader& reader) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!value.is_boolean()) reader.Fail("expected true or false");
    out = value.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    if (value.is_number_unsigned()) {
      const auto n = value.get<uint64_t>();
      if (!std::in_range<T>(n)) reader.Fail("the number " + value.dump() + " is out of range");
      out = static_cast<T>(n);
    } else if (value.is_number_integer()) {
      const auto n = value.get<int64_t>();
      if (!std::in_range<T>(n)) reader.Fail("the number " + value.dump() + " is out of range");
      out = static_cast<T>(n);
    } else {
      reader.Fail(std::string("expected a whole number, found ") + detail::JsonKindName(value));
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!value.is_number()) {
      reader.Fail(std::string("expected a number, found ") + detail::JsonKindName(value));
    }
    const double read = value.get<double>();
    if constexpr (std::is_same_v<T, float>) {
      // A double beyond float's range has no float value to become.
      if (read > std::numeric_limits<float>::max() || read < -std::numeric_limits<float>::max()) {
        reader.Fail("the number " + value.dump() + " is out of range");
      }
    }
    out = static_cast<T>(read);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!value.is_string()) {
      reader.Fail(std::string("expected a text, found ") + detail::JsonKindName(value));
    }
    out = value.get<std::string>();
  } else if constexpr (std::is_enum_v<T>) {
    using U = std::underlying_type_t<T>;
    // Unsigned first: read as signed, 18446744073709551615 would pass as -1.
    if (value.is_number_unsigned()) {
      const auto n = value.get<uint64_t>();
      if (!std::in_range<U>(n)) reader.Fail("the number " + value.dump() + " is out of range");
      out = static_cast<T>(static_cast<U>(n));
      return;
    }
    if (value.is_number_integer()) {
      const auto n = value.get<int64_t>();
      if (!std::in_range<U>(n)) reader.Fail("the number " + value.dump() + " is out of range");
      out = static_cast<T>(static_cast<U>(n));
      return;
    }
    if constexpr (detail::NamesMembers<T>) {
      if (value.is_string()) {
        const auto text = value.get<std::string>();
        for (const base::EnumMember& member : EnumMembers(T{})) {
          if (member.name == text) {
            out = static_cast<T>(static_cast<U>(member.value));
            return;
          }
        }
        reader.Fail("\"" + text + "\" is no member of the enumeration");
      }
      reader.Fail("expected a member's name or a number");
    } else {
      reader.Fail("expected a number");
    }
  } else if constexpr (std::is_same_v<T, Vector2>) {
    detail::ReadFloats(&out.x, 2, value, reader);
  } else if constexpr (std::is_same_v<T, Vector3>) {
    detail::ReadFloats(&out.x, 3, value, reader);
  } else if constexpr (std::is_same_v<T, Vector4>) {
    detail::ReadFloats(&out.x, 4, value, reader);
  } else if constexpr (std::is_same_v<T, Quaternion>) {
    detail::ReadFloats(&out.x, 4, value, reader);
  } else if constexpr (std::is_same_v<T, Color>) {
    detail::ReadFloats(&out.r, 4, value, reader);
  } else if constexpr (detail::IsVector<T>::value) {
    if (!value.is_array()) {
      reader.Fail(std::string("expected a list, found ") + detail::JsonKindName(value));
    }
    T read(value.size());
    const std::string field = reader.field;
    for (size_t i = 0; i < value.size(); ++i) {
      reader.field = field + "[" + std::to_string(i) + "]";
      ReadField(read[i], value[i], reader);
    }
    reader.field = field;
    // Deferred references point into the elements: the buffer moves over whole.
    out = std::move(read);
  } else if constexpr (detail::IsArray<T>::value) {
    // A list of fixed length: the file gives every entry, so none is left unset by mistake.
    if (!value.is_array()) {
      reader.Fail(std::string("expected a list, found ") + detail::JsonKindName(value));
    }
    if (value.size() != out.size()) {
      reader.Fail("expected a list of " + std::to_string(out.size()) + " entries, found " +
                  std::to_string(value.size()));
    }
    const std::string field = reader.field;
    for (size_t i = 0; i < out.size(); ++i) {
      reader.field = field + "[" + std::to_string(i) + "]";
      ReadField(out[i], value[i], reader);
    }
    reader.field = field;
  } else if constexpr (std::is_same_v<T, std::shared_ptr<Texture>>) {
    // An image is named by its asset name; its pixels are not kept.
    if (value.is_null()) {
      out = nullptr;
    } else if (value.is_string()) {
      out = std::make_shared<Texture>(Texture{value.get<std::string>(), 0, 0});
    } else {
      reader.Fail(std::string("expected a texture's name, found ") + detail::JsonKindName(value));
    }
  } else if constexpr (std::is_same_v<T, std::shared_ptr<Material>>) {
    out = detail::ReadMaterial(value, reader);
  } else if constexpr (detail::IsRef<T>::value) {
    detail::ReadRef(out, value, reader);
  } else if constexpr (detail::ReadsItself<T>) {
    T::ReadContent(out, value, reader);
  } else if constexpr (detail::Record<T>) {
    detail::ReadRecord(&out, FieldTable::Of<T>(), value, reader);
  } else {
    static_assert(sizeof(T) == 0, "this kind of field cannot be stored in a content file");
  }
}

template <typename T>
Json WriteField(const T& value) {
  if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> ||
                std::is_same_v<T, std::string>) {
    return Json(value);
  } else if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_same_v<T, Vector2>) {
    return detail::WriteFloats(&value.x, 2);
  } else if constexpr (std::is_same_v<T, Vector3>) {
    return detail::WriteFloats(&value.x, 3);
  } else if constexpr (std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion>) {
    return detail::WriteFloats(&value.x, 4);
  } else if constexpr (std::is_same_v<T, Color>) {
    return detail::WriteFloats(&value.r, 4);
  } else if constexpr (detail::IsVector<T>::value || detail::IsArray<T>::value) {
    Json list = Json::array();
    for (const auto& each : value) list.push_back(WriteField(each));
    return list;
  } else if constexpr (std::is_same_v<T, std::shared_ptr<Texture>>) {
    return value ? Json(value->name) : Json(nullptr);
  } else if constexpr (std::is_same_v<T, std::shared_ptr<Material>>) {
    return value == nullptr ? Json(nullptr) : Json(value->name());
  } else if constexpr (detail::IsRef<T>::value) {
    // A handle has no text form of its own; it is written as the object's id.
    auto* target = value.get();
    if (target == nullptr) return Json(nullptr);
    return Json{{"instanceID", target->GetInstanceID()}};
  } else if constexpr (detail::ReadsItself<T>) {
    return T::WriteContent(value);
  } else if constexpr (detail::Record<T>) {
    Json object = Json::object();
    for (const FieldTable::Field& field : FieldTable::Of<T>().fields()) {
      object[field.name] = field.write(&value);
    }
    return object;
  } else {
    static_assert(sizeof(T) == 0, "this kind of field cannot be stored in a content file");
  }
}

template <typename T>
void RemapField(T& value, const ReferenceMap& map) {
  if constexpr (detail::IsRef<T>::value) {
    value = map.Map(value);
  } else if constexpr (detail::IsVector<T>::value || detail::IsArray<T>::value) {
    for (auto& each : value) RemapField(each, map);
  } else if constexpr (detail::ReadsItself<T>) {
    T::RemapContent(value, map);
  } else if constexpr (detail::Record<T>) {
    for (const FieldTable::Field& field : FieldTable::Of<T>().fields()) {
      if (field.remap) field.remap(&value, map);
    }
  }
}

}  // namespace engine
