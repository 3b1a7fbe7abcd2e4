#pragma once

#include <string>
#include <vector>

#include "model/working_state.h"
#include "operations/given_operation.h"

namespace velmira {

// Turns operations as given into the records the window's Add keeps, as if
// each had been added in turn from a fresh editor: a solid operation sets
// only its tool's working colour, so the other one carries over from the
// operations before it.
class OperationRecorder {
  public:
    // The record of `given`, which keeps its range as given, showing
    // `layers` in the editor: the layers it picks on the file, cut to them.
    operazione record(const GivenOperation& given, LayerRange layers);

    // The records of the recipe's operations on the file: a range past the
    // file's last layer is cut to it and one wholly past it is skipped, each
    // with a line in `warnings` (a re-sliced model may have fewer layers).
    // A range in millimetres takes the layers it picks. Throws RecipeError,
    // naming `recipeName` and the operation, for T1 on a file without a T1
    // line, and NoLayerAtHeights for millimetres that pick no layer; then
    // nothing is recorded.
    Lista_operazioni recordRecipe(const Recipe& recipe, const Toolpath& toolpath,
                                  const std::string& recipeName,
                                  std::vector<std::string>& warnings);

  private:
    coloreMYC uno_ = WorkingState{}.colore_uno;
    coloreMYC due_ = WorkingState{}.colore_due;
};

// The operation a record stands for, with its range as it was given, or as
// its layers where it was typed in the editor.
GivenOperation givenOperation(const operazione& record);

// The recipe of the window's list.
Recipe recipeOf(const Lista_operazioni& records);

}  // namespace velmira
