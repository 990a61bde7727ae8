/*
 * Records, uploads, downloads and plays voice messages through the native voice service. Requests
 * go out by call() or ask(), and later results come back as JSON reports to onServiceEvent(),
 * which passes them on by kind. init() must come first: until its requests succeed _status is
 * empty and both button handlers do nothing. Recordings and downloads each have a ring of reused
 * files, whose slots tie a file name to the service's file id; a recording gains its id when
 * uploaded, and playback looks the id up in both rings.
 */
#include "game/social/chat/voice_model.h"

#include <stdexcept>

#include "platform/native_bridge.h"
#include "platform/services.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

constexpr auto kService = "VoiceSDK";
// A finger this far above where it pressed cancels the recording.
constexpr float kCancelRise = 100;
constexpr int kNoService = -1;

// A number from the native side, whatever form it came in.
int codeOfVoiceModel(const std::optional<Json>& answer) {
    // No answer, or one that is neither a number nor null, becomes -1. Null becomes 0, so a native
    // method that returns nothing counts as a success.
    if (!answer) return kNoService;
    if (answer->isNumber()) return answer->asInt();
    return answer->isNull() ? 0 : kNoService;
}

}  // namespace

void VoiceModel::init(Params params) {
    if (!params.initCallback || !params.upVoiceStatusCallback) {
        throw std::invalid_argument("a voice model needs its init and upload callbacks");
    }
    _params = std::move(params);
    const Json init = Json::object(
        {{"appId", _params.appId}, {"appKey", _params.appKey}, {"uid", _params.uid}, {"filePath", _params.filePath}});
    const int code = codeOfVoiceModel(
        service<NativeBridge>().call({.className = kService,
                                      .method = "init",
                                      .args = init,
                                      .callback = guard([this](const std::string& report) { onServiceEvent(report); }),
                                      .callbackName = "cbk"}));
    // The chain stops at the first failure, which failed() has already reported. Success isn't
    // reported here: it waits for the "key" report, handled in onKey().
    if (failed(code) || failed(call("setMessagesMode")) ||
        failed(call("applyMessageKey", Json::object({{"timeout", _params.msTimeOut}})))) {
        return;
    }
    setStatus(RecordingStatus::CANNEL);
    _uploads = {};
    _downloads = {};
}

// Tests and reports in one step: a code other than 0 goes to initCallback, so callers just return.
bool VoiceModel::failed(int code) {
    if (code == 0) return false;
    _params.initCallback(false, code);
    return true;
}

std::optional<Json> VoiceModel::ask(const std::string& method, const Json& args) const {
    return service<NativeBridge>().call({.className = kService, .method = method, .args = args});
}

int VoiceModel::call(const std::string& method, const Json& args) const {
    return codeOfVoiceModel(ask(method, args));
}

// Slots are numbered from 1 and reused in turn: with a size of 3 the index runs 1, 2, 3, 1. Reuse
// wipes the old file id and send callback, so the earlier message is no longer found. The size is
// at least 1, which keeps the modulo valid, and the vector grows before a reference is taken.
VoiceModel::Slot& VoiceModel::nextSlot(Ring& ring, std::string_view prefix) {
    const auto size = static_cast<size_t>(std::max(_params.cacheListSize, 1));
    ring.index = ring.index % size + 1;
    if (ring.slots.size() < size) ring.slots.resize(size);
    Slot& slot = ring.slots[ring.index - 1];
    slot = {.fileName = fmt::format("{}/{}{}", _params.filePath, prefix, ring.index)};
    return slot;
}

// The length is the third element of the answer. A missing or malformed answer gives 0.
std::int64_t VoiceModel::recordedSeconds(const std::string& file) const {
    const auto params = ask("getFileParams", Json::object({{"file", file}}));
    if (!params || params->size() < 3 || !(*params)[2].isNumber()) return 0;
    return (*params)[2].asInt64();
}

void VoiceModel::setStatus(RecordingStatus status) {
    // Move events repeat the same status many times; the listener hears of changes alone.
    if (_status == status) return;
    _status = status;
    _params.recordingStatusCallback(status);
}

void VoiceModel::stopRecording() {
    call("stopRecord");
    cancelTimer("check");
}

void VoiceModel::onVoiceSendBtnClicked(Touch touch, Vec2 position, SendVoice send) {
    if (!_status) return;
    // The rise is measured from the press and must exceed the limit: pressed at 200, a finger at
    // 300 still records and one at 301 is about to cancel.
    const bool risen = position.y - _pressedAt.y > kCancelRise;
    switch (touch) {
        case Touch::began: {
            _pressedAt = position;
            _recording = &nextSlot(_uploads, uploadFileName);
            _recording->send = std::move(send);
            setStatus(RecordingStatus::RECORDING);
            call("startRecord", Json::object({{"file", _recording->fileName}}));
            cancelTimer("check");
            // A recording that outgrows moreTime under the finger is stopped and uploaded as it
            // is. With moreTime 60, the first check that reads 61 does it.
            timerRepeats(1, "check", [this] {
                if (!_recording || recordedSeconds(_recording->fileName) <= _params.moreTime) return;
                stopRecording();
                setStatus(RecordingStatus::COMPLETED);
                upload(*_recording);
            });
            return;
        }
        case Touch::moved: return setStatus(risen ? RecordingStatus::WELLCANNEL : RecordingStatus::RECORDING);
        case Touch::ended:
        case Touch::cancelled: break;
    }
    if (!_recording) return;
    stopRecording();
    // A cancelled touch that has risen discards the recording; other releases are judged by
    // length.
    if (touch == Touch::cancelled && risen) {
        setStatus(RecordingStatus::CANNEL);
        _params.recordCannelCallback(RecordCannelResult::USERCANNEL);
        return;
    }
    // Both limits are allowed lengths: with 1 and 60, recordings of 1 and 60 pass, while 0 and 61
    // are refused.
    const std::int64_t seconds = recordedSeconds(_recording->fileName);
    const bool tooShort = seconds < _params.lessTime;
    if (tooShort || seconds > _params.moreTime) {
        _params.recordCannelCallback(tooShort ? RecordCannelResult::LESSTIME : RecordCannelResult::MORETIME);
        if (touch == Touch::ended) setStatus(RecordingStatus::CANNEL);
        return;
    }
    setStatus(RecordingStatus::COMPLETED);
    upload(*_recording);
}

void VoiceModel::upload(Slot& slot) {
    call("upload", Json::object({{"file", slot.fileName}, {"timeout", _params.msTimeOut}}));
    _params.upVoiceStatusCallback(VoiceUpLoadStatus::StartUpLoading, 0);
}

void VoiceModel::onServiceEvent(const std::string& report) {
    Json event;
    try {
        event = Json::parse(report, "voice");
    } catch (const std::exception& error) {
        return logw("the voice service's report is not JSON: {}", error.what());
    }
    if (!event.isObject()) return;
    const std::string kind = event["event"].asString("");
    // A report without a numeric code counts as failed, and a kind not matched below is ignored.
    const int code = event["code"].isNumber() ? event["code"].asInt() : kNoService;
    const std::string path = event["path"].isString() ? event["path"].asString() : "";
    const std::string fileId = event["fileId"].isString() ? event["fileId"].asString() : "";
    if (kind == "key") return onKey(code);
    if (kind == "upload") return onUploaded(code, path, fileId);
    if (kind == "download") return onDownloaded(code, fileId);
    if (kind == "play") return onPlayed();
}

void VoiceModel::onKey(int code) {
    // A network error asks for the key again and still reports failure, so initCallback can run
    // more than once before it reports success.
    if (code == kNetworkError) {
        call("applyMessageKey", Json::object({{"timeout", _params.msTimeOut}}));
        return _params.initCallback(false, code);
    }
    if (failed(code)) return;
    // A first recording, stopped at once, asks the phone for the microphone.
    const Slot& probe = nextSlot(_uploads, uploadFileName);
    if (failed(call("startRecord", Json::object({{"file", probe.fileName}})))) return;
    if (failed(call("stopRecord"))) return;
    _params.initCallback(true, 0);
}

void VoiceModel::onUploaded(int code, const std::string& path, const std::string& fileId) {
    const auto slot = std::ranges::find(_uploads.slots, path, &Slot::fileName);
    // An empty file id is an error even when the code is 0, so UploadError can arrive with code 0.
    if (code != 0 || slot == _uploads.slots.end() || fileId.empty()) {
        return _params.upVoiceStatusCallback(VoiceUpLoadStatus::UploadError, code);
    }
    // The id is stored before send runs, so the player's own message can be played from its local
    // file without a download.
    slot->fileId = fileId;
    if (slot->send) slot->send(fileId, recordedSeconds(path));
    _params.upVoiceStatusCallback(VoiceUpLoadStatus::UploadSuceess, 0);
}

void VoiceModel::onDownloaded(int code, const std::string& fileId) {
    if (code != 0) return;
    playFileOf(fileId);
}

void VoiceModel::onPlayed() {
    // _playing is emptied before the callback runs, so the listener finds nothing playing.
    if (_playing) _params.playRecordStatusCallback(PlayingStatus::PLAYCOMPLETED, *std::exchange(_playing, {}));
    const Callback<> pending = std::exchange(_pendingPlay, {});
    pending();
}

void VoiceModel::onVoicePlayedBtnClicked(const std::string& fileId) {
    if (!_status || fileId.empty()) return;
    const auto holds = [&](const Ring& ring) {
        return std::ranges::find(ring.slots, fileId, &Slot::fileId) != ring.slots.end();
    };
    if (holds(_uploads) || holds(_downloads)) return playFileOf(fileId);
    Slot& slot = nextSlot(_downloads, downloadFileName);
    // The id is set before the request, because onDownloaded() gets just the id and finds the file
    // through it.
    slot.fileId = fileId;
    call("download", Json::object({{"fileId", fileId}, {"file", slot.fileName}, {"timeout", _params.msTimeOut}}));
}

void VoiceModel::playFileOf(const std::string& fileId) {
    const auto fileOf = [&](const Ring& ring) -> const Slot* {
        const auto slot = std::ranges::find(ring.slots, fileId, &Slot::fileId);
        return slot == ring.slots.end() ? nullptr : &*slot;
    };
    const Slot* slot = fileOf(_downloads);
    if (!slot) slot = fileOf(_uploads);
    if (!slot) return;
    // Compared before _playing is cleared. Tapping the file that is playing stops it; tapping
    // another stops the first and then starts the new one.
    const bool same = _playing == fileId;
    if (_playing) {
        _params.playRecordStatusCallback(PlayingStatus::PLAYCOMPLETED, *std::exchange(_playing, {}));
        call("stopPlay");
    }
    if (same) return;
    _playing = fileId;
    _params.playRecordStatusCallback(PlayingStatus::PLAYING, fileId);
    call("playFile", Json::object({{"file", slot->fileName}}));
}

int VoiceModel::getMicLevel() const {
    // A missing service answers -1, which is shown as level 0.
    return std::max(0, call("getMicLevel"));
}

int VoiceModel::getSpeakerLevel() const {
    return std::max(0, call("getSpeakerLevel"));
}

void VoiceModel::onExit() {
    // A recording still under way is stopped before the service exits, and it is not uploaded.
    if (_status == RecordingStatus::RECORDING || _status == RecordingStatus::WELLCANNEL) call("stopRecord");
    cancelTimer("check");
    call("exit");
}

}  // namespace cloudstep
