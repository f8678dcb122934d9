/*
 * Fills a floor row from its parsed line.
 */
#include "refdata/tables/RefFloor.h"

void RefFloor::LoadByLine(const RowMap& value, int _line) {
    RefBase::LoadByLine(value, _line);
    FloorID = GetInt("FloorID");
    Factory = GetInt("Factory");
    GrindRate = GetInt("GrindRate");
    // Read as an integer and then widened, so the float field only ever receives whole minutes.
    UnlockTime = static_cast<float>(GetInt("UnlockTime"));
    FactoryType = GetEnum<::FactoryType>("FactoryType");
    ProductID = GetInt("ProductID");
    ProductType = GetEnum<::ProductType>("ProductType");
    TipModel = GetInt("TipModel");
}
