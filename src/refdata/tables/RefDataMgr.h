#pragma once

#include "frame/core/Routine.h"
#include "refdata/parser/BaseRefDataMgr.h"

// The registry of the design tables that start-up loads, one after another.
class RefDataMgr : public BaseRefDataMgr<RefDataMgr> {
public:
    void InitBasic() {}
    // The start-up routine: loads the sixteen tables in order, each once the last is done.
    Routine Init();

private:
    friend class Singleton<RefDataMgr>;
    RefDataMgr() = default;

    // Gives the big-number text its suffixes: entry i is the unit row with key i.
    static void HandOverUnits();
};
