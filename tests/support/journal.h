#pragma once
// The program's French diagnostic lines, which these tests check, switched on
// whatever rules the machine sets (QT_LOGGING_RULES or a qtlogging.ini that turn
// debug lines off would otherwise leave them unwritten, and the tests failing
// when run by hand).
#include <QLoggingCategory>

#include <cstring>

namespace essai {

inline void ecouterLeJournal()
{
    static QLoggingCategory::CategoryFilter precedent = nullptr;
    precedent = QLoggingCategory::installFilter([](QLoggingCategory *c) {
        if (precedent)
            precedent(c);
        if (std::strncmp(c->categoryName(), "velmora.", 8) == 0)
            c->setEnabled(QtDebugMsg, true);
    });
}

} // namespace essai
