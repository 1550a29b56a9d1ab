#pragma once
// One row of the sound table: a sound file, whether it plays as music or as an effect, and whether it loops.
#include <string>

#include "engine/base/Ref.h"

class Audio : public engine::Ref {
public:
    // Values of the "PlayType" column.
    static constexpr int kPlayMusic = 0;
    static constexpr int kPlayEffect = 1;

    static Audio *Create(int id);

    int id() const { return id_; }
    const std::string &name() const { return name_; }
    // File name without folder and extension; "null" marks a silent entry.
    const std::string &file() const { return file_; }
    int play_type() const { return play_type_; }
    // Set when the file's "Loop" is 0: the data writes 0 for sounds that loop.
    bool loop() const { return loop_; }
    // "sound/android/" + file + ".ogg", made once: every play asks for it.
    const std::string &GetFullFilePath() const;

private:
    friend class AudioTbl;
    explicit Audio(int id) : id_(id) {}

    int id_;
    std::string name_;
    std::string file_;
    int play_type_ = 0;
    bool loop_ = false;
    mutable std::string full_file_path_;
};
