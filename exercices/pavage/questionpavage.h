#pragma once
#include "app/hasard.h"
#include "exercices/pavage/tableaux.h"
#include "geom/transformation.h"
#include "platform/randomsource.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

// The tiling exercise without pixels: the question plan, the draw of a row from
// a tiling's answer table, its reading and its instruction text.
namespace pavage {

// Forward: the row's first motif is given, its second expected; backward the
// other way round.
enum class Lecture { Avant, Arriere };

// What differs from one tiling to the next in its questions.
struct ProfilPavage {
    int etatConteneur = 0;     // state of the tiling container
    int etatMotif = 0;         // state of the panel's motif picture
    bool rotationDemiTour = false; // "R" draws from the half-turn list, always 180°
};
ProfilPavage profil(int pavage);

// One asked question, as drawn from its row.
struct QuestionPavage {
    int pavage = 0;
    CodeTransfo code = CodeTransfo::SA;
    Lecture lecture = Lecture::Avant;
    QString p, q;  // reflection axis (PQ), translation P -> Q as the row has them
    QString c;     // half-turn, rotation and dilation centre
    int angle = 0; // rotation, as the row has it
    int donne = 0;
    int solution = 0;
    int sens = 0;  // sense indicator: 0 hidden, 1 counterclockwise, 2 clockwise
    QString consigne;
};

// Fisher–Yates over the program's random source: every order of the list comes
// with the same chance, which a sort on coin-flip comparisons does not give.
template <typename T>
void melanger(std::vector<T> &liste, platform::RandomSource &hasard)
{
    for (std::size_t i = liste.size(); i > 1; --i) {
        const auto j = std::min(std::size_t(hasard.uniform() * double(i)), i - 1);
        std::swap(liste[i - 1], liste[j]);
    }
}

// Tiling 1 k times, then tiling 2 k times ... (k = nbQuestions / 5), shuffled.
std::vector<int> planPavages(int nbQuestions, platform::RandomSource &hasard);
// The chosen codes in turn, shuffled.
std::vector<CodeTransfo> planTransfos(int nbQuestions, const QList<CodeTransfo> &codes,
                                      platform::RandomSource &hasard);

// Draws a row of tiling `pavage`'s list for `code` by position, removes it from
// that (possibly shared) list, draws the reading unless it is imposed, and writes
// the question.
QuestionPavage tireQuestion(const TablesPavage &tables, int pavage, CodeTransfo code,
                            platform::RandomSource &hasard, std::optional<Lecture> imposee = std::nullopt);

QString texteConsigne(const QuestionPavage &q);

} // namespace pavage
