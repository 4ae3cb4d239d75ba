/*
 * Writes the play mode to the game keys on awake, according to the flags set; with none set, the
 * stored keys stay untouched.
 */
#include "effects/My_Test_Script.h"

#include "game_flow/GameKeys.h"

void My_Test_Script::reflect(engine::TypeBuilder<My_Test_Script>& t) {
  t.field("zombie", &My_Test_Script::zombie)
      .field("level", &My_Test_Script::level)
      .field("sniper", &My_Test_Script::sniper)
      .field("sniperLvl", &My_Test_Script::sniperLvl)
      .field("teamDeathMath", &My_Test_Script::teamDeathMath);
}

void My_Test_Script::awake() {
  // Later writes win: the order is the order of precedence.
  if (zombie) GameKeys::set(GameKeys::Mode, "Zombie");
  if (sniper) {
    GameKeys::set(GameKeys::Mode, "Sniper");
    GameKeys::set(GameKeys::LevelSniper, sniperLvl);
  }
  // With both sniper and level set, Mode ends as "Campaign" while LevelSniper still holds
  // sniperLvl.
  if (level) GameKeys::set(GameKeys::Mode, "Campaign");
  if (teamDeathMath) GameKeys::set(GameKeys::Mode, "MultiPlayer");
}

GF_REGISTER_COMPONENT(My_Test_Script, "My_Test_Script");
