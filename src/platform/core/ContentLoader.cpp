/*
 * Turns a JSON document into detached object trees in passes over the whole document: create the
 * objects and register their ids, link parents, add components, load fields, then check values.
 * Finishing one pass before the next lets a parent or field refer to an object that comes later in
 * the file. The passes share lists that point into the document, so it must stay alive and
 * unchanged until the build ends. A failure in any pass destroys what was created and rethrows.
 */
#include "platform/core/ContentLoader.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/JsonBrief.h"

namespace engine {

namespace {

// A component whose field values wait until all objects have their components. `fields` points
// into the document and owns nothing.
struct PendingComponent {
  Component* component;
  const Json* fields;
  GameObject* object;
};

// Good for one document: the ids and lists gathered here are not cleared between builds.
class Builder {
 public:
  Builder(Engine& engine, const std::string& file) : engine_(engine), ctx_(engine, file) {}

  std::vector<GameObject*> build(const Json& doc) {
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
      ctx_.fail("expected {\"objects\": [...]}");
    std::vector<GameObject*> roots;
    try {
      for (const Json& o : doc["objects"]) roots.push_back(createObject(o, nullptr));
      resolveParents(roots);
      // All components are in place before the first field loads, so a field's target does not
      // depend on the order of objects in the file.
      for (auto& [go, j] : objects_) createComponents(*go, *j);
      for (PendingComponent& p : pending_) loadFields(p);
      for (PendingComponent& p : pending_) checkValues(p);
      // Objects listed at the top that name a parent are not roots.
      std::erase_if(roots, [](GameObject* go) { return go->transform()->parent() != nullptr; });
    } catch (...) {
      // Everything built so far goes, including an object that failed half-way.
      std::vector<GameObject*> doomed;
      // Roots are collected before anything is destroyed. A root takes its children with it, so
      // testing parent() in the destroying loop could touch an object that is already gone.
      for (GameObject* go : created_)
        if (!go->transform()->parent()) doomed.push_back(go);
      for (GameObject* go : doomed) engine_.world().destroyImmediate(go);
      throw;
    }
    return roots;
  }

 private:
  // Creates one object and then, depth first, its children; components and fields are left to
  // later passes. Errors thrown once the object is in created_ are cleaned up by build.
  GameObject* createObject(const Json& j, GameObject* parent) {
    if (!j.is_object()) ctx_.fail("every object must be a JSON object");
    if (j.contains("name") && !j["name"].is_string()) {
      // Clears the previous object's name, which the message would otherwise blame.
      ctx_.setObject("");
      ctx_.fail("field 'name': expected a string, not " + jsonBrief(j["name"]));
    }
    const std::string name = j.contains("name") ? j["name"].get<std::string>() : std::string("GameObject");
    ctx_.setObject(name);
    ctx_.setComponent("");
    GameObject* go;
    if (j.contains("template")) {
      if (!j["template"].is_string()) ctx_.fail("field 'template': expected a template path");
      GameObject* tmpl;
      try {
        tmpl = engine_.assets().templateRoot(j["template"].get<std::string>());
      } catch (const ContentError& e) {
        // Wraps the template's own error, so the message names both the object that uses the
        // template and what is wrong inside it.
        ctx_.fail(std::string("template: ") + e.what());
      }
      if (!tmpl) ctx_.fail("template '" + j["template"].get<std::string>() + "' refers to itself");
      go = engine_.world().cloneDetached(tmpl);
      // The "GameObject" default is for objects without a template; an unnamed clone keeps the
      // name it came with.
      if (j.contains("name")) go->setName(name);
    } else {
      go = engine_.world().createDetached(name);
    }
    created_.push_back(go);
    if (parent) go->transform()->setParent(parent->transform(), false);
    applyHeader(*go, j);
    if (j.contains("id")) {
      const int64_t id = readId(j["id"], "field 'id': expected a whole number");
      if (ctx_.objectById(id)) ctx_.fail("id " + std::to_string(id) + " is used twice");
      ctx_.registerId(id, go);
    }
    objects_.emplace_back(go, &j);
    if (j.contains("children")) {
      if (!j["children"].is_array()) ctx_.fail("field 'children': expected a list of objects");
      for (const Json& c : j["children"]) createObject(c, go);
    }
    return go;
  }

  int64_t readId(const Json& j, const char* complaint) {
    // The JSON library stores large positive numbers as unsigned. Without the second test
    // 9223372036854775808 would turn into a negative id. A value such as 1.0 is refused too, since
    // it is stored as floating point.
    if (!j.is_number_integer() || (j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(INT64_MAX)))
      ctx_.fail(complaint);
    return j.get<int64_t>();
  }

  // Only keys that are present change the object, so a clone keeps its own settings wherever the
  // file is silent.
  void applyHeader(GameObject& go, const Json& j) {
    if (j.contains("tag")) {
      if (!j["tag"].is_string()) ctx_.fail("field 'tag': expected a string");
      const std::string tag = j["tag"].get<std::string>();
      // A project that declares no tags accepts any tag.
      if (engine_.project().tagsDeclared() && !engine_.project().hasTag(tag))
        ctx_.fail("field 'tag': '" + tag + "' is not declared in project.json");
      go.setTag(tag);
    }
    if (j.contains("layer")) {
      const Json& l = j["layer"];
      int layer = -1;
      if (l.is_string()) layer = engine_.project().layerIndex(l.get<std::string>());
      // The range is tested on the JSON value before it is narrowed to int; otherwise 4294967296
      // could wrap to layer 0. A value that fits neither form leaves -1, which is refused below.
      if (l.is_number_integer() && l >= 0 && l <= 31) layer = l.get<int>();
      if (layer < 0 || layer > 31) ctx_.fail("field 'layer': unknown layer " + jsonBrief(l));
      go.setLayer(layer);
    }
    if (j.contains("active")) {
      if (!j["active"].is_boolean()) ctx_.fail("field 'active': expected true or false");
      go.setActive(j["active"].get<bool>());
    }
    Transform& t = *go.transform();
    if (j.contains("position")) {
      ctx_.pushField("position");
      Vec3 p;
      FieldTraits<Vec3>::load(j["position"], p, ctx_);
      t.setLocalPosition(p);
      ctx_.popField();
    }
    if (j.contains("rotation")) {
      ctx_.pushField("rotation");
      Quat q;
      FieldTraits<Quat>::load(j["rotation"], q, ctx_);
      t.setLocalRotation(q);
      ctx_.popField();
    }
    if (j.contains("scale")) {
      ctx_.pushField("scale");
      Vec3 s;
      // A single number scales uniformly: 2 gives (2, 2, 2).
      if (j["scale"].is_number()) {
        s = Vec3(detail::readNumber(j["scale"], ctx_));
      } else {
        FieldTraits<Vec3>::load(j["scale"], s, ctx_);
      }
      t.setLocalScale(s);
      ctx_.popField();
    }
  }

  // Runs after all ids are registered. An object nested under "children" that also names a parent
  // ends up under the named one.
  void resolveParents(const std::vector<GameObject*>& roots) {
    for (auto& [go, j] : objects_) {
      if (!j->contains("parent")) continue;
      ctx_.setObject(go->name());
      const Json& p = (*j)["parent"];
      GameObject* parent = ctx_.objectById(readId(p, "field 'parent': expected an object id"));
      if (!parent) ctx_.fail("field 'parent': no object with id " + jsonBrief(p));
      // Tests against the links made so far, so the link that would close a loop fails. If 1 names
      // 2 and 2 names 1, the first link succeeds and the second is refused.
      if (parent->transform()->isChildOf(go->transform())) ctx_.fail("field 'parent': the hierarchy would loop");
      go->transform()->setParent(parent->transform(), false);
    }
    (void)roots;
  }

  void createComponents(GameObject& go, const Json& j) {
    ctx_.setObject(go.name());
    if (j.contains("components")) {
      if (!j["components"].is_array()) ctx_.fail("field 'components': expected a list");
      for (const Json& c : j["components"]) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
          ctx_.fail("every component needs a \"type\"");
        const std::string typeName = c["type"].get<std::string>();
        ctx_.setComponent(typeName);
        const TypeInfo* type = TypeRegistry::find(typeName);
        if (!type) ctx_.fail("unknown component type");
        if (!type->create) ctx_.fail("component type cannot be created from content");
        Component* comp = go.addComponent(*type);
        if (c.contains("enabled")) {
          if (!c["enabled"].is_boolean()) ctx_.fail("field 'enabled': expected true or false");
          comp->setEnabled(c["enabled"].get<bool>());
        }
        if (c.contains("fields")) pending_.push_back({comp, &c["fields"], &go});
        // A field written beside "type" instead of under "fields" would otherwise be dropped
        // without a word.
        for (const auto& [key, value] : c.items()) {
          if (key != "type" && key != "enabled" && key != "fields")
            ctx_.fail("unknown key '" + key + "' (fields go under \"fields\")");
        }
      }
    }
    if (j.contains("overrides")) {
      // Field values for components that came with the object's template.
      const Json& o = j["overrides"];
      if (!o.is_object()) ctx_.fail("field 'overrides': expected {\"Type\": {fields}}");
      for (const auto& [typeName, fields] : o.items()) {
        ctx_.setComponent(typeName);
        Component* target = nullptr;
        // The loop runs on after a match, so among several components of one type the last is the
        // target.
        for (const auto& c : go.components())
          if (c->type().name == typeName) target = c.get();
        if (!target) ctx_.fail("the template has no component of this type to override");
        // items() refers to the element inside the document, so this address outlives the loop.
        // Overrides are queued after the object's own "fields" and therefore load later.
        pending_.push_back({target, &fields, &go});
      }
    }
    ctx_.setComponent("");
  }

  void loadFields(PendingComponent& p) {
    // The context is set again because the earlier pass left it at the last object it handled.
    ctx_.setObject(p.object->name());
    ctx_.setComponent(p.component->type().name);
    if (!p.fields->is_object()) ctx_.fail("\"fields\" must be a JSON object");
    p.component->type().fields.load(p.component, *p.fields, ctx_);
  }

  // After every field (a template's and the scene's overrides) has its value.
  void checkValues(PendingComponent& p) {
    const auto& check = p.component->type().contentProblem;
    if (!check) return;
    // An empty string means the component found nothing wrong.
    if (const std::string problem = check(*p.component); !problem.empty()) {
      ctx_.setObject(p.object->name());
      ctx_.setComponent(p.component->type().name);
      ctx_.fail(problem);
    }
  }

  Engine& engine_;
  LoadContext ctx_;
  std::vector<std::pair<GameObject*, const Json*>> objects_;
  std::vector<PendingComponent> pending_;
  // Filled before the header is read, unlike objects_, so it also holds an object whose header
  // failed.
  std::vector<GameObject*> created_;
};

}  // namespace

std::vector<GameObject*> ContentLoader::loadJson(const Json& document, const std::string& fileName) {
  return Builder(engine_, fileName).build(document);
}

std::vector<GameObject*> ContentLoader::loadFile(const std::string& path) {
  const std::string text = engine_.assets().readText(path);
  Json doc;
  try {
    doc = Json::parse(text);
  } catch (const Json::exception& e) {
    // The parser quotes the token it stopped at, which in a damaged file can be the whole file.
    constexpr size_t kShownChars = 200;
    std::string why = e.what();
    if (why.size() > kShownChars) why = why.substr(0, kShownChars) + "...";
    throw ContentError(path + ": not valid JSON: " + why);
  }
  // A local document is enough, because the pointers into it are gone with the Builder when this
  // returns.
  return loadJson(doc, path);
}

}  // namespace engine
