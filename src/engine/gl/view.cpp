// Building the frame's camera transform. glm's left-handed lookAt and
// perspective keep the world's handedness, so nothing appears mirrored.
#include "engine/gl/view.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/trig.h"

namespace engine {

FrameView MakeFrameView(const Camera& camera, float aspect) {
    FrameView v;
    glm::vec3 eye = ToGlm(camera.Eye()), target = ToGlm(camera.lookAt);
    if (!std::isfinite(eye.x + eye.y + eye.z)) eye = glm::vec3(0, 0, -100);
    // The sum is non-finite as soon as one component is NaN or infinite. A target on top of the
    // eye would make the normalize below divide by zero.
    if (!std::isfinite(target.x + target.y + target.z) || glm::length(target - eye) < 1e-4f)
        target = eye + glm::vec3(0, 0, 1);
    glm::vec3 f = glm::normalize(target - eye);
    // Looking straight up or down: take the heading as "up" on screen.
    glm::vec3 up(0, 1, 0);
    // Within about 0.8 degrees of vertical, the cross product of f and world up nearly vanishes
    // and lookAt would lose its right axis.
    if (std::fabs(f.y) > 0.9999f) up = glm::vec3(0, 0, 1);
    v.view = glm::lookAtLH(eye, target, up);
    // Written as a negated range so that a NaN aspect also takes the default.
    if (!(aspect > 0.1f && aspect < 10.0f)) aspect = static_cast<float>(kViewWidth) / kViewHeight;
    v.projection = glm::perspectiveLH_NO(glm::radians(kFieldOfViewDegrees), aspect, kNearPlane, kFarPlane);
    v.viewProjection = v.projection * v.view;
    const float halfHeight = engine::Tan(glm::radians(kFieldOfViewDegrees) * 0.5f);
    // Distance from the eye to a corner of the near plane: with halfHeight 0.5 and aspect 2 it is
    // 1.5 times kNearPlane.
    v.nearReach = kNearPlane * std::sqrt(1.0f + halfHeight * halfHeight * (1.0f + aspect * aspect));
    v.eye = eye;
    v.forward = f;
    v.right = glm::vec3(v.view[0][0], v.view[1][0], v.view[2][0]);
    v.up = glm::vec3(v.view[0][1], v.view[1][1], v.view[2][1]);

    // Frustum planes from the rows of the view-projection matrix.
    const glm::mat4& m = v.viewProjection;
    const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    // Clip space keeps -w <= x, y, z <= w, so each sum or difference is non-negative inside. The
    // near plane, row3 + row2, relies on the -1 to 1 depth range of the NO projection.
    const glm::vec4 raw[6] = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
    for (int i = 0; i < 6; ++i) {
        const float len = glm::length(glm::vec3(raw[i]));
        // Unit normals make the dot product in SphereVisible a world distance, comparable with a
        // radius.
        v.planes[i] = len > 0 ? raw[i] / len : raw[i];
    }
    return v;
}

// Conservative: a sphere outside near a frustum corner can still pass.
bool FrameView::SphereVisible(const glm::vec3& center, float radius) const {
    for (const glm::vec4& p : planes)
        if (glm::dot(glm::vec3(p), center) + p.w < -radius) return false;
    return true;
}

glm::mat4 ModelMatrix(const Vec3& position, const Mat3& orientation, const Vec3& scale) {
    const float s[3] = {scale.x, scale.y, scale.z};
    glm::mat4 m(1.0f);
    // glm indexes column first, Mat3 row first. Scaling whole columns applies the scale before the
    // rotation.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) m[c][r] = orientation.m[r][c] * s[c];
    m[3] = glm::vec4(position.x, position.y, position.z, 1.0f);
    return m;
}

// For a rotation times a scale, the inverse transpose is the rotation with each column divided by
// its scale. Transformed normals are not unit length: scale 2 gives a column of length 0.5.
glm::mat3 NormalMatrix(const Mat3& orientation, const Vec3& scale) {
    const float s[3] = {scale.x, scale.y, scale.z};
    glm::mat3 n(1.0f);
    for (int c = 0; c < 3; ++c) {
        // A flattened axis keeps its normals pointing along it.
        const float inv = std::fabs(s[c]) > 1e-12f ? 1.0f / s[c] : 1e12f;
        for (int r = 0; r < 3; ++r) n[c][r] = orientation.m[r][c] * inv;
    }
    return n;
}

}  // namespace engine
