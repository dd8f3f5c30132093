#pragma once

#include "Data/TutorialData2.h"
#include "Models/ParentModel.h"

namespace Models {

/// A step of the tutorial, with the two numbers by which the server knows it.
struct TutorialStepModel : ParentModel, Data::TutorialData2::Step {
    int index = 0; ///< From 1.
    int id = 0;
};

} // namespace Models
