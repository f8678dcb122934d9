#pragma once

#include "frame/core/EnumNames.h"

// Enumerations of the production economy that the design tables already name, so they sit
// below both the tables and the economy.

// Animal kind of a factory or a floor.
enum class FactoryType : int { Chicken = 1, Cow = 2, Sheep = 3 };
BS_ENUM_NAMES(FactoryType, Chicken, Cow, Sheep);

// Kind of goods a floor produces.
enum class ProductType : int { Egg = 1, Milk = 2, Wool = 3 };
BS_ENUM_NAMES(ProductType, Egg, Milk, Wool);

// Currency shown by flying coins and reward windows.
enum class CurrencyType : int { Cash = 0, Diamond = 1 };
BS_ENUM_NAMES(CurrencyType, Cash, Diamond);

// Channels of the global upgrades.
enum class ProfitType : int {
    ConveyorSpeed = 0,
    ProductPrice = 1,
    Efficiency = 2,
    Revenue = 3,
    AutoCollectTime = 4,
    BoostTime = 5,
    ResearchCost = 6,
    GoldProduct = 7,
    FreeCash = 8,
};
BS_ENUM_NAMES(ProfitType, ConveyorSpeed, ProductPrice, Efficiency, Revenue, AutoCollectTime, BoostTime,
              ResearchCost, GoldProduct, FreeCash);

// Channels of the CEO skills.
enum class CEOSkillType : int {
    AwayTime = 0,
    AwayProfit = 1,
    UpgradePrice1 = 2,
    UpgradePrice2 = 3,
    Profits = 4,
    FactorTime = 5,
    FloorTime = 6,
};
BS_ENUM_NAMES(CEOSkillType, AwayTime, AwayProfit, UpgradePrice1, UpgradePrice2, Profits, FactorTime,
              FloorTime);
