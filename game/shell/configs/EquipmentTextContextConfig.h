#pragma once

#include "game/shell/configs/EquipmentTextContext.h"

namespace Core::Configs::Equipment {

/// An asset holding one text context, shared by the items that name it.
struct EquipmentTextContextConfig {
    EquipmentTextContext Context;

    template <class V>
    void Fields(V& v) {
        v("Context", Context);
    }
};

} // namespace Core::Configs::Equipment
