#pragma once
#include "app/designs.h"

// The point designs of the exercises: the application's named designs.
namespace commun {
using app::designs::design1;
using app::designs::design2;
using app::designs::designFaux;
using app::designs::designJuste;
} // namespace commun
