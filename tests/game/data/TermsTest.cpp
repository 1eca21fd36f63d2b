#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>

#include "engine/core/Text.h"
#include "engine/data/Resources.h"
#include "engine/data/Xml.h"
#include "game/data/GameText.h"
#include "game/data/LangueDefine.h"
#include "game/data/LangueModel.h"
#include "support/TestSupport.h"
#include "support/game/Languages.h"
#include "widgets/Container.h"
#include "widgets/TextField.h"
#include "widgets/UiSettings.h"
#include "widgets/package/ComponentBuilder.h"
#include "widgets/package/UiPackage.h"

namespace tarnwick {
namespace {

// The text of a package's element, as the package writes it in the current language: the
// component, then the names down to the text.
std::string PackageText(std::string_view package, std::string_view component,
                        std::initializer_list<std::string_view> path) {
    Ref<Container> root =
        ComponentBuilder::BuildAsWritten(UiPackage::Resolve(package, "component", component));
    Ref<Widget> at = root;
    for (const std::string_view name : path) {
        at = at.As<Container>()->FindChild(name);
        if (!at) return Format("(nothing named {0} in {1}/{2})", name, package, component);
    }
    std::string text = at.As<TextField>()->text();
    root->Dispose();
    return text;
}

std::string Translated(const std::string& source) { return UiSettings::inst()->translate(source); }
// A text of the tables or of code, such as an item's name.
std::string Written(std::string_view source) { return LangueModel::inst()->Translation(source); }

// One thing that the player meets on several screens, the texts that name it there, and the word
// that each of them holds in each language, whatever the grammar does to the rest: letters A to Z
// are compared in lower case. A word of the form "a|b" is held by a text that holds either: where
// the grammar of two sentences words one meaning differently, such as a "not" and a "never".
struct Term {
    const char* thing;
    std::vector<std::function<std::string()>> texts;
    std::map<std::string_view, std::vector<const char*>> words;
};

const Term TERMS[] = {
    {"the roulette",
     {[] { return PackageText("Main", "SuperRouletteBtn", {"title"}); },
      [] { return PackageText("Roulette", "SuperRouletteFrame", {"txtTitle"}); },
      [] { return GameText::SUPER_ROLL_UNLOCK(); }, [] { return GameText::QUEST28_DESC(1); },
      [] { return GameText::_("The roulette is warm tonight. Give it a spin?"); },
      [] { return Translated("Leave the roulette? Your slots start afresh next time."); }},
     {{LangueCode::en_US, {"roulette"}},
      {LangueCode::zh_CN, {"超级转盘"}},
      {LangueCode::zh_TW, {"超級轉盤"}},
      {LangueCode::pt, {"roleta"}},
      {LangueCode::es, {"ruleta"}},
      {LangueCode::ja, {"ルーレット"}},
      {LangueCode::ko, {"룰렛"}},
      {LangueCode::de, {"roulette"}},
      {LangueCode::fr, {"roulette"}},
      {LangueCode::ru, {"улетк"}},
      {LangueCode::vi, {"vòng quay"}},
      {LangueCode::th, {"รูเล็ต"}}}},
    {"the fast reward",
     {[] { return PackageText("TimeReward", "TimeRewardFrame", {"btnFastReward", "title"}); },
      [] { return PackageText("TimeReward", "FastTimeRewardFrame", {"frame", "title"}); },
      [] { return GameText::QUEST13_DESC(1); }},
     {{LangueCode::en_US, {"fast reward"}},
      {LangueCode::zh_CN, {"快速收益"}},
      {LangueCode::zh_TW, {"快速收益"}},
      {LangueCode::pt, {"recompensa", "rápida"}},
      {LangueCode::es, {"recompensa", "rápida"}},
      {LangueCode::ja, {"クイック報酬"}},
      {LangueCode::ko, {"빠른 보상"}},
      {LangueCode::de, {"schnell-belohnung"}},
      {LangueCode::fr, {"récompense", "rapide"}},
      {LangueCode::ru, {"ыстр", "наград"}},
      {LangueCode::vi, {"thưởng nhanh"}},
      {LangueCode::th, {"รางวัลด่วน"}}}},
    {"the chapter ladder",
     {[] { return PackageText("AchievementReward", "AchievementRewardFrame", {"txtTitle"}); },
      [] { return GameText::QUEST37_DESC(1); }},
     {{LangueCode::en_US, {"chapter reward"}},
      {LangueCode::zh_CN, {"通关奖励"}},
      {LangueCode::zh_TW, {"通關獎勵"}},
      {LangueCode::pt, {"prêmio", "capítulo"}},
      {LangueCode::es, {"premio", "capítulo"}},
      {LangueCode::ja, {"チャプター報酬"}},
      {LangueCode::ko, {"챕터 보상"}},
      {LangueCode::de, {"kapitelbelohnung"}},
      {LangueCode::fr, {"récompense", "chapitre"}},
      {LangueCode::ru, {"аград", "глав"}},
      {LangueCode::vi, {"thưởng chương"}},
      {LangueCode::th, {"รางวัลบท"}}}},
    // The season pass, by the name that its window and its season's line give it.
    {"the season pass",
     {[] { return Translated("Wild Pass"); },
      [] { return GameText::MATCH_TOKEN_MATCH_INFO_DESC(1); }},
     {{LangueCode::en_US, {"wild pass"}},
      {LangueCode::zh_CN, {"狂野令牌"}},
      {LangueCode::zh_TW, {"狂野通行證"}},
      {LangueCode::pt, {"passe selvagem"}},
      {LangueCode::es, {"pase salvaje"}},
      {LangueCode::ja, {"ワイルドパス"}},
      {LangueCode::ko, {"와일드 패스"}},
      {LangueCode::de, {"wild-pass"}},
      {LangueCode::fr, {"passe sauvage"}},
      {LangueCode::ru, {"икий пропуск"}},
      {LangueCode::vi, {"hoang dã"}},
      {LangueCode::th, {"ไวลด์พาส"}}}},
    // A season of the summit is a calendar month, and its best floor counts for it.
    {"the summit's season",
     {[] {
          return PackageText("ActivitySection", "ActivityExpedition2Frame", {"txtActivityDesc"});
      },
      [] { return Translated("Best floor this season"); },
      [] { return Translated("Pass a floor this season to earn a reward."); },
      [] {
          return Written("Earned on the Summit Climb each season, and spent in the Summit Shop.");
      }},
     {{LangueCode::en_US, {"season"}},
      {LangueCode::zh_CN, {"赛季"}},
      {LangueCode::zh_TW, {"賽季"}},
      {LangueCode::pt, {"temporada"}},
      {LangueCode::es, {"temporada"}},
      {LangueCode::ja, {"シーズン"}},
      {LangueCode::ko, {"시즌"}},
      {LangueCode::de, {"saison"}},
      {LangueCode::fr, {"saison"}},
      {LangueCode::ru, {"сезон"}},
      {LangueCode::vi, {"mùa"}},
      {LangueCode::th, {"ฤดูกาล"}}}},
    // The idle rewards, from the home button and their window to the perks that raise them.
    {"the idle rewards",
     {[] { return PackageText("Main", "TimeRewardBtn", {"title"}); },
      [] { return PackageText("TimeReward", "TimeRewardFrame", {"frame", "title"}); },
      [] { return Translated("Idle rewards"); }, [] { return Translated("Richer idle rewards"); },
      [] { return Translated("Idle coins +30%"); },
      [] { return Translated("{Hour} h of idle coins"); },
      [] { return PackageText("MatchToken", "MatchTokenTipContent", {"txtContent"}); },
      [] { return Translated("Idle rewards pile up while you are away, for up to 48 hours."); }},
     {{LangueCode::en_US, {"idle"}},
      {LangueCode::zh_CN, {"挂机"}},
      {LangueCode::zh_TW, {"掛機"}},
      {LangueCode::pt, {"descanso"}},
      {LangueCode::es, {"descanso"}},
      {LangueCode::ja, {"放置"}},
      {LangueCode::ko, {"방치"}},
      {LangueCode::de, {"rast"}},
      {LangueCode::fr, {"repos"}},
      {LangueCode::ru, {"ривал"}},
      {LangueCode::vi, {"treo máy"}},
      {LangueCode::th, {"ออฟไลน์"}}}},
    {"the summit's token",
     {[] { return Written("Summit Token"); },
      [] {
          return Translated(
              "Summit tokens from the second expedition buy rare gear and pets. The stock changes "
              "every week.");
      }},
     {{LangueCode::en_US, {"summit token"}},
      {LangueCode::zh_CN, {"巅峰代币"}},
      {LangueCode::zh_TW, {"巔峰代幣"}},
      {LangueCode::pt, {"emblema", "cume"}},
      {LangueCode::es, {"emblema", "cumbre"}},
      {LangueCode::ja, {"頂上トークン"}},
      {LangueCode::ko, {"정상 토큰"}},
      {LangueCode::de, {"gipfelmarke"}},
      {LangueCode::fr, {"jeton", "sommet"}},
      {LangueCode::ru, {"етон", "вершин"}},
      {LangueCode::vi, {"ệnh bài", "ỉnh núi"}},
      {LangueCode::th, {"โทเคนยอดเขา"}}}},
    {"the summit's shop",
     {[] { return Translated("Summit Shop"); },
      [] {
          return Written("Earned on the Summit Climb each season, and spent in the Summit Shop.");
      }},
     {{LangueCode::en_US, {"summit shop"}},
      {LangueCode::zh_CN, {"巅峰商店"}},
      {LangueCode::zh_TW, {"巔峰商店"}},
      {LangueCode::pt, {"loja do cume"}},
      {LangueCode::es, {"tienda de la cumbre"}},
      {LangueCode::ja, {"頂上ショップ"}},
      {LangueCode::ko, {"정상 상점"}},
      {LangueCode::de, {"gipfel-laden"}},
      {LangueCode::fr, {"boutique du sommet"}},
      {LangueCode::ru, {"авк", "вершин"}},
      {LangueCode::vi, {"tiệm", "ỉnh núi"}},
      {LangueCode::th, {"ร้านยอดเขา"}}}},
    // The tavern, whose sign gives it its proper name.
    {"the tavern",
     {[] { return Translated("Tavern"); }, [] { return Written("Tavern Chip"); },
      [] { return GameText::LEAVE_BAR_ASK(); }},
     {{LangueCode::en_US, {"tavern"}},
      {LangueCode::zh_CN, {"酒吧"}},
      {LangueCode::zh_TW, {"酒館"}},
      {LangueCode::pt, {"taverna"}},
      {LangueCode::es, {"taberna"}},
      {LangueCode::ja, {"酒場"}},
      {LangueCode::ko, {"주점"}},
      {LangueCode::de, {"taverne"}},
      {LangueCode::fr, {"taverne"}},
      {LangueCode::ru, {"аверн"}},
      {LangueCode::vi, {"quán rượu"}},
      {LangueCode::th, {"โรงเตี๊ยม"}}}},
    // A quest names one of the events' difficulties as their window does.
    {"the events' difficulty",
     {[] { return Translated("Difficulty"); },
      [] { return GameText::QUEST34_DESC(GameText::ACTIVITY_DIFFICULTY_2(), 3); }},
     {{LangueCode::en_US, {"difficulty"}},
      {LangueCode::zh_CN, {"难度"}},
      {LangueCode::zh_TW, {"難度"}},
      {LangueCode::pt, {"dificuldade"}},
      {LangueCode::es, {"dificultad"}},
      {LangueCode::ja, {"難易度"}},
      {LangueCode::ko, {"난이도"}},
      {LangueCode::de, {"schwierigkeit"}},
      {LangueCode::fr, {"difficulté"}},
      {LangueCode::ru, {"ложност"}},
      {LangueCode::vi, {"ộ khó"}},
      {LangueCode::th, {"ระดับความยาก"}}}},
    // The third of them, as its window's label and the quests name it.
    {"the heroic difficulty",
     {[] { return Translated("Heroic"); }, [] { return GameText::ACTIVITY_DIFFICULTY_2(); }},
     {{LangueCode::en_US, {"hero"}},
      {LangueCode::zh_CN, {"英雄"}},
      {LangueCode::zh_TW, {"英雄"}},
      {LangueCode::pt, {"heroico"}},
      {LangueCode::es, {"heroico"}},
      {LangueCode::ja, {"英雄"}},
      {LangueCode::ko, {"영웅"}},
      {LangueCode::de, {"heroisch"}},
      {LangueCode::fr, {"héroïque"}},
      {LangueCode::ru, {"еройск"}},
      {LangueCode::vi, {"anh hùng"}},
      {LangueCode::th, {"ฮีโร่"}}}},
    // The chain of quests that opens the game's features: the home page's button, its window,
    // and the tips on what is still locked.
    {"the quests",
     {[] { return PackageText("Main", "MainQuestBtn", {"title"}); },
      [] { return PackageText("MainQuest", "MainQuestFrame", {"frame", "title"}); },
      [] { return GameText::MAIN_QUEST_UNLOCK(); }},
     {{LangueCode::en_US, {"quests"}},
      {LangueCode::zh_CN, {"成长任务"}},
      {LangueCode::zh_TW, {"成長任務"}},
      {LangueCode::pt, {"missões"}},
      {LangueCode::es, {"misiones"}},
      {LangueCode::ja, {"クエスト"}},
      {LangueCode::ko, {"성장 퀘스트"}},
      {LangueCode::de, {"aufgaben"}},
      {LangueCode::fr, {"quêtes"}},
      {LangueCode::ru, {"адани"}},
      {LangueCode::vi, {"nhiệm vụ"}},
      {LangueCode::th, {"ภารกิจเติบโต"}}}},
    // Its runs are counted by the calendar week.
    {"the summit's week",
     {[] { return Translated("Runs left this week"); }},
     {{LangueCode::en_US, {"week"}},
      {LangueCode::zh_CN, {"本周"}},
      {LangueCode::zh_TW, {"本週"}},
      {LangueCode::pt, {"semana"}},
      {LangueCode::es, {"semana"}},
      {LangueCode::ja, {"今週"}},
      {LangueCode::ko, {"이번 주"}},
      {LangueCode::de, {"woche"}},
      {LangueCode::fr, {"semaine"}},
      {LangueCode::ru, {"недел"}},
      {LangueCode::vi, {"tuần"}},
      {LangueCode::th, {"สัปดาห์"}}}},
    // The daily gifts' third tab and the page that it opens.
    {"the first purchase's gift",
     {[] { return PackageText("DailyGift", "DailyGiftFrame", {"btnFirstPayGift", "title"}); },
      [] { return Translated("First Purchase"); }},
     {{LangueCode::en_US, {"first purchase"}},
      {LangueCode::zh_CN, {"首充礼包"}},
      {LangueCode::zh_TW, {"首儲禮包"}},
      {LangueCode::pt, {"primeira compra"}},
      {LangueCode::es, {"primera compra"}},
      {LangueCode::ja, {"初回購入"}},
      {LangueCode::ko, {"첫 구매"}},
      {LangueCode::de, {"erstkauf"}},
      {LangueCode::fr, {"premier achat"}},
      {LangueCode::ru, {"ервая покупк"}},
      {LangueCode::vi, {"nạp lần đầu"}},
      {LangueCode::th, {"ซื้อครั้งแรก"}}}},
    // The line under a result that waits for a tap, on the talents as on the rewards.
    {"the tap that goes on",
     {[] { return PackageText("Talent", "TalentUpgradeCompleteFrame", {"txtContinue"}); },
      [] { return PackageText("Common", "GetItemFrame", {"txtContinue"}); }},
     {{LangueCode::en_US, {"tap to continue"}},
      {LangueCode::zh_CN, {"点击继续"}},
      {LangueCode::zh_TW, {"點擊繼續"}},
      {LangueCode::pt, {"toque para continuar"}},
      {LangueCode::es, {"toca para continuar"}},
      {LangueCode::ja, {"タップして続ける"}},
      {LangueCode::ko, {"눌러서 계속"}},
      {LangueCode::de, {"zum fortfahren tippen"}},
      {LangueCode::fr, {"touche pour continuer"}},
      {LangueCode::ru, {"ажмите, чтобы продолжить"}},
      {LangueCode::vi, {"chạm để tiếp tục"}},
      {LangueCode::th, {"แตะเพื่อไปต่อ"}}}},
    // The battle's button that offers the membership, and the membership on its sheet.
    {"the supreme membership",
     {[] { return PackageText("Battle", "MembershipBtn", {"title"}); },
      [] { return GameText::_("Supreme Member"); }},
     {{LangueCode::en_US, {"supreme member"}},
      {LangueCode::zh_CN, {"至尊会员"}},
      {LangueCode::zh_TW, {"至尊會員"}},
      {LangueCode::pt, {"membro supremo"}},
      {LangueCode::es, {"miembro supremo"}},
      {LangueCode::ja, {"プレミアム会員"}},
      {LangueCode::ko, {"프리미엄 회원"}},
      {LangueCode::de, {"premium-mitglied"}},
      {LangueCode::fr, {"membre suprême"}},
      {LangueCode::ru, {"ремиум-подписк"}},
      {LangueCode::vi, {"hội viên tối thượng"}},
      {LangueCode::th, {"สมาชิกซูพรีม"}}}},
    // A membership runs for its days and is bought again to run on: the test store renews
    // nothing by itself, and its offer and its sheet both say so. Each word holds the "not" with
    // the renewal, so that a text that says the membership renews fails.
    {"a membership's renewal",
     {[] { return PackageText("Store", "RemoveAdSubscribeTipContent", {"txtContent"}); },
      [] { return PackageText("Service", "PurchaseSheet", {"txtRenews"}); }},
     {{LangueCode::en_US, {"never renews a membership by itself|does not renew by itself"}},
      {LangueCode::zh_CN, {"不会自动续订"}},
      {LangueCode::zh_TW, {"不會自動續訂"}},
      {LangueCode::pt,
       {"nunca renova uma assinatura automaticamente|não se renova automaticamente"}},
      {LangueCode::es,
       {"nunca renueva una suscripción automáticamente|no se renueva automáticamente"}},
      {LangueCode::ja, {"自動で更新されることもない|自動更新なし"}},
      {LangueCode::ko, {"자동으로 갱신되지도 않|자동 갱신 없음"}},
      {LangueCode::de, {"nie von selbst|nicht von selbst"}},
      {LangueCode::fr,
       {"ne renouvelle jamais un abonnement automatiquement|ne se renouvelle pas automatiquement"}},
      {LangueCode::ru, {"не продлева", "автоматически"}},
      {LangueCode::vi, {"không bao giờ tự gia hạn|không tự gia hạn"}},
      {LangueCode::th, {"ไม่ต่ออายุอัตโนมัติ"}}}},
    // A talent rises by an upgrade: on its button, above its cards, in its count and in the
    // quests.
    {"a talent's upgrade",
     {[] { return PackageText("Talent", "TalentUpgradeBtn", {"title"}); },
      [] { return Translated("Each upgrade raises one talent, chosen by chance."); },
      [] { return Translated("Talent upgraded!"); }, [] { return GameText::CAN_UPGRADE_COUNT(3); },
      [] { return GameText::QUEST17_DESC(3); }, [] { return GameText::QUEST33_DESC(3); }},
     {{LangueCode::en_US, {"upgrade"}},
      {LangueCode::zh_CN, {"升级"}},
      {LangueCode::zh_TW, {"升級"}},
      {LangueCode::pt, {"melhor"}},
      {LangueCode::es, {"mejor"}},
      {LangueCode::ja, {"強化"}},
      {LangueCode::ko, {"강화"}},
      {LangueCode::de, {"verbesser"}},
      {LangueCode::fr, {"amélior"}},
      {LangueCode::ru, {"лучш"}},
      {LangueCode::vi, {"nâng cấp"}},
      {LangueCode::th, {"อัปเกรด"}}}},
    // The switch of the sound effects, in the pause window and in the settings.
    {"the sound effects",
     {[] { return Translated("Sound"); }, [] { return Translated("Sound effects"); }},
     {{LangueCode::en_US, {"sound"}},
      {LangueCode::zh_CN, {"音效"}},
      {LangueCode::zh_TW, {"音效"}},
      {LangueCode::pt, {"efeitos sonoros"}},
      {LangueCode::es, {"efectos de sonido"}},
      {LangueCode::ja, {"効果音"}},
      {LangueCode::ko, {"효과음"}},
      {LangueCode::de, {"soundeffekte"}},
      {LangueCode::fr, {"effets sonores"}},
      {LangueCode::ru, {"вуки"}},
      {LangueCode::vi, {"m thanh"}},
      {LangueCode::th, {"เอฟเฟกต์เสียง"}}}},
    // The membership's perks, on its card and in its window.
    {"the sweep rewards",
     {[] { return Translated("Sweep rewards"); },
      [] { return Translated("Richer sweep rewards"); }},
     {{LangueCode::en_US, {"sweep rewards"}},
      {LangueCode::zh_CN, {"扫荡奖励"}},
      {LangueCode::zh_TW, {"掃蕩獎勵"}},
      {LangueCode::pt, {"recompensas de varredura"}},
      {LangueCode::es, {"recompensas de barrido"}},
      {LangueCode::ja, {"掃討報酬"}},
      {LangueCode::ko, {"소탕 보상"}},
      {LangueCode::de, {"blitzsieg-beute"}},
      {LangueCode::fr, {"gains des raids éclair"}},
      {LangueCode::ru, {"аград", "зачистки"}},
      {LangueCode::vi, {"thưởng càn quét"}},
      {LangueCode::th, {"รางวัลกวาดล้าง"}}}},
    {"the perks of each day",
     {[] { return Translated("Diamonds a day"); }, [] { return Translated("Diamonds every day"); },
      [] { return Translated("Season points a day"); },
      [] { return Translated("Season points every day"); }},
     {{LangueCode::en_US, {"day"}},
      {LangueCode::zh_CN, {"每"}},
      {LangueCode::zh_TW, {"每"}},
      {LangueCode::pt, {"por dia"}},
      {LangueCode::es, {"al día"}},
      {LangueCode::ja, {"毎日"}},
      {LangueCode::ko, {"매일"}},
      {LangueCode::de, {"tag"}},
      {LangueCode::fr, {"jour"}},
      {LangueCode::ru, {"день"}},
      {LangueCode::vi, {"mỗi ngày"}},
      {LangueCode::th, {"วัน"}}}},
    // What a devil's deal costs, in a battle and on the expedition: its offer, the price's card
    // and the health before and after.
    {"the maximum health that a devil takes",
     {[] { return GameText::BATTLE_DEVIL_LOSS_MAX_HP(120); },
      [] { return GameText::BATTLE_DEVIL_LOSS_MAX_HP_SKILL(); },
      [] { return PackageText("Battle", "BattleDevilFrame", {"txtCurMaxHp"}); },
      [] { return PackageText("Expedition", "ExpeditionDevilFrame", {"txtCurMaxHp"}); }},
     {{LangueCode::en_US, {"max health"}},
      {LangueCode::zh_CN, {"生命上限"}},
      {LangueCode::zh_TW, {"生命上限"}},
      {LangueCode::pt, {"vida máx."}},
      {LangueCode::es, {"salud máx."}},
      {LangueCode::ja, {"最大hp"}},
      {LangueCode::ko, {"최대 체력"}},
      {LangueCode::de, {"max. leben"}},
      {LangueCode::fr, {"vie max"}},
      {LangueCode::ru, {"акс. здоров"}},
      {LangueCode::vi, {"máu tối đa"}},
      {LangueCode::th, {"พลังชีวิตสูงสุด"}}}},
    // The part of the equipment that takes two slots: its name, its pieces and the material that
    // upgrades it. Simplified Chinese names the part as its source does.
    {"the badge",
     {[] { return GameText::EQUIP_PART_BADGE(); }, [] { return Written("Upgrades badges."); },
      [] { return Written("Oakleaf Badge"); }, [] { return Written("Sunburst Badge"); },
      [] { return Written("Random Badge"); }},
     {{LangueCode::en_US, {"badge"}},
      {LangueCode::zh_CN, {"勋章"}},
      {LangueCode::zh_TW, {"徽章"}},
      {LangueCode::pt, {"insígnia"}},
      {LangueCode::es, {"insignia"}},
      {LangueCode::ja, {"バッジ"}},
      {LangueCode::ko, {"배지"}},
      {LangueCode::de, {"abzeichen"}},
      {LangueCode::fr, {"insigne"}},
      {LangueCode::ru, {"начок|начки"}},
      {LangueCode::vi, {"huy hiệu"}},
      {LangueCode::th, {"เข็มกลัด"}}}},
    // The material that raises a hero, by a word of its own that no piece of equipment holds.
    {"the hero's medal",
     {[] { return Written("Hero Medal"); },
      [] { return Written("Medals and coins to raise a hero."); }},
     {{LangueCode::en_US, {"medal"}},
      {LangueCode::zh_CN, {"奖章"}},
      {LangueCode::zh_TW, {"勳章"}},
      {LangueCode::pt, {"medalha"}},
      {LangueCode::es, {"medalla"}},
      {LangueCode::ja, {"勲章"}},
      {LangueCode::ko, {"훈장"}},
      {LangueCode::de, {"medaille"}},
      {LangueCode::fr, {"médaille"}},
      {LangueCode::ru, {"едал"}},
      {LangueCode::vi, {"huy chương"}},
      {LangueCode::th, {"เหรียญตรา"}}}},
    // The skills that add a shot or a volley at a little less power each say so in one wording.
    {"the weaker shots",
     {[] { return Written("One more shot abreast; each is a little weaker"); },
      [] { return Written("One more volley; each is a little weaker"); }},
     {{LangueCode::en_US, {"each is a little weaker"}},
      {LangueCode::zh_CN, {"单发伤害略降"}},
      {LangueCode::zh_TW, {"單發傷害略降"}},
      {LangueCode::pt, {"um pouco mais frac"}},
      {LangueCode::es, {"algo más débil"}},
      {LangueCode::ja, {"1発の威力は少し下がる"}},
      {LangueCode::ko, {"약간 감소"}},
      {LangueCode::de, {"etwas schwächer"}},
      {LangueCode::fr, {"un peu plus faible"}},
      {LangueCode::ru, {"чуть слабее"}},
      {LangueCode::vi, {"yếu đi chút ít"}},
      {LangueCode::th, {"เบาลงนิดหน่อย"}}}},
};

class Terms : public testing::TestWithParam<LangueConfig> {
protected:
    void SetUp() override {
        LangueModel::inst()->SetLangueCode(std::string(GetParam().langueCode));
        LangueModel::inst()->Init();
    }
    void TearDown() override {
        EXPECT_THAT(LangueModel::inst()->untranslated(), testing::IsEmpty());
        LangueModel::inst()->SetLangueCode(std::string(LangueCode::en_US));
        LangueModel::inst()->Init();
    }
};

TEST_P(Terms, OneThingHasOneNameWhereverItIsNamed) {
    const std::string_view language = GetParam().langueCode;
    for (const Term& term : TERMS) {
        SCOPED_TRACE(term.thing);
        ASSERT_TRUE(term.words.contains(language));
        for (const auto& text : term.texts) {
            const std::string shown = Text::ToLower(text());
            for (const char* word : term.words.at(language)) {
                const List<std::string> either = Text::Split(word, '|');
                EXPECT_TRUE(either.Any([&](const std::string& one) {
                    return Text::Contains(shown, Text::ToLower(one));
                })) << '"'
                    << shown << "\" does not say " << word;
            }
        }
    }
}

// A text in lower case without its placeholders and tags, which name no thing to the player.
std::string LowerProse(std::string_view text) {
    std::string prose;
    char closing = 0;
    for (const char letter : text) {
        if (closing) {
            if (letter == closing) closing = 0;
        } else if (letter == '{' || letter == '[') {
            closing = letter == '{' ? '}' : ']';
        } else {
            prose += letter;
        }
    }
    return Text::ToLower(prose);
}

// Calls `check` with each text of code and of the packages, in the current language and in lower
// case, whose English speaks of `english`, and its source; answers how many there were.
// Placeholders and tags are left out of both.
int ForEachTextSaying(
    std::string_view language, std::string_view english,
    const std::function<void(const std::string& source, const std::string& text)>& check) {
    int found = 0;
    for (const std::string_view table :
         {LangueModel::CODE_TEXTS_PATH, LangueModel::UI_TEXTS_PATH}) {
        const std::string path = Format(table, language);
        const XmlNode root = XmlNode::Parse(Resources::ReadText(path).value(), path);
        for (const XmlNode& entry : root.children) {
            const std::string source = entry.GetText("original");
            if (!Text::Contains(LowerProse(source), english)) continue;
            ++found;
            check(source, LowerProse(entry.text));
        }
    }
    return found;
}

// Every text whose English speaks of energy, the currency that battles cost, uses the language's
// one word for it, and never the word for health.
TEST_P(Terms, EnergyIsCalledEnergyEverywhere) {
    const std::map<std::string_view, const char*> energy{
        {LangueCode::en_US, "energy"}, {LangueCode::zh_CN, "体力"}, {LangueCode::zh_TW, "體力"},
        {LangueCode::pt, "nergia"},    {LangueCode::es, "nergía"},  {LangueCode::ja, "スタミナ"},
        {LangueCode::ko, "에너지"},    {LangueCode::de, "nergie"},  {LangueCode::fr, "nergie"},
        {LangueCode::ru, "нерги"},     {LangueCode::vi, "thể lực"}, {LangueCode::th, "พลังงาน"}};
    const char* word = energy.at(GetParam().langueCode);
    const int found = ForEachTextSaying(
        GetParam().langueCode, "energy", [&](const std::string& source, const std::string& text) {
            EXPECT_TRUE(Text::Contains(text, word)) << '"' << source << "\" is \"" << text << '"';
        });
    EXPECT_GT(found, 3);
}

// A skill that heals a share says what it restores: the verb of healing where it means health
// alone, and the word for health where the verb only says "restore".
TEST_P(Terms, AShareThatASkillHealsIsAShareOfHealth) {
    const std::map<std::string_view, const char*> health{
        {LangueCode::en_US, "heal"}, {LangueCode::zh_CN, "生命"}, {LangueCode::zh_TW, "生命"},
        {LangueCode::pt, "cura"},    {LangueCode::es, "cura"},    {LangueCode::ja, "hp"},
        {LangueCode::ko, "체력"},    {LangueCode::de, "heil"},    {LangueCode::fr, "soi"},
        {LangueCode::ru, "леч"},     {LangueCode::vi, "máu"},     {LangueCode::th, "พลังชีวิต"}};
    const char* word = health.at(GetParam().langueCode);
    const int found = ForEachTextSaying(
        GetParam().langueCode, "heals ", [&](const std::string& source, const std::string& text) {
            if (!Text::Contains(source, "%")) return;
            EXPECT_TRUE(Text::Contains(text, word)) << '"' << source << "\" is \"" << text << '"';
        });
    EXPECT_GT(found, 6);
}

// The enemies that come in turn within a map are its groups; the wave challenge counts its waves
// over the whole chapter. Each text names either with the language's word for it and never with
// the other's, so that no word means both.
TEST_P(Terms, AMapsGroupsAreNotTheChallengesWaves) {
    struct Words {
        const char* group;
        const char* wave;
    };
    const std::map<std::string_view, Words> words{
        {LangueCode::en_US, {"group", "wave"}}, {LangueCode::zh_CN, {"批", "波"}},
        {LangueCode::zh_TW, {"批", "波"}},      {LangueCode::pt, {"grupo", "onda"}},
        {LangueCode::es, {"grupo", "oleada"}},  {LangueCode::ja, {"グループ", "ウェーブ"}},
        {LangueCode::ko, {"그룹", "웨이브"}},   {LangueCode::de, {"gruppe", "welle"}},
        {LangueCode::fr, {"groupe", "vague"}},  {LangueCode::ru, {"рупп", "олн"}},
        {LangueCode::vi, {"nhóm", "ợt"}},       {LangueCode::th, {"กลุ่ม", "ระลอก"}}};
    const Words& word = words.at(GetParam().langueCode);
    const struct {
        const char* english;
        const char* says;
        const char* never;
    } kinds[] = {{"group", word.group, word.wave}, {"wave", word.wave, word.group}};
    for (const auto& kind : kinds) {
        const int found =
            ForEachTextSaying(GetParam().langueCode, kind.english,
                              [&](const std::string& source, const std::string& text) {
                                  EXPECT_TRUE(Text::Contains(text, kind.says))
                                      << '"' << source << "\" is \"" << text << '"';
                                  EXPECT_FALSE(Text::Contains(text, kind.never))
                                      << '"' << source << "\" is \"" << text << '"';
                              });
        EXPECT_GT(found, 1) << kind.english;
    }
}

// The skills that raise attack speed name it as the gear's stat does.
TEST_P(Terms, AttackSpeedHasTheNameOfTheGearsStat) {
    const std::map<std::string_view, std::vector<const char*>> words{
        {LangueCode::en_US, {"attack speed"}},  {LangueCode::zh_CN, {"攻速"}},
        {LangueCode::zh_TW, {"攻速"}},          {LangueCode::pt, {"vel", "de ataque"}},
        {LangueCode::es, {"vel", "de ataque"}}, {LangueCode::ja, {"攻撃速度"}},
        {LangueCode::ko, {"공격 속도"}},        {LangueCode::de, {"angriffstempo"}},
        {LangueCode::fr, {"vit", "d'attaque"}}, {LangueCode::ru, {"корост", "атак"}},
        {LangueCode::vi, {"ốc độ đánh"}},       {LangueCode::th, {"ความเร็วโจมตี"}}};
    const int found = ForEachTextSaying(
        GetParam().langueCode, "attack speed",
        [&](const std::string& source, const std::string& text) {
            for (const char* word : words.at(GetParam().langueCode)) {
                EXPECT_TRUE(Text::Contains(text, word))
                    << '"' << source << "\" is \"" << text << "\", without " << word;
            }
        });
    EXPECT_GT(found, 4);
}

// The quests to play and to clear chapters name them as the home page does, a chapter or a heroic
// chapter, and not by their mode. Simplified Chinese keeps the wording of these texts' source.
TEST_P(Terms, TheQuestsNameChaptersAsTheHomePageDoes) {
    const std::map<std::string_view, const char*> chapter{
        {LangueCode::en_US, "chapter"}, {LangueCode::zh_TW, "章"},
        {LangueCode::pt, "capítulo"},   {LangueCode::es, "capítulo"},
        {LangueCode::ja, "チャプター"}, {LangueCode::ko, "챕터"},
        {LangueCode::de, "kapitel"},    {LangueCode::fr, "chapitre"},
        {LangueCode::ru, "глав"},       {LangueCode::vi, "chương"},
        {LangueCode::th, "บท"}};
    if (GetParam().langueCode == LangueCode::zh_CN) GTEST_SKIP() << "the source's own wording";
    for (const std::string& quest : {GameText::QUEST2_DESC(3), GameText::QUEST3_DESC(3),
                                     GameText::QUEST14_1_DESC(2), GameText::QUEST14_2_DESC(2)}) {
        EXPECT_TRUE(Text::Contains(Text::ToLower(quest), chapter.at(GetParam().langueCode)))
            << quest;
    }
}

// The home page's button names the window that it opens as the window's title does.
TEST_P(Terms, TheQuestsButtonNamesItsWindow) {
    EXPECT_EQ(PackageText("Main", "MainQuestBtn", {"title"}),
              PackageText("MainQuest", "MainQuestFrame", {"frame", "title"}));
}

// The banner that comes with the last boss of a battle, a chapter's or an event's, calls it the big
// boss of that battle, and never the last boss of the whole game, as "final" and "last" read.
TEST_P(Terms, TheBattlesLastBossIsNotTheGamesFinalBoss) {
    struct Words {
        const char* says;
        std::vector<const char*> never;
    };
    const std::map<std::string_view, Words> words{
        {LangueCode::en_US, {"big boss", {"final", "last"}}},
        {LangueCode::zh_CN, {"大首领", {"最终", "最后"}}},
        {LangueCode::zh_TW, {"大頭目", {"最終", "最後"}}},
        {LangueCode::pt, {"grande chefe", {"final", "últim"}}},
        {LangueCode::es, {"gran jefe", {"final", "últim"}}},
        {LangueCode::ja, {"大ボス", {"ラスボス", "最終", "最後"}}},
        {LangueCode::ko, {"왕보스", {"최종", "마지막"}}},
        {LangueCode::de, {"große boss", {"endboss", "letzt"}}},
        {LangueCode::fr, {"grand boss", {"final", "dernier"}}},
        {LangueCode::ru, {"лавный босс", {"последн", "финальн"}}},
        {LangueCode::vi, {"ại trùm", {"cuối"}}},
        {LangueCode::th, {"บอสใหญ่", {"สุดท้าย"}}}};
    Ref<Container> banner = ComponentBuilder::BuildAsWritten(
        UiPackage::Resolve("Battle", "component", "EnemyShowAlarmFrame"));
    banner->GetController("ctrlAlarm")->SetSelectedPage("finalBoss");
    const std::string shown = Text::ToLower(banner->FindChild("grpWords")
                                                .As<Container>()
                                                ->FindChild("txtAlarm")
                                                .As<TextField>()
                                                ->text());
    banner->Dispose();
    const Words& word = words.at(GetParam().langueCode);
    EXPECT_TRUE(Text::Contains(shown, word.says)) << shown;
    for (const char* never : word.never) EXPECT_FALSE(Text::Contains(shown, never)) << shown;
}

// The words of a text: its runs of letters of the Latin and Cyrillic alphabets, with ASCII and
// Cyrillic capitals made small.
List<std::string> LowerWords(std::string_view text) {
    List<std::string> words(1);
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::string letter(text.substr(at, length));
        at += length;
        // Two bytes from C3 to D4 are the letters from À to the end of Cyrillic, but × and ÷.
        const bool isLetter = length == 1 ? std::isalpha(lead) != 0
                                          : length == 2 && lead >= 0xC3 && lead <= 0xD4 &&
                                                letter != "×" && letter != "÷";
        if (!isLetter) {
            if (!words.back().empty()) words.emplace_back();
            continue;
        }
        const auto second = static_cast<unsigned char>(letter.back());
        if (lead == 0xD0 && second >= 0x90 && second <= 0x9F)
            letter = {'\xD0', char(second + 0x20)};
        if (lead == 0xD0 && second >= 0xA0 && second <= 0xAF)
            letter = {'\xD1', char(second - 0x20)};
        if (letter == "Ё") letter = "ё";
        words.back() += Text::ToLower(letter);
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

// A language that has a familiar and a polite "you" speaks to the player in one of them
// throughout: Russian in the polite вы, French in the familiar tu. The other form shows in its
// pronouns and in the endings of its verbs.
TEST(Address, TheGameSpeaksToThePlayerInOneFormOfYou) {
    struct OtherForm {
        std::string_view language;
        std::set<std::string, std::less<>> words;
        std::vector<std::string_view> endings;
        // Words with those endings that are no verbs.
        std::set<std::string, std::less<>> except;
    };
    const OtherForm OTHER_FORMS[] = {
        {LangueCode::ru,
         {"ты", "тебя", "тебе", "тобой", "тобою", "твой", "твоя", "твоё", "твое", "твои", "твоего",
          "твоей", "твоему", "твоим", "твоих", "твоими", "твою"},
         {"ешь", "ёшь", "ишь", "ешься", "ёшься", "ишься"},
         {"лишь", "тишь"}},
        {LangueCode::fr,
         {"vous", "votre", "vos", "vôtre", "vôtres"},
         {"ez"},
         {"assez", "chez", "nez"}},
    };
    for (const OtherForm& other : OTHER_FORMS) {
        // Each translation once, though several sources share it.
        std::map<std::string, std::string> sources;
        for (const std::string_view table :
             {LangueModel::CODE_TEXTS_PATH, LangueModel::UI_TEXTS_PATH}) {
            const std::string path = Format(table, other.language);
            const XmlNode root = XmlNode::Parse(Resources::ReadText(path).value(), path);
            for (const XmlNode& entry : root.children) {
                sources.try_emplace(entry.text, entry.GetText("original"));
            }
        }
        EXPECT_GT(sources.size(), 1000u) << other.language;
        for (const auto& [text, source] : sources) {
            for (const std::string& word : LowerWords(text)) {
                const bool hasEnding = std::ranges::any_of(
                    other.endings, [&](std::string_view end) { return word.ends_with(end); });
                EXPECT_FALSE(other.words.contains(word) ||
                             (hasEnding && !other.except.contains(word)))
                    << other.language << ": \"" << source << "\" is \"" << text << "\", which says "
                    << word;
            }
        }
    }
}

// Chinese speaks to the player in the familiar 你 alone, and puts the full-width marks after its
// characters, as a Chinese phone game does: an ASCII comma or exclamation mark after a character
// stands out in the middle of a line. The catalogue's own source texts are shown in Simplified
// Chinese as the code writes them, and keep their marks and their 您.
TEST(Address, ChineseSaysYouAsAFriendAndPunctuatesInFullWidth) {
    const auto isHan = [](std::string_view text, size_t end) {
        if (end < 3) return false;
        const auto lead = static_cast<unsigned char>(text[end - 3]);
        return lead >= 0xE4 && lead <= 0xE9;
    };
    const std::set<std::string_view> sources{
#define GAME_TEXT(name, ...) GameText::name.source,
#include "game/data/GameText.inc"
#undef GAME_TEXT
    };
    for (const std::string_view language : {LangueCode::zh_CN, LangueCode::zh_TW}) {
        for (const std::string_view table :
             {LangueModel::CODE_TEXTS_PATH, LangueModel::UI_TEXTS_PATH}) {
            const std::string path = Format(table, language);
            const XmlNode root = XmlNode::Parse(Resources::ReadText(path).value(), path);
            for (const XmlNode& entry : root.children) {
                const std::string& text = entry.text;
                if (language == LangueCode::zh_CN && sources.contains(text)) continue;
                EXPECT_FALSE(Text::Contains(text, "您"))
                    << language << ": \"" << entry.GetText("original") << "\" is \"" << text << '"';
                for (size_t at = 0; at < text.size(); ++at) {
                    if (std::string_view(",!?;:").find(text[at]) == std::string_view::npos)
                        continue;
                    EXPECT_FALSE(isHan(text, at))
                        << language << ": \"" << entry.GetText("original") << "\" is \"" << text
                        << "\", with an ASCII " << text[at];
                }
            }
        }
    }
}

TEST(Address, WordsAreTheRunsOfLetters) {
    EXPECT_THAT(LowerWords("Ты прошёл — «Твой» рекорд!"),
                testing::ElementsAre("ты", "прошёл", "твой", "рекорд"));
    EXPECT_THAT(LowerWords("Débloquez-le ×2 [color=#fff]Vos[/color]"),
                testing::ElementsAre("débloquez", "le", "color", "fff", "vos", "color"));
}

INSTANTIATE_TEST_SUITE_P(, Terms, testing::ValuesIn(LangueDefine::LST_LANGUE_CONFIG),
                         LanguageTestName);

}  // namespace
}  // namespace tarnwick
