#pragma once
// The message pop-up panel that every scene showing messages includes (send_text_message.h).
// Build it last under the scene's canvas, so it is drawn above every other screen:
//
//   Canvas
//     MessageSystem              SendTextMessage (always active: it polls the requests)
//     MessagePanelShade          the dimmer, shown with the card: the closing tap presses nothing
//                                below the message
//     MessagePanel               messageMenu: a centred rounded card 560 px wide, coloured by the
//                                system message type; inactive until a message
//       DefaultMessage           the system message
//         CMText
//       CoinsMessage             the reward message, on a sheet-coloured card of its own that
//                                covers the coloured one
//         CMText, CMCoin, CMCoinValue   the title, the currency picture big, the amount beside it
#include "platform/geometry.h"
#include "platform/object.h"
#include "ui/send_text_message.h"

SendTextMessage* BuildMessagePanel(eng::Object* canvas);

// The reward message's card and what it shows, for a screen with a reward message of its own:
// "CMText" across the top, "CMCoin" (its picture chosen when it opens) and "CMCoinValue".
inline constexpr eng::Vec2 kRewardCardSize{560, 320};
void AddRewardContent(eng::Object* card);
