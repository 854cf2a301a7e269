#pragma once

#include "online/PXSync.h"
#include "online/pages/OnlinePage.h"

namespace zorvel {

/// The cloud page: the friend code, and the activation of the account by e-mail.
class ZSyncPage : public OnlinePage {
public:
    ZSyncPage();

    /// Tells the player what came of an activation code, whether it was typed here or came in a link.
    static void StaticHandleCodeResponse(const std::optional<SyncIdentity>& owner);

    void Update() override;

private:
    void showPage();
    void addAccountButton();
    void addFooter();

    void HandleActivateButton();
    void askForEntry(std::string_view placeholder);
    void HandleActivationDialog(ZDialog* dialog);
    void HandleUpdateBtn();

    Ref<ZLabel> _tpLbl;
};

} // namespace zorvel
