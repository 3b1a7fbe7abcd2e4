#include "preview/gl/gl_scene.h"

#include <QOpenGLContext>
#include <QtGlobal>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "preview/segments.h"

namespace velmira {
namespace {

constexpr GLuint kPositionAttribute = 0;
constexpr GLuint kColourAttribute = 1;

// A line takes the colour of its first point: the segment's start point.
constexpr char kVertexShader[] = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 colour;
uniform mat4 print_in_clip;
flat out vec4 lineColour;
void main() {
    gl_Position = print_in_clip * vec4(position, 1.0);
    lineColour = colour;
}
)";

constexpr char kFragmentShader[] = R"(#version 330 core
flat in vec4 lineColour;
out vec4 fragment;
void main() { fragment = lineColour; }
)";

// The reference grid in the plate's plane: 50 x 50 units, a line at every
// whole offset from -24 to 24 each way, every fourth one stronger.
constexpr int kHalfSide = 25;
constexpr int kMarks = 4;
constexpr TAlphaColor kLineColor = 0x50505050;
constexpr TAlphaColor kMarksColor = 0xA0505050;

struct GridVertex {
    TPoint3D position;
    TAlphaColor colour;
};

std::vector<GridVertex> gridVertices() {
    std::vector<GridVertex> vertices;
    const auto side = static_cast<float>(kHalfSide);
    for (int offset = 1 - kHalfSide; offset < kHalfSide; ++offset) {
        const TAlphaColor colour = offset % kMarks == 0 ? kMarksColor : kLineColor;
        const auto o = static_cast<float>(offset);
        vertices.push_back({{o, -side, 0}, colour});
        vertices.push_back({{o, side, 0}, colour});
        vertices.push_back({{-side, o, 0}, colour});
        vertices.push_back({{side, o, 0}, colour});
    }
    return vertices;
}

// TAlphaColor is 0xAARRGGBB, so in memory its bytes run B, G, R, A.
void bgraColour(QOpenGLFunctions_3_3_Core& gl, GLsizei stride, const void* start) {
    gl.glEnableVertexAttribArray(kColourAttribute);
    gl.glVertexAttribPointer(kColourAttribute, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride, start);
}

}  // namespace

void clearBackground(QOpenGLFunctions& gl) {
    gl.glClearColor(0x64 / 255.0f, 0x95 / 255.0f, 0xED / 255.0f, 1.0f);  // FF6495ED
    gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

GlScene::GlScene() {
    if (!initializeOpenGLFunctions())
        throw std::runtime_error("The 3D view needs OpenGL 3.3, which this system does not offer");
    if (!program_.addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader) ||
        !program_.addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader) ||
        !program_.link())
        throw std::runtime_error("The 3D view's shaders do not build: " +
                                 program_.log().toStdString());

    glGenVertexArrays(1, &toolpathVao_);
    glGenBuffers(1, &positions_);
    glGenBuffers(1, &colours_);
    glGenBuffers(1, &strips_);
    glBindVertexArray(toolpathVao_);
    glBindBuffer(GL_ARRAY_BUFFER, positions_);
    glEnableVertexAttribArray(kPositionAttribute);
    glVertexAttribPointer(kPositionAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(TPoint3D), nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, colours_);
    bgraColour(*this, sizeof(TAlphaColor), nullptr);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, strips_);
    glBindVertexArray(0);

    createGrid();
}

GlScene::~GlScene() {
    const GLuint buffers[] = {positions_, colours_, strips_, gridVertices_};
    glDeleteBuffers(4, buffers);
    const GLuint vaos[] = {toolpathVao_, gridVao_};
    glDeleteVertexArrays(2, vaos);
}

void GlScene::createGrid() {
    const std::vector<GridVertex> vertices = gridVertices();
    gridVertexCount_ = static_cast<GLsizei>(vertices.size());
    glGenVertexArrays(1, &gridVao_);
    glGenBuffers(1, &gridVertices_);
    glBindVertexArray(gridVao_);
    glBindBuffer(GL_ARRAY_BUFFER, gridVertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GridVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(kPositionAttribute);
    glVertexAttribPointer(kPositionAttribute, 3, GL_FLOAT, GL_FALSE, sizeof(GridVertex), nullptr);
    bgraColour(*this, sizeof(GridVertex),
               reinterpret_cast<const void*>(offsetof(GridVertex, colour)));
    glBindVertexArray(0);
}

void GlScene::loadPoints(std::span<const Punto> points) {
    std::vector<TPoint3D> positions;
    positions.reserve(points.size());
    for (const Punto& p : points) positions.push_back(p.Coordinate);
    pointCount_ = points.size();
    glBindBuffer(GL_ARRAY_BUFFER, positions_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(positions.size() * sizeof(TPoint3D)),
                 positions.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, colours_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(points.size() * sizeof(TAlphaColor)),
                 nullptr, GL_DYNAMIC_DRAW);
    stripIndexCount_ = 0;
}

void GlScene::loadColours(std::span<const TAlphaColor> colours) {
    Q_ASSERT(colours.size() == pointCount_);
    glBindBuffer(GL_ARRAY_BUFFER, colours_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(colours.size_bytes()),
                    colours.data());
}

void GlScene::loadStrips(std::span<const std::uint32_t> strips) {
    glBindVertexArray(toolpathVao_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(strips.size_bytes()),
                 strips.data(), GL_DYNAMIC_DRAW);
    glBindVertexArray(0);
    stripIndexCount_ = static_cast<GLsizei>(strips.size());
}

void GlScene::draw(const Matrix4& print_in_clip) {
    clearBackground(*QOpenGLContext::currentContext()->functions());

    program_.bind();
    glUniformMatrix4fv(program_.uniformLocation("print_in_clip"), 1, GL_FALSE,
                       print_in_clip.data());
    glProvokingVertex(GL_FIRST_VERTEX_CONVENTION);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);

    if (stripIndexCount_ > 0) {
        glEnable(GL_PRIMITIVE_RESTART);
        glPrimitiveRestartIndex(kStripEnd);
        glBindVertexArray(toolpathVao_);
        glDrawElements(GL_LINE_STRIP, stripIndexCount_, GL_UNSIGNED_INT, nullptr);
        glDisable(GL_PRIMITIVE_RESTART);
    }

    // The grid goes last and blends over what it crosses, without hiding
    // anything behind its translucent lines. The frame stays opaque: the
    // window composes it as premultiplied, and would show through otherwise.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(gridVao_);
    glDrawArrays(GL_LINES, 0, gridVertexCount_);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    program_.release();
}

}  // namespace velmira
