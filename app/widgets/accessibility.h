// What our own widgets tell assistive technology (screen readers, the
// accessibility bus): the text the LED label shows, the time the clock
// shows, the date the date field shows.
#pragma once

// Registers the accessibility interfaces of MatrixLabel, AnalogClock and
// DateField with Qt. Safe to call more than once; their constructors call it.
void InstallWidgetAccessibility();
