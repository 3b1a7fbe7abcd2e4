#include "preview/camera.h"

#include <gtest/gtest.h>

#include <array>

namespace velmira {
namespace {

CameraRig afterReset() {
    CameraRig rig;
    rig.reset_view();
    return rig;
}

TEST(CameraRig, ResetStoresNegativePitchModulo360) {
    const CameraRig rig = afterReset();
    EXPECT_EQ(rig.pitch(), 355.0f);
    EXPECT_EQ(rig.yaw(), 270.0f);
    EXPECT_EQ(rig.roll(), 0.0f);
    EXPECT_EQ(rig.z(), -20.0f);
}

TEST(CameraRig, PressAnchorsAndDragTurnsOneDegreePerPixel) {
    CameraRig rig = afterReset();
    rig.press(100, 50);
    EXPECT_EQ(rig.ang_rot().X, 405.0f);  // the anchor itself is not reduced
    EXPECT_EQ(rig.ang_rot().Y, 170.0f);

    rig.drag(130, 40);
    EXPECT_EQ(rig.pitch(), 5.0f);  // 365
    EXPECT_EQ(rig.yaw(), 300.0f);
}

struct DragCase {
    float x, y;
    float pitch, yaw;
};

class DragWithoutPress : public testing::TestWithParam<DragCase> {};

// Before any press the anchor is (0, 0): pitch -y and yaw x, kept in [0, 360).
TEST_P(DragWithoutPress, UsesTheZeroAnchor) {
    CameraRig rig = afterReset();
    rig.drag(GetParam().x, GetParam().y);
    EXPECT_EQ(rig.pitch(), GetParam().pitch);
    EXPECT_EQ(rig.yaw(), GetParam().yaw);
}

INSTANTIATE_TEST_SUITE_P(Angles, DragWithoutPress,
                         testing::Values(DragCase{30, 20, 340, 30}, DragCase{-5, -725, 5, 355},
                                         DragCase{720, 360, 0, 0}, DragCase{0, 0, 0, 0},
                                         // A rest just below 0 must not be stored as 360.
                                         DragCase{-1e-6f, 0, 0, 0}));

TEST(CameraRig, WheelMovesAlongTheViewingAxis) {
    CameraRig rig = afterReset();
    rig.wheel(120);
    EXPECT_EQ(rig.z(), -19.0f);
    rig.wheel(30);
    EXPECT_EQ(rig.z(), -18.75f);
    rig.wheel(-240);
    EXPECT_EQ(rig.z(), -20.75f);
}

TEST(CameraRig, ResetKeepsThePanAndTheAnchor) {
    CameraRig rig = afterReset();
    rig.set_pan(PanAxis::X, rig.step_target(PanAxis::X, -1));
    rig.set_pan(PanAxis::X, rig.step_target(PanAxis::X, -1));
    rig.set_pan(PanAxis::Y, rig.step_target(PanAxis::Y, -1));
    rig.press(10, 20);
    rig.drag(200, 100);
    rig.wheel(600);

    rig.reset_view();

    EXPECT_EQ(rig.pan(PanAxis::X), -2.0f);
    EXPECT_EQ(rig.pan(PanAxis::Y), -1.0f);
    EXPECT_EQ(rig.ang_rot().X, 375.0f);
    EXPECT_EQ(rig.ang_rot().Y, 260.0f);
    EXPECT_EQ(rig.pitch(), 355.0f);
    EXPECT_EQ(rig.yaw(), 270.0f);
    EXPECT_EQ(rig.z(), -20.0f);
}

// Where a print point lands: normalised device x, y (right and up) and the
// distance in front of the camera.
struct OnScreen {
    double x, y, distance;
};

OnScreen project(const CameraRig& rig, std::array<double, 3> p) {
    const Matrix4 mvp = product(product(projection(1.0f), rig.view()), printToScene());
    const Matrix4 mv = product(rig.view(), printToScene());
    auto row = [&p](const Matrix4& m, int r) {
        return m[r] * p[0] + m[4 + r] * p[1] + m[8 + r] * p[2] + m[12 + r];
    };
    const double w = row(mvp, 3);
    return {row(mvp, 0) / w, row(mvp, 1) / w, -row(mv, 2)};
}

TEST(CameraRig, StartingPoseLooksAtTheOriginFromThePrintsPlusXSide) {
    const CameraRig rig = afterReset();
    const OnScreen origin = project(rig, {0, 0, 0});
    EXPECT_NEAR(origin.x, 0, 1e-6);
    EXPECT_NEAR(origin.y, 0, 1e-6);
    EXPECT_NEAR(origin.distance, 20, 1e-5);

    EXPECT_LT(project(rig, {1, 0, 0}).distance, 20);  // +X faces the camera
    EXPECT_GT(project(rig, {0, 1, 0}).x, 0.05);       // print Y runs to the right
    EXPECT_GT(project(rig, {0, 0, 1}).y, 0.05);       // layers stack upwards
    // 5 degrees above the plate: the plate's far side shows above its near side.
    EXPECT_GT(project(rig, {-5, 0, 0}).y, project(rig, {5, 0, 0}).y);
}

TEST(CameraRig, PrintFollowsThePointer) {
    CameraRig rig = afterReset();
    const OnScreen nearSide = project(rig, {1, 0, 0});
    const OnScreen top = project(rig, {0, 0, 5});
    rig.press(0, 0);

    rig.drag(10, 0);  // right: the near side moves right
    EXPECT_GT(project(rig, {1, 0, 0}).x, nearSide.x + 0.01);

    rig.drag(0, 10);  // down: the top tilts towards the viewer
    EXPECT_LT(project(rig, {0, 0, 5}).distance, top.distance - 0.1);
}

TEST(CameraRig, PanSlidesTheCameraInItsOwnAxes) {
    CameraRig rig = afterReset();
    rig.set_pan(PanAxis::X, 1);   // camera right: the picture moves left
    rig.set_pan(PanAxis::Y, -1);  // camera up: the picture moves down
    const OnScreen origin = project(rig, {0, 0, 0});
    EXPECT_LT(origin.x, -0.05);
    EXPECT_LT(origin.y, -0.05);
}

}  // namespace
}  // namespace velmira
