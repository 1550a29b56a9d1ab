// make-sounds: writes a short placeholder clip for every row of the audio table, so clip lengths are
// known and one-shot effects end. The game plays "sound/android/<File>.ogg"; our clips are WAV data
// (8 kHz, 8-bit mono) under those names, which the audio backend recognises by their header.
//
//   make-sounds AUDIO_TABLE OUTPUT_DIR
//
// Music plays 2 s, a looping effect 1 s, a one-shot effect 0.3 s; each id has a tone of its own.
#include <rapidjson/document.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const int kRate = 8000;

void put32(std::vector<uint8_t> &out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void put16(std::vector<uint8_t> &out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

std::vector<uint8_t> clip(int id, double seconds) {
    const uint32_t samples = static_cast<uint32_t>(seconds * kRate);
    std::vector<uint8_t> out;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    put32(out, 36 + samples);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kRate);
    put32(out, kRate);
    put16(out, 1);
    put16(out, 8);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, samples);
    // A square wave: integer steps only, so every machine writes the same bytes.
    const uint32_t half_period = static_cast<uint32_t>(kRate / (2 * (220 + (id * 37) % 660)));
    for (uint32_t i = 0; i < samples; ++i) out.push_back((i / std::max(half_period, 1u)) % 2 ? 160 : 96);
    return out;
}

bool isPlainName(const std::string &name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-sounds AUDIO_TABLE OUTPUT_DIR\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document table;
    table.Parse(text.str().c_str());
    if (!in || table.HasParseError() || !table.IsArray()) {
        std::fprintf(stderr, "make-sounds: cannot read the audio table %s\n", argv[1]);
        return 1;
    }
    const std::string folder = std::string(argv[2]) + "/sound/android/";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    int written = 0;
    for (const rapidjson::Value &row : table.GetArray()) {
        if (!row.IsObject() || !row.HasMember("ID") || !row["ID"].IsInt() || !row.HasMember("File") ||
            !row["File"].IsString())
            continue;
        const std::string file = row["File"].GetString();
        if (file == "null") continue;
        if (!isPlainName(file)) {
            std::fprintf(stderr, "make-sounds: row %d: the file name '%s' is not a plain name\n", row["ID"].GetInt(),
                         file.c_str());
            return 1;
        }
        const bool music = row.HasMember("PlayType") && row["PlayType"].IsInt() && row["PlayType"].GetInt() == 0;
        const bool loops = row.HasMember("Loop") && row["Loop"].IsInt() && row["Loop"].GetInt() == 0;
        const std::vector<uint8_t> bytes = clip(row["ID"].GetInt(), music ? 2.0 : loops ? 1.0 : 0.3);
        std::ofstream out(folder + file + ".ogg", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "make-sounds: cannot write %s%s.ogg\n", folder.c_str(), file.c_str());
            return 1;
        }
        ++written;
    }
    std::printf("make-sounds: wrote %d clips under %s\n", written, folder.c_str());
    return 0;
}
