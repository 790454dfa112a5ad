/*
 * Builds the card catalogue from one constant table in which a card's id is its position.
 * CreateCardList walks the rows in order and carries the running group from row to row, so a row's
 * group and picture can depend on the rows before it. NameOf supplies the displayed name as each
 * row is built, and the finished rows land in the static map that Find reads. Inserting or moving
 * a row therefore shifts the ids and numbers of the rows behind it, which saved collections refer
 * to.
 */
#include "cards/catalogue/cards_dictionary.h"

#include <cstdio>
#include <string_view>

#include "localization/localization_manager.h"

namespace {

// How a row's name is found and which group it takes.
enum class Name { Key, Fixed };
// Current and SwitchToSpecial store the running group, Get stores 98 and Special stores 99. Of the
// four, only SwitchToSpecial changes the running group itself, and with it the picture's prefix.
enum class Group { Current, Get, Special, SwitchToSpecial };

struct Row {
    std::string_view name;
    int rarity;
    Name kind = Name::Fixed;
    Group group = Group::Current;
    int startsTheme = 0;  // the theme number set just before this row, 0 when none
};

// Theme 0 leaves the running group alone, so only the first row of a theme names its number.
constexpr Row Key(std::string_view key, int rarity = 1, int theme = 0) {
    return {key, rarity, Name::Key, Group::Current, theme};
}
constexpr Row Text(std::string_view text, int rarity = 1, int theme = 0) {
    return {text, rarity, Name::Fixed, Group::Current, theme};
}

// clang-format off
constexpr Row kRows[] = {
    Key("CARD_CPIRATA", 1, 1), Key("CARD_NAVIO", 2), Key("CARD_MARUJO"), Key("CARD_DAVYJONES", 4),
    Key("CARD_BARBABRANCA", 3), Key("CARD_BARBANEGRA", 3), Key("CARD_SEREIA"), Key("CARD_AHAB"),
    Key("CARD_FIRECAT", 2, 2), Key("CARD_WATERCAT", 2), Key("CARD_EARTHCAT", 3),
    Key("CARD_WINDCAT", 3), Key("CARD_HEARTCAT", 4),
    // The Planet Cat switches the current group itself, so its picture sits under group 99.
    {"CARD_PLANETCAT", 5, Name::Key, Group::SwitchToSpecial},
    Key("CARD_ARIES", 1, 3), Key("CARD_TAURUS"), Key("CARD_GEMINI"), Key("CARD_CANCER"),
    Key("CARD_LEO"), Key("CARD_VIRGO", 2), Key("CARD_LIBRA", 2), Key("CARD_SCORPIO"),
    Key("CARD_SAGITTARIUS", 3), Key("CARD_CAPRICORN"), Key("CARD_AQUARIUS", 2), Key("CARD_PISCES"),
    Key("CARD_ROSQUINHA", 2, 4), Key("CARD_HOTDOG", 3), Key("CARD_SORVETE"),
    Key("CARD_HAMBURGUER", 2), Key("CARD_MACARRAO"), Key("CARD_BOLACHA"), Key("CARD_SUSHI"),
    Key("CARD_ONIGUIRI"), Key("CARD_PUDIM"),
    Key("CARD_ZEUS", 4, 5), Key("CARD_AFRODITE"), Key("CARD_ATHENA", 2), Key("CARD_ARES"),
    Key("CARD_HADES", 2), Key("CARD_POSEIDON", 3), Key("CARD_HERMES"), Key("CARD_HERCULES"),
    Key("CARD_HIDRA"), Key("CARD_MEDUSA", 2), Key("CARD_MINOTAURO"),
    Key("CARD_THOR", 3, 6), Key("CARD_ODIN", 4), Key("CARD_LOKI", 2), Key("CARD_HEIMDALL", 2),
    Key("CARD_FENRIR", 2), Key("CARD_NIDHOGG"), Key("CARD_VALQUIRIA"), Key("CARD_VIKING"),
    Key("CARD_MUMIA", 1, 7), Key("CARD_ANUBIS"), Key("CARD_RA", 3), Key("CARD_ISIS"),
    Key("CARD_OSIRIS", 2), Key("CARD_FARAO", 3), Key("CARD_ESFINGE", 2), Key("CARD_PIRAMIDE", 4),
    Text("Astronauta", 1, 8), Text("Médico"), Text("Advogado"), Text("Enfermeiro"), Text("Espião"),
    Text("Assalariado"), Text("Jogador de E-Sports"), Text("Ator"), Text("Motoboy"),
    Text("Pizzaiolo"), Text("Estilista"), Text("Jornalista"), Text("Youtuber"), Text("Soldado"),
    Text("General"),
    Text("Vocalista", 1, 9), Text("Baterista"), Text("Guitarrista"), Text("Baixista"),
    Text("Pianista"), Text("Violinista"),
    // The five musicians' puns have texts in both languages.
    Key("CARD_MIAUZART"), Key("CARD_MIAUDRIX"), Key("CARD_ELVISMIAUSLEY"), Key("CARD_MIAUDONNA"),
    Key("CARD_MICHAELGATSON"),
    // The band takes group 99 while the current group stays 9, and so does its picture.
    {"Gatos Band", 5, Name::Fixed, Group::Special},
    Text("Roqueiro", 1, 10), Text("Funkeiro"), Key("CARD_OLODUMIAU"), Text("KPOP"), Text("Idol"),
    Text("Reggae"), Text("Emo"), Text("Hippie"), Text("Disco"), Text("Gótico"), Text("Punk"),
    Text("Steampunk"), Text("Cybergótico"), Text("Otaku"),
    Text("Gaúcho", 1, 11), Text("Baiano"), Text("Nordestino"), Text("Mexicano"), Text("Russo"),
    Text("Australiano"), Text("Indiano"), Text("Japonês"), Text("Chinês"), Text("Italiano"),
    Text("Francês"), Text("Alemão"), Text("Suiço"), Text("Americano"), Text("Esquimó"),
    Text("Cavaleiro de Bronze", 1, 12), Text("Cavaleiro de Prata"), Text("Cavaleiro de Ouro"),
    Text("Gato Mestre"), Text("Samurai"), Text("Veterano de Guerra"), Text("Gatominador"),
    Text("Gato Bruxo"), Text("Gato do Soco"), Text("Escolar F"), Text("Escolar M"),
    Text("Tsundere"), Text("Yandere"), Text("Isaac"), Text("Caçador de Demônios"),
    Text("Ex-SOLDADO"), Text("Anjo de Uma Asa"), Text("Gato Bizarro"), Text("Gato Negro"),
    Text("Gato Caveira"), Text("Gato Olhos Azuis"), Text("Gato Olhos Negros"),
    Text("Gato Time Épico"),
    Text("Elfo", 1, 13), Text("Anão"), Text("Mago"), Text("Guerreiro"), Text("Orc"),
    Text("Goblin"), Text("Troll"), Text("Necromante"), Text("Cavaleiro Negro"), Text("Arqueiro"),
    Text("Ladino"), Text("Curandeiro"), Text("Dragão"),
    Text("Guarda Azul", 1, 14), Text("Guarda Rosa"), Text("Guarda Amarelo"),
    Text("Guarda Vermelho"), Text("MegaGato", 5),
    {"Perna Esquerda", 5, Name::Fixed, Group::Get}, {"Perna Direita", 5, Name::Fixed, Group::Get},
    {"Braço Esquerdo", 5, Name::Fixed, Group::Get}, {"Braço Direito", 5, Name::Fixed, Group::Get},
    {"Cabeça do Gatódia", 5, Name::Fixed, Group::Get},
    {"Gatódia", 5, Name::Fixed, Group::Special},
    {"CARD_JESUSMIAUZARENO", 5, Name::Key, Group::Get},
    {"CARD_BUDAGATAMA", 5, Name::Key, Group::Get},
    {"Gato Lado Negro", 5, Name::Fixed, Group::Get}, {"O Um Gato", 5, Name::Fixed, Group::Get},
};
// clang-format on
static_assert(std::size(kRows) == CardsDictionary::TOTALCARDS);

// The special rows at the end number their pictures by their own serial.
constexpr int kFirstSerialRow = 159;

// Pads with zeros to at least the given width: 7 in width 3 gives "007", while a longer number
// keeps all its digits. The buffer has room for 15 characters.
std::string Digits(int value, int width) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, value);
    return buf;
}

// The result is fixed in the language current at the call; a later language change reaches the
// catalogue only through another CreateCardList.
std::string NameOf(const Row& row) {
    if (row.kind == Name::Fixed) return std::string(row.name);
    // A key without a text in the current language shows the key's name, as every screen text
    // does, so the build always completes.
    return Quillane::LocalizationManager::GetTranslationText(row.name);
}

}  // namespace

void CardsDictionary::OnCreate() {
    Instance = this;
    CreateCardList();
}

// Replacing the map destroys the old rows, so a pointer obtained from Find must not be kept across
// a rebuild.
void CardsDictionary::CreateCardList() {
    cardsList = std::map<int, CardsClass>();
    cardGroup = 1;
    lendarioNumber = 0;
    for (int id = 0; id < TOTALCARDS; ++id) {
        const Row& row = kRows[id];
        // The theme changes before the group and picture are worked out, because a theme's first
        // row already belongs to it. The Planet Cat leaves the running group at 99, and the next
        // row's theme 3 replaces that.
        if (row.startsTheme) cardGroup = row.startsTheme;
        if (row.group == Group::SwitchToSpecial) cardGroup = specialLendario;
        // The serial starts just before the first picture that uses it, so ids 159 to 168 get 001
        // to 010.
        if (id == kFirstSerialRow) lendarioNumber = 1;
        cardNumber = Digits(id + 1, 3);
        // A separate copy, so that 98 or 99 for a single row touches neither its picture nor the
        // rows that follow. The band, id 88, is stored in group 99 but loads "CardsSprites/09089".
        int group = cardGroup;
        if (row.group == Group::Get) group = specialLendarioGet;
        if (row.group == Group::Special) group = specialLendario;
        // Two digits of the running group, then three of the card number or serial: id 0 loads
        // "CardsSprites/01001", the Planet Cat "CardsSprites/99014" and id 159
        // "CardsSprites/14001".
        const std::string picture =
            "CardsSprites/" + Digits(cardGroup, 2) +
            (id >= kFirstSerialRow ? Digits(lendarioNumber, 3) : cardNumber);
        c1 = CardsClass(NameOf(row), id, cardNumber, row.rarity, group,
                        eng::Assets::LoadSprite(picture));
        cardsList[id] = c1;
        if (id >= kFirstSerialRow) ++lendarioNumber;
    }
}

// The pointer leads into the static map, which stays the owner of the row.
const CardsClass* CardsDictionary::Find(int cardId) {
    auto it = cardsList.find(cardId);
    return it == cardsList.end() ? nullptr : &it->second;
}
