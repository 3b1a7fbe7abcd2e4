#pragma once

#include <cstddef>
#include <cstdint>

#include "model/working_state.h"

namespace velmira {

// The operation editor's choices besides its colours, which are the working
// colours of the state.
struct SceltaOperazione {
    std::uint8_t combocolore =
        0;  // solid: 0 paints tool 0 with colore_uno, 1 tool 1 with colore_due
    std::uint8_t comboestrusore = 0;  // tool a gradient paints
    bool checkGradiente = false;
    std::int32_t da = 0;  // first layer
    std::int32_t A = 0;   // last layer, inclusive
};

// The record the editor describes: its choices with the working colours.
operazione operazioneScelta(const WorkingState& state, const SceltaOperazione& scelta);

// The list is a record of what was done, not a recipe: each action paints its
// range once, and changing or removing an entry never replays the others.
// Each range is cut to the file's layers first (see layerSpan).

// Appends the operation and paints it with its own colours. A gradient
// reaches colore2 one layer past the range, so the range's last layer stops
// short of it.
void aggiungi(WorkingState& state, const operazione& entry);

// Overwrites entry k and paints the new range; points of the old range
// outside it keep their colours. Unlike aggiungi, a gradient reaches colore2
// on the last layer, and a solid colour paints both tools: tool 0 with
// Colore1, any other with colore2.
void modifica(WorkingState& state, std::size_t k, const operazione& entry);

// Puts the start colour of its tool back on every point of layers da..A,
// whatever entry k covered, then removes entry k. Colours that other entries
// gave inside that range are lost.
void rimuovi(WorkingState& state, std::size_t k, std::int32_t da, std::int32_t A);

// Every point back to its start colour, and no entries.
void svuota(WorkingState& state);

// Makes entry k's colours the working colours; the editor shows the rest of
// the returned entry.
const operazione& richiama(WorkingState& state, std::size_t k);

}  // namespace velmira
