/*
 * Runs the language checker on a tiny resource folder written for the test, holding one
 * tab-separated table and one window layout. The faults are planted in known cells, so the
 * findings can be compared with exact texts. Four are matched whole and the text-fitting one by
 * its parts; the total count then rules out extra reports.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/cli/LanguageLint.h"
#include "platform/scene/Resources.h"

namespace fs = std::filesystem;

namespace {

// A table of three languages with one fault of each kind, and one window whose narrow
// button shows the key "GO".
constexpr const char* kTable =
    "language text\n"
    "Key\tEN\tCN\tDE\n"
    "GO\tGO\t前往\tLOS, JETZT SOFORT LOSGEHEN\n"
    "Short\tShort\t短\n"
    "Empty\tEmpty\t\tLeer\n"
    "Keep {0}\tKeep {0}\t收下{0}\tBehalte\n"
    "Get {0}\tGet {0}\t获得{0}{1}\tHol dir {0}\n"
    "Fine\t\t好\tGut\n";

// With wrapping off, the long German text must fit on one line of a 200 by 80 box at size 40,
// which it cannot, while the two-letter English one can.
constexpr const char* kWindow = R"({"name": "Win_Test", "children": [
  {"name": "btnGo", "components": [
    {"type": "rectTransform", "sizeDelta": [200, 80]},
    {"type": "text", "text": "GO", "fontSize": 40, "wrap": false}]}]})";

TEST(LanguageLintTest, ReportsEachFaultOfThePresentColumns) {
    fs::path dir = fs::path(::testing::TempDir()) / "language_lint";
    fs::remove_all(dir);
    fs::create_directories(dir / "refdata");
    fs::create_directories(dir / "ui");
    // The stream is a temporary, closed at the end of this statement, so the table is fully
    // written before Resources reads it.
    std::ofstream(dir / "refdata" / "language.txt") << kTable;
    std::ofstream(dir / "ui" / "Win_Test.json") << kWindow;
    engine::Resources resources(dir);
    std::vector<std::string> findings = LanguageLint(resources).Run();
    // Removed before the first assertion, so a failing ASSERT cannot leave the folder behind.
    fs::remove_all(dir);

    const std::vector<std::string> expected = {
        "language Short DE: the key has no cell in this language",
        "language Empty CN: the translation is empty",
        "language Keep {0} DE: lacks {0} of the English text",
        "language Get {0} CN: has {1} that the English text lacks",
    };
    for (const std::string& e : expected)
        EXPECT_NE(std::find(findings.begin(), findings.end(), e), findings.end()) << e;
    auto fit = std::find_if(findings.begin(), findings.end(), [](const std::string& f) {
        return f.starts_with("language GO DE: \"LOS, JETZT");
    });
    ASSERT_NE(fit, findings.end());
    EXPECT_NE(fit->find("larger than its box 200 x 80 in Win_Test/btnGo"), std::string::npos) << *fit;
    // The English and Chinese texts fit; no column the table lacks (ES, JA) is asked for.
    EXPECT_EQ(findings.size(), expected.size() + 1) << ::testing::PrintToString(findings);
}

}  // namespace
