#pragma once

#include <QOpenGLFunctions>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>
#include <cstdint>
#include <span>

#include "model/records.h"
#include "preview/camera.h"

namespace velmira {

// The GPU side of the 3D view: the reference grid and the toolpath as unlit
// lines. Positions live on the GPU from one load to the next; colours and the
// list of visible strips are replaced only when they change. Every method
// needs the view's context current.
// Clears to the view's cornflower-blue background.
void pulisci_sfondo(QOpenGLFunctions& gl);

class ScenaGl : protected QOpenGLFunctions_3_3_Core {
  public:
    ScenaGl();
    ~ScenaGl();
    ScenaGl(const ScenaGl&) = delete;
    ScenaGl& operator=(const ScenaGl&) = delete;

    // Replaces the toolpath; its colours and strips must follow before it shows.
    void carica_punti(std::span<const Punto> punti);
    // One colour per point: that of the segment starting there.
    void carica_colori(std::span<const TAlphaColor> colori);
    // Point indices as strisce_visibili gives them.
    void carica_strisce(std::span<const std::uint32_t> strisce);

    // print_in_clip maps print coordinates to clip space.
    void disegna(const Matrice4& print_in_clip);

  private:
    void crea_griglia();

    QOpenGLShaderProgram programma_;
    GLuint vao_percorso_ = 0;
    GLuint posizioni_ = 0;
    GLuint colori_ = 0;
    GLuint strisce_ = 0;
    GLsizei indici_strisce_ = 0;
    std::size_t numero_punti_ = 0;

    GLuint vao_griglia_ = 0;
    GLuint vertici_griglia_ = 0;
    GLsizei numero_vertici_griglia_ = 0;
};

}  // namespace velmira
