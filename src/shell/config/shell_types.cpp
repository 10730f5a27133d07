/*
 * Lists the shell's record classes with the names that texts use for them, each registered with
 * Data as its base. The table is built on the first call, and every call returns a reference to
 * that same table.
 */
#include "shell/config/shell_types.h"

#include "shell/config/level_config.h"
#include "shell/config/rate_data.h"

namespace Solitaire {

using GameCore::Data;
using GameCore::Type;

const GameCore::TypeModule& ShellTypes() {
    static const GameCore::TypeModule kTypes{
        Type::Of<RateData, Data>("Solitaire.RateData"),
        Type::Of<AppInfos, Data>("Solitaire.AppInfos"),
        Type::Of<APIConfig, Data>("Solitaire.APIConfig"),
        Type::Of<RateConfig, Data>("Solitaire.RateConfig"),
        Type::Of<LevelConfig, Data>("Solitaire.LevelConfig"),
        Type::Of<FreeCellXPConfig, Data>("Solitaire.FreeCellXPConfig"),
        Type::Of<SpiderXPConfig, Data>("Solitaire.SpiderXPConfig"),
    };
    return kTypes;
}

}  // namespace Solitaire
