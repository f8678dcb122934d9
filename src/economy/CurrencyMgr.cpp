/*
 * Funnels each change of cash or diamonds through SetGold or SetDiamond, which update memory, then
 * the store, then post the message, so listeners already find the new balance. Init loads both
 * balances without posting.
 */
#include "economy/CurrencyMgr.h"

#include <cmath>

#include "economy/Money.h"
#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "frame/core/Send.h"
#include "refdata/tables/ProgressionEnums.h"

void CurrencyMgr::Init() {
    m_gold = Money::Read(GOLD);
    m_diamond = Money::Read(DIAMOND_KEY);
}

void CurrencyMgr::SetGold(double value) {
    value = Money::Finite(value);
    // Must be taken before m_gold is overwritten. It uses the unrounded request: from 10 to a
    // requested 12.4 it is 2.4, whatever balance is kept.
    double delta = Money::Finite(value - m_gold);
    m_gold = Money::Amount(value);
    // The store keeps the rounded balance, so a restart reads back what memory held.
    Money::ToText(m_gold, goldText_);
    LocalSave::SetString(GOLD, goldText_);
    Send::SendMsg(SendType::GoldChange, delta, m_gold);
}

void CurrencyMgr::SetDiamond(double value) {
    m_diamond = Money::Amount(value);
    LocalSave::SetString(DIAMOND_KEY, Money::ToText(m_diamond));
    Send::SendMsg(SendType::DiamondChange);
}

void CurrencyMgr::AddCoin(double value) {
    value = Money::Finite(value);
    SetGold(m_gold + value);
    Send::SendMsg(SendType::MissionValueAdd, MissionType::Earn, value, 0);
}

void CurrencyMgr::MinusCoin(double value) {
    value = Money::Finite(value);
    SetGold(m_gold - value);
    Send::SendMsg(SendType::MissionValueAdd, MissionType::Spend, std::fabs(value), 0);
}
