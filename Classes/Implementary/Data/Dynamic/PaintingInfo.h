#pragma once
// One painting beside its painting-table row; paintings keep no state of their own.
#include "Implementary/Data/EPaintingId.h"
#include "engine/base/Ref.h"

class StaticPainting;

class PaintingInfo : public engine::Ref {
public:
    // Never null: a painting without a row still gets its info.
    static PaintingInfo *Create(const EPaintingId &id);
    bool Init(const EPaintingId &id);

    EPaintingId id() const { return id_; }
    // The painting-table row, or null.
    StaticPainting *static_painting() const { return static_painting_; }
    // The economy id of the painting's shop item; 0, reported, when the row or the shop item is missing.
    int GetPaintingEconomyId() const;

private:
    PaintingInfo() = default;
    ~PaintingInfo() override;

    EPaintingId id_ = kPaintingFirst;
    StaticPainting *static_painting_ = nullptr;
};
