#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/gcode_text.h"
#include "model/mix_table.h"
#include "model/records.h"
#include "model/slicer_dialect.h"

namespace velmira {

// The toolpath of one loaded file. A load builds a new one and swaps it in
// only when it succeeded, so a failed load leaves the previous file intact.
struct Toolpath {
    std::vector<Punto> punti;                // in file order, ending with the closing point
    GcodeText righe_gcode;                   // every line of the file, byte for byte
    std::vector<std::int32_t> inizio_layer;  // first point of each layer 0..L, then the point count
    std::int32_t lastLayer = 0;              // L: the number of the file's last layer start
    std::uint8_t num_estrusori = 0;          // 2 when the file has a "T1" line, else 1
    SlicerDialect dialect = SlicerDialect::cura;  // how the file marks its layers
    // Z in mm of each layer 0..L: where its first printing move (a G1 with E
    // and X or Y) runs. None for a layer that prints nothing.
    std::vector<std::optional<float>> layerHeights;
    // The mixes the file itself prints in each layer, which the operations
    // build on. Empty for a file that holds no mixing command: its tools
    // print their start colours.
    MixTable fileMixes;
    // How many times the file's mixing commands change a mix.
    std::size_t mixChanges = 0;
};

// Everything the window works on besides its controls.
struct WorkingState {
    Toolpath toolpath;
    Lista_operazioni operazioni;
    // What the list prints, kept with the points painted from it.
    MixTable mixes;
    coloreMYC colore_uno = base_rosso;
    coloreMYC colore_due = base_giallo;
};

// The working colour that the colour editor and the strip change: the colour
// selector's first item picks colore_uno, any other colore_due.
inline coloreMYC& editedColour(WorkingState& state, int comboColore) {
    return comboColore == 0 ? state.colore_uno : state.colore_due;
}

}  // namespace velmira
