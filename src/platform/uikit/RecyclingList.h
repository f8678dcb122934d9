#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {

class GameObject;
class Resources;
class ScrollRect;

// A vertical list of `count` rows over a scroll area on the same object, of which only the
// rows inside the viewport (and one more on either side) exist. Rows are copies of the
// hidden `rowTemplate` (a path below this object, inside the scroll area's content), named
// after it with their index ("upgrade(3)"), stacked from the content's top with `spacing`
// pixels between them. When a row takes a new index the binder is called with the row
// object and the index; scrolling recycles the rows that left the viewport.
class RecyclingList : public ComponentOf<RecyclingList> {
public:
    using Binder = std::function<void(GameObject* row, int index)>;

    static constexpr const char* kType = "recyclingList";
    std::string TypeName() const override { return kType; }
    void Read(const nlohmann::json& j, Resources& resources);
    void Awake() override;

    RecyclingList() = default;
    // A copy binds nothing and holds no rows: those belong to the original.
    RecyclingList(const RecyclingList& other)
        : ComponentOf<RecyclingList>(other),
          rowTemplate(other.rowTemplate),
          spacing(other.spacing),
          padding(other.padding) {}
    RecyclingList& operator=(const RecyclingList&) = delete;

    std::string rowTemplate = "content/item";
    float spacing = 16;
    float padding = 16;

    // Shows `count` rows bound by `binder`; the content grows to hold them all.
    void Show(int count, Binder binder);
    // Binds every existing row again (the data behind them changed).
    void Refresh();
    // Back to the first row.
    void ScrollToTop();
    int Count() const { return count_; }
    // The rows that exist now, in no particular order, with their index.
    struct Row {
        Ref<GameObject> object;
        int index = -1;
    };
    const std::vector<Row>& Rows() const { return rows_; }

private:
    GameObject* Template() const;
    float RowHeight() const;
    void Layout(bool rebindAll);
    GameObject* TakeRow(int index, std::vector<bool>& wanted, int first);
    void Place(GameObject& row, int index) const;

    ScrollRect* scroll_ = nullptr;
    Binder binder_;
    int count_ = 0;
    std::vector<Row> rows_;
};

}  // namespace engine
