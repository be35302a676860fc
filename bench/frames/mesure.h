#pragma once
// What the frame-time benchmark can tell apart inside one frame, without touching
// the program: time spent in repaints (caught in the application's notify), and
// time spent reading and drawing artwork (the program's calls to QSvgRenderer,
// caught at link time, see mesure.cpp).
#include <QApplication>
#include <QString>

#include <vector>

namespace cadence {

// Nanoseconds since start, summed by kind; [0] outside a repaint, [1] inside one.
struct Compteurs {
    qint64 svgLecture[2] = {0, 0}; // building a renderer: parsing a part's artwork
    qint64 svgRendu[2] = {0, 0};   // drawing artwork (into an item's cache pixmap)
    qint64 peinture = 0;           // repaints of the window, the above included
    int repeints = 0;
};
const Compteurs &compteurs();

// Times every repaint: the update request of the window (the repaint manager
// painting the dirty region into the backing store) or a paint event sent alone.
class Application : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject *receveur, QEvent *event) override;
};

// One frame: what the walk was doing, where, and its time by part (ns).
struct Image {
    QString ecran, etape;
    qint64 traitement = 0; // events, layout and item creation, animation ticks
    qint64 svgLecture = 0;
    qint64 svgRendu = 0;
    qint64 peinture = 0;   // painting other than artwork: grid, figures, text, tiles
    bool repeinte = false;
    qint64 total() const { return traitement + svgLecture + svgRendu + peinture; }
    // The part that took most of the frame.
    const char *cause() const;
};

// Times `travail` and the repaint that follows it, as one frame.
class Chrono {
public:
    template <class F>
    Image mesurer(F &&travail)
    {
        debut();
        travail();
        return fin();
    }

private:
    void debut();
    Image fin();
    Compteurs avant_;
    qint64 t0_ = 0;
};

// Milliseconds at rank p (0..1) of sorted values, nearest rank.
double centile(const std::vector<double> &tries, double p);

} // namespace cadence
