/*
 * Moves a save between its file and a single line of text. Export reads the file, encodes its
 * entries and prints them. Import takes the text from the argument or a file, decodes it as a
 * test, and only then opens the store and lets SaveTransfer write into it. Failures go through
 * Fail to stderr with status 1, which keeps them out of an exported text on stdout.
 */
#include "app/cli/SaveCli.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "platform/store/SaveFileReader.h"
#include "platform/store/SavePath.h"
#include "platform/store/SaveText.h"
#include "platform/store/SaveTransfer.h"
#include "platform/store/SqliteSettingsStore.h"

namespace {
using engine::SaveFileReader;

int Fail(const std::string& message) {
    std::fprintf(stderr, "error: %s\n", message.c_str());
    return 1;
}
}  // namespace

int SaveCli::Export(const AppOptions& options) {
    const std::string path = engine::SavePath::Resolve(options.savePath);
    // Read as it is: exporting never moves, repairs or migrates the file.
    SaveFileReader::Result read = SaveFileReader::Read(path);
    switch (read.status) {
        case SaveFileReader::Status::Ok: break;
        case SaveFileReader::Status::Missing: return Fail("there is no save at " + path);
        case SaveFileReader::Status::Invalid:
            return Fail("the save " + path + " is damaged (" + read.error +
                        "); start the game once to restore its newest backup");
        case SaveFileReader::Status::Newer: return Fail("the save " + path + " is too new: " + read.error);
        default: return Fail("cannot read the save " + path + " (" + read.error + ")");
    }
    std::cout << engine::SaveText::Encode(read.entries) << "\n";
    return 0;
}

int SaveCli::Import(const AppOptions& options) {
    std::string text;
    if (!ReadSource(options.importSource, text))
        return Fail("'" + options.importSource + "' is neither a save text nor a readable file");
    // Refused texts change nothing: checked before the save is even opened.
    engine::SaveText::Decoded decoded = engine::SaveText::Decode(text);
    if (!decoded.error.empty()) return Fail("import refused: " + decoded.error);
    engine::SqliteSettingsStore store(engine::SavePath::Resolve(options.savePath));
    // The store's notices are printed before the checks below, so they are seen even when the
    // import is then refused.
    for (const std::string& notice : store.TakeNotices())
        std::fprintf(stderr, "barnstack: %s\n", notice.c_str());
    // Asked before IsPersistent, so that a save held by another game is reported as such and not
    // as unwritable.
    if (store.CurrentMode() == engine::SqliteSettingsStore::Mode::InUse)
        return Fail("the save " + store.Path() + " is in use by another Barnstack game; close it first");
    if (!store.IsPersistent())
        return Fail("the save " + store.Path() + " cannot be written; nothing was imported");
    // Import gets the text itself; the entries decoded above served only as a test.
    engine::SaveTransfer::Result result = engine::SaveTransfer::Import(store, text);
    if (!result.ok) return Fail(result.message);
    std::cout << result.message << " into " << store.Path() << "\n";
    return 0;
}

// The prefix decides: a source that starts with it is taken as the save text, even if a file of
// that name exists.
bool SaveCli::ReadSource(const std::string& source, std::string& text) {
    if (source.starts_with(engine::SaveText::kPrefix)) {
        text = source;
        return true;
    }
    std::error_code error;
    auto size = std::filesystem::file_size(source, error);
    // A missing file gives an error here, and one above twice kMaxBytes is turned away before any
    // of it is read into memory.
    if (error || size > 2 * engine::SaveText::kMaxBytes) return false;
    std::ifstream in(source, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A failed open leaves the stream failed without end of file, which gives false. An empty file
    // gives true with an empty text, and the decoder then judges it.
    return static_cast<bool>(in) || in.eof();
}
