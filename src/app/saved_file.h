// Saving one of the player's files (settings.ini, progress). Every save is
// written whole beside the file and renamed over it (engine/file_writer.h), so
// a reader, a second game or a kill at any moment finds the old file or the
// new one, whole. The player's own choices stand: a symbolic link stays a
// link (its target is replaced), a read-only file is not replaced, and a file
// with faulty lines is copied aside before the first save over it.
#pragma once

#include <ostream>
#include <string>

class SavedFile {
public:
    // `what` names the file's content in messages ("the settings").
    // `variable` is the XDG variable its folder comes from, for the warning
    // when there is no folder (`path` empty).
    SavedFile(std::string path, const char* what, const char* variable);

    const std::string& Path() const { return path_; }

    // Writes `text` over the file. False with a warning naming the file and
    // the cause; the same warning is not repeated save after save.
    bool Save(const std::string& text, std::ostream& warn);

    // Before the first save over a file the player wrote with faults: copies
    // it to the first free name of PATH.bak, PATH.bak.1, ... (never over a
    // file) and says where it went. False, with a warning, when no copy could
    // be made: then the file must not be saved over.
    bool KeepCopy(std::ostream& warn);

private:
    void Warn(const std::string& message, std::ostream& warn);
    bool NotSaved(const std::string& why, std::ostream& warn);
    std::string path_;
    const char* what_;
    const char* variable_;
    std::string lastWarning_;  // "" after a save that worked
};
