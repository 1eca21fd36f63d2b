#include "game/data/DirtyWord.h"

namespace tarnwick {

const std::set<std::string_view>& DirtyWord::DEFAULT_DIRTY_NAMES() {
    // clang-format off
    static const std::set<std::string_view> names = {
        // English, with common misspellings
        "anal", "anus", "arse", "arsehole", "ass", "asshat", "asshole", "assshole", "bastard",
        "bitch", "bitches", "bltch", "b1tch", "biatch", "blowjob", "bollocks", "boner", "boobs",
        "bugger", "bullshit", "butthole", "clit", "cock", "cocksucker", "crap", "cum", "cunt",
        "cuntt", "dick", "dickhead", "dildo", "dlck", "dipshit", "douche", "douchebag", "dumbass",
        "fag", "faggot", "fuck", "fucked", "fucker", "fucking", "fuckoff", "fuckyou", "fuk",
        "fuuck", "fck", "handjob", "hitler", "idiot", "ldiot", "jackass", "jerkoff", "jizz", "kkk",
        "kys", "loser", "moron", "motherfucker", "nazi", "nigga", "nigger", "nlgger", "orgasm",
        "paedo", "pedo", "penis", "penls", "pervert", "piss", "porn", "porno", "prick", "pussy",
        "rape", "rapist", "retard", "roach", "robber", "scum", "scumbag", "sex", "shit", "shithead",
        "shitt", "shlt", "skank", "slut", "stfu", "stupid", "stupld", "tits", "tosser", "twat",
        "vagina", "wank", "wanker", "whore", "wtf",
        // Indonesian
        "anjing", "bajingan", "bangsat", "bego", "brengsek", "goblok", "jancok", "kampret",
        "keparat", "kontol", "memek", "ngentot", "pelacur", "tolol",
        // Polish
        "chuj", "cipa", "debil", "dupa", "dupek", "dziwka", "gówno", "jebac", "kurwa", "kutas",
        "pierdol", "pizda", "skurwysyn", "spierdalaj",
        // German
        "arsch", "arschloch", "drecksau", "fick", "ficken", "fotze", "hure", "hurensohn",
        "miststueck", "scheisse", "schlampe", "wichser",
        // Spanish and Portuguese
        "buceta", "cabron", "caralho", "chinga", "culero", "estupido", "gilipollas", "hijodeputa",
        "idiota", "joder", "maricon", "merda", "mierda", "pendejo", "porra", "puta", "puto",
        "verga",
        // French and Italian
        "batard", "cazzo", "connard", "connasse", "encule", "enfoire", "merde", "putain", "pute",
        "salaud", "salope", "stronzo", "vaffanculo",
    };
    // clang-format on
    return names;
}

}  // namespace tarnwick
