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
    LayerRange range;  // first and last layer
};

// The record the editor describes: its choices with the working colours.
operazione operazioneScelta(const WorkingState& state, const SceltaOperazione& scelta);

// The list is what prints. Every change of it computes the mixes of each
// layer and tool from the list alone (see mixTable), which the copy prints,
// and repaints the points the view shows from them. So changing or removing
// an entry leaves exactly the colours of the entries that remain.

// A freshly loaded file with an empty list, its points in the mixes the file
// itself prints.
void openToolpath(WorkingState& state, Toolpath toolpath);

// Appends the operation.
void aggiungi(WorkingState& state, const operazione& entry);

// Overwrites entry k. A range left as it was keeps the form it was given in,
// millimetres for one, so that it still fits the model after re-slicing.
void modifica(WorkingState& state, std::size_t k, operazione entry);

// Removes entry k.
void rimuovi(WorkingState& state, std::size_t k);

// No entries: the file's own mixes again.
void svuota(WorkingState& state);

// The list replaced by `operazioni` at once, as if each had been added in turn.
void replaceList(WorkingState& state, Lista_operazioni operazioni);

// Makes entry k's colours the working colours; the editor shows the rest of
// the returned entry.
const operazione& richiama(WorkingState& state, std::size_t k);

}  // namespace velmira
