#pragma once
// One row of the frame-event table: the name a frame event carries in the animation files.
#include <string>

#include "engine/base/Ref.h"

class FramEvent : public engine::Ref {
public:
    static FramEvent *Create(int id);

    int id() const { return id_; }
    const std::string &frame_name() const { return frame_name_; }

private:
    friend class FramesEventTbl;
    explicit FramEvent(int id) : id_(id) {}

    int id_;
    std::string frame_name_;
};
