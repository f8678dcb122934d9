/*
 * Scans the interface sources for GetChildControl calls with a literal path and checks each one
 * found against the shipped templates. The fixture registers the component types, loads the JSON
 * files below the resource root and maps template names to prototypes. The test turns each .cpp
 * file under src/ui into a list of bindings and passes them one by one to Check, where an empty
 * answer means the path resolves. BARNSTACK_RESOURCES picks the resource root, with the relative
 * folder "resources" as fallback.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/scene/Resources.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/uikit/Button.h"
#include "platform/uikit/Image.h"
#include "platform/uikit/Text.h"
#include "platform/uikit/UiKitComponents.h"
#include "ui/framework/UiComponents.h"
#include "view/ViewComponents.h"

namespace fs = std::filesystem;

namespace {

// One child-path look-up written in the interface's code.
struct Binding {
    std::string file;
    int line = 0;
    std::string type;  // "engine::Text", ...
    std::string path;
};

std::vector<Binding> BindingsIn(const fs::path& file) {
    // Captures the control type and the literal path: GetChildControl<engine::Text>(gameObject(),
    // "Root/title") gives "engine::Text" and "Root/title". The first argument may hold one pair of
    // parentheses, but no nested pair.
    static const std::regex lookUp(
        R"re(GetChildControl<\s*([\w:]+)\s*>\([^,()]*(?:\([^()]*\))?[^,()]*,\s*"([^"]+)"\s*\))re");
    std::vector<Binding> found;
    std::ifstream in(file);
    std::string text;
    // Matching runs one line at a time, so type and path have to stand on the same line to be
    // found.
    for (int number = 1; std::getline(in, text); ++number)
        for (std::sregex_iterator it(text.begin(), text.end(), lookUp), end; it != end; ++it)
            found.push_back({file.filename().string(), number, (*it)[1], (*it)[2]});
    return found;
}

bool HasWanted(const engine::GameObject& node, const std::string& type) {
    if (type == "engine::Text") return node.GetComponent<engine::Text>() != nullptr;
    if (type == "engine::Button") return node.GetComponent<engine::Button>() != nullptr;
    if (type == "engine::Image") return node.GetComponent<engine::Image>() != nullptr;
    return true;  // a kind this check does not know: the path alone
}

void EachNode(const engine::GameObject& node, const std::function<void(const engine::GameObject&)>& visit) {
    visit(node);
    for (const engine::GameObject* child : node.Children()) EachNode(*child, visit);
}

// The interface's look-ups against the shipped templates: a node renamed in a template must
// fail here, not switch a button off in silence. A window's own paths ("Root/...") must
// resolve in its own template; the paths of list rows and panels, under some node of some
// shipped template.
class Bindings : public ::testing::Test {
protected:
    Bindings() {
        // Registration comes before the loop below, because templates name their components by the
        // type strings the registry holds.
        engine::UiKitComponents::Register(library_.Registry());
        engine::PhysicsComponents::Register(library_.Registry());
        UiComponents::Register(library_.Registry());
        ViewComponents::Register(library_.Registry());
        for (const auto& entry : fs::recursive_directory_iterator(root_)) {
            if (entry.path().extension() != ".json") continue;
            std::string name = fs::relative(entry.path(), root_).replace_extension().generic_string();
            if (const engine::GameObject* prototype = library_.Load(name)) templates_[name] = prototype;
        }
    }

    bool ResolvesSomewhere(const Binding& b) const {
        bool found = false;
        for (const auto& [name, prototype] : templates_)
            EachNode(*prototype, [&](const engine::GameObject& node) {
                if (const engine::GameObject* hit = node.Find(b.path))
                    found = found || HasWanted(*hit, b.type);
            });
        return found;
    }

    // Returns the problem as text, or an empty string when the binding holds. The window name
    // comes from the source file's stem, so MainWindow.cpp is checked against "ui/Win_MainWindow".
    std::string Check(const Binding& b) const {
        std::string window = "ui/Win_" + fs::path(b.file).stem().string();
        auto own = templates_.find(window);
        // A "Root/" path in a source file without a window template of its own falls through to
        // the search over all loaded templates.
        if (b.path.starts_with("Root/") && own != templates_.end()) {
            const engine::GameObject* hit = own->second->Find(b.path);
            if (!hit) return "no " + b.path + " in " + window;
            return HasWanted(*hit, b.type) ? "" : b.path + " in " + window + " is no " + b.type;
        }
        return ResolvesSomewhere(b) ? "" : "no template has " + b.path + " with a " + b.type;
    }

    // Members are built in the order they are declared, so the root must stay above the resources,
    // and these above the library that reads through them.
    fs::path root_ = std::getenv("BARNSTACK_RESOURCES") ? std::getenv("BARNSTACK_RESOURCES") : "resources";
    engine::Resources resources_{root_};
    engine::TemplateLibrary library_{resources_};
    std::map<std::string, const engine::GameObject*> templates_;
};

TEST_F(Bindings, EveryChildPathTheInterfaceLooksUpIsInItsTemplate) {
    // Stops early if the templates did not load; otherwise each look-up would be reported as
    // broken.
    ASSERT_TRUE(templates_.count("ui/Win_MainWindow"));
    int checked = 0;
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(BARNSTACK_SOURCE_DIR) / "src" / "ui")) {
        if (entry.path().extension() != ".cpp") continue;
        for (const Binding& b : BindingsIn(entry.path())) {
            ++checked;
            std::string problem = Check(b);
            EXPECT_EQ(problem, "") << b.file << ":" << b.line;
        }
    }
    // Without this floor, a pattern that no longer matches the code would let the test pass with
    // nothing checked.
    EXPECT_GT(checked, 50) << "the look-ups were not found in the code";
}

}  // namespace
