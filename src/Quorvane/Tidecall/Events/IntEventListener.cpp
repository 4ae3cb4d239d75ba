/*
 * Registers the int channel listener with the engine under its dotted name.
 */
#include "Quorvane/Tidecall/Events/IntEventListener.h"

GF_REGISTER_COMPONENT(Quorvane::Tidecall::Events::IntEventListener, "Quorvane.Tidecall.Events.IntEventListener");
