#pragma once

// The words a first-time player looks for on the screen, in each language the game speaks: what
// says to go on, what leads away, which controls a button names, what the radio or the banner
// asks for and what a help card explains. A person who reads the language knows them; nothing
// here names anything of the world. All are lower case, as `Lowered` reads the screen, and each
// list holds every language at once, so that whichever one is shown is read.

#include <string_view>
#include <vector>

namespace playtest::words {

using Words = std::vector<std::string_view>;

// --- Buttons and dialogs ---------------------------------------------------------------------

/// A button that names controls: the question of what the player flies with.
inline const Words kControls = {
    "keyboard",   "mouse",       "game pad",      "gamepad",        "controller", "touch",
    "tilt",       "remote",                                                                   //
    "tastatur",   "maus",        "fernbedienung", "neigen",                                   // de
    "teclado",    "ratón",       "mando",         "táctil",         "inclinar",               // es
    "clavier",    "souris",      "manette",       "télécommande",   "incliner",   "tactile",  // fr
    "キーボード", "マウス",      "ゲームパッド",  "コントローラー", "タッチ",     "傾けて",
    "リモコン",  // ja
    "키보드",     "마우스",      "게임패드",      "컨트롤러",       "터치",       "기울여",
    "리모컨",                                                  // ko
    "controle",   "analógicos",  "incline",                    // pt
    "tastiera",   "telecomando", "levette",       "inclina"};  // it

/// The keys and the mouse together, as one holding both would choose.
inline const Words kKeysAndMouse = {"keyboard and mouse", "tastatur und maus",  "teclado y ratón",
                                    "clavier et souris",  "キーボードとマウス", "키보드와 마우스",
                                    "teclado e mouse",    "tastiera e mouse"};

/// A game pad, as its button reads whole (the same word with more after it is a remote or a
/// motion controller).
inline const Words kPadExactly = {"game pad",     "gamepad",  "mando",   "manette",
                                  "ゲームパッド", "게임패드", "controle"};

/// Words that lead away from flying, or out of the game.
inline const Words kAway = {
    "quit", "leave", "restart", "back", "option", "privacy", "credit", "high score", "achievement",
    "sign in", "rate", "later", "thanks", "setting",
    // de
    "beenden", "verlassen", "neu starten", "zurück", "optionen", "datenschutz", "mitwirkende",
    "bestenliste", "erfolge", "anmelden", "bewerten", "später", "danke", "einstellung",
    // es
    "salir", "abandonar", "reiniciar", "atrás", "opciones", "privacidad", "créditos",
    "puntuaciones", "logros", "iniciar sesión", "valorar", "más tarde", "gracias",
    // fr
    "quitter", "recommencer", "retour", "confidentialité", "vie privée", "crédits",
    "meilleurs scores", "succès", "se connecter", "noter", "plus tard", "merci",
    // ja
    "終了", "離脱", "やり直す", "戻る", "オプション", "プライバシー", "クレジット", "ハイスコア",
    "実績", "サインイン", "評価", "あとで", "結構です",
    // ko
    "종료", "포기", "다시 시작", "뒤로", "옵션", "개인정보", "제작진", "최고 기록", "업적",
    "로그인", "평가", "나중에", "괜찮습니다",
    // pt
    "sair", "voltar", "opções", "privacidade", "recordes", "conquistas", "entrar", "avaliar",
    "mais tarde", "obrigado",
    // it
    "esci", "abbandona", "ricomincia", "indietro", "opzioni", "riconoscimenti", "punteggi",
    "traguardi", "accedi", "valuta", "più tardi", "grazie"};

/// Yes and no, read whole: a question a newcomer does not answer blind.
inline const Words kYesOrNo = {"yes",  "no",     "ja", "nein",   "sí",  "oui", "non",
                               "はい", "いいえ", "예", "아니요", "sim", "não", "sì"};

/// Words on a button that go on into the game.
inline const Words kOn = {
    "continue",  "play",         "start",          "go on",      "fly",       "next",
    "accept",    "agree",        "try again",      "stay",       "weiter",    "spielen",
    "starten",   "als nächstes", "noch einmal",    "bleiben",                              // de
    "continuar", "jugar",        "siguiente",      "reintentar", "quedarse",               // es
    "continuer", "jouer",        "ensuite",        "réessayer",  "rester",                 // fr
    "続ける",    "プレイ",       "次へ",           "レベル開始", "リトライ",  "残る",      // ja
    "계속",      "플레이",       "레벨 시작",      "다음",       "다시 시도", "머무르기",  // ko
    "jogar",     "a seguir",     "tentar de novo", "ficar",                                // pt
    "continua",  "gioca",        "avanti",         "prossima",   "riprova",   "resta"};    // it

/// Short words that go on only when they are all a button says.
inline const Words kOnExactly = {"ok",     "go",     "close", "schliessen", "schließen", "cerrar",
                                 "fermer", "閉じる", "次",    "닫기",       "fechar",    "chiudi"};

/// What a help card prints by the key that goes on.
inline const Words kGoOn = {"go on", "weiter", "seguir",    "continuer",
                            "次へ",  "계속",   "continuar", "avanti"};

/// The names of the keys a card shows to go on.
inline const Words kKeyNames = {"enter",   "space",  "eingabe", "leertaste", "intro",
                                "espacio", "entrée", "espace",  "スペース",  "스페이스",
                                "espaço",  "invio",  "spazio"};

// --- In flight: help cards -------------------------------------------------------------------

/// A help card explains the controls: it asks nothing to be done.
inline const Words kCard = {
    "hold w",      "stick",      "mouse",       "arrow keys",    "by itself",   //
    "halte w",     "maus",       "pfeiltasten", "feuert selbst",                // de
    "mantén w",    "ratón",      "flechas",     "dispara solo",                 // es
    "maintiens w", "souris",     "flèches",     "tire seul",                    // fr
    "wで",         "スティック", "マウス",      "矢印キー",      "自動で撃つ",  // ja
    "w로",         "스틱",       "마우스",      "방향키",        "자동 발사",   // ko
    "segure w",    "analógico",  "setas",       "atira sozinha",                // pt
    "tieni w",     "levetta",    "frecce",      "spara da solo"};               // it

/// A card that asks to try the steering.
inline const Words kTrySteering = {
    "move the mouse",    "mouse off the mark",   "left stick where",   "steer with",       //
    "beweg die maus",    "maus neben der marke", "linken stick",       "steuere mit",      // de
    "mueve el ratón",    "ratón fuera",          "stick izquierdo",    "dirige con",       // es
    "déplace la souris", "souris hors",          "stick gauche",       "dirige-toi avec",  // fr
    "マウスを動かす",    "印から外れて",         "左スティック",       "矢印キーで操縦",   // ja
    "마우스를 움직이",   "표시에서 벗어나",      "왼쪽 스틱",          "방향키로 조종",    // ko
    "mova o mouse",      "mouse fora",           "analógico esquerdo", "pilote com",       // pt
    "muovi il mouse",    "mouse fuori",          "levetta sinistra",   "pilota con"};      // it

/// A card that asks to go faster.
inline const Words kTryFaster = {"to go faster",     "stick up to go faster",  //
                                 "w für schneller",  "hoch: schneller",        // de
                                 "w para acelerar",  "arriba para acelerar",   // es
                                 "w pour accélérer", "haut pour accélérer",    // fr
                                 "wで加速",          "上で加速",               // ja
                                 "w로 가속",         "위로 가속",              // ko
                                 "w para acelerar",  "cima acelera",           // pt
                                 "w per accelerare", "su per accelerare"};     // it

// --- In flight: what is asked ----------------------------------------------------------------

/// A line that asks for something to be done.
inline const Words kAsking = {
    "ring", "follow", "lock", "tag", "shoot", "bring them", "land on", "to land", "pad", "escort",
    "keep", "pirate", "skiff", "boarder", "circle", "round", "down",
    // de
    "folg", "erfassung", "markier", "schieß", "hol sie", "lande", "plattform", "geleit", "halt",
    "pirat", "boot", "enterer", "entern", "runde", "umrunde", "runter",
    // es
    "anillo", "aros", "aro ", "sigue", "fijado", "derriba", "aterriza", "plataforma", "escolta",
    "mantén", "piratas", "lancha", "abordaje", "vuelta", "rodea",
    // fr
    "anneau", "suis", "verrouillage", "abats", "pose-toi", "l'aire", "plateforme", "escorte",
    "tiens", "garde", "canot", "abordage", "tour du", "tour autour",
    // ja
    "リング", "追って", "ついて来", "ロック", "撃ち落と", "着陸", "パッド", "護衛", "海賊", "小舟",
    "ボート", "乗船", "一周", "周りを", "近づけるな",
    // ko
    "링", "따라", "조준", "록온", "격추", "떨어뜨려", "착륙", "패드", "호위", "해적", "소형선",
    "보트", "승선", "주위를", "바퀴",
    // pt
    "argola", "anéis", "siga", "mira", "derrube", "pouse", "escolte", "mantenha", "abordagem",
    "contorne", "volta em torno",
    // it
    "anell", "segui", "aggancia", "abbatti", "atterra", "piazzola", "scorta", "tieni", "pirati",
    "barchino", "arrembaggio", "gira intorno", "giro intorno"};

/// What is asked is to keep a ship.
inline const Words kGuarding = {
    "escort",  "ship",     "pirate",  "skiff",     "boarder",       "round her",
    "off her", "with her",  //
    "geleit",  "schiff",   "pirat",   "boot",      "enterer",       "entern",
    "um sie",  "von ihr",  "bei ihr",                               // de
    "escolta", "barco",    "piratas", "abordaje",  "su alrededor",  // es
    "escorte", "navire",   "pirates", "canot",     "abordage",      "autour d'elle",
    "d'elle",  // fr
    "護衛",    "海賊",     "小舟",    "船を",      "船に",          "船の",
    "船から",  "乗船",     "乗り込",  // ja
    "호위",    "해적",     "소형선",  "배를",      "배에",          "배 ",
    "승선",                                                                        // ko
    "escolte", "navio",    "piratas", "abordagem", "em torno dela", "longe dela",  // pt
    "scorta",  "nave",     "pirati",  "barchino",  "arrembaggio",   "intorno a lei",
    "da lei"};  // it

/// What is asked is to follow a lead.
inline const Words kFollow = {"follow",   "folg", "sigue", "suis", "追って",
                              "ついて来", "따라", "siga",  "segui"};

/// An alarm that a crew is boarding the ship kept.
inline const Words kBoardingAlarm = {"alongside",   "nearly aboard",
                                     "boarders!",  //
                                     "längsseits",  "fast an bord",
                                     "enterer!",  // de
                                     "abarloada",   "casi están a bordo",
                                     "¡abordaje!",  // es
                                     "à couple",    "presque à bord",
                                     "abordage !",  // fr
                                     "横付け",      "乗り込まれる寸前",
                                     "乗船中",  // ja
                                     "소형선 접근", "곧 승선",
                                     "적 승선!",  // ko
                                     "atracada",    "quase a bordo",
                                     "abordagem!",  // pt
                                     "accostato",   "quasi a bordo",
                                     "arrembaggio!"};  // it

/// What is asked is to land, or to come home.
inline const Words kLanding = {"land on", "to land",  "home",    "lande",  "heim",   "aterriza",
                               "casa",    "pose-toi", "ramène",  "着陸",   "帰って", "착륙",
                               "돌아와",  "pouse",    "atterra", "riporta"};

/// What is asked is to hold a lock on something.
inline const Words kHolding = {"hold",         "lock",         "tag",         "check in",  //
                               "erfassung",    "melde",        "markier",                  // de
                               "fijado",       "registr",      "marcar",                   // es
                               "verrouillage", "pointer",      "marqué",                   // fr
                               "ロック",       "チェックイン", "マーク",                   // ja
                               "조준을 유지",  "록온",         "체크인",                   // ko
                               "travada",      "apresent",     "marcá",                    // pt
                               "aggancia",     "aggancio",     "registrarti", "marcato"};  // it

/// What is asked is to shoot things down.
inline const Words kShooting = {"shoot",    "bring them", "down",               //
                                "schieß",   "geschossen", "hol sie", "runter",  // de
                                "derriba",  "tiro",                             // es
                                "abats",    "tir.",                             // fr
                                "撃ち落と", "射撃",                             // ja
                                "격추",     "떨어뜨려",   "쐈다",               // ko
                                "derrube",  "tiro.",                            // pt
                                "abbatti",  "tiro."};                           // it

/// The shape of marker a task names: a pad to land on, a lock to hold, a ring to fly through.
inline const Words kPadShape = {"pad",      "land on",    "to land",  "landeplatz", "plattform",
                                "lande",    "plataforma", "aterriza", "l'aire",     "plateforme",
                                "パッド",   "着陸",       "패드",     "착륙",       "pouse",
                                "piazzola", "atterra"};
inline const Words kLockShape = {"lock",   "float",       "erfassung",    "boje",     "fijado",
                                 "boya",   "flotador",    "verrouillage", "bouée",    "flotteur",
                                 "ロック", "ブイ",        "浮き",         "부표",     "록온",
                                 "조준",   "boia",        "mira",         "aggancia", "aggancio",
                                 "la boa", "galleggiante"};
inline const Words kRingShape = {"ring",   "anillo", "aros",   "aro ",  "anneau",
                                 "リング", "링",     "argola", "anéis", "anell"};

/// Too close to a lead, or too far from it.
inline const Words kTooClose = {"too close",       "zu nah",       "muy cerca",
                                "trop près",       "近すぎ",       "너무 가까",
                                "demasiado cerca", "perto demais", "troppo vicino"};
inline const Words kTooFar = {"too far",       "get back",        "lost the",   "zu weit",
                              "zurück zur",    "demasiado lejos", "vuelve con", "trop loin",
                              "retourne vers", "離れすぎ",        "戻れ",       "너무 멀",
                              "돌아가",        "longe demais",    "volte para", "troppo lontano",
                              "torna dalla"};

}  // namespace playtest::words
