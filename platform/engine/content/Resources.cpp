/*
 * Turns JSON files under "Resources/" into templates, data assets and materials, cached by path.
 * Templates and materials sit in a TemplateStore, a service of the current runtime, while data
 * assets sit in a process-wide map that outlives it. Failures are remembered too: Load notes the
 * path as missing, and the other two loaders store a null. Reading a data asset can call back into
 * Load for the templates it refers to.
 */
#include "platform/engine/content/Resources.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "platform/engine/content/ContentFile.h"
#include "platform/engine/content/ObjectTreeBuilder.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Runtime.h"
#include "platform/engine/core/Statics.h"
#include "platform/engine/media/Renderer.h"

namespace engine {

namespace {

// The templates of one runtime, under one inactive object that survives scene loads.
struct TemplateStore {
  Ref<GameObject> holder;
  std::unordered_map<std::string, Ref<GameObject>> loaded;
  std::unordered_set<std::string> missing;  // absent or malformed: asked once
  std::unordered_set<std::string> loading;  // a template that refers back to itself
  std::unordered_map<std::string, std::shared_ptr<Material>> materials;

  // Makes the holder on first use, and again if the old one was destroyed, which the handle shows
  // by turning up empty.
  GameObject& Holder() {
    if (GameObject* go = holder.get()) return *go;
    Runtime& runtime = Runtime::Current();
    GameObject* made = runtime.CreateObject("Resources", nullptr);
    runtime.SetActive(*made, false);
    runtime.DontDestroyOnLoad(*made);
    holder = made;
    return *made;
  }
};

// A null value marks a file that failed to read. The function-local static is built on first use,
// so the order of static initialization does not matter.
std::map<std::string, std::unique_ptr<DataAsset>>& Assets() {
  static std::map<std::string, std::unique_ptr<DataAsset>> assets;
  return assets;
}

// Clearing the map deletes the assets, so pointers handed out by LoadAllAssets must not be used
// after a reset.
const StaticsRegistration kReset{"Resources", [] { Assets().clear(); }};

// Builds under a temporary child of the holder, so that a failure at any step is undone by
// destroying that one object with whatever was built beneath it.
GameObject* BuildTemplate(TemplateStore& store, const std::string& file, const Json& document) {
  Runtime& runtime = Runtime::Current();
  GameObject& holder = store.Holder();
  GameObject* staging = runtime.CreateObject("(loading)", &holder);
  const Ref<GameObject> stagingRef(staging);
  try {
    ObjectTreeBuilder builder(file);
    GameObject& root = builder.Build(document, *staging);
    builder.ResolveReferences();
    // The root has to leave the staging object first, or it would be destroyed along with it.
    runtime.SetParent(root, &holder);
    runtime.DestroyImmediate(staging);
    return &root;
  } catch (...) {
    if (GameObject* left = stagingRef.get()) runtime.DestroyImmediate(left);
    throw;
  }
}

// Reports failures by throwing, which LoadAllAssets catches file by file. The checks rely on
// reader.Fail not returning, since the lines after them use the value just tested.
std::unique_ptr<DataAsset> ReadAsset(const std::string& file) {
  std::optional<Json> document = ContentFile::Read(file);
  if (!document) throw ContentError("\"" + file + "\": cannot be read");
  FieldReader reader;
  reader.file = file;
  // The 6 covers the slash and ".json": in "Resources/Items/sword.json" the last slash is at 15
  // and the size is 26, so 5 characters from 16 give "sword".
  const std::string stem = file.substr(file.rfind('/') + 1, file.size() - file.rfind('/') - 6);
  reader.object = stem;
  if (!document->is_object()) reader.Fail("a data asset must be a JSON object");
  auto type = document->find("class");
  if (type == document->end() || !type->is_string()) {
    reader.field = "class";
    reader.Fail("a data asset needs its class name as \"class\"");
  }
  const auto name = type->get<std::string>();
  const DataAssetRegistry::Entry* entry = DataAssetRegistry::Find(name);
  reader.field = "class";
  if (entry == nullptr) reader.Fail("no data asset class \"" + name + "\" is registered");
  if (entry->ambiguous) reader.Fail("two data asset classes are registered as \"" + name + "\"");
  reader.field.clear();
  // Assets can be read with no runtime present, but Load needs one, so a template then comes back
  // as null.
  reader.loadTemplate = [](const std::string& path) -> GameObject* {
    return Runtime::TryCurrent() != nullptr ? Resources::Load(path) : nullptr;
  };
  std::unique_ptr<DataAsset> asset = entry->make();
  asset->set_name(stem);
  ReadFields(*asset, *entry->type, *document, reader, {"class"});
  return asset;
}

}  // namespace

GameObject* Resources::Load(std::string_view path) {
  const std::string key(path);
  if (!ContentFile::IsSafePath(key)) {
    Debug::LogError("Resources.Load: \"" + key + "\" is not a path inside the resources folder");
    return nullptr;
  }
  TemplateStore& store = Runtime::Current().Service<TemplateStore>();
  if (auto it = store.loaded.find(key); it != store.loaded.end()) {
    if (GameObject* go = it->second.get()) return go;
    store.loaded.erase(it);  // destroyed by someone: read afresh
  }
  // A path that failed once stays null for this runtime, even if its file appears later.
  if (store.missing.count(key) != 0) return nullptr;
  // Reached when building a template asks for its own path again. The nearest enclosing Load
  // catches the error and marks its own path missing: if a needs b and b needs a, b is the one
  // that fails here.
  if (store.loading.count(key) != 0) {
    throw ContentError("the template \"" + key + "\" refers back to itself");
  }
  const std::string file = "Resources/" + key + ".json";
  store.loading.insert(key);
  GameObject* root = nullptr;
  try {
    // An absent file leaves root null with nothing logged here, while a ContentError is logged
    // below; both paths end up in the missing set.
    if (std::optional<Json> document = ContentFile::Read(file)) {
      root = BuildTemplate(store, file, *document);
    }
  } catch (const ContentError& error) {
    Debug::LogError(error.what());
  }
  store.loading.erase(key);
  if (root == nullptr) {
    store.missing.insert(key);
    return nullptr;
  }
  store.loaded[key] = root;
  return root;
}

std::vector<DataAsset*> Resources::LoadAllAssets(std::string_view folder) {
  std::vector<DataAsset*> found;
  const std::string name(folder);
  if (!ContentFile::IsSafePath(name)) {
    Debug::LogError("Resources.LoadAll: \"" + name +
                    "\" is not a path inside the resources folder");
    return found;
  }
  auto& assets = Assets();
  for (const std::string& file : ContentFile::List("Resources/" + name)) {
    auto it = assets.find(file);
    if (it == assets.end()) {
      std::unique_ptr<DataAsset> asset;
      try {
        asset = ReadAsset(file);
        asset->assetPath_ = file;
      } catch (const ContentError& error) {
        Debug::LogError(error.what());
      }
      // Stored even when null, so a malformed file is reported once and skipped afterwards.
      it = assets.emplace(file, std::move(asset)).first;
    }
    if (it->second) found.push_back(it->second.get());
  }
  return found;
}

std::shared_ptr<Material> Resources::LoadMaterial(std::string_view path) {
  const std::string key(path);
  if (!ContentFile::IsSafePath(key)) {
    Debug::LogError("Resources.LoadMaterial: \"" + key +
                    "\" is not a path inside the resources folder");
    return nullptr;
  }
  TemplateStore& store = Runtime::Current().Service<TemplateStore>();
  if (auto it = store.materials.find(key); it != store.materials.end()) return it->second;
  const std::string file = "Resources/" + key + ".json";
  std::shared_ptr<Material> made;
  try {
    std::optional<Json> document = ContentFile::Read(file);
    if (!document) throw ContentError("\"" + file + "\": no such material");
    FieldReader reader;
    reader.file = file;
    reader.object = key;
    if (!document->is_object()) reader.Fail("a material must be a JSON object");
    Renderer::MaterialFields fields;
    detail::ReadRecord(&fields, FieldTable::Of<Renderer::MaterialFields>(), *document, reader);
    made = std::make_shared<Material>(key);
    made->set_color(fields.color);
    if (!fields.mainTexture.empty()) {
      made->set_mainTexture(std::make_shared<Texture>(Texture{fields.mainTexture, 0, 0}));
    }
    made->set_mainTextureOffset(fields.mainTextureOffset);
    made->set_mainTextureScale(fields.mainTextureScale);
  } catch (const ContentError& error) {
    Debug::LogError(error.what());
  }
  // Null is stored after a failure as well, so later calls for a bad path return null without
  // reading or logging again.
  store.materials[key] = made;
  return made;
}

namespace detail {

// A JSON null means no material and is not an error, unlike a path that LoadMaterial cannot load,
// which fails the field being read.
std::shared_ptr<Material> ReadMaterial(const Json& value, FieldReader& reader) {
  if (value.is_null()) return nullptr;
  if (!value.is_string()) {
    reader.Fail(std::string("expected a material's resource path, found ") + JsonKindName(value));
  }
  std::shared_ptr<Material> material = Resources::LoadMaterial(value.get<std::string>());
  if (material == nullptr) reader.Fail("no material \"" + value.get<std::string>() + "\"");
  return material;
}

}  // namespace detail

}  // namespace engine
