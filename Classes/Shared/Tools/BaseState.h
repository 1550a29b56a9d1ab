#pragma once
// Root of every state: a fixed id and the active flag that silences a state when false.
#include "engine/base/Ref.h"

class BaseState : public engine::Ref {
public:
    explicit BaseState(int state_id) : state_id_(state_id) {}
    ~BaseState() override;

    int state_id() const { return state_id_; }
    bool is_active() const { return is_active_; }
    void set_active(bool active) { is_active_ = active; }

private:
    const int state_id_;
    bool is_active_ = false;
};
