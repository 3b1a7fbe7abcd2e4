#include "ui/combo_items.h"

namespace velmira {

QStringList solidColourTargets(int num_estrusori) {
    if (num_estrusori == 1) return {QStringLiteral("Estrusore 1")};
    return {QStringLiteral("Estrusore 1"), QStringLiteral("Estrusore 2")};
}

QStringList gradientColours() { return {QStringLiteral("Colore 1"), QStringLiteral("Colore 2")}; }

QStringList gradientTools(int num_estrusori) {
    if (num_estrusori == 1) return {QStringLiteral("E0")};
    return {QStringLiteral("E0"), QStringLiteral("E1")};
}

}  // namespace velmira
