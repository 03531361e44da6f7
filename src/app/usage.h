// The words of --help and of the manual page velmora(6): the options, the
// data folders looked in, the player's files, the environment, the controls
// and the exit status. Both are written from these tables, so they cannot
// disagree. Header-only and standard-library
// only, so tools/manpage includes it without linking the game.
#pragma once

namespace usage {

struct Option {
    const char* name;  // "--data"
    const char* arg;  // "DIR", or "" for a flag
    const char* text;  // what it does, lower case, no full stop; "\n" between lines
};

// A headless run with --input and without --frames ends this many frames
// after the replay's last event (the --input line below says the number).
inline constexpr int kReplayTailFrames = 100;

inline constexpr Option kOptions[] = {
    {"--windowed", "", "a window instead of full screen"},
    {"--data", "DIR", "the data folder (default: the first folder below that holds setup.txt)"},
    {"--headless", "", "no window, no sound device; frames still run (--dt 1 unless given)"},
    {"--dt", "T", "every frame lasts T time units (1 unit = 1/30 s; above 0, at most 6)"},
    {"--input", "FILE",
     "keyboard and mouse come from a replay file; with --headless and without\n--frames the run "
     "ends 100 frames after the replay's last event"},
    {"--record", "FILE", "write the input of this run, frame by frame, as a replay file"},
    {"--frames", "N", "end the program, status 0, when N frames (1 or more) have been shown"},
    {"--trace", "FILE", "write one JSON line per frame with the game state"},
    {"--level", "N", "start at level N (1-9): no language screen, intro or menu"},
    {"--lang", "LANG", "the language when --level skips the choice: english (the default)\nor slovak (also sk, or czech, the name of the Slovak folder)"},
    {"--screenshot", "N:FILE", "save frame N as a PNG (needs a renderer; may be repeated)"},
    {"--no-vsync", "", "do not wait for the display between frames"},
    {"--aspect", "SHAPE", "classic (4:3) or wide (as wide as the window, up to 21:9),\nover the settings file's aspect"},
    {"--size", "WxH", "the window's size (with --windowed), for example 1280x720"},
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
    {1,
     "an error, printed as \"velmora: error: ...\" (also in a message box when a window is\n"
     "open and the run is played: not with --frames, --input, --timedemo or --screenshot)"},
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
    {"P or Pause",
     "pause and go on, in a level (losing the window's focus or unplugging the gamepad pauses too)"},
    {"F1",
     "in the pause or on the main menu: the options screen (volumes, full screen, vsync, "
     "the frame counter, the gamepad's dead zone and the keys of every action)"},
    {"Alt+Enter", "toggle full screen"},
};

inline constexpr Key kMenuKeys[] = {
    {"Arrow keys", "move the cursor"},
    {"Space or Enter", "confirm"},
    {"Three letters held together",
     "a level code on the code screen (the intermission before each level shows it)"},
};

inline constexpr Key kGamepadKeys[] = {
    {"Left stick or d-pad up / down", "walk forward / backward; in the menus, the arrows"},
    {"Left or right stick left / right, d-pad left / right", "turn"},
    {"A", "jump; in the menus, confirm; in the leave question, quit to the menu"},
    {"X or the right trigger", "fire the laser"},
    {"Either shoulder button", "slow motion"},
    {"Start", "pause and go on; in the menus, confirm"},
    {"Back", "the leave question; in the menus, back"},
    {"B", "in the menus, back; in the leave question, go on"},
    {"Y", "in the menus and the pause, the options; in the leave question, restart the level"},
};

// The player's own files: read and written by a played run only (with a
// window and without --input), never by a headless run or a replay.
struct PlayerFile {
    const char* path;
    const char* text;
};

inline constexpr PlayerFile kPlayerFiles[] = {
    {"$XDG_CONFIG_HOME/velmora/settings.ini",
     "the options screen's settings (keys, volumes, video, gamepad), an ini file the player may "
     "edit; in ~/.config/velmora/ when XDG_CONFIG_HOME is unset"},
    {"$XDG_CONFIG_HOME/velmora/settings.ini.bak",
     "a copy of a settings file with faulty lines, made before the game first saves over it "
     "(settings.ini.bak.1, .bak.2 and so on when the name is taken)"},
    {"$XDG_STATE_HOME/velmora/progress",
     "the highest level reached, as \"level N\"; in ~/.local/state/velmora/ when XDG_STATE_HOME "
     "is unset"},
};

inline constexpr const char* kPlayerFilesNote =
    "Each save is written whole to a new file beside the old one and renamed over it. A settings "
    "file that is a symbolic link stays one (its target is replaced); a read-only one is not "
    "replaced.";

struct Variable {
    const char* name;
    const char* text;
};

inline constexpr Variable kEnvironment[] = {
    {"XDG_DATA_DIRS",
     "the folders searched for velmora after the ones beside the executable, separated by "
     "colons; empty and relative entries are ignored"},
    {"XDG_CONFIG_HOME", "the folder settings.ini is kept in (under velmora/); default ~/.config"},
    {"XDG_STATE_HOME",
     "the folder the progress file is kept in (under velmora/); default ~/.local/state"},
    {"HOME",
     "the home folder of the defaults above; when it is unset or not an absolute path and the "
     "XDG variable is too, the file is not kept and the first change says so"},
};

}  // namespace usage
