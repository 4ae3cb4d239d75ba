/*
 * Registers the once-each random spawner picker; RandomGuaranteedPicker supplies the drawing.
 */
#include "Quorvane/Tidecall/Spawners/SpawnerPickers/RandomGuaranteedSpawner.h"

GF_REGISTER_COMPONENT(Quorvane::Tidecall::Spawners::SpawnerPickers::RandomGuaranteedSpawner, "Quorvane.Tidecall.Spawners.SpawnerPickers.RandomGuaranteedSpawner");
