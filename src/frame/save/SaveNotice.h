#pragma once

#include <string>
#include <vector>

// Tells the player what the store says about the save file (progress cannot be kept, a backup
// was restored): at once on standard error, and as a message tip once the game is on screen;
// then the store may forget a notice it keeps in the file.
class SaveNotice {
public:
    void Poll(bool onScreen);

private:
    std::vector<std::string> waiting_;
};
