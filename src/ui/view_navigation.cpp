// Turning, zooming and sliding the 3D view, the sensitivity control, and
// what the view reads from the window's controls.
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QToolButton>

#include "model/text_fields.h"
#include "preview/gl/pan_animator.h"
#include "preview/gl/toolpath_view.h"
#include "preview/sensibilita.h"
#include "ui/drop_down_list.h"
#include "ui/float_slider.h"
#include "ui/layer_bar.h"
#include "ui/main_window.h"
#include "ui/rejected_text.h"

namespace velmira {

void TForm1::connectViewNavigation() {
    panAnimator = new PanAnimator(Viewport3D1);
    Viewport3D1->setPreviewSource([this] { return previewInputs(); });

    connect(Viewport3D1, &ToolpathView::mousePressed, this, &TForm1::Viewport3D1MouseDown);
    connect(Viewport3D1, &ToolpathView::mouseMoved, this, &TForm1::Viewport3D1MouseMove);
    connect(Viewport3D1, &ToolpathView::wheelTurned, this, &TForm1::Viewport3D1MouseWheel);
    connect(Button2, &QToolButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QToolButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QToolButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QToolButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &QToolButton::clicked, this, &TForm1::Button6Click);
    connect(bar_sensibilita, &FloatSlider::valueChanged, this, &TForm1::bar_sensibilitaChange);
    connect(Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1ChangeTracking);
    // Whichever handler moves the bar, the hint follows it.
    connect(bar_sensibilita, &FloatSlider::valueChanged, this, &TForm1::showSensitivityHint);
    showSensitivityHint();

    // Whatever handler moves these, the next frame must show it.
    for (FloatSlider* bar : {bar_da, bar_A})
        connect(bar, &FloatSlider::valueChanged, this, &TForm1::redrawView);
    connect(Check_gradiente, &QCheckBox::toggled, this, &TForm1::redrawView);
    for (DropDownList* combo : {ComboColore, Combo_estrusore})
        connect(combo, &QComboBox::currentIndexChanged, this, &TForm1::redrawView);
}

ParametriAnteprima TForm1::previewInputs() const {
    ParametriAnteprima p;
    p.colore_uno = stato.colore_uno;
    p.colore_due = stato.colore_due;
    p.da_layer = layerShown(*bar_da);
    p.a_layer = layerShown(*bar_A);
    p.gradiente = Check_gradiente->isChecked();
    p.combo_colore = ComboColore->currentIndex();
    p.combo_estrusore = Combo_estrusore->currentIndex();
    p.sensibilita = static_cast<float>(bar_sensibilita->value());
    p.tavolozza = tavolozza();
    return p;
}

void TForm1::resetView() {
    RigTelecamera camera = Viewport3D1->camera();
    camera.reset_view();
    Viewport3D1->setCamera(camera);
}

void TForm1::Viewport3D1MouseDown(Qt::MouseButtons buttons, QPointF at) {
    if (!(buttons & Qt::LeftButton)) return;
    RigTelecamera camera = Viewport3D1->camera();
    camera.press(static_cast<float>(at.x()), static_cast<float>(at.y()));
    Viewport3D1->setCamera(camera);
}

void TForm1::Viewport3D1MouseMove(Qt::MouseButtons buttons, QPointF at) {
    if (!(buttons & Qt::LeftButton)) return;
    RigTelecamera camera = Viewport3D1->camera();
    camera.drag(static_cast<float>(at.x()), static_cast<float>(at.y()));
    Viewport3D1->setCamera(camera);
}

void TForm1::Viewport3D1MouseWheel(int wheelDelta) {
    RigTelecamera camera = Viewport3D1->camera();
    camera.wheel(wheelDelta);
    Viewport3D1->setCamera(camera);
}

void TForm1::Button2Click() { panAnimator->step(AssePan::X, -1, PanAnimator::Attesa::Attendi); }
void TForm1::Button3Click() { panAnimator->step(AssePan::X, +1, PanAnimator::Attesa::Attendi); }
void TForm1::Button4Click() { panAnimator->step(AssePan::Y, -1, PanAnimator::Attesa::Ritorna); }
void TForm1::Button5Click() { panAnimator->step(AssePan::Y, +1, PanAnimator::Attesa::Attendi); }
void TForm1::Button6Click() { resetView(); }

void TForm1::bar_sensibilitaChange() {
    if (aggiornamento) return;
    aggiornamento = true;
    Edit1->setText(QString::fromStdString(testo_sensibilita(bar_sensibilita->value())));
    aggiornamento = false;
    redrawView();
}

void TForm1::Edit1ChangeTracking() {
    if (aggiornamento) return;
    std::optional<SensibilitaDigitata> digitata;
    try {
        digitata = sensibilita_da_testo(Edit1->text().toStdString());
    } catch (const ConversionError& error) {
        markRejectedText(Edit1, QString::fromStdString(error.what()));
        return;
    }
    showSensitivityHint();
    if (!digitata) return;

    aggiornamento = true;
    const QString testo = QString::fromStdString(digitata->testo);
    if (Edit1->text() != testo) Edit1->setText(testo);
    bar_sensibilita->setValue(digitata->valore);
    aggiornamento = false;
    redrawView();
}

// At its start value the filter hides most of a print, which looks like a
// failed load unless the bar says what it does. The box shows a refused
// text's reason instead, until the text is fixed.
void TForm1::showSensitivityHint() {
    const QString hint =
        QStringLiteral("Mostra solo i segmenti più corti di %1 mm")
            .arg(QLocale().toString(millimetri_sensibilita(bar_sensibilita->value()), 'f', 1));
    bar_sensibilita->setToolTip(hint);
    markRejectedText(Edit1, {});
    Edit1->setToolTip(hint);
}

}  // namespace velmira
