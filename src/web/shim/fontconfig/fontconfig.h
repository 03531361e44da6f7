// The browser build's stand-in for fontconfig: the page has no font folders,
// so every face the game asks for is the one font packed with its data,
// Liberation Sans, which is what fontconfig gives for "Arial" on the desktop.
#pragma once

#include <cstring>

#define VELMORA_WEB_FONT "/fonts/LiberationSans-Regular.ttf"

using FcChar8 = unsigned char;
using FcBool = int;
enum FcResult { FcResultMatch, FcResultNoMatch };
enum FcMatchKind { FcMatchPattern };
struct FcPattern {};
struct FcConfig;
#define FC_FILE "file"
#define FC_INDEX "index"

inline FcBool FcInit() { return 1; }
inline void FcFini() {}
inline FcPattern* FcNameParse(const FcChar8*) {
    static FcPattern pattern;
    return &pattern;
}
inline FcBool FcConfigSubstitute(FcConfig*, FcPattern*, FcMatchKind) { return 1; }
inline void FcDefaultSubstitute(FcPattern*) {}
inline FcPattern* FcFontMatch(FcConfig*, FcPattern* p, FcResult* result) {
    *result = FcResultMatch;
    return p;
}
inline void FcPatternDestroy(FcPattern*) {}
inline FcResult FcPatternGetString(const FcPattern*, const char* object, int, FcChar8** s) {
    static FcChar8 file[] = VELMORA_WEB_FONT;
    if (std::strcmp(object, FC_FILE) != 0) return FcResultNoMatch;
    *s = file;
    return FcResultMatch;
}
inline FcResult FcPatternGetInteger(const FcPattern*, const char* object, int, int* i) {
    if (std::strcmp(object, FC_INDEX) != 0) return FcResultNoMatch;
    *i = 0;
    return FcResultMatch;
}
