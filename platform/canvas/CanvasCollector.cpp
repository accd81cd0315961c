#include "platform/canvas/CanvasCollector.h"

#include <algorithm>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/GameObject.h"

namespace eng {
namespace {

constexpr int kDeepestPath = 32;

// Sibling indices from a tree's root down to one object, for ordering canvases of one tree.
struct TreePath {
    const Transform* root = nullptr;
    int depth = 0;
    int index[kDeepestPath] = {};
};

TreePath pathOf(const Transform& t) {
    TreePath path;
    int reversed[kDeepestPath];
    int count = 0;
    const Transform* at = &t;
    for (; at->parent(); at = at->parent()) {
        if (count < kDeepestPath) reversed[count++] = at->siblingIndex();
    }
    path.root = at;
    for (int i = 0; i < count; ++i) path.index[i] = reversed[count - 1 - i];
    path.depth = count;
    return path;
}

bool drawsBefore(const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    const TreePath pa = pathOf(a->transform()), pb = pathOf(b->transform());
    if (pa.root != pb.root) {
        // Separate trees: the one whose outermost canvas came first draws first.
        const auto sa = a->rootCanvas().sequence(), sb = b->rootCanvas().sequence();
        return sa != sb ? sa < sb : a->sequence() < b->sequence();
    }
    // One tree: depth first, so an ancestor canvas (a prefix of the path) draws before its nested ones.
    return std::lexicographical_compare(pa.index, pa.index + pa.depth, pb.index, pb.index + pb.depth);
}

// Lays out and visits one canvas's graphics; nested canvases are drawn as groups of their own.
template <class Visit>
void visitObject(GameObject& object, const Rect& rect, float pixelsPerUnit, Visit& visit) {
    for (const auto& component : object.components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->isActiveAndEnabled()) {
            visit(*graphic, rect, pixelsPerUnit);
        }
    }
    for (Transform* child : object.transform().children()) {
        GameObject& go = child->gameObject();
        if (!go.activeInHierarchy() || go.getComponent<Canvas>()) continue;
        Rect childRect;
        if (const RectTransform* rt = go.getComponent<RectTransform>()) {
            rt->placeIn(rect);
            childRect = rt->rectIn(rect);
        }
        visitObject(go, childRect, pixelsPerUnit, visit);
    }
}

template <class Visit>
void visitCanvas(const Canvas& canvas, Visit& visit) {
    GameObject& object = canvas.gameObject();
    Rect rect;
    if (const RectTransform* rt = object.getComponent<RectTransform>()) {
        rt->localToWorld();  // a nested canvas may draw before the canvas it sits in: place its parents
        rect = rt->rect();
    } else if (canvas.isRootCanvas()) {
        canvas.placeRoot();
        rect = canvas.rootRect();
    }
    visitObject(object, rect, canvas.scaleFactor(), visit);
}

std::vector<Canvas*>& sortedScratch() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

void CanvasCollector::install() {
    UiBatch::instance().setCollector([](UiBatch& batch) { collect(batch); });
}

const std::vector<Canvas*>& CanvasCollector::canvasesInDrawOrder() {
    std::vector<Canvas*>& sorted = sortedScratch();
    sorted.assign(Canvas::enabledCanvases().begin(), Canvas::enabledCanvases().end());
    std::sort(sorted.begin(), sorted.end(), drawsBefore);
    return sorted;
}

void CanvasCollector::collect(UiBatch& batch) {
    auto draw = [&batch](Graphic& graphic, const Rect& rect, float pixelsPerUnit) {
        graphic.appendQuads(batch, {graphic.transform().localToWorldMatrix(), rect, pixelsPerUnit});
    };
    for (const Canvas* canvas : canvasesInDrawOrder()) visitCanvas(*canvas, draw);
}

void CanvasCollector::graphicsInDrawOrder(std::vector<Graphic*>& out) {
    out.clear();
    auto keep = [&out](Graphic& graphic, const Rect&, float) { out.push_back(&graphic); };
    for (const Canvas* canvas : canvasesInDrawOrder()) visitCanvas(*canvas, keep);
}

}  // namespace eng
