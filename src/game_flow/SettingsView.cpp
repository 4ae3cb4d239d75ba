/*
 * Registers the marker by which PauseSettings finds the settings groups.
 */
#include "game_flow/SettingsView.h"

GF_REGISTER_COMPONENT(SettingsView, "SettingsView");
