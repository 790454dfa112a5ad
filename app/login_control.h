#pragma once
// The loading screen: the language of the first run, the bar's percentage, and the hand-over
// from the bar's animation (StartLoad) to its finishing part ("loadComplete"). The sign-in error
// panel exists for the scene, but nothing opens it: there is no online sign-in.
#include "platform/handle.h"
#include "platform/object.h"
#include "platform/sequence.h"
#include "platform/widgets.h"

class LoginControl : public eng::ComponentOf<LoginControl> {
  public:
    static inline bool startLoad = false;

    eng::Ref<eng::Object> gPlayError;
    eng::Ref<eng::Object> loadingObj;
    eng::Ref<eng::Text> loadText;

    void BeginLogin();
    void LoginAgain();
    void GPlayErrorNo();

    void OnCreate() override;
    void OnFrame() override;
    void VisitRefs(eng::RefVisitor& v) override {
        v(gPlayError);
        v(loadingObj);
        v(loadText);
    }

  private:
    eng::Sequence Retry();
    void SetLoadComplete();
};
