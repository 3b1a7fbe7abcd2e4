#include "cli/apply_colouring.h"

#include "cli/usage_error.h"
#include "operations/operation_list.h"

namespace velmira {
namespace {

// aggiungi would cut the range to the file quietly; on the command line a
// range past the end is more likely a wrong file or a typo.
void checkFits(const Colouring& colouring, const Toolpath& toolpath, const std::string& fileName) {
    if (colouring.A > toolpath.ultimo_layer) {
        throw UsageError(colouring.argument + ": layer " + std::to_string(colouring.A) +
                         " is past the last layer of " + fileName + ", " +
                         std::to_string(toolpath.ultimo_layer));
    }
    if (colouring.tool >= toolpath.num_estrusori) {
        throw UsageError(colouring.argument + ": " + fileName +
                         " has no T1 line, so it prints with T0 only");
    }
}

}  // namespace

void applyColouring(WorkingState& state, const Colouring& colouring, const std::string& fileName) {
    checkFits(colouring, state.toolpath, fileName);
    SceltaOperazione scelta{.da = colouring.da, .A = colouring.A};
    if (colouring.gradient) {
        scelta.checkGradiente = true;
        scelta.comboestrusore = colouring.tool;
        state.colore_uno = colouring.first;
        state.colore_due = colouring.second;
    } else {
        scelta.combocolore = colouring.tool;
        editedColour(state, colouring.tool) = colouring.first;
    }
    aggiungi(state, scelta);
}

}  // namespace velmira
