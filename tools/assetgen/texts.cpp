// English and Slovak wording of the pictures. UTF-8 throughout.
#include "texts.h"

namespace assetgen {

// The table is built on the first call, by a lambda that runs once to initialise the function's
// static; C++ makes that initialisation thread-safe. Later calls return the same object, so the
// reference stays valid until static destruction at program exit and callers need no copy.
const Texts& EnglishTexts() {
    static const Texts t = [] {
        // Fields are filled by name because Texts is mostly strings: in a positional list, a
        // swapped or skipped entry would still compile. A field left out here stays empty without
        // a warning.
        Texts e;
        e.folder = "english";
        e.energy = "ENERGY";
        e.slowMo = "SLOW MOTION";
        e.exitTitle = "Leave the level?";
        // The key caps are split at " / ", blanks included, so "Y / A" gives two caps and "R" one.
        e.exitKeys = {{"Y / A", "yes, back to the menu"},
                      {"R", "restart the level"},
                      {"N", "no, keep playing"}};
        e.endTitle = "The end";
        e.endLine = "Thanks for playing!";
        e.start = "Start";
        e.code = "Level code";
        e.quit = "Quit";
        e.back = "Back";
        e.codeTitle = "Enter a level code";
        e.codeHint = "Hold the three keys of the code together";
        // The ellipsis is one character but three bytes in UTF-8, so this string is 8 characters
        // and 10 bytes long.
        e.loading = "Loading…";
        e.controlsTitle = "Controls";
        // The arrows are characters of the text, so the font must have glyphs for them. "Right
        // Shift" further down holds a blank but no " / ", and so stays one cap.
        e.controls = {{"↑ / ↓", "walk forward / back"},
                      {"← / →", "turn (the mouse turns too)"},
                      {"Space", "jump (or the right mouse button)"},
                      {"M", "fire (or the left mouse button)"},
                      {"Right Shift", "slow motion (or the middle button)"},
                      {"P", "pause and go on"},
                      {"F1", "options (in the menu or the pause)"},
                      {"Esc", "leave the level"}};
        e.storyTitle = "Far from home";
        // Each comma starts a new paragraph, while literals without one between them are joined by
        // the compiler. These eight literals make three paragraphs; a lost comma would silently
        // merge two of them, and the blank ending a piece is what keeps its last word apart from
        // the next.
        e.story = {
            "The little green explorer was mapping a quiet corner of the galaxy when a meteor "
            "storm struck. The saucer's autopilot threw it out in an escape pod and flew on "
            "alone, to land eight worlds away.",
            "Now it stands alone, far from home. Bots patrol the ruins, golems sleep in the "
            "rocks and strange creatures lie in wait. Its laser is small, but its head is big "
            "and full of courage.",
            "Cross all eight worlds, find the saucer and fly home through the asteroid belt."};
        e.skipHint = "Press SPACE to go on";
        e.end1Title = "The saucer!";
        e.end1 = {"After eight worlds the saucer is found, battered but ready to fly.",
                  "One last trip: steer home through the asteroid belt with the LEFT and RIGHT "
                  "arrow keys. Don't let a single rock touch you!"};
        e.end2Title = "Home at last!";
        e.end2 = {"The saucer slipped through the asteroid belt, and the little green explorer "
                  "is back home, safe and sound.",
                  "Thank you for playing Velmora!"};
        e.nevTitle = "The saucer was hit!";
        e.nev = {"Spinning out of control, the saucer drifts away among the asteroids, far from "
                 "home.",
                 "Don't give up: try again!"};
        // The outer braces are the vector, the next pair a std::array and the innermost its two
        // strings, title first and then the line below.
        e.banners = {{{"Velmora", "a 3D action adventure across eight worlds"}},
                     {{"Game design & code", "the Velmora team"}},
                     {{"Graphics & models", "made in code by velmora-assetgen"}},
                     {{"Music & sounds", "synthesised by velmora-assetgen"}},
                     {{"Thanks for playing!", "Text font: Liberation Sans"}}};
        return e;
    }();
    return t;
}

// Built like the English table but independent of it, each on its own first call. Nothing checks
// one against the other: a field or list entry added there has to be added here by hand. At
// present the lists match in length, for example eight controls, three story paragraphs and five
// banners.
const Texts& SlovakTexts() {
    static const Texts t = [] {
        Texts s;
        // A folder name and not wording, so it does not follow the language of the text.
        s.folder = "czech";
        s.energy = "ENERGIA";
        s.slowMo = "SPOMALENIE";
        s.exitTitle = "Opustiť level?";
        // The same two keys as in English, with A first because it is the initial of "áno".
        s.exitKeys = {{"A / Y", "áno, späť do menu"},
                      {"R", "začať level odznova"},
                      {"N", "nie, hrať ďalej"}};
        s.endTitle = "Koniec";
        s.endLine = "Ďakujeme za hru!";
        s.start = "Štart";
        s.code = "Kód levelu";
        // The same word as endTitle, kept as a separate field so that either can be reworded
        // alone.
        s.quit = "Koniec";
        // Four letters but six bytes, as ä and ť take two each; size() therefore says nothing
        // about the width, which TextRenderer::Measure gives.
        s.back = "Späť";
        s.codeTitle = "Zadaj kód levelu";
        s.codeHint = "Podrž naraz tri klávesy kódu";
        s.loading = "Načítava sa…";
        s.controlsTitle = "Ovládanie";
        s.controls = {{"↑ / ↓", "chôdza dopredu / dozadu"},
                      {"← / →", "otáčanie (otáča aj myš)"},
                      {"Medzerník", "skok (alebo pravé tlačidlo myši)"},
                      {"M", "streľba (alebo ľavé tlačidlo myši)"},
                      {"Pravý Shift", "spomalenie (alebo stredné tlačidlo)"},
                      {"P", "pauza a pokračovanie"},
                      {"F1", "nastavenia (v menu alebo v pauze)"},
                      {"Esc", "opustiť level"}};
        s.storyTitle = "Ďaleko od domova";
        s.story = {
            "Malý zelený prieskumník práve mapoval tichý kút galaxie, keď ho zasiahla "
            "meteoritová búrka. Autopilot lietajúceho taniera ho vystrelil v záchrannom module "
            "a odletel sám – pristál až o osem svetov ďalej.",
            "Teraz stojí sám, ďaleko od domova. V troskách hliadkujú roboty, v skalách driemu "
            "golemy a na cestách číhajú čudné tvory. Laser má malý, ale hlavu veľkú a plnú "
            "odvahy.",
            "Prejdi všetkých osem svetov, nájdi tanier a preleť domov cez pás asteroidov."};
        s.skipHint = "Pokračuj stlačením medzerníka";
        s.end1Title = "Tanier!";
        s.end1 = {"Po ôsmich svetoch sa tanier konečne našiel – otlčený, ale pripravený letieť.",
                  "Posledná cesta: preleť domov cez pás asteroidov. Tanier riadiš šípkami VĽAVO a VPRAVO. "
                  "Nedovoľ, aby sa ťa dotkol čo i len jediný kameň!"};
        s.end2Title = "Konečne doma!";
        s.end2 = {"Tanier prekĺzol pomedzi asteroidy a malý zelený prieskumník je šťastne "
                  "doma.",
                  "Ďakujeme, že si si zahral Velmoru!"};
        s.nevTitle = "Do taniera narazil asteroid!";
        s.nev = {"Tanier sa neovládateľne krúti a stráca sa medzi asteroidmi, ďaleko od domova.",
                 "Nevzdávaj sa a skús to znova!"};
        // Same page order as the English banners, so a page index means the same credit in both
        // languages.
        s.banners = {{{"Velmora", "3D akčné dobrodružstvo naprieč ôsmimi svetmi"}},
                     {{"Návrh hry a programovanie", "tím Velmora"}},
                     {{"Grafika a modely", "vytvorené kódom vo velmora-assetgen"}},
                     {{"Hudba a zvuky", "syntetizované vo velmora-assetgen"}},
                     {{"Ďakujeme za hru!", "Písmo textov: Liberation Sans"}}};
        return s;
    }();
    return t;
}

}  // namespace assetgen
