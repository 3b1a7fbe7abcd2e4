#include "preview/gl/toolpath_view.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QWheelEvent>
#include <exception>

#include "preview/gl/scena_gl.h"

namespace velmira {

ToolpathView::ToolpathView(QWidget* parent) : QOpenGLWidget(parent) {
    QSurfaceFormat formato = format();
    formato.setVersion(3, 3);
    formato.setProfile(QSurfaceFormat::CoreProfile);
    formato.setDepthBufferSize(24);
    setFormat(formato);
}

ToolpathView::~ToolpathView() {
    // The context outlives this destructor and must not call back into the
    // half-destroyed view.
    if (context()) disconnect(context(), nullptr, this, nullptr);
    liberaGl();
}

void ToolpathView::setToolpath(std::span<const Punto> punti) {
    punti_ = punti;
    puntiDaCaricare_ = coloriDaRifare_ = strisceDaRifare_ = true;
    update();
}

void ToolpathView::toolpathRecoloured() {
    coloriDaRifare_ = true;
    update();
}

void ToolpathView::setPreviewSource(std::function<ParametriAnteprima()> fonte) {
    fonte_ = std::move(fonte);
    update();
}

void ToolpathView::leggiParametri(const ParametriAnteprima& parametri) {
    // The sensitivity picks the strips and nothing else picks them.
    ParametriAnteprima stessi_colori = parametri_;
    stessi_colori.sensibilita = parametri.sensibilita;
    coloriDaRifare_ |= !(stessi_colori == parametri);
    strisceDaRifare_ |= parametri_.sensibilita != parametri.sensibilita;
    parametri_ = parametri;
}

void ToolpathView::setCamera(const RigTelecamera& camera) {
    camera_ = camera;
    update();
}

void ToolpathView::initializeGL() {
    // A new context (the first, or after the view moved to another window)
    // holds none of the buffers of the old one.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &ToolpathView::liberaGl,
            Qt::UniqueConnection);
    puntiDaCaricare_ = coloriDaRifare_ = strisceDaRifare_ = true;
    try {
        scena_ = std::make_unique<ScenaGl>();
    } catch (const std::exception& e) {
        // The rest of the window works without the preview.
        qCritical("%s", e.what());
    }
}

void ToolpathView::liberaGl() {
    if (!scena_) return;
    makeCurrent();
    scena_.reset();
    doneCurrent();
}

void ToolpathView::paintGL() {
    if (fonte_) leggiParametri(fonte_());
    if (!scena_) {
        pulisci_sfondo(*context()->functions());
        return;
    }
    if (puntiDaCaricare_) {
        scena_->carica_punti(punti_);
        colori_.assign(punti_.size(), 0);
        puntiDaCaricare_ = false;
    }
    if (coloriDaRifare_) {
        colori_anteprima(punti_, parametri_, colori_);
        scena_->carica_colori(colori_);
        coloriDaRifare_ = false;
    }
    if (strisceDaRifare_) {
        scena_->carica_strisce(strisce_visibili(segmenti_visibili(punti_, parametri_.sensibilita)));
        strisceDaRifare_ = false;
    }
    const float aspect = height() > 0 ? static_cast<float>(width()) / height() : 1.0f;
    scena_->disegna(prodotto(prodotto(proiezione(aspect), camera_.vista()), stampa_in_scena()));
}

void ToolpathView::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event->buttons(), event->position());
}

void ToolpathView::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->buttons(), event->position());
}

void ToolpathView::wheelEvent(QWheelEvent* event) {
    if (event->angleDelta().y() != 0) emit wheelTurned(event->angleDelta().y());
}

}  // namespace velmira
