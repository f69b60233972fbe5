// Small helpers for the GDI tests: a temporary TQ_HOME and a white surface DC to draw on.
#pragma once

#include "tq/gdi.h"
#include "tq/kernel.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class TempHome {
public:
    TempHome() {
        char tmpl[] = "/tmp/gdi-test-XXXXXX";
        dir_ = mkdtemp(tmpl);
        setenv("TQ_HOME", dir_.c_str(), 1);
        tq::SetHomeDirectory(dir_);
        std::filesystem::create_directories(dir_ + "/drive_c");
        std::filesystem::create_directories(dir_ + "/dosdevices");
        std::filesystem::create_directory_symlink("../drive_c", dir_ + "/dosdevices/c:");
    }
    ~TempHome() { std::filesystem::remove_all(dir_); }
    const std::string& Dir() const { return dir_; }
    std::string File(const std::string& name) const { return dir_ + "/" + name; }

private:
    std::string dir_;
};

// A white raster DC of the given size over pixels the test reads directly.
class Canvas {
public:
    Canvas(int w, int h)
        : w_(w), h_(h), pixels_(static_cast<size_t>(w) * h, 0xFFFFFF),
          hdc_(TqCreatePixelDC(pixels_.data(), w, h, w * 4)) {}
    ~Canvas() { DeleteDC(hdc_); }
    HDC dc() const { return hdc_; }
    COLORREF At(int x, int y) const {
        uint32_t p = pixels_[static_cast<size_t>(y) * w_ + x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    // One character per pixel: '#' for black, '.' for white, '?' for anything else.
    std::string Row(int y, int x0 = 0, int x1 = -1) const {
        std::string s;
        for (int x = x0; x < (x1 < 0 ? w_ : x1); ++x) {
            COLORREF c = At(x, y);
            s += c == RGB(0, 0, 0) ? '#' : c == RGB(255, 255, 255) ? '.' : '?';
        }
        return s;
    }
    // The bounding box of pixels that are not white.
    RECT Ink() const {
        RECT r{w_, h_, -1, -1};
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                if (At(x, y) != RGB(255, 255, 255)) {
                    r.left = std::min(r.left, x);
                    r.top = std::min(r.top, y);
                    r.right = std::max(r.right, x + 1);
                    r.bottom = std::max(r.bottom, y + 1);
                }
        return r;
    }

private:
    int w_, h_;
    std::vector<uint32_t> pixels_;
    HDC hdc_;
};

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}
