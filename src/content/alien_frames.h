// The alien model's one strip of poses: the frame ranges the player code steps
// through and the asset generator poses. Both sides read this header, so a pose
// moved in the model moves in the game too.
#pragma once

namespace content::alien {

struct FrameRange {
    int first, last;
};

inline constexpr FrameRange kIdle{6, 36};        // 36 loops back to 6
inline constexpr int kIdleSlowFrom = 32;         // the end of the idle plays at a third of the speed
inline constexpr FrameRange kShoot{40, 45};      // 45 loops back to 40 while the fire key is held
inline constexpr FrameRange kWalkStart{49, 57};  // the first step forward
inline constexpr FrameRange kWalkCycle{57, 81};  // 81 is 57 again
inline constexpr FrameRange kWalkStop{81, 87};   // backward walking starts at 87; 87 is standing
inline constexpr int kWalkStopTurn = 72;         // a walk-stop at or below runs back, above runs on
inline constexpr FrameRange kJump{122, 133};
inline constexpr int kJumpDescent = 130;         // where a descent below the jump range restarts
inline constexpr FrameRange kLanding{133, 140};
inline constexpr int kAfterLanding = 52;         // a landing hands over inside the first step
inline constexpr FrameRange kHit{140, 150};      // the hit reaction ends past 150...
inline constexpr int kHitHold = 151;             // ...where one in the air holds until the landing
inline constexpr FrameRange kDeath{150, 190};    // lying on the back from 172 on
inline constexpr int kLastFrame = kDeath.last;

}  // namespace content::alien
