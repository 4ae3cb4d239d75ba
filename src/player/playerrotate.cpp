#include "player/playerrotate.h"

#include "game_flow/SceneInstance.h"

engine::Ref<playerrotate> playerrotate::LocalInstance;

playerrotate* playerrotate::Instance() { return SceneInstance::lookup(LocalInstance); }

void playerrotate::reflect(engine::TypeBuilder<playerrotate>& t) { t.field("rotationX", &playerrotate::rotationX); }

GF_REGISTER_COMPONENT(playerrotate, "playerrotate");
