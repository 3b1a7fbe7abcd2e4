#include "preview/camera.h"

#include <cmath>
#include <numbers>

namespace velmira {
namespace {

// The stored form of an angle: its remainder modulo 360, in [0, 360).
float angolo(double gradi) {
    double resto = std::fmod(gradi, 360.0);
    if (resto < 0) resto += 360.0;
    const auto stored = static_cast<float>(resto);
    return stored < 360.0f ? stored : 0.0f;  // a tiny negative rest rounds up to 360
}

double radianti(double gradi) { return gradi * std::numbers::pi / 180.0; }

using Matrice3 = std::array<std::array<double, 3>, 3>;  // [row][column]

Matrice3 per(const Matrice3& a, const Matrice3& b) {
    Matrice3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) r[i][j] += a[i][k] * b[k][j];
    return r;
}

// Right-hand turns in the scene's axes: X right, Y down, Z away from the viewer.
Matrice3 rot_x(double gradi) {
    const double c = std::cos(radianti(gradi)), s = std::sin(radianti(gradi));
    return {{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
}

Matrice3 rot_y(double gradi) {
    const double c = std::cos(radianti(gradi)), s = std::sin(radianti(gradi));
    return {{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}};
}

Matrice3 rot_z(double gradi) {
    const double c = std::cos(radianti(gradi)), s = std::sin(radianti(gradi));
    return {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
}

}  // namespace

void CameraRig::reset_view() {
    pitch_ = angolo(-5);
    yaw_ = angolo(270);
    roll_ = 0;
    z_ = -20;
}

void CameraRig::press(float x, float y) {
    ang_rot_.X = static_cast<float>(static_cast<double>(pitch_) + y);
    ang_rot_.Y = static_cast<float>(static_cast<double>(yaw_) - x);
}

void CameraRig::drag(float x, float y) {
    pitch_ = angolo(static_cast<double>(ang_rot_.X) - y);
    yaw_ = angolo(static_cast<double>(ang_rot_.Y) + x);
}

void CameraRig::wheel(int delta) {
    z_ = static_cast<float>(static_cast<double>(z_) + delta / 120.0);
}

float CameraRig::step_target(PanAxis asse, int segno) const {
    return static_cast<float>(static_cast<double>(pan(asse)) + segno);
}

void CameraRig::set_pan(PanAxis asse, float valore) {
    (asse == PanAxis::X ? pan_x_ : pan_y_) = valore;
}

Matrix4 CameraRig::view() const {
    // A camera point p lands in the scene at R · (p + position), R the pivots'
    // turns; the view is the inverse, followed by OpenGL's flip to Y up and
    // looking down -Z.
    const Matrice3 r = per(per(rot_y(yaw_), rot_x(pitch_)), rot_z(roll_));
    const double posizione[3] = {pan_x_, pan_y_, z_};
    const double flip[3] = {1, -1, -1};
    Matrix4 v{};
    for (int riga = 0; riga < 3; ++riga) {
        for (int colonna = 0; colonna < 3; ++colonna)
            v[colonna * 4 + riga] = static_cast<float>(flip[riga] * r[colonna][riga]);
        v[12 + riga] = static_cast<float>(-flip[riga] * posizione[riga]);
    }
    v[15] = 1;
    return v;
}

Matrix4 projection(float aspect) {
    constexpr double vicino = 0.1, lontano = 1000;
    const double f = 1.0 / std::tan(radianti(45.0) / 2);
    Matrix4 p{};
    p[0] = static_cast<float>(f / aspect);
    p[5] = static_cast<float>(f);
    p[10] = static_cast<float>((lontano + vicino) / (vicino - lontano));
    p[11] = -1;
    p[14] = static_cast<float>(2 * lontano * vicino / (vicino - lontano));
    return p;
}

Matrix4 printToScene() {
    return {1, 0,  0, 0,  // print X stays scene X
            0, 0,  1, 0,  // print Y goes to scene Z, away from the viewer
            0, -1, 0, 0,  // print Z goes up: scene -Y
            0, 0,  0, 1};
}

Matrix4 product(const Matrix4& a, const Matrix4& b) {
    Matrix4 r{};
    for (int colonna = 0; colonna < 4; ++colonna)
        for (int riga = 0; riga < 4; ++riga) {
            double somma = 0;
            for (int k = 0; k < 4; ++k)
                somma += static_cast<double>(a[k * 4 + riga]) * b[colonna * 4 + k];
            r[colonna * 4 + riga] = static_cast<float>(somma);
        }
    return r;
}

}  // namespace velmira
