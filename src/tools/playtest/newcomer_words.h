#pragma once

// The words a first-time player looks for on the screen, in each language the game speaks: what
// says to go on, what leads away, which controls a button names, what the radio or the banner
// asks for and what a help card explains. A person who reads the language knows them; nothing
// here names anything of the world. All are lower case, as `Lowered` reads the screen. A reader
// knows the words of the language it plays in; a word the screen shows in every language (a
// key's name) is in each.

#include <string>
#include <string_view>
#include <vector>

namespace playtest {

using Words = std::vector<std::string_view>;

/// The languages the game speaks, as the reader knows them.
enum class Tongue { English, German, Spanish, French, Japanese, Korean, Portuguese, Italian };

/// One thing looked for, as each language says it.
struct Said {
  Words en, de, es, fr, ja, ko, pt, it;
  const Words& In(Tongue tongue) const;
};

/// Reads what the screen says in the language it plays in.
class Reader {
 public:
  explicit Reader(Tongue tongue = Tongue::English) : tongue_(tongue) {}
  /// The language by its name ("German"); English for a name it does not know, or none.
  static Tongue TongueNamed(std::string_view name);
  /// The text holds one of the words.
  bool Says(const std::string& text, const Said& said) const;
  /// One of the words is all that the text says.
  bool Is(const std::string& text, const Said& said) const;
  /// One line of the text is, whole, one of the words: a label of its own, not a word in a
  /// sentence.
  bool ShowsLine(const std::string& text, const Said& said) const;

 private:
  Tongue tongue_;
};

namespace words {

// --- Buttons and dialogs ---------------------------------------------------------------------

/// A button that names controls: the question of what the player flies with.
inline const Said kControls{
    .en = {"keyboard", "mouse", "game pad", "gamepad", "controller", "touch", "tilt", "remote"},
    .de = {"tastatur", "maus", "gamepad", "controller", "touch", "neigen", "fernbedienung"},
    .es = {"teclado", "ratón", "mando", "táctil", "inclinar"},
    .fr = {"clavier", "souris", "manette", "tactile", "incliner", "télécommande"},
    .ja = {"キーボード", "マウス", "ゲームパッド", "コントローラー", "タッチ", "傾けて",
           "リモコン"},
    .ko = {"키보드", "마우스", "게임패드", "컨트롤러", "터치", "기울여", "리모컨"},
    .pt = {"teclado", "mouse", "controle", "analógicos", "incline"},
    .it = {"tastiera", "mouse", "gamepad", "controller", "levette", "inclina", "telecomando"}};

/// The keys and the mouse together, as one holding both would choose.
inline const Said kKeysAndMouse{.en = {"keyboard and mouse"},
                                .de = {"tastatur und maus"},
                                .es = {"teclado y ratón"},
                                .fr = {"clavier et souris"},
                                .ja = {"キーボードとマウス"},
                                .ko = {"키보드와 마우스"},
                                .pt = {"teclado e mouse"},
                                .it = {"tastiera e mouse"}};

/// A game pad, as its button reads whole (the same word with more after it is a remote or a
/// motion controller).
inline const Said kPad{.en = {"game pad", "gamepad"},
                       .de = {"gamepad"},
                       .es = {"mando"},
                       .fr = {"manette"},
                       .ja = {"ゲームパッド"},
                       .ko = {"게임패드"},
                       .pt = {"controle"},
                       .it = {"gamepad"}};

/// Words that lead away from flying, or out of the game.
inline const Said kAway{
    .en = {"quit", "leave", "restart", "back", "option", "privacy", "credit", "high score",
           "achievement", "sign in", "rate", "later", "thanks", "setting"},
    .de = {"beenden", "verlassen", "neu starten", "zurück", "optionen", "datenschutz",
           "mitwirkende", "bestenliste", "erfolge", "anmelden", "bewerten", "später", "danke",
           "einstellung"},
    .es = {"salir", "abandonar", "reiniciar", "atrás", "opciones", "privacidad", "créditos",
           "puntuaciones", "logros", "iniciar sesión", "valorar", "más tarde", "gracias"},
    .fr = {"quitter", "recommencer", "retour", "options", "confidentialité", "vie privée",
           "crédits", "meilleurs scores", "succès", "se connecter", "noter", "plus tard", "merci"},
    .ja = {"終了", "離脱", "やり直す", "戻る", "オプション", "プライバシー", "クレジット",
           "ハイスコア", "実績", "サインイン", "評価", "あとで", "結構です"},
    .ko = {"종료", "포기", "다시 시작", "뒤로", "옵션", "개인정보", "제작진", "최고 기록", "업적",
           "로그인", "평가", "나중에", "괜찮습니다"},
    .pt = {"sair", "abandonar", "reiniciar", "voltar", "opções", "privacidade", "créditos",
           "recordes", "conquistas", "entrar", "avaliar", "mais tarde", "obrigado"},
    .it = {"esci", "abbandona", "ricomincia", "indietro", "opzioni", "privacy", "riconoscimenti",
           "punteggi", "traguardi", "accedi", "valuta", "più tardi", "grazie"}};

/// Yes and no, read whole: a question a newcomer does not answer blind.
inline const Said kYesOrNo{.en = {"yes", "no"},
                           .de = {"ja", "nein"},
                           .es = {"sí", "no"},
                           .fr = {"oui", "non"},
                           .ja = {"はい", "いいえ"},
                           .ko = {"예", "아니요"},
                           .pt = {"sim", "não"},
                           .it = {"sì", "no"}};

/// Words on a button that go on into the game.
inline const Said kOn{
    .en = {"continue", "play", "start", "go on", "fly", "next", "accept", "agree", "try again",
           "stay"},
    .de = {"weiter", "spielen", "starten", "als nächstes", "noch einmal", "bleiben"},
    .es = {"continuar", "seguir", "jugar", "siguiente", "reintentar", "quedarse"},
    .fr = {"continuer", "jouer", "ensuite", "réessayer", "rester"},
    .ja = {"続ける", "プレイ", "次へ", "レベル開始", "リトライ", "残る"},
    .ko = {"계속", "플레이", "레벨 시작", "다음", "다시 시도", "머무르기"},
    .pt = {"continuar", "jogar", "a seguir", "tentar de novo", "ficar"},
    .it = {"continua", "gioca", "avanti", "prossima", "riprova", "resta"}};

/// Short words that go on only when they are all a button says.
inline const Said kOnWhole{.en = {"ok", "go", "close"},
                           .de = {"ok", "los", "schliessen", "schließen"},
                           .es = {"ok", "cerrar"},
                           .fr = {"ok", "fermer"},
                           .ja = {"ok", "閉じる", "次"},
                           .ko = {"확인", "닫기"},
                           .pt = {"ok", "fechar"},
                           .it = {"ok", "chiudi"}};

/// What a help card prints by the key that goes on.
inline const Said kGoOn{.en = {"go on"},
                        .de = {"weiter"},
                        .es = {"seguir"},
                        .fr = {"continuer"},
                        .ja = {"次へ"},
                        .ko = {"계속"},
                        .pt = {"continuar"},
                        .it = {"avanti"}};

/// The names of the keys a card shows to go on.
inline const Said kKeyNames{.en = {"enter", "space"},
                            .de = {"eingabe", "leertaste"},
                            .es = {"intro", "espacio"},
                            .fr = {"entrée", "espace"},
                            .ja = {"enter", "スペース"},
                            .ko = {"enter", "스페이스"},
                            .pt = {"enter", "espaço"},
                            .it = {"invio", "spazio"}};

// --- In flight: help cards -------------------------------------------------------------------

/// A help card explains the controls: it asks nothing to be done.
inline const Said kCard{
    .en = {"hold w", "stick", "mouse", "arrow keys", "by itself"},
    .de = {"halte w", "stick", "maus", "pfeiltasten", "feuert selbst", "desto schneller"},
    .es = {"mantén w", "stick", "ratón", "flechas", "dispara solo"},
    .fr = {"maintiens w", "stick", "souris", "flèches", "tire seul"},
    .ja = {"wで", "スティック", "マウス", "矢印キー", "自動で撃つ"},
    .ko = {"w로", "스틱", "마우스", "방향키", "자동 발사"},
    .pt = {"segure w", "analógico", "mouse", "setas", "atira sozinha"},
    .it = {"tieni w", "levetta", "mouse", "frecce", "spara da solo"}};

/// A card that asks to try the steering.
inline const Said kTrySteering{
    .en = {"move the mouse", "mouse off the mark", "left stick where", "steer with"},
    .de = {"beweg die maus", "maus neben der marke", "linken stick", "steuere mit"},
    .es = {"mueve el ratón", "ratón fuera", "stick izquierdo", "dirige con"},
    .fr = {"déplace la souris", "souris hors", "stick gauche", "dirige-toi avec"},
    .ja = {"マウスを動かす", "印から外れて", "左スティック", "矢印キーで操縦"},
    .ko = {"마우스를 움직이", "표시에서 벗어나", "왼쪽 스틱", "방향키로 조종"},
    .pt = {"mova o mouse", "mouse fora", "analógico esquerdo", "pilote com"},
    .it = {"muovi il mouse", "mouse fuori", "levetta sinistra", "pilota con"}};

/// A card that asks to go faster.
inline const Said kTryFaster{.en = {"to go faster", "stick up to go faster"},
                             .de = {"w für schneller", "hoch: schneller"},
                             .es = {"w para acelerar", "arriba para acelerar"},
                             .fr = {"w pour accélérer", "haut pour accélérer"},
                             .ja = {"wで加速", "上で加速"},
                             .ko = {"w로 가속", "위로 가속"},
                             .pt = {"w para acelerar", "cima acelera"},
                             .it = {"w per accelerare", "su per accelerare"}};

// --- In flight: what is asked ----------------------------------------------------------------

/// A line that asks for something to be done.
inline const Said kAsking{
    .en = {"ring", "follow", "lock", "tag", "shoot", "bring them", "land", "pad", "escort", "keep",
           "pirate", "skiff", "boarder", "circle", "round", "down"},
    .de = {" ring",      "folge der", "folg meiner", "erfassung",  "markier",  "schieß",
           "hol sie",    "lande",     "plattform",   "geleit",     "halt sie", "halte sie",
           "halte alle", "halt die",  "halte die",   "pirat",      "boot",     "enterer",
           "entern",     "runde",     "umrunde",     "alle runter"},
    .es = {"anillo", "aros", "aro ", "sigue a ", "sigue mi ", "fijado", "derriba", "aterriza",
           "plataforma", "escolta", "mantén", "pirata", "lancha", "abordaje", "vuelta", "rodea"},
    .fr = {"anneau", "suis", "verrouillage", "abats", "pose-toi", "plateforme", "escorte", "tiens",
           "garde", "pirate", "canot", "abordage", "tour du", "tour autour"},
    .ja = {"リング", "追って", "ついて来", "ロック", "撃ち落と", "着陸", "パッド", "護衛", "海賊",
           "小舟", "ボート", "乗船", "一周", "周りを", "近づけるな"},
    .ko = {"링", "따라", "조준", "록온", "격추", "떨어뜨려", "착륙", "패드", "호위", "해적",
           "소형선", "보트", "승선", "주위를", "바퀴"},
    .pt = {"argola", "anéis", "siga", "mira", "derrube", "pouse", "plataforma", "escolte",
           "mantenha", "pirata", "lancha", "bote", "abordagem", "contorne", "volta em torno"},
    .it = {"anell", "segui", "aggancia", "aggancio", "abbatti", "atterra", "piazzola", "scorta",
           "tieni", "pirati", "barchino", "barche", "arrembaggio", "gira intorno", "giro intorno"}};

/// What is asked is to keep a ship.
inline const Said kGuarding{
    .en = {"escort", "ship", "pirate", "skiff", "boarder", "round her", "off her", "with her"},
    .de = {"geleit", "schiff", "pirat", "boot", "enterer", "entern", "um sie", "von ihr",
           "bei ihr"},
    .es = {"escolta", "barco", "pirata", "lanchas", "abordaje", "su costado", "su alrededor",
           "no te separes"},
    .fr = {"escorte", "navire", "pirate", "canot", "abordage", "d'elle"},
    .ja = {"護衛", "海賊", "小舟", "ボート", "船を", "船に", "船の", "船は", "船が", "船から",
           "乗船", "乗り込"},
    .ko = {"호위", "해적", "소형선", "보트가", "배를", "배에", "배는", "배가", "배 ", "승선"},
    .pt = {"escolte", "navio", "pirata", "bote", "abordagem", "costado", "em torno dela",
           "longe dela", "com ela"},
    .it = {"scorta", "nave", "pirati", "barchino", "barche", "arrembaggio", "intorno a lei",
           "da lei", "restale"}};

/// What is asked is to follow a lead.
inline const Said kFollow{.en = {"follow"},
                          .de = {"folge der", "folg meiner"},
                          .es = {"sigue a ", "sigue mi "},
                          .fr = {"suis"},
                          .ja = {"追って", "ついて来"},
                          .ko = {"따라"},
                          .pt = {"siga"},
                          .it = {"segui"}};

/// An alarm that a crew is boarding the ship kept.
inline const Said kBoardingAlarm{.en = {"alongside", "nearly aboard", "boarders!"},
                                 .de = {"längsseits", "fast an bord", "enterer!"},
                                 .es = {"abarloada", "casi están a bordo", "¡abordaje!"},
                                 .fr = {"à couple", "presque à bord", "abordage !"},
                                 .ja = {"横付け", "乗り込まれる寸前", "乗船中"},
                                 .ko = {"소형선 접근", "곧 승선", "적 승선!"},
                                 .pt = {"atracada", "quase a bordo", "abordagem!"},
                                 .it = {"accostato", "quasi a bordo", "arrembaggio!"}};

/// What is asked is to land, or to come home.
inline const Said kLanding{.en = {"land", "home"},
                           .de = {"lande", "heim"},
                           .es = {"aterriza", "casa"},
                           .fr = {"pose-toi", "ramène"},
                           .ja = {"着陸", "帰って"},
                           .ko = {"착륙", "돌아와"},
                           .pt = {"pouse", "traga-a"},
                           .it = {"atterra", "riporta"}};

/// What is asked is to hold a lock on something.
inline const Said kHolding{.en = {"hold", "lock", "tag", "check in"},
                           .de = {"erfassung", "zu melden", "markier"},
                           .es = {"fijado", "registr", "marcar"},
                           .fr = {"verrouillage", "pointer", "marqué"},
                           .ja = {"ロック", "チェックイン", "マーク"},
                           .ko = {"조준을 유지", "록온", "체크인"},
                           .pt = {"travada", "apresent", "marcá"},
                           .it = {"aggancia", "aggancio", "registrarti", "marcato"}};

/// What is asked is to shoot things down.
inline const Said kShooting{.en = {"shoot", "bring them", "down"},
                            .de = {"schieß", "geschossen", "hol sie", "alle runter"},
                            .es = {"derriba", "tiro"},
                            .fr = {"abats", "joli tir"},
                            .ja = {"撃ち落と", "射撃"},
                            .ko = {"격추", "떨어뜨려", "쐈다"},
                            .pt = {"derrube", "tiro"},
                            .it = {"abbatti", "tiro"}};

/// The shape of marker a task names: a pad to land on, a lock to hold, a ring to fly through.
inline const Said kPadShape{.en = {"pad", "land"},
                            .de = {"landeplatz", "plattform", "lande"},
                            .es = {"plataforma", "aterriza"},
                            .fr = {"plateforme", "l'aire", "pose-toi"},
                            .ja = {"パッド", "着陸"},
                            .ko = {"패드", "착륙"},
                            .pt = {"plataforma", "pouse"},
                            .it = {"piazzola", "atterra"}};
inline const Said kLockShape{.en = {"lock", "float"},
                             .de = {"erfassung", "boje"},
                             .es = {"fijado", "boya", "flotador"},
                             .fr = {"verrouillage", "bouée", "flotteur"},
                             .ja = {"ロック", "ブイ", "浮き"},
                             .ko = {"부표", "록온", "조준"},
                             .pt = {"mira", "boia"},
                             .it = {"aggancia", "aggancio", "boa", "galleggiante"}};
inline const Said kRingShape{.en = {"ring"},
                             .de = {" ring"},
                             .es = {"anillo", "aros", "aro "},
                             .fr = {"anneau"},
                             .ja = {"リング"},
                             .ko = {"링"},
                             .pt = {"argola", "anéis"},
                             .it = {"anell"}};

/// Too close to a lead, or too far from it.
inline const Said kTooClose{.en = {"too close"},
                            .de = {"zu nah"},
                            .es = {"demasiado cerca"},
                            .fr = {"trop près"},
                            .ja = {"近すぎ"},
                            .ko = {"너무 가까"},
                            .pt = {"perto demais"},
                            .it = {"troppo vicino"}};
inline const Said kTooFar{.en = {"too far", "get back", "lost the"},
                          .de = {"zu weit", "zurück zur"},
                          .es = {"demasiado lejos", "vuelve con"},
                          .fr = {"trop loin", "retourne vers"},
                          .ja = {"離れすぎ", "戻れ"},
                          .ko = {"너무 멀", "돌아가"},
                          .pt = {"longe demais", "volte para"},
                          .it = {"troppo lontano", "torna dalla"}};

}  // namespace words
}  // namespace playtest
