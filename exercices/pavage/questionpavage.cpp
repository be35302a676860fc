/*
 * Builds a question by taking a row out of an answer list, choosing the direction it is read in,
 * and writing the instruction from the result. tireQuestion drives this: tireLigne removes the
 * row, the poser overload for the row's type copies its fields, and texteConsigne words them. The
 * two plan functions separately settle which tilings and transformations come up, and in what
 * order.
 */
#include "exercices/pavage/questionpavage.h"

#include "app/hasard.h"
#include "exercices/commun/consigne.h"
#include "exercices/pavage/pavagedonnees.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <variant>

namespace pavage {

namespace {

const QString kDebut = QStringLiteral("Toucher l’image du motif ");

// Takes row `i` out of the list and hands it back.
template <typename Ligne>
Ligne retire(std::vector<Ligne> &liste, std::size_t i)
{
    // The copy must come before the erase, which destroys the element or overwrites it with the
    // next row. The index is not checked, so it must be below the size.
    const Ligne l = liste[i];
    liste.erase(liste.begin() + std::ptrdiff_t(i));
    return l;
}

// The const covers the handle only: the row leaves the list it points to, so whoever shares that
// list no longer draws it.
template <typename Ligne>
Ligne tireLigne(const Liste<Ligne> &liste, platform::RandomSource &hasard)
{
    return retire(*liste, app::indiceAuHasard(hasard, liste->size()));
}

// For a row with a = 3 and b = 8, forward gives 3 and expects 8; backward gives 8 and expects 3.
// q.lecture must be set beforehand.
void lire(QuestionPavage &q, int a, int b)
{
    q.donne = q.lecture == Lecture::Avant ? a : b;
    q.solution = q.lecture == Lecture::Avant ? b : a;
}

// Reflection and translation rows both read [P, Q, a, b].
template <typename Ligne>
    requires std::same_as<Ligne, LigneTranslation> || std::same_as<Ligne, LigneSymetrie>
void poser(QuestionPavage &q, const Ligne &l)
{
    q.p = l.p;
    q.q = l.q;
    lire(q, l.a, l.b);
}

void poser(QuestionPavage &q, const LigneDemiTour &l)
{
    q.c = l.c;
    // Half-turn rows carry no angle, so it is set here for when such a row serves a rotation
    // question. sens stays 0.
    q.angle = 180;
    lire(q, l.a, l.b);
}

void poser(QuestionPavage &q, const LigneRotation &l)
{
    q.c = l.c;
    q.angle = l.angle;
    lire(q, l.a, l.b);
    // Reading a rotation backward is applying its inverse: same centre and angle, opposite sense.
    q.sens = q.lecture == Lecture::Avant ? 1 : 2;
}

} // namespace

ProfilPavage profil(int pavage)
{
    const int k = std::clamp(pavage, 1, kNombrePavages);
    // State 1 of the container and of the motif picture shows no tiling: tiling k is state k + 1.
    // A tiling whose rotation questions take the half-turn list turns by 180° only.
    const bool demiTour = donneesPavage(k).tables.value(QStringLiteral("R")).toString() == QStringLiteral("SC");
    return {k + 1, k + 1, demiTour};
}

std::vector<int> planPavages(int nbQuestions, platform::RandomSource &hasard)
{
    // Integer division drops the remainder: 12 questions give k = 2 and a plan of 10 entries, and
    // fewer than 5 give an empty plan.
    const int k = nbQuestions / 5;
    std::vector<int> plan;
    for (int n = 1; n <= 5; ++n)
        plan.insert(plan.end(), std::size_t(k), n);
    melanger(plan, hasard);
    return plan;
}

std::vector<CodeTransfo> planTransfos(int nbQuestions, const QList<CodeTransfo> &codes,
                                      platform::RandomSource &hasard)
{
    std::vector<CodeTransfo> plan;
    // Leaving here also keeps the modulo below from dividing by zero.
    if (codes.isEmpty())
        return plan;
    // Counts differ by at most one, with earlier codes favoured: 7 questions over 3 codes give 3,
    // 2 and 2.
    for (int i = 0; i < nbQuestions; ++i)
        plan.push_back(codes[i % codes.size()]);
    melanger(plan, hasard);
    return plan;
}

QuestionPavage tireQuestion(const TablesPavage &tables, int pavage, CodeTransfo code,
                            platform::RandomSource &hasard, std::optional<Lecture> imposee)
{
    QuestionPavage q;
    q.pavage = pavage;
    q.code = code;
    std::visit([&](const auto &liste) {
        // The row is drawn before the reading, each with its own draw.
        const auto ligne = tireLigne(liste, hasard);
        // Drawn even when the reading is imposed, so the random source advances equally in both
        // cases.
        const double u = hasard.uniform();
        q.lecture = imposee ? *imposee : (u < 0.5 ? Lecture::Avant : Lecture::Arriere);
        // Comes after the reading is set, since poser uses it to order the two motifs.
        poser(q, ligne);
    }, tables.table(pavage, code));
    // Must come last, as the text is made from the fields filled above.
    q.consigne = texteConsigne(q);
    return q;
}

QString texteConsigne(const QuestionPavage &q)
{
    const QString debut = kDebut + QString::number(q.donne);
    switch (q.code) {
    case CodeTransfo::SA:
        // An axial symmetry is its own inverse, so the wording is the same for both readings.
        return debut + QStringLiteral(" par la symétrie axiale d’axe (") + q.p + q.q + QStringLiteral(").");
    case CodeTransfo::SC:
        return debut + QStringLiteral(" par la symétrie de centre ") + q.c + QStringLiteral(".");
    case CodeTransfo::T: {
        // Backward needs the inverse translation, so the points swap: a row with P = A and Q = B
        // reads "B en A".
        const bool avant = q.lecture == Lecture::Avant;
        return debut + QStringLiteral(" par la translation qui transforme ") + (avant ? q.p : q.q) +
               QStringLiteral(" en ") + (avant ? q.q : q.p) + QStringLiteral(".");
    }
    case CodeTransfo::R: return debut + commun::finRotation(q.c, q.angle, q.sens != 0);
    // Ratio -1 is a half-turn about the centre, its own inverse, so the reading changes nothing
    // here either.
    case CodeTransfo::H: return debut + commun::finHomothetie(q.c, -1);
    }
    return {};
}

} // namespace pavage
