#include "preview/gl/scena_gl.h"

#include <QOpenGLContext>
#include <QtGlobal>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "preview/anteprima.h"

namespace velmira {
namespace {

constexpr GLuint kPosizione = 0;
constexpr GLuint kColore = 1;

// A line takes the colour of its first point: the segment's start point.
constexpr char kVertexShader[] = R"(#version 330 core
layout(location = 0) in vec3 posizione;
layout(location = 1) in vec4 colore;
uniform mat4 print_in_clip;
flat out vec4 colore_linea;
void main() {
    gl_Position = print_in_clip * vec4(posizione, 1.0);
    colore_linea = colore;
}
)";

constexpr char kFragmentShader[] = R"(#version 330 core
flat in vec4 colore_linea;
out vec4 frammento;
void main() { frammento = colore_linea; }
)";

// The reference grid in the plate's plane: 50 x 50 units, a line at every
// whole offset from -24 to 24 each way, every fourth one stronger.
constexpr int kMezzoLato = 25;
constexpr int kMarks = 4;
constexpr TAlphaColor kLineColor = 0x50505050;
constexpr TAlphaColor kColoreMarks = 0xA0505050;

struct VerticeGriglia {
    TPoint3D posizione;
    TAlphaColor colore;
};

std::vector<VerticeGriglia> vertici_griglia() {
    std::vector<VerticeGriglia> vertici;
    const auto lato = static_cast<float>(kMezzoLato);
    for (int offset = 1 - kMezzoLato; offset < kMezzoLato; ++offset) {
        const TAlphaColor colore = offset % kMarks == 0 ? kColoreMarks : kLineColor;
        const auto o = static_cast<float>(offset);
        vertici.push_back({{o, -lato, 0}, colore});
        vertici.push_back({{o, lato, 0}, colore});
        vertici.push_back({{-lato, o, 0}, colore});
        vertici.push_back({{lato, o, 0}, colore});
    }
    return vertici;
}

// TAlphaColor is 0xAARRGGBB, so in memory its bytes run B, G, R, A.
void colore_bgra(QOpenGLFunctions_3_3_Core& gl, GLsizei passo, const void* inizio) {
    gl.glEnableVertexAttribArray(kColore);
    gl.glVertexAttribPointer(kColore, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, passo, inizio);
}

}  // namespace

void pulisci_sfondo(QOpenGLFunctions& gl) {
    gl.glClearColor(0x64 / 255.0f, 0x95 / 255.0f, 0xED / 255.0f, 1.0f);  // FF6495ED
    gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

ScenaGl::ScenaGl() {
    if (!initializeOpenGLFunctions())
        throw std::runtime_error("The 3D view needs OpenGL 3.3, which this system does not offer");
    if (!programma_.addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader) ||
        !programma_.addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader) ||
        !programma_.link())
        throw std::runtime_error("The 3D view's shaders do not build: " +
                                 programma_.log().toStdString());

    glGenVertexArrays(1, &vao_percorso_);
    glGenBuffers(1, &posizioni_);
    glGenBuffers(1, &colori_);
    glGenBuffers(1, &strisce_);
    glBindVertexArray(vao_percorso_);
    glBindBuffer(GL_ARRAY_BUFFER, posizioni_);
    glEnableVertexAttribArray(kPosizione);
    glVertexAttribPointer(kPosizione, 3, GL_FLOAT, GL_FALSE, sizeof(TPoint3D), nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, colori_);
    colore_bgra(*this, sizeof(TAlphaColor), nullptr);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, strisce_);
    glBindVertexArray(0);

    crea_griglia();
}

ScenaGl::~ScenaGl() {
    const GLuint buffers[] = {posizioni_, colori_, strisce_, vertici_griglia_};
    glDeleteBuffers(4, buffers);
    const GLuint vaos[] = {vao_percorso_, vao_griglia_};
    glDeleteVertexArrays(2, vaos);
}

void ScenaGl::crea_griglia() {
    const std::vector<VerticeGriglia> vertici = vertici_griglia();
    numero_vertici_griglia_ = static_cast<GLsizei>(vertici.size());
    glGenVertexArrays(1, &vao_griglia_);
    glGenBuffers(1, &vertici_griglia_);
    glBindVertexArray(vao_griglia_);
    glBindBuffer(GL_ARRAY_BUFFER, vertici_griglia_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertici.size() * sizeof(VerticeGriglia)),
                 vertici.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(kPosizione);
    glVertexAttribPointer(kPosizione, 3, GL_FLOAT, GL_FALSE, sizeof(VerticeGriglia), nullptr);
    colore_bgra(*this, sizeof(VerticeGriglia),
                reinterpret_cast<const void*>(offsetof(VerticeGriglia, colore)));
    glBindVertexArray(0);
}

void ScenaGl::carica_punti(std::span<const Punto> punti) {
    std::vector<TPoint3D> posizioni;
    posizioni.reserve(punti.size());
    for (const Punto& p : punti) posizioni.push_back(p.Coordinate);
    numero_punti_ = punti.size();
    glBindBuffer(GL_ARRAY_BUFFER, posizioni_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(posizioni.size() * sizeof(TPoint3D)),
                 posizioni.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, colori_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(punti.size() * sizeof(TAlphaColor)),
                 nullptr, GL_DYNAMIC_DRAW);
    indici_strisce_ = 0;
}

void ScenaGl::carica_colori(std::span<const TAlphaColor> colori) {
    Q_ASSERT(colori.size() == numero_punti_);
    glBindBuffer(GL_ARRAY_BUFFER, colori_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(colori.size_bytes()),
                    colori.data());
}

void ScenaGl::carica_strisce(std::span<const std::uint32_t> strisce) {
    glBindVertexArray(vao_percorso_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(strisce.size_bytes()),
                 strisce.data(), GL_DYNAMIC_DRAW);
    glBindVertexArray(0);
    indici_strisce_ = static_cast<GLsizei>(strisce.size());
}

void ScenaGl::disegna(const Matrice4& print_in_clip) {
    pulisci_sfondo(*QOpenGLContext::currentContext()->functions());

    programma_.bind();
    glUniformMatrix4fv(programma_.uniformLocation("print_in_clip"), 1, GL_FALSE,
                       print_in_clip.data());
    glProvokingVertex(GL_FIRST_VERTEX_CONVENTION);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);

    if (indici_strisce_ > 0) {
        glEnable(GL_PRIMITIVE_RESTART);
        glPrimitiveRestartIndex(kFineStriscia);
        glBindVertexArray(vao_percorso_);
        glDrawElements(GL_LINE_STRIP, indici_strisce_, GL_UNSIGNED_INT, nullptr);
        glDisable(GL_PRIMITIVE_RESTART);
    }

    // The grid goes last and blends over what it crosses, without hiding
    // anything behind its translucent lines. The frame stays opaque: the
    // window composes it as premultiplied, and would show through otherwise.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(vao_griglia_);
    glDrawArrays(GL_LINES, 0, numero_vertici_griglia_);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    programma_.release();
}

}  // namespace velmira
