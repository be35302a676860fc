/*
 * Defines the logging categories under the names that filter rules match.
 */
#include "platform/log.h"

Q_LOGGING_CATEGORY(lcGeom, "velmora.geom")
Q_LOGGING_CATEGORY(lcApp, "velmora.app")
Q_LOGGING_CATEGORY(lcExercices, "velmora.exercices")
