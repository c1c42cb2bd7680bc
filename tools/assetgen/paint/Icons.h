#pragma once
#include <cairo.h>

#include "Style.h"

// The symbols on the program's buttons, in the house style. Each is drawn in
// a box 100 units across centred on the origin, the way style::RaisedButton
// hands its face to an icon, so any icon fits any button.
namespace Icons {

// A white tick: yes, done.
void Check(cairo_t* cr);
// A white cross: no, cancel.
void Cross(cairo_t* cr);
// A bold white arrow; angle in radians clockwise from pointing straight up.
void Arrow(cairo_t* cr, double angle);
// The power symbol, for leaving the program.
void Power(cairo_t* cr);
// An arrow going in through an open door.
void Enter(cairo_t* cr);
// A person with a green plus beside them.
void AddPerson(cairo_t* cr);
// A waste bin with its lid on.
void Bin(cairo_t* cr);
// A camera seen from the front.
void Camera(cairo_t* cr);
// A folder with a green arrow rising out of it.
void Export(cairo_t* cr);
// A golden padlock, shut.
void Padlock(cairo_t* cr);
// A white play triangle, pointing right: start.
void Play(cairo_t* cr);
// A white open hand, palm out, fingers up: stop.
void OpenHand(cairo_t* cr);
// A white cog wheel: settings.
void Gear(cairo_t* cr);
// A white question mark: help.
void Question(cairo_t* cr);
// A child's hand with its sleeve, the index finger pointing straight up with
// its tip at (0, -46); rotate it to point elsewhere.
void PointingHand(cairo_t* cr);
// A plump five-pointed star centred on (cx, cy).
void Star(cairo_t* cr, double cx, double cy, double radius, style::Colour colour);

}  // namespace Icons
