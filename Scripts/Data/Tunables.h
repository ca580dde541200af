#pragma once

#include "engine/physics/PhysicsWorld.h"

// The game's own tunables: the feel of a drop, when a game is saved, the waits and sizes of
// its cues and effects. Each is the studio's choice, with its unit; change one here and the
// game follows. The rules' values stay with the classes they belong to (`DefaultConst`, the
// chip table, the times of a drop in GameObjectItem, the play panel's `wait`), and a template
// field is tuned in its template.
class Tunables {
public:
    // The drop.

    // The most a drop strays sideways from the aim, layout units: enough that a chip dropped
    // straight onto another rolls off as a real one would, too little for a player to see.
    static constexpr float DropNudge = 0.5f;
    // The frame length, in seconds, at which the aim covers `horizontalSpeed` times its length
    // of the way.
    static constexpr float AimReferenceFrame = 1.0f / 60.0f;
    // A contact counts as landing when the other body lies at most about 60 degrees off below:
    // the least downward share of the contact's normal (a cosine).
    static constexpr float LandingNormal = 0.5f;
    // The volume of a landing, a share of full volume.
    static constexpr float LandVolume = 0.7f;

    // Saving the game in progress.

    // Layout units per second under which a chip counts as at rest: a tenth of a unit a frame.
    static constexpr float RestingSpeed = 6;
    // How deep a slow chip may be in another and count as at rest, layout units. One sunk
    // deeper is still being pushed out, with no speed to show for it, and a pile saved so would
    // move once resumed. The steps leave touching chips one slop deep, and a full
    // container resting under its own weight up to four: 2 units, beside chips 85 and more
    // across.
    static constexpr float SunkAtRest = 4 * engine::PhysicsWorld::ContactSlop;
    // A saved game whose chips lie deeper in each other than this share of the smaller one is
    // refused: the physics never leaves them so, keeping them a few units deep (11 at the
    // most, before saves waited for that).
    static constexpr float DeepestShare = 0.25f;

    // The continue.

    // Seconds over which the chips a continue clears pop one after another.
    static constexpr float ClearPopSeconds = 0.5f;
    // The volume of each of those pops, a share of full volume.
    static constexpr float ClearPopVolume = 0.5f;

    // The top bar.

    // Seconds the "NEW BEST!" banner takes to pop up, and seconds it then stays.
    static constexpr float BannerPopSeconds = 0.35f;
    static constexpr float BannerHoldSeconds = 1.4f;
    // The scale the next chip's icon pops up from, and the seconds it takes.
    static constexpr float NextPopScale = 0.6f;
    static constexpr float NextPopSeconds = 0.25f;

    // The aim guide.

    // The guide's width over a twin, times its plain width.
    static constexpr float GuideTwinWidth = 1.75f;

    // The dead line.

    // Seconds after which a chip not heard of has left the line (steps come every 0.02 s).
    static constexpr double LineGoneAfter = 0.06;
    // Pulses per second at the start of a lingering and as its time runs out.
    static constexpr float LineSlowPulse = 1.5f;
    static constexpr float LineFastPulse = 7.0f;
    // How strongly the red covers a chip whose time has run out, a share of full cover.
    static constexpr float LineDoomedRed = 0.85f;
    // The glow's height over the line's at its fullest, times the line's height.
    static constexpr float LineGlowSwell = 4.0f;
    // The early warning: a slow breath, breaths per second, between these strengths (shares
    // of full strength).
    static constexpr float LineBreathPerSecond = 0.6f;
    static constexpr float LineBreathFaint = 0.3f;
    static constexpr float LineBreathFull = 0.7f;
    // The share of the lingering glow's swell that the breath keeps.
    static constexpr float LineBreathSwell = 0.35f;
    // How far a lingering chip's ring swells over the chip at the top of a pulse (a share of
    // the chip's size), and its scale with reduced motion.
    static constexpr float LineRingSwell = 0.14f;
    static constexpr float LineRingSteady = 1.07f;
    // The share of a lingering chip's time at which its warning sounds.
    static constexpr float LineWarnAt = 0.2f;

    // The merge burst.

    // A spark's size, layout units across.
    static constexpr float SparkSize = 34;
    // How fast sparks fall, layout units per second squared.
    static constexpr float SparkFall = 900;
    // The slowest and the fastest a spark sets out, layout units per second.
    static constexpr float SparkSlowest = 260.0f;
    static constexpr float SparkFastest = 520.0f;

    // The summaries.

    // Seconds the GAME OVER panel's notice of a shared picture stays.
    static constexpr float ToastSeconds = 3;
    // The least height of a bar of the STATS chart, a share of the chart's: a score of 0
    // still shows where its game stands.
    static constexpr float ChartLeastShare = 0.02f;
};
