#pragma once
#include "app/exercice.h"
#include "exercices/pavage/questionpavage.h"
#include "exercices/pavage/tableaux.h"

#include <QMetaObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace app {
class Application;
class CadreExercice;
}

namespace pavage {

class Pavage;
class TraceElement;

std::unique_ptr<app::Exercice> creerExercice(app::CadreExercice &cadre);
inline app::Inscription inscription()
{
    return {app::ZoneTravail::Pavage, &creerExercice};
}

// "Pavage du plan." All questions planned at once over the five tilings and the
// chosen codes; each shows its tiling afresh, names a motif and a transformation,
// takes touches on the motifs until one validation with a motif chosen, then
// corrects in colour and waits for the continue click.
class ExercicePavage : public app::Exercice {
public:
    explicit ExercicePavage(app::CadreExercice &cadre);
    ~ExercicePavage() override;

    void demarrer() override;

    // Opens question numQuestion from the plans.
    void nouvelleQuestion3();
    // Takes the question on screen off and asks one on this tiling and code
    // instead (the reading drawn, unless imposed), for whoever needs one on screen.
    void imposeQuestion(int pavage, CodeTransfo code, std::optional<Lecture> lecture = std::nullopt);

    // The touch handler (activeMotif1 .. activeMotif5) and the validate handler
    // (correction01 .. correction05) of the question on screen.
    void activeMotif(int numero);
    void correction();

    // The mark that doubles a motif's colour: the chosen one, the solution, a wrong choice.
    enum class Repere { Aucun, Choisi, Juste, Faux };
    Repere repere(int numero) const;

    // The transformation's element drawn over the tiling by a wrong answer's
    // correction, or nullptr.
    TraceElement *traceElement() const;

    Pavage *pavages() const { return pavages_; }
    const QuestionPavage &question() const { return question_; }
    const std::vector<int> &arrayPavage() const { return arrayPavage_; }
    const std::vector<CodeTransfo> &arrayTransfo() const { return arrayTransfo_; }
    const TablesPavage &tables() const { return tables_; }
    // The motif the pupil has touched in this question, 0 while none is.
    int motifChoisi() const { return motifChoisi_; }
    int solution() const { return question_.solution; }

private:
    void ouvrir(int pavage, CodeTransfo code, std::optional<Lecture> lecture);
    void activePavage(int pavage, CodeTransfo code, std::optional<Lecture> lecture);
    void preparerSuivant();
    void activeListenersPavage();
    void removeListenersPavage();
    void desactiveMotif();
    void avertir();
    void cacheValider();
    void montreElement();
    QString situationLue() const;
    void nextQuestion3();
    void reperer(int numero, Repere style);
    void retireRepere(int numero);

    app::CadreExercice &cadre_;
    app::Application &app_;
    Pavage *pavages_ = nullptr;
    TablesPavage tables_;
    std::vector<int> arrayPavage_;
    std::vector<CodeTransfo> arrayTransfo_;
    QuestionPavage question_;
    std::vector<QMetaObject::Connection> ecoutes_;
    bool ouverte_ = false;
    int motifChoisi_ = 0;
};

} // namespace pavage
