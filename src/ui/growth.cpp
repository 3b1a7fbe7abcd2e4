#include "ui/growth.h"

#include <QWidget>
#include <cmath>

namespace velmira {

void Growth::follow(QWidget* control, QPointF moveShare, QSizeF growShare) {
    rules_.push_back({control, control->geometry(), moveShare, growShare});
}

void Growth::apply(QSize extra) const {
    const auto share = [](int room, double part) {
        return static_cast<int>(std::lround(room * part));
    };
    for (const Rule& rule : rules_) {
        const QPoint moved(share(extra.width(), rule.move.x()),
                           share(extra.height(), rule.move.y()));
        const QSize grown(share(extra.width(), rule.grow.width()),
                          share(extra.height(), rule.grow.height()));
        rule.control->setGeometry({rule.home.topLeft() + moved, rule.home.size() + grown});
    }
}

}  // namespace velmira
