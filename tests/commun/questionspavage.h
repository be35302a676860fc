/*
 * Draws from each answer table until it is empty and returns the questions grouped by tiling, then
 * transformation, then reading.
 */
#pragma once
// Every question of every tiling, in both readings: each row of each answer table
// drawn once.
#include "exercices/pavage/pavagedonnees.h"
#include "exercices/pavage/questionpavage.h"
#include "exercices/pavage/tableaux.h"
#include "platform/randomsource.h"

#include <variant>
#include <vector>

namespace essai {

inline std::vector<pavage::QuestionPavage> questionsPavage()
{
    std::vector<pavage::QuestionPavage> questions;
    // The fixed seed makes every run draw the same sequence.
    platform::RandomSource hasard(5);
    for (int k = 1; k <= pavage::kNombrePavages; ++k)
        for (geom::CodeTransfo c : geom::kCodes)
            for (pavage::Lecture l : {pavage::Lecture::Avant, pavage::Lecture::Arriere}) {
                // Rebuilt for each reading, since the previous one has emptied its table.
                const pavage::TablesPavage tables = pavage::construireTables();
                const auto restantes = [&] {
                    return std::visit([](const auto &liste) { return liste->size(); }, tables.table(k, c));
                };
                // Ends only because each draw takes rows out of the list, which `tables` reaches
                // through a pointer.
                while (restantes() > 0)
                    questions.push_back(pavage::tireQuestion(tables, k, c, hasard, l));
            }
    return questions;
}

} // namespace essai
