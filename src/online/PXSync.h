#pragma once

#include "engine/Signal.h"
#include "engine/Singleton.h"
#include "online/SyncClient.h"

namespace zorvel {

/// Who a player is at the sync service.
struct SyncIdentity {
    std::string id, salt, email;
};

namespace ZSyncMeta {
/// The facts about the player that friends see in their lists.
std::string metaPost();
} // namespace ZSyncMeta

/// The client for the player's identity, cloud save and account, and for friends' saves.
///
/// Of the requests that touch the account or fetch a save, one runs at a time; another fails at once.
class PXSync : public SyncClient, public Singleton<PXSync> {
public:
    PXSync() : Singleton(this) {}

    // Identity and cloud save.

    /// A save text from the cloud, and its version there. The text has not been checked.
    Signal<const std::string&, int> SignalNewSave;

    static void getPlayerIDIfNeeded();
    /// For an activated account: pulls the cloud save when its version is not the one recorded here.
    static void getSaveIfNeeded();
    /// Uploads the stored save. Nobody waits for the answer.
    static void pushToServer();
    /// The version of the last cloud save that was dealt with.
    static int saveVersion();
    static void setSaveVersion(int version);
    /// Empty for what cannot be unpacked, and in a development run, which has no cloud.
    static std::string decodeSave(std::string_view saveData);

    // Activation.

    static void registerEmail(const std::string& email, std::function<void(bool success, bool newDevice)> onComplete);
    /// Gives the player who owns the address, who may be another one than this device's; none on failure.
    static void registerCode(const std::string& code, std::function<void(std::optional<SyncIdentity>)> onComplete);
    static void getUpdatePlayerDetails(std::function<void(bool)> onComplete);
    /// Applies a details record if it is signed for that nonce.
    static bool updatePlayerDetails(const Reply& details, const std::string& nonce);
    static void switchRegisteredPlater(const SyncIdentity& player, bool registered);

    // Friends.

    using FriendSaveCompletion = std::function<void(bool success, const std::string& gameSave, bool censor)>;
    /// The object has a member for each friend.
    using ObjectCompletion = std::function<void(bool success, const Reply& object)>;

    static void retrieveFriendSave(const std::string& friendID, FriendSaveCompletion onComplete);
    static void retrieveFriendMeta(const std::vector<std::string>& friends, ObjectCompletion onComplete);

    // Accounts on other platforms, and snapshots. The desktop game has no use for them.

    using SaveCheckCompletion = std::function<void(bool success, const std::string& playerID, const std::string& data)>;

    static void sendPGIfNeeded(const std::string& pgID) { instance->sendPlatformId("/register_pg/", pgID); }
    static void sendFBIfNeeded(const std::string& fbID) { instance->sendPlatformId("/register_fb/", fbID); }
    static bool shouldCheckIfPGSave(const std::string& pgID);
    static void didCheckIfPGSave(const std::string& pgID);
    /// Neither asks nor completes for an id that has been checked.
    static void checkIfPGHasSave(const std::string& pgID, SaveCheckCompletion onComplete);
    static void pgSwapID(const std::string& pgID, const std::string& playerID);
    static void retrieveFBFriendsID(const std::vector<std::string>& friends, ObjectCompletion onComplete);
    /// Another player's when `playerID` is given.
    static void getSnapshotList(std::function<void(bool success, const std::vector<Reply>& saves)> onComplete,
                                const std::string& playerID = "");

    /// This platform is switched off: only its markers are kept.
    static void sendGCIfNeeded(const std::string&) {}
    static bool shouldCheckIfGCSave(const std::string&) { return false; }
    static void didCheckIfGCSave(const std::string& gcID);
    static void checkIfGCHasSave(const std::string&, const SaveCheckCompletion&) {}
    static void gcSwapID(const std::string&, const std::string&) {}
    static void retrieveGCFriendsID(const std::vector<std::string>&, const ObjectCompletion& onComplete) {
        onComplete(false, {});
    }

private:
    static bool isFree() { return hasPlayerID() && !instance->_running; }

    /// Keeps the other account requests out until its handler has run.
    void sendAlone(HttpRequest request, std::optional<float> budget, Handler handler);
    void checkForNewerSave();
    void getCurrentSave();
    void sendPlatformId(std::string_view pathWord, const std::string& id);

    bool _running = false;
};

} // namespace zorvel
