// The camera of one frame: the left-handed view and projection (the world's
// +X right, +Y up, +Z forward, shown unmirrored), the billboard axes for
// particles and the frustum planes for skipping what lies out of sight.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene.h"

namespace engine {

constexpr int kViewWidth = 800, kViewHeight = 600;  // the game's screen, in its units
constexpr float kFieldOfViewDegrees = 60.0f;  // vertical, at every aspect (a wider view sees more at the sides)
constexpr float kNearPlane = 1.0f, kFarPlane = 4000.0f;

struct FrameView {
    glm::mat4 view{1.0f}, projection{1.0f}, viewProjection{1.0f};
    glm::vec3 eye{0.0f}, right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    float nearReach = 0;  // how far from the eye the near plane's corners lie
    glm::vec4 planes[6];  // normalised; inside where dot(plane.xyz, p) + plane.w >= 0

    bool SphereVisible(const glm::vec3& center, float radius) const;
};

// `aspect`: the view's width over its height, 4:3 for the game's own picture.
FrameView MakeFrameView(const Camera& camera, float aspect = static_cast<float>(kViewWidth) / kViewHeight);

// The instance's model matrix from its position, orientation (columns are
// its local axes in the world) and scale; and the matching normal matrix.
glm::mat4 ModelMatrix(const Vec3& position, const Mat3& orientation, const Vec3& scale);
glm::mat3 NormalMatrix(const Mat3& orientation, const Vec3& scale);

inline glm::vec3 ToGlm(const Vec3& v) { return {v.x, v.y, v.z}; }

}  // namespace engine
