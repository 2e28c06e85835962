// What the LED label and the clock tell assistive technology (screen
// readers, the accessibility bus): the text the label shows, the time the
// clock shows.
#pragma once

// Registers the accessibility interfaces of MatrixLabel and AnalogClock with
// Qt. Safe to call more than once; their constructors call it.
void InstallWidgetAccessibility();
