/*
 * Shows a long list with only as many row objects as the viewport needs. Show() stores the count
 * and binder and sizes the content for all rows, then Layout() turns the scroll offset into an
 * index range and hands rows that left it to the indices that entered. Scrolling runs Layout()
 * again without rebinding rows that stay, while Show() and Refresh() rebind them all. Awake() must
 * have run for scrolling to have any effect, since it finds the ScrollRect.
 */
#include "platform/uikit/RecyclingList.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Device.h"
#include "platform/core/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/JsonConvert.h"
#include "platform/scene/Scene.h"
#include "platform/uikit/RectTransform.h"
#include "platform/uikit/ScrollRect.h"

namespace engine {
namespace {

Vec2 ScreenSize() {
    const Device* device = Services::Get().device;
    return device
               ? Vec2{static_cast<float>(device->ScreenWidth()), static_cast<float>(device->ScreenHeight())}
               : Vec2{1080, 1920};
}

}  // namespace

void RecyclingList::Read(const nlohmann::json& j, Resources&) {
    ReadField(j, "template", rowTemplate);
    ReadField(j, "spacing", spacing);
    ReadField(j, "padding", padding);
}

void RecyclingList::Awake() {
    scroll_ = gameObject()->GetComponent<ScrollRect>();
    if (scroll_) scroll_->onValueChanged.Add([this] { Layout(false); }, this);
    if (GameObject* t = Template()) t->SetActive(false);
}

GameObject* RecyclingList::Template() const {
    return gameObject() ? gameObject()->Find(rowTemplate) : nullptr;
}

float RecyclingList::RowHeight() const {
    const GameObject* t = Template();
    const auto* rect = t ? t->GetComponent<RectTransform>() : nullptr;
    // At least 1, so that with a spacing of 0 or more Layout() never divides by a zero step.
    return rect ? std::max(1.0f, rect->sizeDelta.y) : 100.0f;
}

void RecyclingList::Show(int count, Binder binder) {
    count_ = std::max(0, count);
    binder_ = std::move(binder);
    GameObject* t = Template();
    auto* body = t && t->Parent() ? t->Parent()->GetComponent<RectTransform>() : nullptr;
    if (body) {
        // Gaps lie only between rows: 3 rows of 100 with spacing 10 and padding 20 make 40 + 300 +
        // 20 = 360.
        float height = count_ > 0 ? 2 * padding + count_ * RowHeight() + (count_ - 1) * spacing : 0;
        const auto* parent =
            t->Parent()->Parent() ? t->Parent()->Parent()->GetComponent<RectTransform>() : nullptr;
        Vec2 parentSize = parent ? parent->ScreenRect(ScreenSize()).size : ScreenSize();
        body->SetSize({body->Size(parentSize).x, height}, parentSize);
    }
    // The content may have shrunk under the viewport.
    if (scroll_) scroll_->ScrollBy({0, 0});
    Layout(true);
}

void RecyclingList::Refresh() { Layout(true); }

void RecyclingList::ScrollToTop() {
    if (scroll_) scroll_->ScrollToStart();
    Layout(false);
}

// Which indices the viewport shows now, and a row object for each of them.
void RecyclingList::Layout(bool rebindAll) {
    // Rows hold their objects weakly; those destroyed elsewhere must go before the loop below
    // dereferences them.
    std::erase_if(rows_, [](const Row& r) { return !r.object; });
    float step = RowHeight() + spacing;
    // In the list's own units: a window growing open (from scale 0) shows its full page.
    const auto* view = gameObject()->GetComponent<RectTransform>();
    float height = view ? view->LayoutSize(ScreenSize()).y : ScreenSize().y;
    float scale = view ? view->ScaleOnScreen(ScreenSize()).y : 1;
    // The offset is divided by the scale to match the list's own units; near scale 0 the list
    // counts as scrolled to the top.
    float top = scroll_ && scale > 1e-4f ? scroll_->Offset().y / scale : 0;
    // One spare row is kept above. With step 110, padding 20, offset 350 and height 400, first is
    // 3 - 1 = 2 and last is 7. An empty list gives last = -1, so no row is wanted.
    int first = std::max(0, static_cast<int>(std::floor((top - padding) / step)) - 1);
    int last = std::min(count_ - 1, static_cast<int>(std::ceil((top + height - padding) / step)));
    // Marks the indices that still lack a row object.
    std::vector<bool> wanted(static_cast<std::size_t>(std::max(0, last - first + 1)), true);
    // Rows that keep their index stay as they are.
    for (Row& r : rows_) {
        bool inside = r.index >= first && r.index <= last;
        if (inside) wanted[static_cast<std::size_t>(r.index - first)] = false;
        // -1 marks the row as free for TakeRow(), so this loop must finish before new indices are
        // served.
        if (!inside) r.index = -1;
        r.object->SetActive(inside);
        if (inside && rebindAll && binder_) binder_(r.object.get(), r.index);
    }
    for (int i = first; i <= last; ++i)
        if (wanted[static_cast<std::size_t>(i - first)]) TakeRow(i, wanted, first);
}

GameObject* RecyclingList::TakeRow(int index, std::vector<bool>& wanted, int first) {
    wanted[static_cast<std::size_t>(index - first)] = false;
    GameObject* row = nullptr;
    // A free row is reused before the template is cloned, so the pool grows only when more rows
    // are needed at once than it holds.
    for (Row& r : rows_)
        if (r.index < 0) {
            r.index = index;
            row = r.object.get();
            break;
        }
    if (!row) {
        GameObject* t = Template();
        Scene* scene = Services::Get().scene;
        if (!t || !scene) return nullptr;
        row = scene->Instantiate(*t, t->Parent());
        rows_.push_back({Ref<GameObject>(row), index});
    }
    row->SetName(Template() ? Template()->Name() + "(" + std::to_string(index) + ")" : "row");
    // Needed for both sources: a freed row was hidden by Layout(), and the template was switched
    // off in Awake().
    row->SetActive(true);
    Place(*row, index);
    if (binder_) binder_(row, index);
    return row;
}

void RecyclingList::Place(GameObject& row, int index) const {
    auto* rect = row.GetComponent<RectTransform>();
    if (!rect) return;
    // Anchored to the top edge of the content, so a row's place doesn't depend on the content's
    // height.
    rect->anchorMin.y = rect->anchorMax.y = 1;
    float h = RowHeight();
    // The pivot is what gets placed, so its distance from the row's top is added: index 2 with
    // height 100, spacing 10, padding 20 and pivot 0.5 gives -240 - 50 = -290.
    rect->anchoredPosition.y = -(padding + index * (h + spacing)) - h * (1 - rect->pivot.y);
}

}  // namespace engine
