/*
 * Answers five sets of message names with tables whose rows lead to Ignore, so the names are known
 * here but lead to no action. The classes differ only in which names they list, and they hold no
 * state.
 */
#include "controllers/lan/receivers/PassiveReceivers.h"

NetworkMessageImplementor::Handlers MainMenuMasterAccepter::messageHandlers()
{
    return {{"OnMasterAccepted", {this, &MainMenuMasterAccepter::Ignore}}};
}

NetworkMessageImplementor::Handlers SelectingZupletMasterAccepter::messageHandlers()
{
    return {{"OnMasterAccepted", {this, &SelectingZupletMasterAccepter::Ignore}}};
}

NetworkMessageImplementor::Handlers ZupletSelection::messageHandlers()
{
    // The rows are matched by name, so they can share one handler. A row turned into a real action
    // needs a handler of its own.
    return {{"OnZupletSelected", {this, &ZupletSelection::Ignore}},
            {"OnZupletSelectedNext", {this, &ZupletSelection::Ignore}},
            {"OnUpdateZupletSkin", {this, &ZupletSelection::Ignore}},
            {"OnBack", {this, &ZupletSelection::Ignore}}};
}

NetworkMessageImplementor::Handlers LoadingInputReceiver::messageHandlers()
{
    return {{"OnGyroChanged", {this, &LoadingInputReceiver::Ignore}}};
}

NetworkMessageImplementor::Handlers PlayerDisconnectedInput::messageHandlers()
{
    return {{"OnContinuePlaying", {this, &PlayerDisconnectedInput::Ignore}}};
}
