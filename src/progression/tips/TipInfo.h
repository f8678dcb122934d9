#pragma once

#include <string>
#include <string_view>

#include "progression/tips/TipType.h"

// One tip a group can put on screen. The tip panel shows it, its window recycles it.
class TipInfo {
public:
    explicit TipInfo(TipType type) : tipType(type) {}
    virtual ~TipInfo() = default;
    TipInfo(const TipInfo&) = delete;
    TipInfo& operator=(const TipInfo&) = delete;

    virtual void Use() { canUse = false; }
    virtual void Recycle() { canUse = true; }
    virtual void m_Update(float deltaTime) { (void)deltaTime; }
    virtual void Reset() { canUse = true; }
    virtual std::string GetIconStr(bool isBtnIcon, int factoryID) const;
    virtual bool IsCanReset() const { return false; }
    virtual bool IsShowTip() const { return canUse; }
    virtual void Click() {}
    // Row index shown by the console and logs.
    virtual int Index() const = 0;
    // Text of the tip's row, for its window.
    virtual const std::string& Desc() const = 0;

    const TipType tipType;
    bool canUse = true;
};
