#include "economy/CurrencyMgr.h"

#include <cmath>

#include "economy/Money.h"
#include "frame/LocalSave.h"
#include "frame/Send.h"
#include "refdata/ProgressionEnums.h"

void CurrencyMgr::Init() {
    m_gold = Money::Parse(LocalSave::GetString(GOLD, "0"));
    m_diamond = Money::Parse(LocalSave::GetString(DIAMOND_KEY, "0"));
}

void CurrencyMgr::SetGold(double value) {
    double delta = value - m_gold;
    m_gold = Money::Round(value);
    // The store keeps the rounded balance, so a restart reads back what memory held.
    LocalSave::SetString(GOLD, Money::ToText(m_gold));
    Send::SendMsg(SendType::GoldChange, delta, m_gold);
}

void CurrencyMgr::SetDiamond(double value) {
    m_diamond = Money::Round(value);
    LocalSave::SetString(DIAMOND_KEY, Money::ToText(m_diamond));
    Send::SendMsg(SendType::DiamondChange);
}

void CurrencyMgr::AddCoin(double value) {
    SetGold(m_gold + value);
    Send::SendMsg(SendType::MissionValueAdd, MissionType::Earn, value, 0);
}

void CurrencyMgr::MinusCoin(double value) {
    SetGold(m_gold - value);
    Send::SendMsg(SendType::MissionValueAdd, MissionType::Spend, std::fabs(value), 0);
}
