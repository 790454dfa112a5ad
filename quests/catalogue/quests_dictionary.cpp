/*
 * Fills one static map, shared by all instances, from a fixed table of texts and difficulties. A
 * build takes a completed-quest count, asks quest_rules for one duration and one reward, and
 * writes that pair into each row. Starting the component builds the map at once; later a frame
 * builds it again only when the request flag is set.
 */
#include "quests/catalogue/quests_dictionary.h"

#include <array>

#include "core/player_data_component.h"
#include "quests/catalogue/quest_rules.h"

std::map<int, QuestsClass> QuestsDictionary::questList;

namespace {

// The position of an entry in the table becomes its quest id and map key, so reordering or
// inserting entries renumbers the quests.
struct Errand {
    const char* title;
    const char* description;
    int diff;
};

// Fixed Portuguese texts, shown as they are in every language.
constexpr std::array<Errand, 18> kErrands{{
    {"Em busca da sorte", "Procure um trevo de quatro folhas no quintal para aumentar sua sorte!",
     0},
    {"Caçar pombas", "O jardim está infestado de pombas, alguém tem que fazer alguma coisas!", 0},
    {"Brincar com novelo de lã",
     "Tem um novelo de lã no chão da sala, será que é seguro deixar ele ali?", 0},
    {"Caçar rato de borracha", "Onde foi parar o ratinho de borracha?", 1},
    {"Explorar o muro",
     "Existe um muro bem alto em volta da casa, perfeito para explorar a vizinhança.", 1},
    {"Pedir comida", "Miar bastante e fazer cara de coitado para expressar a sua fome.", 1},
    {"Arranhar sofá", "Tem um sofá novinho esperando para você brincar.", 1},
    {"Arranhar cortinas",
     "Acabaram que comprar cortinas novas para a casa, mas elas não combinam com a parede.", 2},
    {"Rolar na grama", "A grama do quintal é tão fofinha, dá vontade de ficar deitado para sempre.",
     2},
    {"Brincar com caneta laser",
     "Tem um ponto brilhante vermelho pela casa e ninguém consegue pegar ele.", 2},
    {"Comprar comida de gato", "Se ninguém te dá comida vá você mesmo comprar.", 2},
    {"Dormir", "Algumas vezes é necessário reservar um tempo para descansar bem.", 2},
    {"Planejar dominação mundial",
     "Continuar bolando o plano maligno dos gatos para dominar o mundo.", 3},
    {"Passear no Bosque",
     "Existe um bosque bem lindo aqui perto, é um ótimo lugar para um passeio.", 3},
    {"Ficar preso na árvore", "Como que consegue subir na árvore e não conseguir descer?", 3},
    {"Brincar no aquário", "Será que ele quer brincar com os peixes ou fazer outra coisa com eles?",
     3},
    {"Dormir bastante", "Não é um cochilo, é dormir muito.", 3},
    {"Miar a noite inteira", "Ser um gato não é uma tarefa fácil.", 4},
}};

}  // namespace

// Without a player state the count is taken as 0, which gives 30 seconds and a reward of 25.
void QuestsDictionary::CreatDic() {
    CreatDic(player ? player->totalQuests : 0.0);
}

void QuestsDictionary::CreatDic(double totalQuests) {
    // Clearing destroys the old rows, so references or iterators into questList do not survive a
    // rebuild.
    questList.clear();
    qTime = quest_rules::CatalogueTime(totalQuests);
    qReward = quest_rules::CatalogueReward(totalQuests);
    for (int id = 0; id < static_cast<int>(kErrands.size()); ++id) {
        const Errand& e = kErrands[id];
        qDiff = e.diff;
        // The working fields are overwritten for each row; after the loop q1 is a copy of the last
        // one, id 17.
        q1 = QuestsClass(id, e.title, e.description, qTime, qReward, qDiff);
        questList[id] = q1;
    }
}

void QuestsDictionary::OnStart() {
    questList = {};
    // A failed lookup leaves a player assigned beforehand in place.
    if (auto* p = eng::Object::FindComponent<gatolar::PlayerData>("PlayerData")) player = p;
    CreatDic();
}

void QuestsDictionary::OnFrame() {
    if (!updateQuestDictionary) return;
    CreatDic();
    // The flag is lowered only after the build, so requests made earlier in the frame are all
    // served by this one.
    updateQuestDictionary = false;
}
