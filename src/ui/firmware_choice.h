#pragma once

#include "gcode/firmware.h"

namespace velmira {

// The firmware of the file type chosen at the last save, kept between
// sessions: a printer rarely changes. Marlin until one was chosen.
Firmware lastChosenFirmware();
void keepChosenFirmware(Firmware firmware);

}  // namespace velmira
