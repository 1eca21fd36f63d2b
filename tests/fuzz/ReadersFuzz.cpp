// One fuzz target over every reader of what comes from outside: the cloud save, the ranking's
// answer, the time server's answer, remote configuration and rich text. The first byte picks the
// reader, and the rest is its input. A reader may refuse what it is given, with a Fault, but must
// never crash, read out of bounds or overflow.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/JsonCodec.h"
#include "engine/data/Prefs.h"
#include "game/ads/ADTrader.h"
#include "game/core/TimeManager.h"
#include "game/data/BrotliCompressor.h"
#include "game/modes/RemoteExpeditionRankData.h"
#include "game/online/IZorvFirebaseRemoteConfig.h"
#include "game/online/RemoteSyncTool.h"
#include "widgets/text/Markup.h"

namespace tarnwick {
namespace {

void ReadCloudSave(const std::string& text) {
    const std::optional<std::string> unpacked = BrotliCompressor::Decompress(text);
    for (const std::string* candidate : {&text, unpacked ? &*unpacked : nullptr}) {
        if (!candidate) continue;
        const std::optional<Json> blob = RemoteSyncTool::ParseBlob(*candidate);
        List<std::string> covered;
        if (blob) RemoteSyncTool::CoverRemoteSyncedData({}, *blob, covered);
    }
}

void ReadRanking(const std::string& text) {
    const Json answer = Json::Parse(text);
    for (const auto& row : FromJson<List<RemoteExpeditionRankCharData>>(answer))
        row.BuildPlayerInfo();
    FromJson<RemoteExpeditionRankConfig>(answer);
}

// Remote configuration that holds one value under every key.
class OneValue : public IZorvFirebaseRemoteConfig {
public:
    explicit OneValue(std::string value) : _value(std::move(value)) {}
    void SetDefault(const Map<std::string, std::string>&) override {}

private:
    std::optional<std::string> Find(const std::string&) const override { return _value; }
    std::string _value;
};

void ReadRemoteConfiguration(const std::string& text) {
    const OneValue config(text);
    config.GetValue<int64_t>("k");
    config.GetValue<double>("k");
    config.GetValue<bool>("k");
    ADTrader::Parse(config.GetValue<std::string>("k"));
}

void ReadRichText(const std::string& text) {
    for (Markup markup : {Markup::NONE, Markup::BRACKETS, Markup::BRACKETS_AND_HTML})
        ParseMarkup(text, markup);
    FillVariables(text, {{"name", text}});
    HasWords(text);
}

void Read(uint8_t reader, const std::string& text) {
    switch (reader % 5) {
        case 0: return ReadCloudSave(text);
        case 1: return ReadRanking(text);
        case 2: TimeManager::ReadNtpAnswer(text); return;
        case 3: return ReadRemoteConfiguration(text);
        default: return ReadRichText(text);
    }
}

}  // namespace
}  // namespace tarnwick

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tarnwick::Log::SetPrintedLevel(tarnwick::Log::Level::ERROR);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    try {
        tarnwick::Read(data[0], std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    } catch (const tarnwick::Fault&) {
        // A refusal, which is what damaged input deserves.
    }
    tarnwick::Log::Forget(tarnwick::Log::Level::WARNING);
    // What a cloud save restored would otherwise pile up from one input to the next.
    tarnwick::Prefs::DeleteAll();
    return 0;
}
