// One fuzz target over every reader of what comes from outside: the cloud save, the ranking's
// answer, the time server's answer, remote configuration and the texts served by it, rich text and
// the map editor's map files. The first byte picks the
// reader, and the rest is its input. A reader may refuse what it is given, with a Fault, but must
// never crash, read out of bounds or overflow.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "engine/data/JsonCodec.h"
#include "engine/data/Prefs.h"
#include "engine/data/TempFolder.h"
#include "game/ads/ADTrader.h"
#include "game/core/GameTool.h"
#include "game/core/TimeManager.h"
#include "game/data/BrotliCompressor.h"
#include "game/items/PlayerInfoTool.h"
#include "game/modes/RemoteExpeditionRankData.h"
#include "game/modes/RemoteExpeditionRankModel.h"
#include "game/online/FirebaseRemoteConfigWrapper.h"
#include "game/online/IZorvFirebaseRemoteConfig.h"
#include "game/online/RemoteSyncTool.h"
#include "game/tools/BattleMapEditor.h"
#include "services/RemoteConfig.h"
#include "services/local/TextMaps.h"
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

// A remote configuration service that serves one text under every key.
class EveryKey : public RemoteConfig {
public:
    explicit EveryKey(std::string value) : _value(std::move(value)) {}
    void SetDefaults(Values) override {}
    void Fetch(int, Reply<>) override {}
    void Activate() override {}
    std::optional<std::string> Find(const std::string&) const override { return _value; }

private:
    std::string _value;
};

// The texts that the remote configuration serves, as the game reads them: the device's copy of
// them, the list of names a player may not take, the ranking's settings and the GM switch.
void ReadRemoteTexts(const std::string& text) {
    try {
        ParseTextMap(text);
    } catch (const Fault&) {
        // The device's copy is then read as empty.
    }
    EveryKey service(text);
    FirebaseRemoteConfigWrapper::inst()->Init(service);
    PlayerInfoTool::ExistDirtyName("wren");
    PlayerInfoTool::ExistDirtyName(text);
    RemoteExpeditionRankModel::ReadConfig();
    GameTool::CanOpenGMBtn();
}

// A map file as the map editor opens it, and the editor's commands on what it opened.
void ReadMapFile(const std::string& text) {
    static const TempFolder desktop;
    BattleMapEditorTables tables;
    tables.sectionIds = {"1"};
    tables.enemyIds = {1001, 1002};
    tables.hasModel = [](int, int color) { return color >= 0 && color < 3; };
    tables.obstacles.Set("Universal", {"A_Rock_1", "C_Fence_1"});
    BattleMapEditor editor(desktop.path(), tables);
    editor.fields = {.sectionId = "1", .group = "A", .index = "1", .waveCount = "1"};
    const std::optional<std::filesystem::path> file = editor.MapFile();
    Files::Write(*file, text);
    editor.OnLoadDataBtnClick();
    if (!editor.map()) return;
    Map<std::string, Map<std::string, List<BattleMapData>>> packaged;
    packaged.Set("1", {});
    packaged.At("1").Set("A", {*editor.map()});
    editor.CountEnemyFirstSectionAndUseCount(packaged);
    editor.ChooseEnemy(1001, 0);
    editor.ClickCell(0, 0);
    editor.ChooseObstacle("Universal", "A_Rock_1");
    editor.ClickCell(1, 1);
    editor.ClickCell(1, 1);
    editor.RightClickCell(0, 0);
    editor.fields.currentWave = "2";
    editor.OnChangeCurrEnemyGroupBtnClick();
    editor.OnReplaceObstaclesBtnClick();
    editor.OnMapSizeChange(0);
    editor.OnSaveDataBtnClick();
    std::filesystem::remove(*file);
}

void ReadRichText(const std::string& text) {
    for (Markup markup : {Markup::NONE, Markup::BRACKETS, Markup::BRACKETS_AND_HTML})
        ParseMarkup(text, markup);
    FillVariables(text, {{"name", text}});
    HasWords(text);
}

void Read(uint8_t reader, const std::string& text) {
    switch (reader % 7) {
        case 0: return ReadCloudSave(text);
        case 1: return ReadRanking(text);
        case 2: TimeManager::ReadNtpAnswer(text); return;
        case 3: return ReadRemoteConfiguration(text);
        case 4: return ReadRichText(text);
        case 5: return ReadMapFile(text);
        default: return ReadRemoteTexts(text);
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
