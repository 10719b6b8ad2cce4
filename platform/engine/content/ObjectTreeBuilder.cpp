/*
 * Turns the JSON of one template or scene file into live objects under a given parent. Build works
 * depth first: it checks the keys, creates an object or copies a template, applies tag, layer,
 * active flag and pose, then adds the components and recurses into the children. These steps share
 * reader_, whose object, component and field texts follow the spot being read so that Fail can
 * name it. Objects are also recorded by path in byPath_, and ResolveReferences comes last because
 * a reference may name an object built later.
 */
#include "platform/engine/content/ObjectTreeBuilder.h"

#include <algorithm>

#include "platform/engine/content/ComponentRegistry.h"
#include "platform/engine/content/Project.h"
#include "platform/engine/content/Resources.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Transform.h"

namespace engine {

namespace {

constexpr std::string_view kObjectKeys[] = {"name",       "tag",      "layer",       "active",
                                            "position",   "rotation", "eulerAngles", "scale",
                                            "components", "children", "template"};

// Registers an object and its subtree under their paths in the file.
void AddPaths(std::unordered_map<std::string, std::vector<GameObject*>>& byPath, GameObject& go,
              const std::string& path) {
  byPath[path].push_back(&go);
  for (const auto& child : go.children()) AddPaths(byPath, *child, path + "/" + child->name());
}

}  // namespace

// The path lookup captures this, so the builder has to stay at one address for as long as reader_
// may call it.
ObjectTreeBuilder::ObjectTreeBuilder(std::string file) {
  reader_.file = std::move(file);
  reader_.findObject = [this](const std::string& path) { return Find(path); };
  reader_.loadTemplate = [](const std::string& path) { return Resources::Load(path); };
}

// Null when no object has the path. Twins are tolerated until something looks them up: two objects
// "Door" under "House" build fine, and only a lookup of "House/Door" throws.
GameObject* ObjectTreeBuilder::Find(const std::string& path) const {
  auto it = byPath_.find(path);
  if (it == byPath_.end()) return nullptr;
  if (it->second.size() > 1) {
    throw ContentError("the path \"" + path + "\" names " + std::to_string(it->second.size()) +
                       " objects");
  }
  return it->second.front();
}

// The empty parent path makes a top-level object's name its whole path. Depth counts from 1, so
// level 64 is still built and level 65 fails.
GameObject& ObjectTreeBuilder::Build(const Json& description, GameObject& parent) {
  return BuildObject(description, parent, std::string(), 1);
}

GameObject& ObjectTreeBuilder::BuildObject(const Json& description, GameObject& parent,
                                           const std::string& parentPath, size_t depth) {
  // The reader still holds the place of whatever was read before; a fault found here must not be
  // blamed on that component or field.
  reader_.component.clear();
  reader_.field.clear();
  if (depth > kMaxDepth) {
    reader_.object = parentPath;
    reader_.field = "children";
    reader_.Fail("objects nest deeper than " + std::to_string(kMaxDepth) + " levels");
  }
  if (!description.is_object()) {
    reader_.object = parentPath;
    reader_.Fail(std::string("an object must be a JSON object, found ") +
                 detail::JsonKindName(description));
  }
  // A placed template: a copy of it, under its own name unless the entry gives one.
  GameObject* original = nullptr;
  if (auto it = description.find("template"); it != description.end()) {
    reader_.object = parentPath;
    reader_.field = "template";
    std::string templatePath;
    ReadField(templatePath, *it, reader_);
    original = Resources::Load(templatePath);
    if (original == nullptr) reader_.Fail("no template \"" + templatePath + "\"");
    for (const char* own : {"components", "children"}) {
      if (description.contains(own)) {
        reader_.field = own;
        reader_.Fail("a placed template brings its own components and children");
      }
    }
    reader_.field.clear();
  }
  std::string name = original != nullptr ? original->name() : "GameObject";
  if (auto it = description.find("name"); it != description.end()) {
    reader_.object = parentPath.empty() ? "(unnamed)" : parentPath + "/(unnamed)";
    reader_.field = "name";
    ReadField(name, *it, reader_);
    reader_.field.clear();
  }
  const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  reader_.object = path;
  // Checked before the object is created, so a misspelt key such as "positon" fails instead of
  // quietly leaving a default.
  for (const auto& [key, value] : description.items()) {
    if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) == std::end(kObjectKeys)) {
      reader_.field = key;
      reader_.Fail("an object has no such key");
    }
  }

  Runtime& runtime = Runtime::Current();
  GameObject* made = nullptr;
  if (original != nullptr) {
    // Under the builder's inactive parent no hook runs until the scene is in place.
    made = Instantiate(*original, parent.transform());
    made->set_name(name);
    // The copy arrives with its whole subtree, which the recursion below never visits, so all of
    // it is recorded here: a template with a child "Lamp", placed as "Post" under "Street", adds
    // "Street/Post" and "Street/Post/Lamp".
    AddPaths(byPath_, *made, path);
  } else {
    made = runtime.CreateObject(name, &parent);
    byPath_[path].push_back(made);
  }
  GameObject& go = *made;
  Transform& transform = *go.transform();

  // Tells whether the key was present. An absent key calls no setter, so a placed template keeps
  // the value its copy came with.
  auto field = [&](const char* key, auto& out) {
    auto it = description.find(key);
    if (it == description.end()) return false;
    reader_.field = key;
    ReadField(out, *it, reader_);
    reader_.field.clear();
    return true;
  };

  std::string tag;
  if (field("tag", tag)) {
    if (!runtime.TagDefined(tag)) {
      reader_.field = "tag";
      reader_.Fail("the tag \"" + tag + "\" is not defined in project.json");
    }
    go.set_tag(tag);
  }
  if (auto it = description.find("layer"); it != description.end()) {
    reader_.field = "layer";
    int32_t layer = -1;
    if (it->is_string()) {
      const auto& names = Project::layerNames();
      const auto named = std::find(names.begin(), names.end(), it->get<std::string>());
      // Unnamed layers are empty strings in the list, so an empty text would match the first of
      // them. A real name gives its index: "Water" is 4 with the default names.
      if (it->get<std::string>().empty() || named == names.end()) {
        reader_.Fail("no layer is named \"" + it->get<std::string>() + "\"");
      }
      layer = static_cast<int32_t>(named - names.begin());
    } else {
      ReadField(layer, *it, reader_);
      if (layer < 0 || layer >= Project::kLayerCount) reader_.Fail("a layer is 0 to 31");
    }
    go.set_layer(layer);
    reader_.field.clear();
  }
  bool active = true;
  if (field("active", active)) go.SetActive(active);
  Vector3 position = Vector3::zero();
  if (field("position", position)) transform.set_localPosition(position);
  // Both keys set the same local rotation and the later call would win, so an entry with both is
  // refused before either is applied.
  const bool hasRotation = description.contains("rotation");
  if (hasRotation && description.contains("eulerAngles")) {
    reader_.field = "eulerAngles";
    reader_.Fail("give \"rotation\" or \"eulerAngles\", not both");
  }
  Quaternion rotation = Quaternion::identity();
  if (field("rotation", rotation)) transform.set_localRotation(rotation);
  Vector3 angles = Vector3::zero();
  if (field("eulerAngles", angles)) transform.set_localEulerAngles(angles);
  Vector3 scale = Vector3::one();
  if (field("scale", scale)) transform.set_localScale(scale);

  if (auto it = description.find("components"); it != description.end()) {
    if (!it->is_array()) {
      reader_.field = "components";
      reader_.Fail("expected a list of components");
    }
    for (size_t i = 0; i < it->size(); ++i) AddComponent(go, (*it)[i], i);
    reader_.component.clear();
  }
  if (auto it = description.find("children"); it != description.end()) {
    if (!it->is_array()) {
      reader_.field = "children";
      reader_.Fail("expected a list of objects");
    }
    for (const Json& child : *it) BuildObject(child, go, path, depth + 1);
  }
  // The recursion leaves the last child's path here; this object's own goes back for faults found
  // after the return.
  reader_.object = path;
  return go;
}

void ObjectTreeBuilder::AddComponent(GameObject& go, const Json& description, size_t index) {
  // Until the class name is known the component goes by its index, from 0: a third entry without
  // "type" is reported as "#2".
  reader_.component = "#" + std::to_string(index);
  reader_.field.clear();
  if (!description.is_object()) reader_.Fail("a component must be a JSON object");
  auto type = description.find("type");
  if (type == description.end() || !type->is_string()) {
    reader_.field = "type";
    reader_.Fail("a component needs its class name as \"type\"");
  }
  const auto name = type->get<std::string>();
  reader_.component = name;
  if (name == "Transform") {
    reader_.Fail(
        "an object's transform is given by its own \"position\", \"rotation\" and \"scale\"");
  }
  const ComponentRegistry::Entry* entry = ComponentRegistry::Find(name);
  if (entry == nullptr) reader_.Fail("no component class is registered under this name");
  if (entry->ambiguous) reader_.Fail("two component classes are registered under this name");
  // Owned here until it is attached, so a fault in a field below destroys it and the object never
  // receives a half-read component.
  std::unique_ptr<Component> component = entry->make();
  if (auto enabled = description.find("enabled"); enabled != description.end()) {
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    reader_.field = "enabled";
    if (behaviour == nullptr) reader_.Fail("only a behaviour can be enabled or disabled");
    bool value = true;
    ReadField(value, *enabled, reader_);
    behaviour->set_enabled(value);
    reader_.field.clear();
  }
  ReadFields(*component, *entry->type, description, reader_, {"type", "enabled", "fields"});
  // A class may have a field named like an entry key ("type"): such fields go
  // in an object of their own.
  if (auto fields = description.find("fields"); fields != description.end()) {
    reader_.field = "fields";
    if (!fields->is_object()) reader_.Fail("expected an object of field values");
    ReadFields(*component, *entry->type, *fields, reader_);
  }
  // Runs after both passes over the fields and before the runtime takes ownership. Reference
  // fields may still be unset, as they wait for ResolveReferences.
  component->OnFieldsRead();
  Runtime::Current().AttachComponent(go, std::move(component));
}

// The list is swapped out first, so each action runs at most once and one that defers another
// cannot disturb the loop. If one throws, the rest are dropped with the local list.
void ObjectTreeBuilder::ResolveReferences() {
  std::vector<std::function<void()>> deferred;
  deferred.swap(reader_.deferred);
  for (const auto& resolve : deferred) resolve();
}

}  // namespace engine
