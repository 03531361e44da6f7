// The words on the language-dependent pictures, in English and in Slovak (the
// Slovak pictures live in the folder the game calls "czech").
#pragma once

#include <array>
#include <string>
#include <vector>

namespace assetgen {

struct KeyLine {
    std::string keys;  // "Y / A", shown on key caps split at " / "
    std::string text;
};

struct Texts {
    std::string folder;  // "english" or "czech"

    // status bar
    std::string energy, slowMo;
    // leave-game question
    std::string exitTitle;
    std::vector<KeyLine> exitKeys;
    // never shown in play, kept for completeness
    std::string endTitle, endLine;
    // menu
    std::string start, code, quit, back;
    std::string codeTitle, codeHint;
    // loading screen
    std::string loading, controlsTitle;
    std::vector<KeyLine> controls;
    // story and closing pictures
    std::string storyTitle;
    std::vector<std::string> story;  // paragraphs
    std::string skipHint;
    std::string end1Title;
    std::vector<std::string> end1;
    std::string end2Title;
    std::vector<std::string> end2;
    std::string nevTitle;
    std::vector<std::string> nev;
    // the menu's credit banner: five pages of a title and a line
    std::vector<std::array<std::string, 2>> banners;
};

const Texts& EnglishTexts();
const Texts& SlovakTexts();

}  // namespace assetgen
