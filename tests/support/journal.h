#pragma once
// The program's log as the tests hear it.
#include <QLoggingCategory>
#include <QMessageLogContext>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace essai {

// The program's French diagnostic lines, which these tests check, switched on
// whatever rules the machine sets (QT_LOGGING_RULES or a qtlogging.ini that turn
// debug lines off would otherwise leave them unwritten, and the tests failing
// when run by hand).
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

// Catches every warning the program or Qt writes while a test drives the program:
// a warning is a fault. The program's own debug lines are diagnostics and are
// dropped, so a long run does not drown its log.
class Journal {
public:
    Journal() { instance() = this, precedent_ = qInstallMessageHandler(&Journal::recevoir); }
    ~Journal() { qInstallMessageHandler(precedent_), instance() = nullptr; }
    Journal(const Journal &) = delete;
    Journal &operator=(const Journal &) = delete;

    // The warnings since the last call, and forget them.
    QStringList relever() { return std::exchange(avertissements_, {}); }

private:
    static Journal *&instance()
    {
        static Journal *j = nullptr;
        return j;
    }
    static void recevoir(QtMsgType type, const QMessageLogContext &contexte, const QString &texte)
    {
        Journal *j = instance();
        if (type == QtDebugMsg || type == QtInfoMsg) {
            const bool duProgramme = contexte.category && qstrncmp(contexte.category, "velmora.", 8) == 0;
            if (!duProgramme && j)
                j->precedent_(type, contexte, texte);
            return;
        }
        // QtTest's own note that a click fell where nothing takes it: a pupil does
        // that all the time, and it says nothing about the program.
        if (type == QtWarningMsg && texte.endsWith(QLatin1String("not accepted by receiving widget")))
            return;
        if (j) {
            j->avertissements_ << QStringLiteral("[%1] %2").arg(contexte.category ? contexte.category : "", texte);
            j->precedent_(type, contexte, texte);
        }
        if (type == QtFatalMsg)
            std::abort();
    }

    QtMessageHandler precedent_ = nullptr;
    QStringList avertissements_;
};

} // namespace essai
