#include "preview/camera.h"

#include <cmath>
#include <numbers>

namespace velmira {
namespace {

// The stored form of an angle: its remainder modulo 360, in [0, 360).
float wrappedDegrees(double degrees) {
    double rest = std::fmod(degrees, 360.0);
    if (rest < 0) rest += 360.0;
    const auto stored = static_cast<float>(rest);
    return stored < 360.0f ? stored : 0.0f;  // a tiny negative rest rounds up to 360
}

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

using Matrix3 = std::array<std::array<double, 3>, 3>;  // [row][column]

Matrix3 times(const Matrix3& a, const Matrix3& b) {
    Matrix3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) r[i][j] += a[i][k] * b[k][j];
    return r;
}

// Right-hand turns in the scene's axes: X right, Y down, Z away from the viewer.
Matrix3 rot_x(double degrees) {
    const double c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
    return {{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
}

Matrix3 rot_y(double degrees) {
    const double c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
    return {{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}};
}

Matrix3 rot_z(double degrees) {
    const double c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
    return {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
}

}  // namespace

void CameraRig::reset_view() {
    pitch_ = wrappedDegrees(-5);
    yaw_ = wrappedDegrees(270);
    roll_ = 0;
    z_ = -20;
}

void CameraRig::press(float x, float y) {
    ang_rot_.X = static_cast<float>(static_cast<double>(pitch_) + y);
    ang_rot_.Y = static_cast<float>(static_cast<double>(yaw_) - x);
}

void CameraRig::drag(float x, float y) {
    pitch_ = wrappedDegrees(static_cast<double>(ang_rot_.X) - y);
    yaw_ = wrappedDegrees(static_cast<double>(ang_rot_.Y) + x);
}

void CameraRig::wheel(int delta) {
    z_ = static_cast<float>(static_cast<double>(z_) + delta / 120.0);
}

float CameraRig::step_target(PanAxis axis, int sign) const {
    return static_cast<float>(static_cast<double>(pan(axis)) + sign);
}

void CameraRig::set_pan(PanAxis axis, float value) {
    (axis == PanAxis::X ? pan_x_ : pan_y_) = value;
}

Matrix4 CameraRig::view() const {
    // A camera point p lands in the scene at R · (p + position), R the pivots'
    // turns; the view is the inverse, followed by OpenGL's flip to Y up and
    // looking down -Z.
    const Matrix3 r = times(times(rot_y(yaw_), rot_x(pitch_)), rot_z(roll_));
    const double position[3] = {pan_x_, pan_y_, z_};
    const double flip[3] = {1, -1, -1};
    Matrix4 v{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            v[column * 4 + row] = static_cast<float>(flip[row] * r[column][row]);
        v[12 + row] = static_cast<float>(-flip[row] * position[row]);
    }
    v[15] = 1;
    return v;
}

Matrix4 projection(float aspect) {
    constexpr double zNear = 0.1, zFar = 1000;
    const double f = 1.0 / std::tan(radians(45.0) / 2);
    Matrix4 p{};
    p[0] = static_cast<float>(f / aspect);
    p[5] = static_cast<float>(f);
    p[10] = static_cast<float>((zFar + zNear) / (zNear - zFar));
    p[11] = -1;
    p[14] = static_cast<float>(2 * zFar * zNear / (zNear - zFar));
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
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += static_cast<double>(a[k * 4 + row]) * b[column * 4 + k];
            r[column * 4 + row] = static_cast<float>(sum);
        }
    return r;
}

}  // namespace velmira
