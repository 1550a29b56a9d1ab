#include "Implementary/GameObject/Mission/NeedsCollection.h"

bool NeedsCollection::NeedStart() {
    cur_need_ = -1;
    return NewNeedItem();
}

void NeedsCollection::NeedEnd() {
    need_active_ = false;
    cur_need_ = -1;
}

bool NeedsCollection::NewNeedItem() {
    need_active_ = UpdateNeedItem();
    return need_active_;
}

bool NeedsCollection::UpdateNeedItem() {
    cur_need_ = -1;
    return false;
}
