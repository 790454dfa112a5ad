#pragma once
// Reward packs: rubies, or coins and rubies, earned by watching a rewarded video. Nothing is
// ever paid for; the product identifiers only name the packs.
#include <string>

#include "platform/handle.h"
#include "platform/object.h"
#include "platform/widgets.h"

class IAPManager : public eng::ComponentOf<IAPManager> {
  public:
    static inline const std::string RUBY_25 = "ruby_t10";
    static inline const std::string RUBY_100 = "ruby_t50";
    static inline const std::string RUBY_300 = "ruby_t100";
    static inline const std::string RCOIN_50 = "rubycoin_50";
    static inline const std::string RCOIN_150 = "rubycoin_150";
    static inline const std::string RCOIN_450 = "rubycoin_400";

    // The pack buttons' labels; made in the scene, never written here.
    eng::Ref<eng::Text> priceRuby25, priceRuby100, priceRuby300;
    eng::Ref<eng::Text> priceRubyCoin50, priceRubyCoin150, priceRubyCoin450;

    void BuyRuby25() { ProcessPurchase(RUBY_25); }
    void BuyRuby100() { ProcessPurchase(RUBY_100); }
    void BuyRuby300() { ProcessPurchase(RUBY_300); }
    void BuyRubycoin50() { ProcessPurchase(RCOIN_50); }
    void BuyRubycoin150() { ProcessPurchase(RCOIN_150); }
    void BuyRubycoin450() { ProcessPurchase(RCOIN_450); }
    void BuyProductID(const std::string& productId) { ProcessPurchase(productId); }
    void ProcessPurchase(const std::string& purchasedID);
    bool IsInitialized() const { return true; }

    void VisitRefs(eng::RefVisitor& v) override {
        v(priceRuby25);
        v(priceRuby100);
        v(priceRuby300);
        v(priceRubyCoin50);
        v(priceRubyCoin150);
        v(priceRubyCoin450);
    }
};
