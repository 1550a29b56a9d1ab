// make-placeholders: writes the placeholder images the game's data names, from one list, as flat
// shapes with an outline and a short label, a colour and a shape per kind, so a screenshot shows
// where everything is. The same list always gives the same bytes.
//
//   make-placeholders LIST OUTPUT_DIR
//
// Each line of LIST: PATH WIDTH HEIGHT KIND LABEL... ('#' starts a comment). PATH is relative to
// OUTPUT_DIR; KIND is one of pet, tool, dirt, good, button, panel, background, KIND/RRGGBB draws
// that kind's shape in another fill, and a trailing +N (KIND+N, KIND/RRGGBB+N) draws the shape and
// label N pixels in from every edge, leaving a transparent border. A PATH of the form
// SHEET.plist:FRAME.png makes the image a frame of that sprite sheet: the sheet's frames are packed
// in rows into SHEET.png beside it, and SHEET.plist lists them.
#include <png.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Four bytes in the order red, green, blue, alpha. Picture::save hands rows of these to libpng as
// raw 8-bit RGBA, so the order and the size must stay as they are.
struct Rgba {
    unsigned char r, g, b, a;
};

enum class Shape { Ellipse, RoundedBox, Diamond, Box };

// readKind copies a table entry before changing its fill, so an override on one line of the list
// never reaches the next.
struct Kind {
    const char *name;
    Rgba fill;
    Shape shape;
};

// A new kind needs a row here, and its name in the usage text that main prints for a bad line.
const Kind kKinds[] = {
    {"pet", {240, 160, 80, 255}, Shape::Ellipse},       {"tool", {80, 140, 230, 255}, Shape::RoundedBox},
    {"dirt", {150, 105, 60, 255}, Shape::Ellipse},      {"good", {90, 190, 100, 255}, Shape::Diamond},
    {"button", {250, 205, 60, 255}, Shape::RoundedBox}, {"panel", {205, 215, 235, 235}, Shape::Box},
    {"background", {170, 210, 225, 255}, Shape::Box},
};

// 5 x 7 glyphs, one row a byte, the leftmost pixel in bit 4.
struct Glyph {
    char c;
    unsigned char rows[7];
};

// Each number is a row's bit pattern: the 14 that tops 'A' is 01110, three middle pixels. Letters
// are stored in upper case only, and '?' has to stay last because glyphFor falls back to the final
// entry.
const Glyph kGlyphs[] = {
    {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}},
    {'C', {14, 17, 16, 16, 16, 17, 14}}, {'D', {30, 17, 17, 17, 17, 17, 30}},
    {'E', {31, 16, 16, 30, 16, 16, 31}}, {'F', {31, 16, 16, 30, 16, 16, 16}},
    {'G', {14, 17, 16, 23, 17, 17, 15}}, {'H', {17, 17, 17, 31, 17, 17, 17}},
    {'I', {14, 4, 4, 4, 4, 4, 14}},      {'J', {7, 2, 2, 2, 2, 18, 12}},
    {'K', {17, 18, 20, 24, 20, 18, 17}}, {'L', {16, 16, 16, 16, 16, 16, 31}},
    {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 17, 25, 21, 19, 17, 17}},
    {'O', {14, 17, 17, 17, 17, 17, 14}}, {'P', {30, 17, 17, 30, 16, 16, 16}},
    {'Q', {14, 17, 17, 17, 21, 18, 13}}, {'R', {30, 17, 17, 30, 20, 18, 17}},
    {'S', {15, 16, 16, 14, 1, 1, 30}},   {'T', {31, 4, 4, 4, 4, 4, 4}},
    {'U', {17, 17, 17, 17, 17, 17, 14}}, {'V', {17, 17, 17, 17, 17, 10, 4}},
    {'W', {17, 17, 17, 21, 21, 21, 10}}, {'X', {17, 17, 10, 4, 10, 17, 17}},
    {'Y', {17, 17, 10, 4, 4, 4, 4}},     {'Z', {31, 1, 2, 4, 8, 16, 31}},
    {'0', {14, 17, 19, 21, 25, 17, 14}}, {'1', {4, 12, 4, 4, 4, 4, 14}},
    {'2', {14, 17, 1, 2, 4, 8, 31}},     {'3', {31, 2, 4, 2, 1, 17, 14}},
    {'4', {2, 6, 10, 18, 31, 2, 2}},     {'5', {31, 16, 30, 1, 1, 17, 14}},
    {'6', {6, 8, 16, 30, 17, 17, 14}},   {'7', {31, 1, 2, 4, 8, 8, 8}},
    {'8', {14, 17, 17, 14, 17, 17, 14}}, {'9', {14, 17, 17, 15, 1, 2, 12}},
    {'-', {0, 0, 0, 31, 0, 0, 0}},       {'_', {0, 0, 0, 0, 0, 0, 31}},
    {'.', {0, 0, 0, 0, 0, 12, 12}},      {'/', {1, 1, 2, 4, 8, 16, 16}},
    {'+', {0, 4, 4, 31, 4, 4, 0}},       {'<', {2, 4, 8, 16, 8, 4, 2}},
    {'>', {8, 4, 2, 1, 2, 4, 8}},        {'$', {4, 15, 20, 14, 5, 30, 4}},
    {'*', {0, 4, 21, 14, 21, 4, 0}},     {'%', {24, 25, 2, 4, 8, 19, 3}},
    {' ', {0, 0, 0, 0, 0, 0, 0}},        {'?', {14, 17, 1, 2, 4, 0, 4}},
};

const Glyph &glyphFor(char c) {
    // The cast to unsigned char matters: toupper is undefined for negative values, which a plain
    // char above 127 can be.
    char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph &glyph : kGlyphs)
        if (glyph.c == upper) return glyph;
    // A character without a glyph draws as '?', so a label never fails; a multi-byte UTF-8
    // character gives one '?' for each of its bytes.
    return kGlyphs[sizeof kGlyphs / sizeof kGlyphs[0] - 1];
}

// An image in memory, stored row by row from the top, with pixel (x, y) at y * width_ + x. Writes
// go through set, which clips, so the drawing code needs no bounds checks of its own.
class Picture {
public:
    // The vector zeroes its pixels, so a new picture is fully transparent; borders and the gaps
    // between packed frames rely on that. Widening to size_t comes before the multiplication,
    // which keeps the product out of int.
    Picture(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

    int width() const { return width_; }
    int height() const { return height_; }

    // Copies another picture in with its top-left corner at (left, top).
    void blit(const Picture &other, int left, int top) {
        // Pixels are replaced, not blended: a transparent source pixel overwrites what was there,
        // and anything beyond this picture's edge is dropped by set.
        for (int y = 0; y < other.height_; ++y)
            for (int x = 0; x < other.width_; ++x)
                set(left + x, top + y, other.pixels_[static_cast<size_t>(y) * other.width_ + x]);
    }

    void set(int x, int y, Rgba colour) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_)
            pixels_[static_cast<size_t>(y) * width_ + x] = colour;
    }

    // Whether the pixel centre lies inside the shape shrunk by `inset` pixels on every side.
    bool inside(Shape shape, int x, int y, float inset) const {
        const float cx = width_ * 0.5f, cy = height_ * 0.5f;
        // Half extents of the shrunken shape. The tests below work on distances from the centre,
        // so one quadrant stands for all four.
        const float rx = cx - inset, ry = cy - inset;
        // An inset that reaches the middle leaves no interior, and returning here also keeps the
        // divisions below away from zero.
        if (rx <= 0 || ry <= 0) return false;
        const float dx = std::fabs(x + 0.5f - cx), dy = std::fabs(y + 0.5f - cy);
        switch (shape) {
            case Shape::Ellipse:
                return (dx * dx) / (rx * rx) + (dy * dy) / (ry * ry) <= 1.0f;
            case Shape::Diamond:
                return dx / rx + dy / ry <= 1.0f;
            case Shape::Box:
                return dx <= rx && dy <= ry;
            case Shape::RoundedBox: {
                // The corner radius is 40% of the shorter half extent. For a 100 x 40 picture
                // without inset, rx is 50, ry 20 and the radius 8, so the corner circles are
                // centred 42 and 12 pixels from the middle.
                const float radius = std::min(rx, ry) * 0.4f;
                const float ex = dx - (rx - radius), ey = dy - (ry - radius);
                // Unless the point is past the circle's centre on both axes it lies along a
                // straight side, where the plain box test is enough. In the 100 x 40 case the
                // corner pixel has ex = ey = 7.5, and 112.5 > 64 leaves it out.
                if (ex <= 0 || ey <= 0) return dx <= rx && dy <= ry;
                return ex * ex + ey * ey <= radius * radius;
            }
        }
        return false;
    }

    void drawShape(const Kind &kind) {
        const int shorter = std::min(width_, height_);
        // The outline grows with the shorter side but stays between 1 and 4 pixels: 1 below 48, 2
        // from 48, 4 from 96 up.
        const float outline = static_cast<float>(std::max(1, std::min(4, shorter / 24)));
        // Half the fill's brightness, with alpha fixed at 255, so a translucent panel still gets
        // an opaque edge.
        const Rgba dark{static_cast<unsigned char>(kind.fill.r / 2),
                        static_cast<unsigned char>(kind.fill.g / 2),
                        static_cast<unsigned char>(kind.fill.b / 2), 255};
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                // Pixels outside the shape are left untouched and so stay transparent.
                if (!inside(kind.shape, x, y, 0.0f)) continue;
                set(x, y, inside(kind.shape, x, y, outline) ? kind.fill : dark);
            }
        }
    }

    // The label centred, as large as fits in the middle half of the height; cut to what fits at
    // the smallest size.
    void drawLabel(std::string label) {
        // Keeps 4 pixels free on the left and right. A character cell is 6 wide, 5 for the glyph
        // and 1 for the gap, so a picture under 14 pixels in either direction gets no label.
        const int room_w = width_ - 8, room_h = height_ / 2;
        if (label.empty() || room_w < 6 || room_h < 7) return;
        size_t fits = static_cast<size_t>(room_w / 6);
        if (label.size() > fits) label.resize(fits);
        // Whole-number scale, limited by both width and height. "SOAP" on 64 x 64 has 56 x 32 of
        // room: 56 / 24 gives 2 and 32 / 7 gives 4, so the scale is 2, the text 46 wide, and it
        // starts at (9, 25).
        const int scale = std::max(1, std::min(room_w / static_cast<int>(label.size() * 6), room_h / 7));
        // The gap after the last character is not counted; otherwise the text would sit slightly
        // left of centre.
        const int text_w = (static_cast<int>(label.size()) * 6 - 1) * scale;
        const int left = (width_ - text_w) / 2, top = (height_ - 7 * scale) / 2;
        const Rgba ink{20, 20, 30, 255};
        for (size_t i = 0; i < label.size(); ++i) {
            const Glyph &glyph = glyphFor(label[i]);
            // 16 >> col walks a row from its leftmost bit, and each set bit becomes a block of
            // scale x scale pixels. The ink is not clipped to the shape, so a long label can run
            // past a diamond's sides.
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (glyph.rows[row] & (16 >> col))
                        for (int sy = 0; sy < scale; ++sy)
                            for (int sx = 0; sx < scale; ++sx)
                                set(left + (static_cast<int>(i) * 6 + col) * scale + sx,
                                    top + row * scale + sy, ink);
        }
    }

    // No time or text chunks, a fixed compression level: the bytes depend on the pixels only.
    bool save(const std::string &path) const {
        FILE *file = std::fopen(path.c_str(), "wb");
        if (!file) return false;
        // With no error handlers given, libpng prints its message and jumps back to the setjmp
        // below.
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png ? png_create_info_struct(png) : nullptr;
        // An error in any later libpng call resumes here and takes the cleanup path. Neither png
        // nor info may be reassigned after this point, since a local changed between setjmp and
        // the jump has no reliable value. A null info is tested first, so png_jmpbuf never sees a
        // null png.
        if (!info || setjmp(png_jmpbuf(png))) {
            png_destroy_write_struct(&png, info ? &info : nullptr);
            std::fclose(file);
            return false;
        }
        png_init_io(png, file);
        png_set_compression_level(png, 9);
        png_set_IHDR(png, info, width_, height_, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < height_; ++y)
            png_write_row(png, reinterpret_cast<png_const_bytep>(&pixels_[static_cast<size_t>(y) * width_]));
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        // Buffered bytes may reach the disk only at the close, so its result decides whether the
        // save succeeded.
        return std::fclose(file) == 0;
    }

private:
    int width_;
    int height_;
    std::vector<Rgba> pixels_;
};

// Exact, case-sensitive match; the result points into kKinds, or is null for an unknown name.
const Kind *kindNamed(const std::string &name) {
    for (const Kind &kind : kKinds)
        if (name == kind.name) return &kind;
    return nullptr;
}

// KIND, or KIND/RRGGBB for the kind's shape in another fill, where pictures of one kind must look apart;
// either may end in +N for a transparent border N pixels wide (cells that overlap in a list).
bool readKind(std::string text, Kind *out, int *border) {
    *border = 0;
    // The border suffix is cut off first so that the colour check sees exactly six digits.
    // "pet/ff8000+3" gives border 3, then the pet shape with fill 255, 128, 0.
    const size_t plus = text.find('+');
    if (plus != std::string::npos) {
        const std::string digits = text.substr(plus + 1);
        // At most four digits, and digits only, so stoi can neither throw nor overflow.
        if (digits.empty() || digits.size() > 4 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            return false;
        *border = std::stoi(digits);
        text.resize(plus);
    }
    const size_t slash = text.find('/');
    const Kind *kind = kindNamed(text.substr(0, slash));
    if (!kind) return false;
    *out = *kind;
    if (slash == std::string::npos) return true;
    const std::string hex = text.substr(slash + 1);
    // Checked beforehand because stoul would accept a sign or stop quietly at the first bad
    // character.
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    const unsigned long rgb = std::stoul(hex, nullptr, 16);
    // The alpha comes from the kind, so a recoloured panel stays translucent.
    out->fill = Rgba{static_cast<unsigned char>(rgb >> 16), static_cast<unsigned char>((rgb >> 8) & 255),
                     static_cast<unsigned char>(rgb & 255), kind->fill.a};
    return true;
}

bool endsWith(const std::string &text, const std::string &end) {
    // Strictly longer, so a bare ".png" with no name before it is refused.
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Relative, without "..": the list cannot write outside the output folder.
bool isSafePath(const std::string &path) {
    if (path.empty() || path[0] == '/') return false;
    // Compares whole path components: "a/../b.png" is refused while "a..b.png" passes.
    for (const auto &part : std::filesystem::path(path))
        if (part == "..") return false;
    return true;
}

// Holds its picture by value, because a sheet can be packed only after the whole list has been
// read.
struct Frame {
    std::string name;
    Picture picture;
};

bool makeFolderFor(const std::string &path) {
    // A folder that cannot be created is not reported here; opening the file in it then fails, and
    // the caller reports that.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    return true;
}

// Packs the frames in rows (in list order) at most 1024 pixels wide and writes the sheet's image and
// its frame list.
bool writeSheet(const std::string &output, const std::string &sheet, const std::vector<Frame> &frames) {
    const int kMaxWidth = 1024;
    std::vector<std::pair<int, int>> places;
    int x = 0, y = 0, row_height = 0, width = 0;
    for (const Frame &frame : frames) {
        // Two frames of 600 x 50 and 600 x 80 land at (0, 0) and (0, 52), making a 600 x 132
        // sheet. The x > 0 test lets a frame wider than the limit take the start of a row, and the
        // sheet widens to hold it.
        if (x > 0 && x + frame.picture.width() > kMaxWidth) {
            x = 0;
            y += row_height + 2;
            row_height = 0;
        }
        places.emplace_back(x, y);
        // Two transparent pixels separate neighbours; the next line takes the gap back off so that
        // it does not widen the sheet.
        x += frame.picture.width() + 2;
        width = std::max(width, x - 2);
        row_height = std::max(row_height, frame.picture.height());
    }
    Picture atlas(std::max(width, 1), std::max(y + row_height, 1));
    // Only the file name goes into the list, as the image lies in the same folder:
    // "ui/icons.plist" names "icons.png".
    const std::string texture = std::filesystem::path(sheet).stem().string() + ".png";
    std::string list = "{\"format\": \"spritesheet\", \"texture\": \"" + texture + "\", \"frames\": {";
    for (size_t i = 0; i < frames.size(); ++i) {
        atlas.blit(frames[i].picture, places[i].first, places[i].second);
        // Frame names are inserted without escaping, which works because main refuses quotes and
        // backslashes in them.
        list += std::string(i ? "," : "") + "\n  \"" + frames[i].name + "\": {\"rect\": [" +
                std::to_string(places[i].first) + ", " + std::to_string(places[i].second) + ", " +
                std::to_string(frames[i].picture.width()) + ", " +
                std::to_string(frames[i].picture.height()) + "]}";
    }
    list += "\n}}\n";
    const std::string sheet_path = output + "/" + sheet;
    makeFolderFor(sheet_path);
    std::ofstream out(sheet_path, std::ios::binary | std::ios::trunc);
    out << list;
    // Closing before the check makes a failed flush show up in good(); the image is not written if
    // the list failed.
    out.close();
    const std::string image = std::filesystem::path(sheet_path).parent_path().string() + "/" + texture;
    return out.good() && atlas.save(image);
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-placeholders LIST OUTPUT_DIR\n");
        return 2;
    }
    std::ifstream list(argv[1]);
    if (!list) {
        std::fprintf(stderr, "make-placeholders: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string output = argv[2];
    int written = 0, line_number = 0;
    // Ordered by sheet name, so the sheets are written in the same order each run; frames within
    // one keep the list's order.
    std::map<std::string, std::vector<Frame>> sheets;
    for (std::string line; std::getline(list, line);) {
        ++line_number;
        // The cut applies anywhere in the line, so a label cannot contain '#'.
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::string path, kind_name, label;
        int width = 0, height = 0;
        if (!(words >> path)) continue;
        // A missing or malformed number is set to 0 and leaves the kind empty, so "a.png 64 pet"
        // is rejected by the checks below.
        words >> width >> height >> kind_name;
        std::getline(words, label);
        label.erase(0, label.find_first_not_of(" \t"));
        // Also drops the carriage return of a CRLF list, which would otherwise be drawn as '?'.
        // With nothing left to keep, npos + 1 wraps to 0 and the label is emptied.
        label.erase(label.find_last_not_of(" \t\r") + 1);
        Kind kind{};
        int border = 0;
        const bool kind_ok = readKind(kind_name, &kind, &border);
        const size_t colon = path.find(':');
        const std::string sheet = colon == std::string::npos ? "" : path.substr(0, colon);
        const std::string frame = colon == std::string::npos ? "" : path.substr(colon + 1);
        const bool path_ok = colon == std::string::npos
                                 ? isSafePath(path) && endsWith(path, ".png")
                                 : isSafePath(sheet) && endsWith(sheet, ".plist") &&
                                       endsWith(frame, ".png") &&
                                       frame.find_first_of("\"\\/") == std::string::npos;
        // The border rule guarantees an inner picture of at least 1 x 1: 64 x 20 accepts +9,
        // leaving 46 x 2, and refuses +10.
        if (!path_ok || width <= 0 || height <= 0 || width > 4096 || height > 4096 || !kind_ok ||
            2 * border >= std::min(width, height)) {
            std::fprintf(stderr,
                         "%s:%d: expected PATH.png WIDTH HEIGHT KIND LABEL (kinds: pet, tool, dirt, good, "
                         "button, panel, background; KIND/RRGGBB for another fill; +N for a transparent "
                         "border narrower than half the picture)\n",
                         argv[1], line_number);
            // The first bad line ends the run. Plain images from earlier lines are already on disk
            // by then, but no sheet is.
            return 1;
        }
        // Shape and label are drawn on a smaller picture, so outline, label scale and centring all
        // follow the inner size; the blit then leaves the border transparent.
        Picture inner(width - 2 * border, height - 2 * border);
        inner.drawShape(kind);
        inner.drawLabel(label);
        Picture picture(width, height);
        picture.blit(inner, border, border);
        if (!sheet.empty()) {
            sheets[sheet].push_back(Frame{frame, picture});
            continue;
        }
        const std::string target = output + "/" + path;
        makeFolderFor(target);
        if (!picture.save(target)) {
            std::fprintf(stderr, "make-placeholders: cannot write %s\n", target.c_str());
            return 1;
        }
        ++written;
    }
    // Runs after the whole list is read, so frames of one sheet may be scattered among other
    // lines. Each sheet counts as one in the total.
    for (const auto &sheet : sheets) {
        if (!writeSheet(output, sheet.first, sheet.second)) {
            std::fprintf(stderr, "make-placeholders: cannot write the sheet %s\n", sheet.first.c_str());
            return 1;
        }
        ++written;
    }
    std::printf("make-placeholders: wrote %d images and sheets under %s\n", written, output.c_str());
    return 0;
}
