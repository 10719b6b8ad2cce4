#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/content/FieldTable.h"
#include "platform/engine/core/GameObject.h"

namespace engine {

// Builds the objects that one template or scene file describes, under a parent
// the caller keeps inactive, so that no hook runs while the file is half read.
// Any fault is a ContentError naming the file, the object and the field; the
// caller then destroys what was built.
//
// An object is {"name", "tag", "layer", "active", "position", "rotation" |
// "eulerAngles", "scale", "components": [...], "children": [...]}, every key
// optional; a component is {"type": "ClassName", "enabled": bool, <field>: value...}.
// An object {"template": "Prefabs/name", ...} places a copy of that template
// under the template's own name (or the entry's "name"), with the entry's tag,
// layer, active flag and pose; its objects are found by path like the file's own.
class ObjectTreeBuilder {
 public:
  // Objects inside one another, counting the top one. The runtime walks a
  // hierarchy by recursion, so a file may not nest deeper.
  static constexpr size_t kMaxDepth = 64;

  explicit ObjectTreeBuilder(std::string file);

  // One object of the file's top level and its subtree.
  GameObject& Build(const Json& description, GameObject& parent);
  // Points the reference fields at the objects they name; call once every
  // object of the file is built.
  void ResolveReferences();

  FieldReader& reader() { return reader_; }

 private:
  GameObject& BuildObject(const Json& description, GameObject& parent,
                          const std::string& parentPath, size_t depth);
  void AddComponent(GameObject& go, const Json& description, size_t index);
  GameObject* Find(const std::string& path) const;

  FieldReader reader_;
  std::unordered_map<std::string, std::vector<GameObject*>> byPath_;
};

}  // namespace engine
