#include "vista_semplice.h"

#include <vector>

namespace velmira::bench {
namespace {

struct Vertice {
    float x, y, z;
    float r, g, b, a;
};

constexpr char kVertexShader[] = R"(#version 330 core
layout(location = 0) in vec3 posizione;
layout(location = 1) in vec4 colore;
uniform mat4 print_in_clip;
out vec4 colore_linea;
void main() {
    gl_Position = print_in_clip * vec4(posizione, 1.0);
    colore_linea = colore;
}
)";

constexpr char kFragmentShader[] = R"(#version 330 core
in vec4 colore_linea;
out vec4 frammento;
void main() { frammento = colore_linea; }
)";

float canale(TAlphaColor c, int spostamento) {
    return static_cast<float>((c >> spostamento) & 0xFF) / 255.0f;
}

}  // namespace

VistaSemplice::VistaSemplice(std::span<const Punto> punti, const PreviewInputs& parametri)
    : punti_(punti), parametri_(parametri) {
    QSurfaceFormat formato = format();
    formato.setVersion(3, 3);
    formato.setProfile(QSurfaceFormat::CoreProfile);
    formato.setDepthBufferSize(24);
    setFormat(formato);
}

VistaSemplice::~VistaSemplice() {
    makeCurrent();
    glDeleteBuffers(1, &vertici_);
    glDeleteVertexArrays(1, &vao_);
    doneCurrent();
}

void VistaSemplice::setCamera(const CameraRig& camera) { camera_ = camera; }

void VistaSemplice::initializeGL() {
    initializeOpenGLFunctions();
    programma_.addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader);
    programma_.addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader);
    programma_.link();

    std::vector<Vertice> vertici;
    for (const Segment& s : segmenti_anteprima(punti_, parametri_)) {
        const float r = canale(s.colour, 16), g = canale(s.colour, 8), b = canale(s.colour, 0);
        vertici.push_back({s.start.X, s.start.Y, s.start.Z, r, g, b, 1});
        vertici.push_back({s.end.X, s.end.Y, s.end.Z, r, g, b, 1});
    }
    numero_vertici_ = static_cast<GLsizei>(vertici.size());
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertici_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertici_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertici.size() * sizeof(Vertice)),
                 vertici.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertice), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertice),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindVertexArray(0);
}

void VistaSemplice::paintGL() {
    glClearColor(0x64 / 255.0f, 0x95 / 255.0f, 0xED / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    programma_.bind();
    const float aspect = static_cast<float>(width()) / static_cast<float>(height());
    const Matrix4 mvp = product(product(projection(aspect), camera_.view()), printToScene());
    glUniformMatrix4fv(programma_.uniformLocation("print_in_clip"), 1, GL_FALSE, mvp.data());
    glBindVertexArray(vao_);
    glDrawArrays(GL_LINES, 0, numero_vertici_);
    glBindVertexArray(0);
}

}  // namespace velmira::bench
