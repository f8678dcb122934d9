/*
 * Keeps one news tip's click count and wanted flag in step with the local save, under keys built
 * from the row's Index, so both are read back when the item is built again.
 */
#include "progression/tips/TipNewsInfo.h"

#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "frame/save/StoredValue.h"
#include "frame/core/Send.h"
#include "progression/tips/TipNews.h"
#include "refdata/tables/RefTipNews.h"

TipNewsInfo::TipNewsInfo(TipNews* group, const RefTipNews* row)
    : TipInfo(TipType::News), tipNews(group), refTipNews(row) {
    m_showCount = StoredValue::Count(SaveKey::Fill(SaveKey::kTipNewsCount, {row->Index}));
    m_isShow = LocalSave::GetBool(SaveKey::Fill(SaveKey::kTipNewsShown, {row->Index}), true);
}

void TipNewsInfo::SetShowCount(int value) {
    m_showCount = value;
    LocalSave::SetInt(SaveKey::Fill(SaveKey::kTipNewsCount, {refTipNews->Index}), value);
}

void TipNewsInfo::SetIsShow(bool value) {
    m_isShow = value;
    LocalSave::SetBool(SaveKey::Fill(SaveKey::kTipNewsShown, {refTipNews->Index}), value);
}

void TipNewsInfo::Recycle() {
    if (tipNews->TakeBack(this)) tipNews->ChangeShowCount(-1);
}

void TipNewsInfo::Reset() {
    canUse = true;
    SetIsShow(true);
}

void TipNewsInfo::Click() {
    SetIsShow(false);
    SetShowCount(StoredValue::Increment(m_showCount));
    // Tests the new count, so only a click that brings it to 1 asks for a reset. Flag and count
    // are stored beforehand, so a listener that runs at once can set the flag again without this
    // click clearing it.
    if (m_showCount == 1) Send::SendMsg(SendType::TryResetTipNew);
}

int TipNewsInfo::Index() const { return refTipNews->Index; }

const std::string& TipNewsInfo::Desc() const { return refTipNews->Desc; }
