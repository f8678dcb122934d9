// Every key a played game stores, each given a hostile value (huge, negative, NaN, text where a
// number belongs), then the game started on that save and played for a few seconds.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "app/cli/AppOptions.h"
#include "app/console/Console.h"
#include "app/console/ConsoleApp.h"
#include "app/host/GameHost.h"
#include "platform/core/Services.h"
#include "platform/store/ISettingsStore.h"

namespace {

// Reads the fuzzer's bytes front to back; zeros once they run out.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    // Copies at most sizeof(T) bytes into a value that starts as zero, then steps past them. With
    // two bytes left, a four-byte int gets those two and keeps zeros in the rest; with none left
    // the result is zero and the position stays at the end.
    template <typename T>
    T Take() {
        T value{};
        std::size_t n = std::min(sizeof(T), size_ - at_);
        std::memcpy(&value, data_ + at_, n);
        at_ += n;
        return value;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The game that teaches the keys and the games under test share these options, so both start from
// the same seed.
AppOptions Options() {
    AppOptions options;
    options.memoryStore = true;
    options.seed = 1;
    return options;
}

// The keys of a game played for a minute, learned once.
const std::vector<std::string>& StoredKeys() {
    // The static is filled by the first call alone, so the long game below is played once per
    // process and later inputs reuse its list.
    static const std::vector<std::string> keys = [] {
        GameHost host(Options());
        Console console;
        RegisterAllCommands(console, host);
        host.Boot();
        for (const char* line :
             {"advance 3", "collect", "upgrade 1", "unlock 2", "boost-add 0", "boost-use 0", "hire",
              "research 0 free", "advance 60", "focus 0", "focus 1"})
            console.Execute(line);
        std::vector<std::string> k;
        // Read only after all the commands have run, so that keys first stored by a late command
        // are in the list too. The strings are copied because the host ends with this lambda.
        for (const auto& e : host.Platform().store->Entries()) k.push_back(e.key);
        return k;
    }();
    return keys;
}

// Uses up one byte to pick the kind of value and, except in case 0, more bytes for the value
// itself. The bytes a key gets therefore depend on the keys before it in the list.
void Hostile(engine::ISettingsStore& store, const std::string& key, Bytes& bytes) {
    static const int ints[] = {0,     -1, 1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min(),
                               100000};
    static const float floats[] = {std::numeric_limits<float>::quiet_NaN(),
                                   std::numeric_limits<float>::infinity(),
                                   -std::numeric_limits<float>::infinity(), -1e30f, 1e30f};
    static const char* texts[] = {"",
                                  "nan",
                                  "inf",
                                  "-inf",
                                  "1e308",
                                  "-1e308",
                                  "1e999",
                                  "-5",
                                  "9223372036854775807",
                                  "-9223372036854775808",
                                  "99999999999999999999",
                                  "abc",
                                  "0x10",
                                  " 12",
                                  "{\"target\":["};
    std::uint8_t pick = bytes.Take<std::uint8_t>();
    // A first byte of 8 gives 8 % 5 = 3, a float, and a second byte of 6 gives 6 % 5 = 1, plus
    // infinity. Once the input has run out the pick is 0, so the remaining keys are not touched.
    switch (pick % 5) {
        case 0: return;  // left as the game wrote it
        case 1: return store.SetInt(key, ints[bytes.Take<std::uint8_t>() % std::size(ints)]);
        case 2: return store.SetInt(key, bytes.Take<int>());
        case 3: return store.SetFloat(key, floats[bytes.Take<std::uint8_t>() % std::size(floats)]);
        default: return store.SetString(key, texts[bytes.Take<std::uint8_t>() % std::size(texts)]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string>& keys = StoredKeys();
    Bytes bytes(data, size);
    GameHost host(Options());
    // The values must be in the store before Boot, so that the game starts on them rather than
    // meeting them later.
    for (const std::string& key : keys) Hostile(*host.Platform().store, key, bytes);
    Console console;
    RegisterAllCommands(console, host);
    host.Boot();
    for (const char* line :
         {"advance 3", "collect", "upgrade 1", "advance 2", "focus 0", "focus 1", "advance 1"})
        console.Execute(line);
    return 0;
}
