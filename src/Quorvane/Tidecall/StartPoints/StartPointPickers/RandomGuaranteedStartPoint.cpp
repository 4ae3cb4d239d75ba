/*
 * Registers the once-each random start point picker; RandomGuaranteedPicker supplies the drawing.
 */
#include "Quorvane/Tidecall/StartPoints/StartPointPickers/RandomGuaranteedStartPoint.h"

GF_REGISTER_COMPONENT(Quorvane::Tidecall::StartPoints::StartPointPickers::RandomGuaranteedStartPoint, "Quorvane.Tidecall.StartPoints.StartPointPickers.RandomGuaranteedStartPoint");
