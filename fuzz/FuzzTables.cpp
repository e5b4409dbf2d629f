// Every JSON record the game reads from its data files, its caches and the save, over any text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/achievements/BoatAchievementDataModel.h"
#include "core/achievements/PropertyModel.h"
#include "core/config/KSDebugDataModel.h"
#include "core/config/RemoteConfigDataModel.h"
#include "core/data/ChallengeLevelDataModel.h"
#include "core/data/LevelHomeDatamodel.h"
#include "core/data/ListDecorateItemDataModel.h"
#include "core/data/ListItemDataModel.h"
#include "core/profile/UserDataModel.h"
#include "engine/storage/JsonRecord.h"

namespace {

// Each call starts from a fresh record, so nothing read for one type or input carries over to the
// next.
template <class Record>
void Read(std::string_view text) {
    Record record;
    // A record that was read is also written back, which runs the writer on values that came from
    // the input. Refused text ends here.
    if (engine::FromJsonText(text, record)) (void)engine::ToJsonText(record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The same text goes to each record type in turn, so one input can reach several readers. A
    // new record type needs its own line here to be covered.
    Read<ostrivo::ListItemDataModel>(text);
    Read<ostrivo::ListDecorateItemDataModel>(text);
    Read<ostrivo::ChallengeLevelDataModel>(text);
    Read<ostrivo::LevelHomeDatamodel>(text);
    Read<ostrivo::BoatAchievementModelList>(text);
    Read<ostrivo::AchievementUserModelList>(text);
    Read<ostrivo::PropertyModelList>(text);
    Read<ostrivo::RemoteConfigDataModel>(text);
    Read<ostrivo::KSDebugDataModel>(text);
    Read<ostrivo::UserDataModel>(text);
    return 0;
}
