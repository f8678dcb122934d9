/*
 * Declares the window that shows a single CEO and upgrades it; SetData chooses the CEO, and
 * Refresh redraws from the stored pointer.
 */
#pragma once

#include "ui/framework/BaseWindowWrapper.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class CEOInfo;

// One CEO: portrait, skills and the price of its next level.
class CEOUpgradeWindow : public BaseWindowWrapper<CEOUpgradeWindow> {
public:
    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

    void SetData(CEOInfo* info);
    void Refresh();

    engine::Button* btnClose = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Text* txtLevel = nullptr;
    engine::Text* txtSkills = nullptr;
    engine::Button* btnUpgrade = nullptr;
    engine::Text* txtCost = nullptr;
    // Borrowed, not owned; Refresh and the buy button do nothing while it is null.
    CEOInfo* ceoInfo = nullptr;
};
