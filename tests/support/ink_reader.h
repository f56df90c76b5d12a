#pragma once

// Reads text back from pixels: where a colour of ink lies in a picture of the screen. Each
// platform's tests read the pixels their own way and hand them over; nothing here knows a
// platform, so both look tests judge a drawing by the same measures.

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// Pixels row by row, `width` to a row; Pixel is whatever colour the platform reads back.
template <typename Pixel>
struct Picture {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    const Pixel& at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
    // The part `w` x `h` whose top left pixel is at x, y.
    Picture crop(int x, int y, int w, int h) const {
        Picture part{w, h, {}};
        for (int row = y; row < y + h; ++row)
            for (int col = x; col < x + w; ++col) part.pixels.push_back(at(col, row));
        return part;
    }
};

// First and last of each run of consecutive indexes 0..count-1 for which `inked` holds.
template <typename Inked>
std::vector<std::pair<int, int>> Runs(int count, Inked inked) {
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < count; ++i) {
        if (!inked(i)) continue;
        if (!runs.empty() && runs.back().second == i - 1)
            runs.back().second = i;
        else
            runs.emplace_back(i, i);
    }
    return runs;
}

// The bands of rows that hold a pixel of `ink`: each a first and a last row.
template <typename Pixel>
std::vector<std::pair<int, int>> InkRows(const Picture<Pixel>& p, const Pixel& ink) {
    return Runs(p.height, [&](int y) {
        for (int x = 0; x < p.width; ++x)
            if (p.at(x, y) == ink) return true;
        return false;
    });
}

// The runs of columns that hold ink within rows top..bottom, each a first and a last column:
// one per letter where no two letters touch.
template <typename Pixel>
std::vector<std::pair<int, int>> InkColumns(const Picture<Pixel>& p, const Pixel& ink, int top,
                                            int bottom) {
    return Runs(p.width, [&](int x) {
        for (int y = top; y <= bottom; ++y)
            if (p.at(x, y) == ink) return true;
        return false;
    });
}

// The first and last column with ink within rows top..bottom; -1, -1 where there is none.
template <typename Pixel>
std::pair<int, int> InkSpan(const Picture<Pixel>& p, const Pixel& ink, int top, int bottom) {
    const auto columns = InkColumns(p, ink, top, bottom);
    if (columns.empty()) return {-1, -1};
    return {columns.front().first, columns.back().second};
}

// The widths of the runs of ink across the middle row of the ink's rows that go on straight up
// and down, narrowest first: the widths of a title's upright stems there (a diagonal's or a
// bowl's run across that row is no stem). Empty where there is no ink.
template <typename Pixel>
std::vector<int> StemWidths(const Picture<Pixel>& p, const Pixel& ink) {
    const auto rows = InkRows(p, ink);
    std::vector<int> widths;
    if (rows.empty()) return widths;
    const int row = (rows.front().first + rows.back().second) / 2;
    const auto upright = [&](int from, int to) {
        if (row < 1 || row + 1 >= p.height) return false;
        for (int x = from; x <= to; ++x)
            if (!(p.at(x, row - 1) == ink) || !(p.at(x, row + 1) == ink)) return false;
        return true;
    };
    for (const auto& run : Runs(p.width, [&](int x) { return p.at(x, row) == ink; }))
        if (upright(run.first, run.second)) widths.push_back(run.second - run.first + 1);
    std::sort(widths.begin(), widths.end());
    return widths;
}

// Rows top..bottom drawn as text, '#' for ink, for a failure's message.
template <typename Pixel>
std::string Profile(const Picture<Pixel>& p, const Pixel& ink, int top, int bottom) {
    std::string text;
    for (int y = top; y <= bottom; ++y) {
        text += '\n';
        for (int x = 0; x < p.width; ++x) text += p.at(x, y) == ink ? '#' : '.';
    }
    return text;
}

}  // namespace testing_support
