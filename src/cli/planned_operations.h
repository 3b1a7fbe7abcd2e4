#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_plan.h"
#include "model/working_state.h"
#include "operations/given_operation.h"

namespace velmira {

// The operations of one run: the records to add, and the operations as given
// for a recipe to be saved.
struct PlannedOperations {
    Lista_operazioni records;
    Recipe given;
};

// Builds the records of the command line's operations on the loaded file, in
// their order, as the window's Add would keep them. A colouring argument must
// fit the file: layers past its last one, or T1 asked of a file without a T1
// line, throw UsageError naming `fileName`. A recipe is read whole; its
// ranges are cut to the file with a warning on `warnings` (see
// OperationRecorder::recordRecipe). Nothing is applied here, so any error
// leaves the state as it was.
PlannedOperations planOperations(const std::vector<OperationSource>& sources,
                                 const Toolpath& toolpath, const std::string& fileName,
                                 std::ostream& warnings);

}  // namespace velmira
