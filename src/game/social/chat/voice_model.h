// Voice lines: records while the player holds the button, uploads the file to the voice service and hands its id and
// length to a send function; fetches and plays the recordings of other lines when they are tapped. It speaks to the
// phone's voice service through the native bridge; where there is none every call fails and the model says so once,
// through its first report, and then records and plays nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"
#include "platform/json.h"
#include "runtime/model_base.h"

namespace cloudstep {

class VoiceModel : public ModelBase {
public:
    static constexpr int msTimeout = 10000;
    static constexpr std::string_view uploadFileName = "upload_voice_";
    static constexpr std::string_view downloadFileName = "download_voice_";
    // The service's code for a lost connection, on which the key is asked for again.
    static constexpr int kNetworkError = 3;

    enum class RecordingStatus { RECORDING = 1, WELLCANNEL = 2, CANNEL = 3, COMPLETED = 4 };
    enum class RecordCannelResult { LESSTIME = 1, MORETIME = 2, USERCANNEL = 3 };
    enum class PlayingStatus { PLAYING = 1, PLAYCOMPLETED = 2 };
    enum class VoiceUpLoadStatus { StartUpLoading = 1, UploadSuceess = 2, UploadError = 3 };
    enum class Touch { began, moved, ended, cancelled };

    // The file's id at the voice service and the recording's seconds.
    using SendVoice = Callback<std::string, std::int64_t>;

    struct Params {
        std::string appId;
        std::string appKey;
        std::string uid;
        std::string filePath;
        int msTimeOut = msTimeout;
        int cacheListSize = 10;
        int lessTime = 2;
        int moreTime = 30;
        // Whether voice may be used, and the service's code when not.
        Callback<bool, int> initCallback;
        Callback<VoiceUpLoadStatus, int> upVoiceStatusCallback;
        Callback<RecordCannelResult> recordCannelCallback;
        Callback<RecordingStatus> recordingStatusCallback;
        Callback<PlayingStatus, std::string> playRecordStatusCallback;
    };

    // Both init and upload callbacks are required.
    void init(Params params);

    void onVoiceSendBtnClicked(Touch touch, Vec2 position, SendVoice send);
    void onVoicePlayedBtnClicked(const std::string& fileId);
    std::optional<RecordingStatus> getRecordingStatus() const { return _status; }
    const std::optional<std::string>& getPlayingFileId() const { return _playing; }
    // The microphone's and the speaker's levels.
    int getMicLevel() const;
    int getSpeakerLevel() const;
    void onExit();

    // What the voice service reports when a call it took has ended: "key", "upload", "download" or "play".
    void onServiceEvent(const std::string& report);

private:
    struct Slot {
        std::string fileName;
        std::string fileId;
        SendVoice send;
    };
    struct Ring {
        size_t index = 0;
        std::vector<Slot> slots;
    };

    // The service's result code; -1 when there is no service to ask.
    int call(const std::string& method, const Json& args = Json::object()) const;
    std::optional<Json> ask(const std::string& method, const Json& args) const;
    Slot& nextSlot(Ring& ring, std::string_view prefix);
    std::int64_t recordedSeconds(const std::string& file) const;
    void setStatus(RecordingStatus status);
    void upload(Slot& slot);
    void onKey(int code);
    void onUploaded(int code, const std::string& path, const std::string& fileId);
    void onDownloaded(int code, const std::string& fileId);
    void onPlayed();
    void playFileOf(const std::string& fileId);
    void stopRecording();
    bool failed(int code);

    Params _params;
    Ring _uploads;
    Ring _downloads;
    Slot* _recording = nullptr;
    std::optional<RecordingStatus> _status;
    std::optional<std::string> _playing;
    Callback<> _pendingPlay;
    Vec2 _pressedAt;
    bool _working = false;
};

}  // namespace cloudstep
