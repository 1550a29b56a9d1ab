#pragma once
// The dress-up contest and the backdrop picker built on the shipped data, on a play scene with the
// frame menu and the background view, pet 0 standing in the room. The uniform draws are scripted:
// contest entries get dress-up id 200, each contestant's pieces come from a table (skin 0 scores
// 25, an entry of 100), and the place draws answer a chosen value.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/testing/Harness.h"

namespace engine {
class Node;
class Scene;
namespace ui {
class Widget;
}
}  // namespace engine
class GameCompetition;
class GamePhotography;

class ContestStage : public ::testing::Test {
protected:
    ContestStage();
    ~ContestStage() override;

    // The number of pieces (hat, top, ...) contestant c wears, each skin 0; the others none.
    void SetPieces(const std::function<int(int contestant)> &pieces) { pieces_ = pieces; }
    void SetPlaceDraw(int value) { place_draw_ = value; }

    GameCompetition *contest() const { return contest_; }
    GamePhotography *picker() const { return picker_; }
    engine::Harness &harness() { return harness_; }

    engine::Node *ContestNode(const std::string &path) const;
    engine::Node *PickerNode(const std::string &path) const;
    // Taps the middle of a widget (after waiting up to 3 s for it to be enabled and shown).
    void Tap(engine::Node *node);
    // Starts a contest and taps the join button once it has popped in; returns at its release.
    void Join();
    // Waits for the pair's screens to take votes (at most 3 s), then touches one.
    void VoteFor(bool upper);
    // Votes for the better side (or the other) and waits for the next pair or the vote's end.
    void VoteAll(int good_votes);

    // Failed checks since the neighbouring views were built.
    size_t FailedChecks() const;
    static size_t Lines(const std::string &text);
    // The starts of the sound file since the last clear.
    size_t Sounds(const std::string &file) const;

private:
    engine::Harness harness_;
    engine::Scene *scene_ = nullptr;
    GameCompetition *contest_ = nullptr;
    GamePhotography *picker_ = nullptr;
    std::function<int(int)> pieces_;
    int place_draw_ = 2;
    int skin_draws_ = 0;
    size_t baseline_checks_ = 0;
};
