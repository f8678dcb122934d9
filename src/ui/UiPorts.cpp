#include "ui/UiPorts.h"

#include "economy/INewAnimalPort.h"
#include "economy/NewAnimalPort.h"
#include "economy/OfflineMgr.h"
#include "frame/IMessageTipPort.h"
#include "frame/IUiPort.h"
#include "frame/MessageTip.h"
#include "frame/UiPort.h"
#include "ui/MsgTipWindow.h"
#include "ui/NewFloorWindow.h"
#include "ui/OfflineWindow.h"
#include "ui/WindowMgr.h"

namespace {

// Windows that need their data before they open get it here; the rest open by name.
class WindowPort : public IUiPort {
public:
    void OpenWindow(const std::string& name) override {
        if (name == "OfflineWindow") {
            if (OfflineWindow* w = OfflineWindow::Instance()) w->OpenWindow(OfflineMgr::Instance().LastOffTime());
            return;
        }
        WindowMgr::Instance().OpenWindow(name);
    }
    void CloseWindow(const std::string& name) override { WindowMgr::Instance().CloseWindow(name); }
    void CloseGroupWindow(int group) override { WindowMgr::Instance().CloseGroupWindow(group); }
    bool HasOtherWindow() const override { return WindowMgr::Instance().HasOtherWindow(); }
};

class TipPort : public IMessageTipPort {
public:
    void ShowTip(const std::string& text) override {
        if (MsgTipWindow* w = MsgTipWindow::Instance()) w->ShowTip(text);
    }
};

class AnimalPort : public INewAnimalPort {
public:
    void SetAnimalID(FactoryType type, int animalID, int reward) override {
        if (NewFloorWindow* w = NewFloorWindow::Instance()) w->SetAnimalID(type, animalID, reward);
    }
};

WindowPort windowPort;
TipPort tipPort;
AnimalPort animalPort;

}  // namespace

void UiPorts::Install() {
    UiPort::Set(&windowPort);
    MessageTip::Set(&tipPort);
    NewAnimalPort::Set(&animalPort);
}

void UiPorts::Uninstall() {
    UiPort::Set(nullptr);
    MessageTip::Set(nullptr);
    NewAnimalPort::Set(nullptr);
}
