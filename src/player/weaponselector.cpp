#include "player/weaponselector.h"

#include "game_flow/SceneInstance.h"

engine::Ref<weaponselector> weaponselector::LocalInstance;

weaponselector* weaponselector::Instance() { return SceneInstance::lookup(LocalInstance); }

void weaponselector::reflect(engine::TypeBuilder<weaponselector>& t) { t.field("grenade", &weaponselector::grenade); }

void weaponselector::awake() { grenade = 10; }

GF_REGISTER_COMPONENT(weaponselector, "weaponselector");
