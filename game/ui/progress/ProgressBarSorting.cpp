/*
 * Restacks the road through sibling order alone. The fill line goes to the end of its siblings
 * first, then the markers' direct image and text children move under the root one by one, each to
 * the end, so the order of the moves is the order of the layers.
 */
#include "game/ui/progress/ProgressBarSorting.h"

namespace UI::Progress {

void ProgressBarSorting::ChangeSortingOrders() {
    if (_fillLine != nullptr) {
        _fillLine->GetTransform()->SetAsLastSibling();
    }
    std::vector<Engine::Transform*> images;
    std::vector<Engine::Transform*> texts;
    for (ProgressBarItem* item : _progressBarItems) {
        Engine::Transform* marker = item->GetTransform();
        for (int i = 0; i < marker->ChildCount(); ++i) {
            Engine::Transform* child = marker->GetChild(i);
            if (child->GetGameObject()->GetComponent<Engine::Image>() != nullptr) {
                images.push_back(child);
            }
            // A child with both components lands in both lists; its second move, with the texts,
            // decides its place.
            if (child->GetGameObject()->GetComponent<Engine::Text>() != nullptr) {
                texts.push_back(child);
            }
        }
    }
    // Collected first, moved after: moving a child changes its marker's child list.
    for (auto* list : {&images, &texts}) {
        for (Engine::Transform* child : *list) {
            child->SetParent(_root->GetTransform(), true);
            child->SetAsLastSibling();
        }
    }
}

} // namespace UI::Progress
