#pragma once
// A running quest of one cat: how long it takes, what it pays and when it started.
#include "platform/datetime.h"

class BuscasVar {
  public:
    int buscaTime = 0;  // seconds
    int buscaReward = 0;
    int buscaCurrency = 0;  // 1 coins, 2 rubies
    int buscaAd = 0;        // never set: the constructor leaves it at 0
    eng::DateTime buscaStarted;

    BuscasVar() = default;
    BuscasVar(int buscaTime_, int buscaReward_, int buscaCurrency_, int /*buscaAd*/,
              eng::DateTime buscaStarted_)
        : buscaTime(buscaTime_),
          buscaReward(buscaReward_),
          buscaCurrency(buscaCurrency_),
          buscaStarted(buscaStarted_) {}

    int BuscaTime() const { return buscaTime; }
    void BuscaTime(int v) { buscaTime = v; }
    int BuscaReward() const { return buscaReward; }
    void BuscaReward(int v) { buscaReward = v; }
    int BuscaCurrency() const { return buscaCurrency; }
    void BuscaCurrency(int v) { buscaCurrency = v; }
    int BuscaAd() const { return buscaAd; }
    void BuscaAd(int v) { buscaAd = v; }
    eng::DateTime BuscaStarted() const { return buscaStarted; }
    void BuscaStarted(eng::DateTime v) { buscaStarted = v; }

    bool operator==(const BuscasVar&) const = default;
};
