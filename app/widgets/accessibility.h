// What our own widgets tell assistive technology (screen readers, the
// accessibility bus): the text the LED label shows, the time the clock
// shows, the date the date field shows, what a chart shows.
#pragma once

namespace widgets {

// Registers the accessibility interfaces of MatrixLabel, AnalogClock,
// DateField and ImageView with Qt. Safe to call more than once; their constructors call it.
void InstallWidgetAccessibility();

}  // namespace widgets
