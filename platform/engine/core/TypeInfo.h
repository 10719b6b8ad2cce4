#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

namespace engine {

class Component;
class FieldTable;
class MessageTable;

// What the runtime knows of a component class: its simple name and its base (for
// log prefixes and look-ups), the handler table of its named messages, the table
// of its stored fields (for content files), and one optional per-class attribute
// that counts only where the class itself declares it.
class TypeInfo {
 public:
  struct ClassAttribute {
    int kind = 0;
    std::optional<unsigned> customColor;  // 0xRRGGBBAA
  };

  std::string_view name() const { return name_; }
  const TypeInfo* base() const { return base_; }
  const std::optional<ClassAttribute>& attribute() const { return attribute_; }
  const MessageTable& messages() const;
  // The fields the class itself declares; its bases' come from `base()`.
  const FieldTable& fields() const;
  bool IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base_) {
      if (t == &other) return true;
    }
    return false;
  }

  template <typename Self, typename Base>
  static TypeInfo Make(std::string_view name);

  TypeInfo(std::string_view name, const TypeInfo* base, std::optional<ClassAttribute> attribute,
           void (*declare)(MessageTable&), void (*declareFields)(FieldTable&) = nullptr);
  TypeInfo(const TypeInfo&) = delete;
  TypeInfo& operator=(const TypeInfo&) = delete;
  TypeInfo(TypeInfo&&) noexcept;
  ~TypeInfo();

 private:
  std::string_view name_;
  const TypeInfo* base_;
  std::optional<ClassAttribute> attribute_;
  void (*declare_)(MessageTable&);
  void (*declareFields_)(FieldTable&);
  mutable std::unique_ptr<MessageTable> messages_;
  mutable std::unique_ptr<FieldTable> fields_;
};

namespace detail {

template <typename T>
concept HasStaticType = requires {
  T::StaticType();
};

template <typename T>
concept DeclaresMessages = requires(MessageTable& table) {
  T::DeclareMessages(table);
};

template <typename T>
concept DeclaresFieldTable = requires(FieldTable& table) {
  T::DeclareFields(table);
};

template <typename T>
concept DeclaresAttribute = requires {
  typename T::ClassAttributeOwner;
  T::kClassAttribute;
};

template <typename Self, typename Base>
void (*OwnMessages())(MessageTable&) {
  if constexpr (DeclaresMessages<Self>) {
    // A table inherited from the base is the base's own; listing it twice
    // would make the base's handlers answer twice.
    if constexpr (DeclaresMessages<Base>) {
      if (&Self::DeclareMessages == &Base::DeclareMessages) return nullptr;
    }
    return &Self::DeclareMessages;
  } else {
    return nullptr;
  }
}

template <typename Self, typename Base>
void (*OwnFields())(FieldTable&) {
  if constexpr (DeclaresFieldTable<Self>) {
    // Fields inherited from the base are the base's own, read through it.
    if constexpr (DeclaresFieldTable<Base>) {
      if (&Self::DeclareFields == &Base::DeclareFields) return nullptr;
    }
    return &Self::DeclareFields;
  } else {
    return nullptr;
  }
}

}  // namespace detail

template <typename Self, typename Base>
TypeInfo TypeInfo::Make(std::string_view name) {
  const TypeInfo* base = nullptr;
  if constexpr (detail::HasStaticType<Base>) base = &Base::StaticType();
  std::optional<ClassAttribute> attribute;
  if constexpr (detail::DeclaresAttribute<Self>) {
    if constexpr (std::is_same_v<typename Self::ClassAttributeOwner, Self>) {
      attribute = Self::kClassAttribute;
    }
  }
  return TypeInfo(name, base, attribute, detail::OwnMessages<Self, Base>(),
                  detail::OwnFields<Self, Base>());
}

template <typename T>
std::unique_ptr<Component> CloneComponent(const T& original) {
  if constexpr (!std::is_abstract_v<T> && std::is_copy_constructible_v<T>) {
    return std::make_unique<T>(original);
  } else {
    return nullptr;
  }
}

}  // namespace engine

// Declares a component class to the runtime: its name for logs and look-ups,
// its base, its message table (a static `DeclareMessages` if it has one), its
// stored fields (a static `DeclareFields` if it has one) and how `Instantiate`
// copies it. Put it first in the class body.
#define ENGINE_COMPONENT(Self, Base)                                                    \
 public:                                                                                \
  static const ::engine::TypeInfo& StaticType() {                                       \
    static const ::engine::TypeInfo info = ::engine::TypeInfo::Make<Self, Base>(#Self); \
    return info;                                                                        \
  }                                                                                     \
  const ::engine::TypeInfo& GetType() const override {                                  \
    return StaticType();                                                                \
  }                                                                                     \
  std::unique_ptr<::engine::Component> CloneComponent() const override {                \
    return ::engine::CloneComponent<Self>(*this);                                       \
  }                                                                                     \
                                                                                        \
 private:
