/*
 * Registers the valueless channel listener with the engine under its dotted name.
 */
#include "Quorvane/Tidecall/Events/VoidEventListener.h"

GF_REGISTER_COMPONENT(Quorvane::Tidecall::Events::VoidEventListener, "Quorvane.Tidecall.Events.VoidEventListener");
