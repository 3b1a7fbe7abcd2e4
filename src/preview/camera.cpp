#include "preview/camera.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace velmira {
namespace {

// The starting direction: 5 degrees above the plate, on the print's +X side.
constexpr double kStartPitch = -5;
constexpr double kStartYaw = 270;
constexpr double kVerticalAngle = 45;
// A framed print leaves this share of the view's half-width or half-height
// free around it, whichever is tighter.
constexpr double kFill = 0.8;
// A print smaller than the view at this distance is not enlarged further,
// so the camera never sits inside it.
constexpr double kNearest = 0.5;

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

// The print's frame in the scene, as printToScene lays it.
std::array<double, 3> inScene(double x, double y, double z) { return {x, -z, y}; }

}  // namespace

Framing framePrint(std::span<const Punto> punti, float aspect) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    std::array<double, 3> low{inf, inf, inf}, high{-inf, -inf, -inf};
    const auto take = [&](const TPoint3D& p) {
        const double at[3] = {p.X, p.Y, p.Z};
        for (int i = 0; i < 3; ++i) {
            low[i] = std::min(low[i], at[i]);
            high[i] = std::max(high[i], at[i]);
        }
    };
    for (std::size_t i = 1; i < punti.size(); ++i) {
        if (punti[i].start) continue;
        take(punti[i - 1].Coordinate);
        take(punti[i].Coordinate);
    }
    if (low[0] > high[0]) return {};

    const std::array<double, 3> centre =
        inScene((low[0] + high[0]) / 2, (low[1] + high[1]) / 2, (low[2] + high[2]) / 2);
    // In the camera's axes a box corner k stands k[2] farther than the centre;
    // at distance d it shows within the margin while |k[0]| and |k[1]| stay
    // below (d + k[2]) times the tangent of the half angle.
    const Matrix3 turn = times(rot_y(kStartYaw), rot_x(kStartPitch));
    const double vertical = kFill * std::tan(radians(kVerticalAngle) / 2);
    const double horizontal = vertical * (aspect > 0 ? aspect : 1);
    double distance = kNearest;
    for (int corner = 0; corner < 8; ++corner) {
        const std::array<double, 3> q =
            inScene(corner & 1 ? high[0] : low[0], corner & 2 ? high[1] : low[1],
                    corner & 4 ? high[2] : low[2]);
        double k[3] = {};
        for (int axis = 0; axis < 3; ++axis)
            for (int row = 0; row < 3; ++row) k[axis] += turn[row][axis] * (q[row] - centre[row]);
        distance = std::max(
            {distance, std::abs(k[0]) / horizontal - k[2], std::abs(k[1]) / vertical - k[2]});
    }
    return {.centre = {static_cast<float>(centre[0]), static_cast<float>(centre[1]),
                       static_cast<float>(centre[2])},
            .distance = static_cast<float>(distance)};
}

void CameraRig::reset_view(const Framing& framing) {
    pitch_ = wrappedDegrees(kStartPitch);
    yaw_ = wrappedDegrees(kStartYaw);
    roll_ = 0;
    z_ = -framing.distance;
    pan_x_ = 0;
    pan_y_ = 0;
    centre_ = framing.centre;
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
    // A camera point p lands in the scene at centre + R · (p + position), R
    // the pivots' turns; the view is the inverse, followed by OpenGL's flip to
    // Y up and looking down -Z.
    const Matrix3 r = times(times(rot_y(yaw_), rot_x(pitch_)), rot_z(roll_));
    const double position[3] = {pan_x_, pan_y_, z_};
    const double centre[3] = {centre_.X, centre_.Y, centre_.Z};
    const double flip[3] = {1, -1, -1};
    Matrix4 v{};
    for (int row = 0; row < 3; ++row) {
        double shift = position[row];
        for (int column = 0; column < 3; ++column) {
            v[column * 4 + row] = static_cast<float>(flip[row] * r[column][row]);
            shift += r[column][row] * centre[column];
        }
        v[12 + row] = static_cast<float>(-flip[row] * shift);
    }
    v[15] = 1;
    return v;
}

Matrix4 projection(float aspect) {
    constexpr double zNear = 0.1, zFar = 1000;
    const double f = 1.0 / std::tan(radians(kVerticalAngle) / 2);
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
