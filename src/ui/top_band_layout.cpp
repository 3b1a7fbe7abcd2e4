#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QUrl>

#include "ui/controls.h"
#include "ui/drop_down_list.h"
#include "ui/main_window.h"

namespace velmira {

void TForm1::createTopBand() {
    WebBrowser1 = createControl<QTextBrowser>(this, "WebBrowser1", {8, 8, 401, 65});
    WebBrowser1->setFrameShape(QFrame::NoFrame);
    WebBrowser1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WebBrowser1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    WebBrowser1->setOpenLinks(false);
    WebBrowser1->setSource(QUrl(QStringLiteral("qrc:/velmira/banner.html")));

    Label2 = createFittedLabel(this, "Label2", QStringLiteral("Tavolozza"), {8, 79}, labelFont());
    RadioButton1 =
        createControl<QRadioButton>(this, "RadioButton1", {64, 81, 57, 19}, QStringLiteral("RYB"));
    RadioButton1->setChecked(true);
    RadioButton2 =
        createControl<QRadioButton>(this, "RadioButton2", {112, 80, 57, 19}, QStringLiteral("MYC"));

    Check_gradiente = createControl<QCheckBox>(this, "Check_gradiente", {176, 80, 89, 19},
                                               QStringLiteral("Gradiente"));
    Check_gradiente->setFont(labelFont());
    Check_gradiente->setEnabled(false);
    connect(Check_gradiente, &QCheckBox::toggled, this, &TForm1::Check_gradienteChange);

    load =
        createControl<QPushButton>(this, "load", {280, 80, 129, 22}, QStringLiteral("Load Gcode"));
    connect(load, &QPushButton::clicked, this, &TForm1::loadClick);

    // The trailing blank is part of the design text; the hover texts replace it.
    Label1 = createControl<QLabel>(this, "Label1", {16, 103, 153, 14},
                                   QStringLiteral("Tutti i colori "));
    Label1->setFont(labelFont());
    Label1->setAlignment(Qt::AlignCenter);

    Label14 =
        createFittedLabel(this, "Label14", QStringLiteral("Estrusore"), {184, 103}, labelFont());
    Combo_estrusore = createControl<DropDownList>(this, "Combo_estrusore", {192, 120, 65, 22});
    Combo_estrusore->setEnabled(false);

    Salva = createControl<QPushButton>(this, "Salva", {280, 112, 129, 22},
                                       QStringLiteral("Salva Gcode"));
    Salva->setEnabled(false);
    connect(Salva, &QPushButton::clicked, this, &TForm1::SalvaClick);
}

}  // namespace velmira
