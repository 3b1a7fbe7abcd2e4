#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <vector>

class QWidget;

namespace velmira {

// Places controls for a panel grown past its design size: each moves by a
// share of the extra width and height and widens by another share. With no
// extra room every control stands at its design place.
class Growth {
  public:
    // The control's design place is where it stands now.
    void follow(QWidget* control, QPointF moveShare, QSizeF growShare = QSizeF(0, 0));
    void apply(QSize extra) const;

  private:
    struct Rule {
        QWidget* control;
        QRect home;
        QPointF move;
        QSizeF grow;
    };
    std::vector<Rule> rules_;
};

}  // namespace velmira
