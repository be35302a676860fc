#pragma once
#include <QLoggingCategory>

// The French diagnostic lines of each room go through these categories, so a
// test can capture them and a developer can switch them on with QT_LOGGING_RULES.
Q_DECLARE_LOGGING_CATEGORY(lcGeom)
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcExercices)
