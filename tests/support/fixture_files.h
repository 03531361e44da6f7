// Small files written by the tests themselves: a temporary data folder with
// minimal BMP and WAV files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A fresh empty folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& Path() const { return path_; }
    // Writes `bytes` to Path()/relative, creating folders on the way.
    void Write(const std::string& relative, const std::vector<uint8_t>& bytes) const;

private:
    std::string path_;
};

// A 24-bit bottom-up BMP filled with one colour.
std::vector<uint8_t> TinyBmp(int width, int height, uint8_t r, uint8_t g, uint8_t b);
// A 16-bit mono PCM WAV of `frames` silent samples.
std::vector<uint8_t> TinyWav(int sampleRate, int frames);
