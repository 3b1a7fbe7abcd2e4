#include "plain_view.h"

#include <vector>

namespace velmira::bench {
namespace {

struct Vertex {
    float x, y, z;
    float r, g, b, a;
};

constexpr char kVertexShader[] = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 colour;
uniform mat4 print_in_clip;
out vec4 lineColour;
void main() {
    gl_Position = print_in_clip * vec4(position, 1.0);
    lineColour = colour;
}
)";

constexpr char kFragmentShader[] = R"(#version 330 core
in vec4 lineColour;
out vec4 fragment;
void main() { fragment = lineColour; }
)";

float channel(TAlphaColor c, int shift) { return static_cast<float>((c >> shift) & 0xFF) / 255.0f; }

}  // namespace

PlainView::PlainView(std::span<const Punto> punti, const PreviewInputs& inputs)
    : punti_(punti), inputs_(inputs) {
    QSurfaceFormat surfaceFormat = format();
    surfaceFormat.setVersion(3, 3);
    surfaceFormat.setProfile(QSurfaceFormat::CoreProfile);
    surfaceFormat.setDepthBufferSize(24);
    setFormat(surfaceFormat);
}

PlainView::~PlainView() {
    makeCurrent();
    glDeleteBuffers(1, &vertices_);
    glDeleteVertexArrays(1, &vao_);
    doneCurrent();
}

void PlainView::setCamera(const CameraRig& camera) { camera_ = camera; }

void PlainView::initializeGL() {
    initializeOpenGLFunctions();
    program_.addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader);
    program_.addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader);
    program_.link();

    std::vector<Vertex> vertices;
    for (const Segment& s : segmenti_anteprima(punti_, inputs_)) {
        const float r = channel(s.colour, 16), g = channel(s.colour, 8), b = channel(s.colour, 0);
        vertices.push_back({s.start.X, s.start.Y, s.start.Z, r, g, b, 1});
        vertices.push_back({s.end.X, s.end.Y, s.end.Z, r, g, b, 1});
    }
    vertexCount_ = static_cast<GLsizei>(vertices.size());
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindVertexArray(0);
}

void PlainView::paintGL() {
    glClearColor(0x64 / 255.0f, 0x95 / 255.0f, 0xED / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    program_.bind();
    const float aspect = static_cast<float>(width()) / static_cast<float>(height());
    const Matrix4 mvp = product(product(projection(aspect), camera_.view()), printToScene());
    glUniformMatrix4fv(program_.uniformLocation("print_in_clip"), 1, GL_FALSE, mvp.data());
    glBindVertexArray(vao_);
    glDrawArrays(GL_LINES, 0, vertexCount_);
    glBindVertexArray(0);
}

}  // namespace velmira::bench
