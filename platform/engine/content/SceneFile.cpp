/*
 * Checks a scene file's outer shape, then builds its objects under an inactive staging object and
 * resolves their references. Only after that do the roots move to the top level, so an error on
 * the way leaves the scene as it was.
 */
#include "platform/engine/content/SceneFile.h"

#include "platform/engine/content/ContentFile.h"
#include "platform/engine/content/ObjectTreeBuilder.h"
#include "platform/engine/core/Runtime.h"

namespace engine {

void SceneFile::Build(const std::string& file) {
  std::optional<Json> document = ContentFile::Read(file);
  if (!document) throw ContentError("\"" + file + "\": there is no such file");
  FieldReader where;
  where.file = file;
  if (!document->is_object()) where.Fail("a scene must be a JSON object");
  for (const auto& [key, value] : document->items()) {
    if (key != "objects") {
      where.field = key;
      where.Fail("a scene has no such key");
    }
  }
  // A file without "objects" is an empty scene. This array is a named local because the reference
  // below may bind to it.
  const Json empty = Json::array();
  const Json& objects = document->contains("objects") ? (*document)["objects"] : empty;
  if (!objects.is_array()) {
    where.field = "objects";
    where.Fail("expected a list of objects");
  }

  Runtime& runtime = Runtime::Current();
  GameObject* staging = runtime.CreateObject("(loading)", nullptr);
  runtime.SetActive(*staging, false);
  const Ref<GameObject> stagingRef(staging);
  std::vector<Ref<GameObject>> roots;
  try {
    ObjectTreeBuilder builder(file);
    for (const Json& object : objects) roots.emplace_back(&builder.Build(object, *staging));
    builder.ResolveReferences();
  } catch (...) {
    if (GameObject* left = stagingRef.get()) runtime.DestroyImmediate(left);
    throw;
  }
  // Roots must be detached before the staging object is destroyed, or they would go with it.
  for (const Ref<GameObject>& root : roots) runtime.SetParent(*root, nullptr);
  runtime.DestroyImmediate(staging);
}

}  // namespace engine
