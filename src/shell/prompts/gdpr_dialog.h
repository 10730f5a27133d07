// Says what the game stores, and asks for the player's consent. There is no way to decline but to quit.
#pragma once

#include "cardgame/ui/base_dialog.h"

namespace Solitaire {

class GDPRDialog final : public BaseDialog {
public:
    static GDPRDialog& Build(Object& root);

    void Show(Callback<> OnAccept);
    void Accept();
    void OpenTOSLink();

private:
    Callback<> _onAccept;
};

}  // namespace Solitaire
