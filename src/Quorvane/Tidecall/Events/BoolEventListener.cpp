/*
 * Registers the bool channel listener with the engine under its dotted name.
 */
#include "Quorvane/Tidecall/Events/BoolEventListener.h"

GF_REGISTER_COMPONENT(Quorvane::Tidecall::Events::BoolEventListener, "Quorvane.Tidecall.Events.BoolEventListener");
