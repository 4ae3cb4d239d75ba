/*
 * Binds the serialized names "mode" and "clip" to the record's two fields.
 */
#include "front_end/ModeMusic.h"

void ModeMusic::reflect(engine::RecordBuilder<ModeMusic>& r) {
  r.field("mode", &ModeMusic::mode).field("clip", &ModeMusic::clip);
}
