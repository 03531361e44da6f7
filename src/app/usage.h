// The words of --help and of the manual page velmora(6): the options, the
// data folders looked in, the controls and the exit status. Both are written
// from these tables, so they cannot disagree. Header-only and standard-library
// only, so tools/manpage includes it without linking the game.
#pragma once

namespace usage {

struct Option {
    const char* name;  // "--data"
    const char* arg;  // "DIR", or "" for a flag
    const char* text;  // what it does, lower case, no full stop; "\n" between lines
};

inline constexpr Option kOptions[] = {
    {"--windowed", "", "a window instead of full screen"},
    {"--data", "DIR", "the data folder (default: the first folder below that holds setup.txt)"},
    {"--headless", "", "no window, no sound device; frames still run (--dt 1 unless given)"},
    {"--dt", "T", "every frame lasts T time units (1 unit = 1/30 s; above 0, at most 6)"},
    {"--input", "FILE", "keyboard and mouse come from a replay file"},
    {"--record", "FILE", "write the input of this run, frame by frame, as a replay file"},
    {"--frames", "N", "end the program, status 0, when N frames (1 or more) have been shown"},
    {"--trace", "FILE", "write one JSON line per frame with the game state"},
    {"--level", "N", "start at level N (1-9): no language screen, intro or menu"},
    {"--lang", "LANG", "the language when --level skips the choice: english (the default)\nor slovak (also sk, or czech, the name of the Slovak folder)"},
    {"--screenshot", "N:FILE", "save frame N as a PNG (needs a renderer; may be repeated)"},
    {"--no-vsync", "", "do not wait for the display between frames"},
    {"--timedemo", "FILE",
     "play a replay flat out (no vsync) to its last event, then print\nframes, mean, p50, p95, p99, worst frame and fps"},
    {"--help", "", "print this text and end"},
    {"--version", "", "print the version and end"},
};

// Where the data folder is looked for without --data, in order; --help prints
// the folders of the running program after this heading, the manual page the
// rules below.
inline constexpr const char* kDataSearchHeading =
    "Without --data the data folder is the first of these that holds setup.txt";
inline constexpr const char* kDataSearchRules[] = {
    "the folder that holds the executable (a build tree: build/bin/)",
    "../share/velmora beside that folder (an installed game: PREFIX/bin/velmora reads "
    "PREFIX/share/velmora)",
    "../share/games/velmora beside that folder (the Debian package: /usr/games/velmora reads "
    "/usr/share/games/velmora)",
    "each folder of $XDG_DATA_DIRS with velmora added (default /usr/local/share:/usr/share)",
};

struct Status {
    int status;
    const char* text;
};

inline constexpr Status kExitStatus[] = {
    {0, "a normal end: the game was quit, the window closed, or --frames N frames were shown"},
    {1, "an error, printed as \"velmora: error: ...\" (with a message box when a window is open)"},
    {2, "a bad option or a bad replay line"},
};

struct Key {
    const char* keys;
    const char* text;
};

inline constexpr Key kPlayKeys[] = {
    {"Up / Down arrow", "walk forward / backward"},
    {"Left / Right arrow, or the mouse", "turn"},
    {"Space, or the right mouse button", "jump"},
    {"M, or the left mouse button", "fire the laser"},
    {"Right Shift, or the middle mouse button", "slow motion (while the reserve lasts)"},
    {"Esc", "the leave-game question: Y or A leaves the level (the intro plays, then the main menu), "
            "R restarts the level, N goes on"},
    {"P or Pause", "pause and go on (in a level); F1 in the pause or the main menu opens the options"},
    {"Alt+Enter", "toggle full screen"},
};

inline constexpr Key kMenuKeys[] = {
    {"Arrow keys", "move the cursor"},
    {"Space or Enter", "confirm"},
    {"Three letters held together",
     "a level code on the code screen (the intermission before each level shows it)"},
};

}  // namespace usage
