// velmora-manpage: writes the manual page velmora(6) from the tables that --help
// prints (src/app/usage.h), so the two always say the same.
//   velmora-manpage VERSION DATE OUT
#include <cctype>
#include <cstdio>
#include <iterator>
#include <string>

#include "app/usage.h"
#include "engine/file_writer.h"

namespace {

// Text as roff reads it: a backslash is \e, a minus is \-, and a line may not
// begin with a control character.
std::string Roff(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += ' ';  // --help's line breaks; roff fills its own
        else if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    // Only the first character needs this test, because the loop has turned every newline into a
    // space and the result is a single line. The \& prints nothing: ".5" becomes "\&.5", which
    // roff no longer takes for a request.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

std::string Sentence(const char* text) {
    std::string s = Roff(text);
    // Escaping comes first, so a text that began with a minus or a dot now starts with a
    // backslash, which toupper leaves alone. The unsigned char cast keeps bytes above 127 within
    // the range toupper accepts.
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    // The period is added unconditionally, so the table texts must come without one.
    return s + ".";
}

void Keys(std::string& m, const usage::Key* begin, const usage::Key* end) {
    // .TP takes the next input line as the tag and what follows as its indented body, so the line
    // breaks here are part of the layout. The range is half open, which lets key tables of
    // different lengths share this function.
    for (const usage::Key* k = begin; k != end; ++k) m += ".TP\n.B " + Roff(k->keys) + "\n" + Sentence(k->text) + "\n";
}

std::string Page(const std::string& version, const std::string& date) {
    std::string m;
    m += ".\\\" The manual page of velmora, written by tools/manpage from src/app/usage.h.\n";
    m += ".TH VELMORA 6 \"" + date + "\" \"velmora " + version + "\" \"Games\"\n";
    // Text written out here does not pass through Roff, so its hyphens carry their escapes by
    // hand.
    m += ".SH NAME\nvelmora \\- a third\\-person 3D action game with a stranded alien\n";
    m += ".SH SYNOPSIS\n.B velmora\n.RI [ options ]\n";
    m += ".SH DESCRIPTION\n"
         "You steer a stranded alien through eight levels of floor tiles, walls of crates, moving and turning "
         "platforms, hazard tiles, geysers and pick\\-ups; you walk, turn, jump and fire a laser against six kinds "
         "of enemy, and you can spend a slow\\-motion reserve. Between levels an intermission names the next level "
         "and shows its level code; after the eighth level a space flight closes the game.\n"
         ".PP\nThe game starts full screen with a language choice (English or Slovak), an intro and the main menu.\n";
    m += ".SH OPTIONS\n";
    for (const usage::Option& o : usage::kOptions) {
        // An option without an argument has an empty string in arg, not a null pointer. .BI sets
        // its arguments in alternating bold and italic and joins them without a space, hence the
        // blank inside the quotes: a name --x with argument N gives .BI "\-\-x " N.
        if (*o.arg) m += ".TP\n.BI \"" + Roff(o.name) + " \" " + Roff(o.arg) + "\n";
        else m += ".TP\n.B " + Roff(o.name) + "\n";
        m += Sentence(o.text) + "\n";
    }
    m += ".SH CONTROLS\n.SS In a level\n";
    Keys(m, std::begin(usage::kPlayKeys), std::end(usage::kPlayKeys));
    m += ".SS In the menus\n";
    Keys(m, std::begin(usage::kMenuKeys), std::end(usage::kMenuKeys));
    m += ".SS Gamepad\nAny controller SDL knows, plugged in before or during the game.\n";
    Keys(m, std::begin(usage::kGamepadKeys), std::end(usage::kGamepadKeys));
    m += ".SH FILES\n" + Sentence(usage::kDataSearchHeading) + "\n";
    for (const char* rule : usage::kDataSearchRules) m += ".IP \\(bu 2\n" + Sentence(rule) + "\n";
    // .IR joins its arguments as well, so each comma follows its italic name directly, in roman
    // type.
    m += ".PP\nThe folder holds\n.IR setup.txt ,\n"
         "the pictures and the folders\n.IR media ,\n.IR sounds ,\n.IR english ,\n.IR czech\nand\n.IR drav ;\n"
         "file names are matched without regard to letter case. The game only reads it: traces, recordings and "
         "screenshots go to the files named on the command line.\n";
    m += ".PP\nA played run (with a window and without\n.BR \\-\\-input )\n"
         "also reads and writes the player's own files:\n";
    for (const usage::PlayerFile& f : usage::kPlayerFiles)
        m += ".TP\n.I " + Roff(f.path) + "\n" + Sentence(f.text) + "\n";
    // The note goes through Roff alone, so it keeps its own capitals and closing punctuation.
    m += ".PP\n" + Roff(usage::kPlayerFilesNote) + "\n";
    m += ".SH ENVIRONMENT\n";
    for (const usage::Variable& v : usage::kEnvironment)
        m += ".TP\n.B " + Roff(v.name) + "\n" + Sentence(v.text) + "\n";
    m += ".SH EXIT STATUS\n";
    for (const usage::Status& s : usage::kExitStatus)
        m += ".TP\n.B " + std::to_string(s.status) + "\n" + Sentence(s.text) + "\n";
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: velmora-manpage VERSION DATE OUT\n");
        return 2;
    }
    // The returned string is the reason for a failure; empty means the page was written.
    const std::string why = engine::WriteWholeFile(argv[3], Page(argv[1], argv[2]));
    if (!why.empty()) {
        std::fprintf(stderr, "velmora-manpage: cannot write %s: %s\n", argv[3], why.c_str());
        return 1;
    }
    return 0;
}
