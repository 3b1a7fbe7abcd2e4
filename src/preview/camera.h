#pragma once

#include <array>
#include <span>

#include "model/records.h"

namespace velmira {

// A 4 x 4 matrix in OpenGL's column-major order.
using Matrix4 = std::array<float, 16>;

enum class PanAxis { X, Y };

// What the starting pose looks at: the pivots stand at `centre`, a scene
// point, and the camera `distance` units away from it.
struct Framing {
    TPoint3D centre;
    float distance = 20;
};

// The framing in which the box around the toolpath's segments fills most of
// a view of this aspect (width / height), seen from the starting direction.
// Points that start no segment and end none, such as where the head parks
// after the print, are left out. Without a segment: the origin, 20 units away.
Framing framePrint(std::span<const Punto> punti, float aspect);

// The camera rig that circles its centre: a yaw pivot turning about the
// vertical axis, under it a pitch pivot, and in the pitch pivot's frame the
// camera at (pan X, pan Y, z), looking along its +Z with X to the right and
// Y down the screen. Angles are in degrees and kept in [0, 360), so the view
// never depends on how an angle was reached. Every step widens the stored
// singles to double and narrows the result back, as the stored pose is what
// the next step starts from.
class CameraRig {
  public:
    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }
    float roll() const { return roll_; }
    float pan(PanAxis axis) const { return axis == PanAxis::X ? pan_x_ : pan_y_; }
    float z() const { return z_; }
    // The scene point the pivots stand on.
    const TPoint3D& centre() const { return centre_; }
    // Pitch and yaw at the last press (X and Y); Z is unused.
    const TPoint3D& ang_rot() const { return ang_rot_; }

    // The starting pose: the camera looks at the framing's centre from its
    // distance, 5 degrees above the plate, on the print's +X side, with no
    // pan. The drag anchor is kept.
    void reset_view(const Framing& framing = {});

    // Turning: one degree per pixel of pointer travel since the press.
    void press(float x, float y);
    void drag(float x, float y);

    // One notch (120) brings the camera one unit nearer; there is no limit.
    void wheel(int delta);

    // Where one arrow step of sign -1 or +1 takes the pan on this axis.
    float step_target(PanAxis axis, int sign) const;
    void set_pan(PanAxis axis, float value);

    // Scene to OpenGL eye space.
    Matrix4 view() const;

  private:
    float yaw_ = 0;
    float pitch_ = 0;
    float roll_ = 0;
    float pan_x_ = 0;
    float pan_y_ = 0;
    float z_ = -20;
    TPoint3D centre_;
    TPoint3D ang_rot_;
};

// Perspective with a 45 degree vertical angle of view; aspect is width / height.
Matrix4 projection(float aspect);

// The print's frame in the scene: (x, y, z) goes to (x, -z, y), laying the
// plate in the horizontal plane with the layers stacking upwards.
Matrix4 printToScene();

// a · b: applies b first, then a.
Matrix4 product(const Matrix4& a, const Matrix4& b);

}  // namespace velmira
